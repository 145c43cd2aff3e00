// The Boxers accept the Hand at a third answer's Yes: two pages of their own, then the
// acceptance's last three, confetti and the fade to the cabin.
#include "core/Text.h"
#include "dialogue/scenes/boxers/boxers_scenes.h"
#include "dialogue/scenes/scene_kit.h"

using boxers_scenes::SharedEnd;
using scenes::Join;
using scenes::Numbered;

class oTextBoxersYes1 : public DialogueScene {
  RT_OBJECT(oTextBoxersYes1, DialogueScene)

 public:
  void on_create() override {
    scenes::MakeAtDepth("oConfetti", 0, 0, depth);
    scenes::Play("aConfetti");
    super::on_create();
  }

 protected:
  SceneForm Form() const override {
    SceneForm f = boxers_scenes::Meeting(
        Join(Numbered("textBoxersYes1_", 0, 1), SharedEnd("textBoxersYes_")),
        Join(Numbered("aVO_TextBoxersYes1_", 0, 1), SharedEnd("aVO_TextBoxersYes_")),
        Join(Numbered("sBoxersTalk_TextBoxersYes1_", 0, 1),
             SharedEnd("sBoxersTalk_TextBoxersYes_")));
    f.closeAnimation = "oTextBoxEnd1";
    f.closeOnLayer = "Text";
    return f;
  }
  void OnPage(int n) override {
    if (n >= boxers_scenes::kNamedFromPage) name = Text("nameBoxers");
  }
  void OnEnd() override { boxers_scenes::LeaveForTheCabin(); }
};
RT_DEFINE_OBJECT(oTextBoxersYes1)
