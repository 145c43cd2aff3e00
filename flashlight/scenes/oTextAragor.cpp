// oTextAragor: Rida finds a small figure in the playground and greets it. The stranger holds the
// camera; the end sets it moving and, a while later, talking.
#include "assets/names.h"
#include "flashlight/directors/oCTSAragor.h"
#include "flashlight/scenes/LegacyBoxScene.h"
#include "flashlight/scenes/encounter.h"
#include "runtime/audio.h"

namespace {

class oTextAragor : public LegacyBoxScene {
  RT_OBJECT(oTextAragor, LegacyBoxScene)

 protected:
  strand::LegacyForm Form() const override {
    return {.keys = "textAragor", .pages = 4, .delay = 20, .endSound = ""};
  }

  void OnCreate() override {
    if (aScare2.valid()) rt::audio_play_sound(aScare2, 1, false);
    if (aWoosh1.valid()) rt::audio_play_sound(aWoosh1, 1, false);
    strand::HoldRidaFacingUp();
    if (oCTSAragor* d = rt::instance_first<oCTSAragor>()) d->follow = true;
  }

  void Page(int) override {
    strand::HoldRidaFacingUp();
    if (oCTSAragor* d = rt::instance_first<oCTSAragor>()) d->follow = true;
  }

  void OnEnd() override {
    if (oCTSAragor* d = rt::instance_first<oCTSAragor>()) {
      d->follow = true;
      d->image_speed = 1;
      d->alarm[oCTSAragor::kTimerSecondScene] = oCTSAragor::kSecondSceneFrames;
    }
  }
};

RT_DEFINE_OBJECT(oTextAragor)

}  // namespace
