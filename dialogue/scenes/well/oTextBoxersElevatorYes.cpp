// The Boxers' reply when the Hand says yes to their question in the elevator; either reply gives the ride
// back to its director, which brings the arrival.
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/well/well_scenes.h"
#include "dialogue/actors/boxers.h"

namespace {
constexpr int kArrivalFrames = 280;
constexpr int kBoredFrames = 150;
}  // namespace

class oTextBoxersElevatorYes : public DialogueScene {
  RT_OBJECT(oTextBoxersElevatorYes, DialogueScene)

 public:
  void on_draw() override {}  // nothing of it in the room

 protected:
  SceneForm Form() const override { return well_scenes::Elevator("textBoxersElevatorYes", 2); }
  void OnCreate() override { scenes::Picture(Talker(), "", 0); }
  void OnStep() override { well_scenes::ClipTalk(*this, {"sBoxersTalkDownRight"}); }
  void OnEnd() override {
    well_scenes::BoxersStand("sBoxersTalkDown");
    scenes::SetAlarm(well_scenes::kRide, 2, kArrivalFrames);
    scenes::SetAlarm(well_scenes::kRide, 4, kBoredFrames);
    rt::with<oBoxers>([](oBoxers& b) {
      b.state = "";
      scenes::Picture(&b, "sBoxersBored", 0, 1);
    });
  }
};
RT_DEFINE_OBJECT(oTextBoxersElevatorYes)
