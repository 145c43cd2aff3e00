// The Boxers accept the Hand at a first or second Yes: confetti, five pages (named from the
// fourth), and the fade to the cabin at night.
#include "core/Text.h"
#include "dialogue/scenes/boxers/boxers_scenes.h"
#include "dialogue/scenes/scene_kit.h"

class oTextBoxersYes : public DialogueScene {
  RT_OBJECT(oTextBoxersYes, DialogueScene)

 public:
  void on_create() override {
    scenes::MakeAtDepth("oConfetti", 0, 0, depth);
    scenes::Play("aConfetti");
    super::on_create();
  }

 protected:
  SceneForm Form() const override {
    SceneForm f = boxers_scenes::Meeting(scenes::Numbered("textBoxersYes_", 0, 4));
    f.closeAnimation = "oTextBoxEnd1";
    f.closeOnLayer = "Text";
    return f;
  }
  void OnPage(int n) override {
    if (n >= boxers_scenes::kNamedFromPage) name = Text("nameBoxers");
  }
  void OnEnd() override { boxers_scenes::LeaveForTheCabin(); }
};
RT_DEFINE_OBJECT(oTextBoxersYes)
