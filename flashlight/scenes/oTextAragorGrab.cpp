// oTextAragorGrab: from the dark, the creature taunts Rida in its grip, and she shouts back.
#include "assets/names.h"
#include "flashlight/directors/oCTSSpiderBunny.h"
#include "flashlight/scenes/LegacyBoxScene.h"
#include "flashlight/scenes/spider_bunny.h"
#include "runtime/audio.h"

namespace {

// Pages 0 to 2 are the creature's and 3 to 6 Rida's; the shaking page, 6, is also the last of the
// seven.
constexpr int kRidaFrom = 3, kShakingPage = 6;

class oTextAragorGrab : public LegacyBoxScene {
  RT_OBJECT(oTextAragorGrab, LegacyBoxScene)

 protected:
  strand::LegacyForm Form() const override {
    return {.keys = "textAragorGrab", .pages = 7, .gate = strand::Gate::TalkHeld, .endSound = "",
            .closeAnimation = false};
  }

  void OnCreate() override { Speaker("???", aTextAragor); }

  void Page(int n) override {
    if (n < kRidaFrom) {
      Speaker("???", aTextAragor);
      return;
    }
    Rida();
    rt::audio_stop_sound(aTextAragor);
    // The current talk flag is passed on with each call, so her figure stops moving when her voice
    // does.
    strand::GrippedRidaTalks(talk);
    // Assigned from the comparison and not just switched on, so her calmer pages 3 to 5 clear it.
    shake = n == kShakingPage;
  }

  // The next stage is timed on the director's alarm, not on this object; without a director
  // nothing is scheduled.
  void OnEnd() override {
    if (oCTSSpiderBunny* b = rt::instance_first<oCTSSpiderBunny>())
      b->alarm[oCTSSpiderBunny::kTimerFadeIn] = oCTSSpiderBunny::kFadeInFrames;
  }
};

RT_DEFINE_OBJECT(oTextAragorGrab)

}  // namespace
