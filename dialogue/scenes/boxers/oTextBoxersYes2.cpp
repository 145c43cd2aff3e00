// The Boxers take the Hand in after three refusals, whatever the fourth answer: no confetti,
// the refusers' achievement, and the fade to the cabin with the last voice left to finish.
#include "core/Text.h"
#include "core/platform.h"
#include "dialogue/scenes/boxers/boxers_scenes.h"
#include "dialogue/scenes/scene_kit.h"

using boxers_scenes::SharedEnd;
using scenes::Join;
using scenes::Numbered;

class oTextBoxersYes2 : public DialogueScene {
  RT_OBJECT(oTextBoxersYes2, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = boxers_scenes::Meeting(
        Join(Numbered("textBoxersYes2_", 0, 1), SharedEnd("textBoxersYes_")),
        Join(Numbered("aVO_TextBoxersYes2_", 0, 1), SharedEnd("aVO_TextBoxersYes_")),
        Join(Numbered("sBoxersTalk_TextBoxersYes2_", 0, 1),
             SharedEnd("sBoxersTalk_TextBoxersYes_")));
    f.stopClipAtEnd = false;
    f.freezeTalkerAtEnd = false;
    f.closeAnimation = "oTextBoxEnd1";
    f.closeOnLayer = "Text";
    return f;
  }
  void OnCreate() override {
    AchievementUnlock("CH1BOXERS_NO");
    scenes::Stop("aAmbienceSlow");
  }
  void OnPage(int n) override {
    if (n >= boxers_scenes::kNamedFromPage) name = Text("nameBoxers");
  }
  void OnEnd() override {
    boxers_scenes::TalkerStill(0);
    boxers_scenes::LeaveForTheCabin();
  }
};
RT_DEFINE_OBJECT(oTextBoxersYes2)
