// The Boxers after the elevator's jolt: two pages, then the fade to the well's bottom, the ride's
// hum going quiet.
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/well/well_scenes.h"

namespace {
constexpr double kHumOutMs = 300;
}  // namespace

class oTextBoxersElevator1 : public DialogueScene {
  RT_OBJECT(oTextBoxersElevator1, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = well_scenes::Elevator("textBoxersElevator1", 2);
    f.endSound = "aTextFinished";
    return f;
  }
  void OnStep() override { well_scenes::ClipTalk(*this, {"sBoxersTalkDown"}); }
  void OnEnd() override {
    well_scenes::BoxersStand();
    scenes::FadeToOnLayer("ctsGardenWell2", "Text");
    scenes::Gain("aElevator", 0, kHumOutMs);
  }
};
RT_DEFINE_OBJECT(oTextBoxersElevator1)
