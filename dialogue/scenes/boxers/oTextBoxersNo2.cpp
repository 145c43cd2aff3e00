// The Boxers' answer to a third No: one page whose voice goes on under the last asking.
#include "dialogue/scenes/boxers/boxers_scenes.h"
#include "dialogue/scenes/scene_kit.h"

class oTextBoxersNo2 : public DialogueScene {
  RT_OBJECT(oTextBoxersNo2, DialogueScene)

 protected:
  SceneForm Form() const override {
    // One page, keyed without a page number; its clip and talk sprite are the scene's page 0.
    SceneForm f = boxers_scenes::Meeting({"textBoxersNo2"});
    f.endSound = "";
    f.stopClipAtEnd = false;
    f.closeAnimation = "oTextBoxEnd1";
    f.closeOnLayer = "Text";
    return f;
  }
  void OnCreate() override { scenes::Stop("aAmbienceSlow"); }
  void OnEnd() override { boxers_scenes::Ask(false); }
};
RT_DEFINE_OBJECT(oTextBoxersNo2)
