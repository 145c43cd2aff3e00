// oCTSWellSleep: the night in the Boxers' quarters that ends the well. It is placed in the two
// rooms of the night: in the first the zone at the bed arms it (the Boxers' good-night talk, then
// the ride down to the sleep floor); in the sleep floor the room's set-up arms the lights coming
// on, the long talk, the thumbs up, the last words and the fade to the second day.
#include <array>

#include "assets/names.h"
#include "dialogue/actors/boxers.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "world/avatar/oMousePlayer.h"

namespace {
constexpr int kTalkFrames = 200;    // the lights on, then the long talk
constexpr int kWhistleFrames = 160; // the thumbs up, then the last words
constexpr int kLookFrames = 20;     // the Boxers look down, then the fade
constexpr int kDayFadeTimer = 80;
constexpr double kAmbienceFadeMs = 2000;
}  // namespace

class oCTSWellSleep : public CutsceneDirector {
  RT_OBJECT(oCTSWellSleep, CutsceneDirector)

 public:
  void on_alarm(int n) override { cts::RunBeats(*this, kBeats, n); }

 private:
  // Its end stands the Hand up and fades to the ride down. This director goes with the room, so
  // the ride has no arrival sound: the night's beats go on in the sleep floor's own director.
  static void good_night(oCTSWellSleep&) { cts::OpenScene("oTextBoxersSleep"); }
  static void lights_on(oCTSWellSleep&) {
    cts::ShowLayer("Black", false);
    cts::Play(aLightSwitch);
    cts::CameraOn(cts::Role("sleep", 0));
    cts::Play(aAmbienceSlow, true);
    cts::Gain(aAmbienceSlow, 1);
  }
  // Its end gives the Hand the camera and hands back timer 4.
  static void long_talk(oCTSWellSleep&) { cts::OpenScene("oTextBoxersSleep1"); }
  static void thumbs_up(oCTSWellSleep&) {
    if (oMousePlayer* h = cts::Hand()) {
      h->sprite_index = sHandThumbsUp;
      h->image_index = 0;
    }
    cts::Play(aWhistle);
  }
  // Its end hands back timer 6.
  static void last_words(oCTSWellSleep&) {
    cts::OpenScene("oTextBoxersSleep2");
    cts::CameraOn(cts::Role("sleep", 0));
    if (oMousePlayer* h = cts::Hand()) h->sprite_index = sHandUp;
  }
  static void look_down(oCTSWellSleep&) {
    // The director has them now, or their idle stance would take the sprite back next frame.
    rt::with<oBoxers>([](oBoxers& b) {
      b.state = "";
      b.sprite_index = sBoxersLookDown;
      b.image_index = 0;
    });
    if (oMousePlayer* h = cts::Hand()) {
      h->state = "DOWN";
      h->sprite_index = sHandDown;
    }
  }
  static void to_day_two(oCTSWellSleep&) {
    cts::FadeTo(cts::RoomNamed("DAY2"), kDayFadeTimer);
    cts::Gain(aAmbienceSlow, 0, kAmbienceFadeMs);
  }

  using B = cts::Beat<oCTSWellSleep>;
  static constexpr std::array<B, 7> kBeats{{
      {0, good_night},
      {2, lights_on, {{3, kTalkFrames}}},
      {3, long_talk},
      {4, thumbs_up, {{5, kWhistleFrames}}},
      {5, last_words},
      {6, look_down, {{7, kLookFrames}}},
      {7, to_day_two},
  }};
};

RT_DEFINE_OBJECT(oCTSWellSleep)
