// oTextStreet1: on the street Rida feels followed, and shrugs it off. Her figure is the walk-in
// director's; the end puts the walking Rida in its place.
#include "assets/names.h"
#include "flashlight/directors/oCTSStreet.h"
#include "flashlight/oPlayer.h"
#include "flashlight/scenes/LegacyBoxScene.h"
#include "world/camera/oCamera.h"

namespace {

constexpr int kShrugPage = 2;

class oTextStreet1 : public LegacyBoxScene {
  RT_OBJECT(oTextStreet1, LegacyBoxScene)

 protected:
  strand::LegacyForm Form() const override { return {.keys = "textStreet1", .pages = 3}; }

  void OnCreate() override {
    if (oCTSStreet* d = rt::instance_first<oCTSStreet>()) d->sprite_index = sPlayerThinkTalk;
  }

  void Page(int n) override {
    oCTSStreet* d = rt::instance_first<oCTSStreet>();
    if (!d) return;
    if (n < kShrugPage)
      d->sprite_index = talk ? sPlayerThinkTalk : sPlayerThink;
    else
      d->sprite_index = talk ? sPlayerCarelessTalk : sPlayerCareless;
  }

  void OnEnd() override {
    oCTSStreet* d = rt::instance_first<oCTSStreet>();
    if (!d) return;
    oPlayer* r = rt::instance_create_layer<oPlayer>(d->x, d->y, "Instances");
    if (oCamera* cam = rt::instance_first<oCamera>()) cam->follow = r;
    rt::instance_destroy(d);
  }
};

RT_DEFINE_OBJECT(oTextStreet1)

}  // namespace
