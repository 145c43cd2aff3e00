// oTextAragorGrab2: after the film of the victims Rida screams for help, and Zuzur says goodbye.
#include "assets/names.h"
#include "flashlight/directors/oCTSSpiderBunny.h"
#include "flashlight/directors/oCTSTunnel.h"
#include "flashlight/scenes/LegacyBoxScene.h"
#include "runtime/audio.h"

namespace {

// Rida has pages 0 to 2, Zuzur 3 to 6.
constexpr int kZuzurFrom = 3;

class oTextAragorGrab2 : public LegacyBoxScene {
  RT_OBJECT(oTextAragorGrab2, LegacyBoxScene)

 protected:
  strand::LegacyForm Form() const override {
    return {.keys = "textAragorGrab2", .pages = 7, .gate = strand::Gate::TalkHeld, .endSound = ""};
  }

  void OnCreate() override {
    // Lifts the pause that oTextAragorGrab1 sets in its OnEnd, so sounds held through the film
    // carry on from where they stopped.
    rt::audio_resume_all();
    if (oCTSTunnel* d = rt::instance_first<oCTSTunnel>()) {
      // The struggling pose is set once and keeps animating at full speed; Page does not tie it to
      // her voice as the earlier grip scenes do.
      d->sprite_index = sPlayerTunnelStruggle;
      d->image_speed = 1;
    }
  }

  void Page(int n) override {
    if (n < kZuzurFrom) {
      Rida();
      // Each side silences the other's voice and sets the shake outright, so a page does not
      // depend on what the page before it left behind.
      rt::audio_stop_sound(aTextAragor);
      shake = true;
    } else {
      Speaker("Zuzur", aTextAragor);
      rt::audio_stop_sound(aText);
      shake = false;
    }
  }

  void OnEnd() override {
    if (oCTSSpiderBunny* b = rt::instance_first<oCTSSpiderBunny>()) {
      // The alarm and the preparing animation start together, so the delay counts from the
      // animation's first frame. Resetting the index matters because the previous sprite's frame
      // number would otherwise carry over.
      b->alarm[oCTSSpiderBunny::kTimerRed] = oCTSSpiderBunny::kRedFrames;
      b->sprite_index = sSpiderBunnyPrepare;
      b->image_index = 0;
      b->image_speed = 1;
    }
  }
};

RT_DEFINE_OBJECT(oTextAragorGrab2)

}  // namespace
