// oTextAragorGrab3: Zuzur's last words in the trembling dark, before the screen goes black.
#include "assets/names.h"
#include "flashlight/directors/oCTSSpiderBunny.h"
#include "flashlight/scenes/LegacyBoxScene.h"
#include "flashlight/scenes/spider_bunny.h"
#include "runtime/audio.h"
#include "world/camera/oCamera.h"

namespace {

// Page asks for this shake anew on each call, which keeps the tremor going while the lines are
// read.
constexpr double kShake = 3, kShakeFrames = 10;
constexpr int kRedPage = 3;
constexpr rt::Colour kRed = 255;

class oTextAragorGrab3 : public LegacyBoxScene {
  RT_OBJECT(oTextAragorGrab3, LegacyBoxScene)

 protected:
  strand::LegacyForm Form() const override {
    return {.keys = "textAragorGrab3", .pages = 4, .gate = strand::Gate::TalkHeld, .endSound = "",
            .closeAnimation = false};
  }

  void OnCreate() override {
    Speaker("Zuzur", aTextAragor);
    // Looped, so the rumble lasts however long the player stays on a page.
    if (aEarthquake.valid()) rt::audio_play_sound(aEarthquake, 1, true);
  }

  void Page(int n) override {
    Speaker("Zuzur", aTextAragor);
    // Undoes the showing done at the end of oTextAragorGrab1, leaving only the dark behind these
    // lines.
    strand::ShowSpiderLegs(false);
    screenshake(kShake, kShakeFrames);
    rt::audio_stop_sound(aText);
    shake = true;
    // Page 3 is the last of the four, so the colour is set without any branch to put it back.
    if (n == kRedPage) c = kRed;
  }

  void OnEnd() override {
    // Pausing first silences the looped earthquake and leaves the jumpscare, started afterwards,
    // as the one sound heard.
    rt::audio_pause_all();
    if (aJumpscareLow2.valid()) rt::audio_play_sound(aJumpscareLow2, 1, false);
    if (oCTSSpiderBunny* b = rt::instance_first<oCTSSpiderBunny>()) {
      // The creature is hidden at once, while the credits wait for the director's alarm.
      b->hide = true;
      b->alarm[oCTSSpiderBunny::kTimerCredits] = oCTSSpiderBunny::kCreditsFrames;
    }
  }
};

RT_DEFINE_OBJECT(oTextAragorGrab3)

}  // namespace
