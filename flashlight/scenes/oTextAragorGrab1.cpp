// oTextAragorGrab1: the creature names itself and tells Rida what it wants of her.
#include "assets/names.h"
#include "flashlight/directors/oCTSSpiderBunny.h"
#include "flashlight/scenes/LegacyBoxScene.h"
#include "flashlight/scenes/spider_bunny.h"
#include "runtime/audio.h"

namespace {

class oTextAragorGrab1 : public LegacyBoxScene {
  RT_OBJECT(oTextAragorGrab1, LegacyBoxScene)

 protected:
  strand::LegacyForm Form() const override {
    return {.keys = "textAragorGrab1", .pages = 11, .gate = strand::Gate::TalkHeld, .endSound = "",
            .closeAnimation = false};
  }

  void OnCreate() override {
    Speaker("???", aTextAragor);
    // Started as a loop and not stopped by this class: OnEnd only pauses it along with everything
    // else.
    if (aAragorBG.valid()) rt::audio_play_sound(aAragorBG, 1, true);
  }

  void Page(int n) override {
    // The first page still hides the name behind question marks; from page 1 on, the creature's
    // pages carry the name Zuzur.
    if (n == 0) {
      Speaker("???", aTextAragor);
    } else if (n == 2 || n == 6 || n == 10) {
      Rida();
      rt::audio_stop_sound(aTextAragor);
      strand::GrippedRidaTalks(talk);
      // Of Rida's three pages only 2 trembles; on 6 and 10 this same line turns the shake off.
      shake = n == 2;
    } else {
      Speaker("Zuzur", aTextAragor);
      shake = false;
      // Rida's voice is cut here as the creature's is cut on her pages, so one speaker does not
      // talk over the other.
      rt::audio_stop_sound(aText);
    }
  }

  void OnEnd() override {
    // The pause must come before the next sound: the other way round, the jumpscare would be
    // paused too. oTextAragorGrab2 resumes the paused sounds when it is created.
    rt::audio_pause_all();
    if (aJumpscareLow2.valid()) rt::audio_play_sound(aJumpscareLow2, 1, false);
    // The shapes stay visible after this scene ends; oTextAragorGrab3 hides them again.
    strand::ShowSpiderLegs(true);
    if (oCTSSpiderBunny* b = rt::instance_first<oCTSSpiderBunny>())
      b->alarm[oCTSSpiderBunny::kTimerVictims] = oCTSSpiderBunny::kVictimsFrames;
  }
};

RT_DEFINE_OBJECT(oTextAragorGrab1)

}  // namespace
