// The Boxers meet the Hand in their close-up: twelve pages, then their question on a black
// backdrop behind them.
#include "dialogue/scenes/boxers/boxers_scenes.h"
#include "dialogue/scenes/scene_kit.h"

class oTextBoxers : public DialogueScene {
  RT_OBJECT(oTextBoxers, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = boxers_scenes::Meeting(scenes::Numbered("textBoxers_", 0, 11));
    f.closeAnimation = "oTextBoxEnd1";
    f.closeOnLayer = "Text";
    return f;
  }
  void OnCreate() override { scenes::Stop("aAmbienceSlow"); }
  void OnEnd() override { boxers_scenes::Ask(true); }
};
RT_DEFINE_OBJECT(oTextBoxers)
