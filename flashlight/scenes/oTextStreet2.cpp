// oTextStreet2: one surprised line as the trap door opens; the end frees Rida to go to it.
#include "flashlight/oPlayer.h"
#include "flashlight/scenes/LegacyBoxScene.h"

namespace {

class oTextStreet2 : public LegacyBoxScene {
  RT_OBJECT(oTextStreet2, LegacyBoxScene)

 protected:
  strand::LegacyForm Form() const override { return {.keys = "textStreet2", .pages = 1}; }

  void OnEnd() override {
    if (oPlayer* r = rt::instance_first<oPlayer>()) r->idle = false;
  }
};

RT_DEFINE_OBJECT(oTextStreet2)

}  // namespace
