// oCTSLabyrinthEntrance2: inside the gate, the first steps by lantern light. Placed in the
// labyrinth's first room; the placed scene there (oTextLabyrinthEntrance8) starts it with its
// timer 0, and the Boxers' talks hand back the rest. Ruvidu's return comes from the last talk's
// end (oCTSRuviduRevives), so timers 3 and 4, which nothing arms, stay quiet.
#include <array>

#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "world/avatar/oMousePlayer.h"

namespace {
constexpr double kStepSpeed = 0.2;
constexpr double kSettleDown = 2;  // px the Hand settles once it stops
constexpr double kRuviduQuiet = 0.2;
}  // namespace

class oCTSLabyrinthEntrance2 : public CutsceneDirector {
  RT_OBJECT(oCTSLabyrinthEntrance2, CutsceneDirector)

 public:
  void on_alarm(int n) override { cts::RunBeats(*this, kBeats, n); }

 private:
  using Beat = cts::Beat<oCTSLabyrinthEntrance2>;
  static void StepIn(oCTSLabyrinthEntrance2&) {
    cts::Play(aWhistle);
    if (oMousePlayer* h = cts::Hand()) {
      h->state = "UP";
      h->CTSspd = kStepSpeed;
    }
  }
  static void Stop(oCTSLabyrinthEntrance2&) {
    if (oMousePlayer* h = cts::Hand()) {
      h->state = "IDLE";
      h->Place(h->x, h->y + kSettleDown);
    }
    // Its end hands back timer 2.
    cts::OpenScene("oTextLabyrinthEntrance9");
  }
  static void Warn(oCTSLabyrinthEntrance2&) {
    // Its end brings Ruvidu back (oCTSRuviduRevives).
    cts::OpenScene("oTextLabyrinthEntrance10");
  }
  static void Listen(oCTSLabyrinthEntrance2&) {
    cts::Play(aWhistle);
    if (oMousePlayer* h = cts::Hand()) h->sprite_index = sHandDownLantern;
    cts::Gain(aRuvidu2, kRuviduQuiet);
    cts::Play(aRuvidu2);
  }
  static void Heard(oCTSLabyrinthEntrance2&) {
    cts::Gain(aRuvidu, 1);
    cts::OpenScene("oTextLabyrinthEntrance11");
  }

  static constexpr std::array<Beat, 5> kBeats{{
      {0, StepIn, {{1, 60}}},
      {1, Stop},
      {2, Warn},
      {3, Listen, {{4, 160}}},
      {4, Heard},
  }};
};

RT_DEFINE_OBJECT(oCTSLabyrinthEntrance2)
