// The Boxers at the well's bottom, out of the elevator: two pages, the thinking music stopped, and
// the wipe to their show in the training room.
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/well/well_scenes.h"

class oTextBoxersElevator2 : public DialogueScene {
  RT_OBJECT(oTextBoxersElevator2, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = well_scenes::Elevator("textBoxersElevator2", 2);
    f.endSound = "aTextFinished";
    return f;
  }
  void OnStep() override {
    well_scenes::ClipTalk(*this, {"sBoxersTalkDown", "sBoxersTalkDownHeadRight"});
  }
  void OnEnd() override {
    well_scenes::BoxersStand();
    scenes::Stop("aThink");
    scenes::WipeTo("ctsWellTrainingRoom", "Text");
  }
};
RT_DEFINE_OBJECT(oTextBoxersElevator2)
