// oLakeSceneBoat: the boat drifting on in the second picture of the boat film; the wind drops and
// the film gives way to the evil lake.
#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/room.h"

namespace {
constexpr int kDriftFrames = 260;
constexpr double kWindGain = 0.1;
constexpr double kWindFadeMs = 1500;
constexpr double kDriftFromFrame = 14;
}  // namespace

class oLakeSceneBoat : public rt::Instance {
  RT_OBJECT(oLakeSceneBoat, rt::Instance)

 public:
  void on_create() override {
    if (!sprite_index.valid()) sprite_index = sLakeScene;
    alarm[0] = kDriftFrames;
  }
  void on_alarm(int n) override {
    if (n != 0) return;
    cts::Gain(aWind, kWindGain, kWindFadeMs);
    rt::room_goto(cts::RoomNamed("lvGardenLake3"));
  }
  void on_animation_end() override { image_index = kDriftFromFrame; }
};

RT_DEFINE_OBJECT(oLakeSceneBoat)
