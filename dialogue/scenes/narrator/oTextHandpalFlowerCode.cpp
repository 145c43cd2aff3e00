// The narrator after the camera has visited the six flowers of the code.
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"

class oTextHandpalFlowerCode : public DialogueScene {
  RT_OBJECT(oTextHandpalFlowerCode, DialogueScene)

 protected:
  SceneForm Form() const override {
    return narrator::Box(scenes::Numbered("textHandpalFlowerCode_", 0, 1));
  }
  void OnEnd() override {
    scenes::SetAlarm("oFlowerCode", 7, 10);
    scenes::HandIdle(false, "MOVE");
  }
};
RT_DEFINE_OBJECT(oTextHandpalFlowerCode)
