// The Boxers' answer to a first No: two pages, and the question again.
#include "dialogue/scenes/boxers/boxers_scenes.h"
#include "dialogue/scenes/scene_kit.h"

class oTextBoxersNo : public DialogueScene {
  RT_OBJECT(oTextBoxersNo, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = boxers_scenes::Meeting(scenes::Numbered("textBoxersNo_", 0, 1));
    f.closeAnimation = "oTextBoxEnd1";
    f.closeOnLayer = "Text";
    return f;
  }
  void OnEnd() override { boxers_scenes::Ask(false); }
};
RT_DEFINE_OBJECT(oTextBoxersNo)
