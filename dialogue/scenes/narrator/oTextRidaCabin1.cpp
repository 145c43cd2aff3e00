// The question in Rida's cabin room that leads to the rug; the Hand stays still until the
// answer.
#include "dialogue/oYesNo.h"
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"

class oTextRidaCabin1 : public DialogueScene {
  RT_OBJECT(oTextRidaCabin1, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = narrator::Box(scenes::Numbered("textRidaCabin1_", 0, 1), "aOpen");
    f.freezeHand = true;  // and it stays held under the question
    return f;
  }
  void OnEnd() override { rt::instance_create_layer<oYesNo>(x, y, "Instances"); }
};
RT_DEFINE_OBJECT(oTextRidaCabin1)
