// oCTSBushRida2: the gardener's fright behind the bush on the second day, then the wipe into the
// show.
#include <array>

#include "assets/names.h"
#include "core/rumble.h"
#include "dialogue/directors/CutsceneDirector.h"

namespace {
constexpr double kGardenerX = 634, kGardenerY = 597;
constexpr double kGardenerFrame = 14;
}  // namespace

class oCTSBushRida2 : public CutsceneDirector {
  RT_OBJECT(oCTSBushRida2, CutsceneDirector)

 public:
  void on_create() override { cts::RunBeats(*this, kBeats, cts::kAtCreation); }
  void on_alarm(int n) override { cts::RunBeats(*this, kBeats, n); }

 private:
  // Stopping the animation holds the gardener on one frame until gardener_on sets the speed back
  // to 1. With no gardener present, the shake, rumble and sounds still play.
  static void fright(oCTSBushRida2&) {
    if (rt::Instance* g = cts::First("oGardenerDay2")) {
      g->x = kGardenerX;
      g->y = kGardenerY;
      g->image_index = kGardenerFrame;
      g->image_speed = 0;
    }
    cts::Shake(5, 10);
    RumbleConstant(0.3, 0, 3);
    cts::Play(aScare2);
    cts::Play(aLandGrass);
    cts::FreezeHand(270);
  }
  // Aimed once, not every step, so a later change of camera target would stay.
  static void camera(oCTSBushRida2&) { cts::CameraOn(cts::Role("bush2", 0)); }
  static void gardener_on(oCTSBushRida2&) {
    if (rt::Instance* g = cts::First("oGardenerDay2")) g->image_speed = 1;
    cts::Play(aShine1);
  }
  static void laugh(oCTSBushRida2&) { cts::Play(aGardenerLaugh3); }
  static void wipe(oCTSBushRida2&) { cts::WipeTo(cts::RoomNamed("qmrRida3")); }
  using B = cts::Beat<oCTSBushRida2>;
  // Counted from creation, the camera moves at 60 frames, the gardener starts at 100, the laugh
  // comes at 115 and the wipe at 260. Timers 3 and 2 are armed together and count down
  // independently, so their frames set the order, not their numbers.
  static constexpr std::array<B, 5> kBeats{{
      {cts::kAtCreation, fright, {{0, 60}}},
      {0, camera, {{1, 40}}},
      {1, gardener_on, {{3, 15}, {2, 160}}},
      {3, laugh},
      {2, wipe},
  }};
};

RT_DEFINE_OBJECT(oCTSBushRida2)
