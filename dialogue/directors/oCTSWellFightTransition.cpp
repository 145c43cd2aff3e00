// oCTSWellFightTransition: the pan that leads from the well to the boxing room. The camera moves
// to an anchor placed in the room, then the wipe goes to the ring.
#include <array>

#include "dialogue/directors/CutsceneDirector.h"

namespace {
constexpr int kPanFrames = 10;
constexpr int kWipeFrames = 200;
}  // namespace

class oCTSWellFightTransition : public CutsceneDirector {
  RT_OBJECT(oCTSWellFightTransition, CutsceneDirector)

 public:
  void on_create() override { cts::RunBeats(*this, kBeats, cts::kAtCreation); }
  void on_alarm(int n) override { cts::RunBeats(*this, kBeats, n); }

 private:
  static void pan(oCTSWellFightTransition&) { cts::CameraOn(cts::Role("fightPan", 0)); }
  static void to_the_ring(oCTSWellFightTransition&) {
    cts::WipeTo(cts::RoomNamed("lvFightBoxers"));
  }

  using B = cts::Beat<oCTSWellFightTransition>;
  static constexpr std::array<B, 3> kBeats{{
      {cts::kAtCreation, nullptr, {{0, kPanFrames}, {1, kWipeFrames}}},
      {0, pan},
      {1, to_the_ring},
  }};
};

RT_DEFINE_OBJECT(oCTSWellFightTransition)
