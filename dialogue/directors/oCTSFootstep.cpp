// oCTSFootstep: three footprints appear one after another, then the show's next room.
#include <array>

#include "dialogue/actors/props.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/room.h"

class oCTSFootstep : public CutsceneDirector {
  RT_OBJECT(oCTSFootstep, CutsceneDirector)

 public:
  void on_create() override { cts::RunBeats(*this, kBeats, cts::kAtCreation); }
  void on_alarm(int n) override { cts::RunBeats(*this, kBeats, n); }

 private:
  // The calls climb the screen, y going 153, 110, 58, while x goes 170, 137, 170, so the prints
  // fall on alternate sides.
  static void print(double px, double py) {
    rt::instance_create_layer<oFootstep>(px, py, "Instances");
  }
  static void first(oCTSFootstep&) { print(170, 153); }
  static void second(oCTSFootstep&) { print(137, 110); }
  static void third(oCTSFootstep&) { print(170, 58); }
  static void leave(oCTSFootstep&) { rt::room_goto(cts::RoomNamed("qmrRida1")); }
  using B = cts::Beat<oCTSFootstep>;
  // A row holds the timer that triggers it, the step to run (null for none) and the timers it then
  // arms, as number and frames. Counted from creation, the prints come at frames 20, 40 and 60 and
  // the room change at 260.
  static constexpr std::array<B, 5> kBeats{{
      {cts::kAtCreation, nullptr, {{0, 20}}},
      {0, first, {{1, 20}}},
      {1, second, {{2, 20}}},
      {2, third, {{3, 200}}},
      {3, leave},
  }};
};

RT_DEFINE_OBJECT(oCTSFootstep)
