// oCTSRidaWoods: the gardener fishing by the lake, seen as the Hand comes into the woods. The
// camera goes to the lake and the gardener talks; the Handpals' first end takes the scene away
// (oCTSHandpalWoodsCheck).
#include "dialogue/directors/CutsceneDirector.h"
#include "world/shared/still_to_come.h"
#include "world/shared/world_util.h"

namespace {
constexpr int kLookFrames = 10, kTalkFrames = 70;

void GardenerMoves(bool move) {
  world::with_named("oFishRidaWoods",
                    [move](rt::Instance& r) { world::set_field(r, "move", move); });
}
}  // namespace

class oCTSRidaWoods : public CutsceneDirector {
  RT_OBJECT(oCTSRidaWoods, CutsceneDirector)

 public:
  void on_create() override {
    alarm[0] = kLookFrames;
    GardenerMoves(true);
  }
  void on_alarm(int n) override {
    if (n == 0) {
      cts::CameraOn(cts::Role("lake", 0));
      alarm[1] = kTalkFrames;
    } else if (n == 1) {
      // Its end loops the woods' ambience, turns the gardener round and frees the Hand.
      cts::OpenScene("oTextGardenerWoods");
      GardenerMoves(false);
    }
  }
};

RT_DEFINE_OBJECT(oCTSRidaWoods)
