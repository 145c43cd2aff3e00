// oTextAragorSteps: Rida hears small steps behind her in the playground. From here on her
// flashlight stays on.
#include "assets/names.h"
#include "flashlight/oFlashlight.h"
#include "flashlight/oPlayer.h"
#include "flashlight/scenes/LegacyBoxScene.h"
#include "runtime/audio.h"
#include "world/camera/oCamera.h"

namespace {

constexpr int kFaceLeft = 180;

// Repeated from OnCreate and Page, so Rida is put back to idle and facing left if something else
// changed her in between. Does nothing when there is no player.
void hold_rida() {
  if (oPlayer* r = rt::instance_first<oPlayer>()) {
    r->idle = true;
    r->face = kFaceLeft;
  }
}

class oTextAragorSteps : public LegacyBoxScene {
  RT_OBJECT(oTextAragorSteps, LegacyBoxScene)

 protected:
  strand::LegacyForm Form() const override {
    return {.keys = "textAragorSteps", .pages = 2, .delay = 90, .endSound = ""};
  }

  void OnCreate() override {
    if (aWoosh1.valid()) rt::audio_play_sound(aWoosh1, 1, false);
    // Set once and not cleared at the end, unlike idle: the flag outlives the scene.
    if (oPlayer* r = rt::instance_first<oPlayer>()) r->flashlight = true;
    hold_rida();
  }

  void Page(int) override {
    hold_rida();
    // Page runs repeatedly, so the existence check is what limits this to one flashlight. It also
    // makes a new one if the lamp disappears during the scene. With no player there is no position
    // to use, and nothing is created.
    if (!rt::instance_exists<oFlashlight>())
      if (const oPlayer* r = rt::instance_first<oPlayer>())
        rt::instance_create_layer<oFlashlight>(r->x, r->y, "Lights");
  }

  void OnEnd() override {
    if (oPlayer* r = rt::instance_first<oPlayer>()) {
      // Only the hold is released: she still faces left when control returns. The camera is handed
      // to her in case it was following something else.
      r->idle = false;
      if (oCamera* cam = rt::instance_first<oCamera>()) cam->follow = r;
    }
  }
};

RT_DEFINE_OBJECT(oTextAragorSteps)

}  // namespace
