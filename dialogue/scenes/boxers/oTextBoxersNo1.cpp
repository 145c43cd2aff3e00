// The Boxers' answer to a second No: two pages without the end chime, and the question again.
#include "dialogue/scenes/boxers/boxers_scenes.h"
#include "dialogue/scenes/scene_kit.h"

class oTextBoxersNo1 : public DialogueScene {
  RT_OBJECT(oTextBoxersNo1, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = boxers_scenes::Meeting(scenes::Numbered("textBoxersNo1_", 0, 1));
    f.endSound = "";
    f.closeAnimation = "oTextBoxEnd1";
    f.closeOnLayer = "Text";
    return f;
  }
  void OnEnd() override { boxers_scenes::Ask(false); }
};
RT_DEFINE_OBJECT(oTextBoxersNo1)
