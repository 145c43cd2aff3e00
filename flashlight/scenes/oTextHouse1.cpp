// oTextHouse1: Rida tells Mom, sick in bed, that her brother is gone. Mom's bed moves while she
// speaks; the end gives Rida her flashlight back.
#include "assets/names.h"
#include "flashlight/oBed.h"
#include "flashlight/oFlashlight.h"
#include "flashlight/oPlayer.h"
#include "flashlight/scenes/LegacyBoxScene.h"
#include "runtime/audio.h"
#include "world/camera/oCamera.h"

namespace {

constexpr int kAcceptFrames = 10;
constexpr int kTimerAccept = 1;
constexpr int kLastPage = 12;
constexpr int kFaceRight = 0, kFaceDown = 270;

// Rida speaks on pages 0, 4, 8 and 12, and Mom on the nine others.
bool ridas_page(int n) {
  return n == 0 || n == 4 || n == 8 || n == kLastPage;
}

class oTextHouse1 : public LegacyBoxScene {
  RT_OBJECT(oTextHouse1, LegacyBoxScene)

  void on_alarm(int n) override {
    // The alarm set in OnCreate ends the opening lock: accept starts false and turns true after 10
    // frames.
    if (n == kTimerAccept) accept = true;
  }

 protected:
  strand::LegacyForm Form() const override {
    return {.keys = "textHouse1", .pages = 13, .gate = strand::Gate::AcceptTalkHeld, .delay = 20};
  }

  void OnCreate() override {
    accept = false;
    alarm[kTimerAccept] = kAcceptFrames;
    if (oPlayer* r = rt::instance_first<oPlayer>()) {
      r->idle = true;
      r->face = kFaceRight;
    }
  }

  void Page(int n) override {
    oPlayer* r = rt::instance_first<oPlayer>();
    if (ridas_page(n)) {
      Rida();
      rt::audio_stop_sound(aTextMom);
      // The player may be absent, so every use of the pointer is guarded; voices and speaker names
      // change either way.
      if (r) {
        // Rida's own talk flag mirrors the scene's, so her figure follows the line being spoken.
        r->talk = talk;
        // She turns from facing right to facing down on her closing line, and keeps that facing
        // after the scene.
        if (n == kLastPage) r->face = kFaceDown;
      }
    } else {
      Speaker("Mom", aTextMom);
      rt::audio_stop_sound(aText);
      // Without this, a flag left true from her last page would keep her talking through Mom's
      // lines.
      if (r) r->talk = false;
      // Speed 0 halts the bed on its current frame; it is not sent back to the first.
      if (oBed* bed = rt::instance_first<oBed>()) bed->image_speed = talk ? 1 : 0;
    }
  }

  void OnEnd() override {
    // Removes every oPoint, the kind of camera target that oTextHouse creates beside the bed.
    rt::instance_destroy_all<oPoint>();
    // Clears the flag once more, since the last page is Rida's and may have left it set.
    if (oPlayer* r = rt::instance_first<oPlayer>()) r->talk = false;
    rt::instance_create_layer<oFlashlight>(x, y, "Lights");
  }
};

RT_DEFINE_OBJECT(oTextHouse1)

}  // namespace
