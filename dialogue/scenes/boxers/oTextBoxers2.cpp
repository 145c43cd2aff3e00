// Act five opens in the Boxers' close-up after the won clash: eleven pages, then the well hub
// from its start again.
#include "dialogue/scenes/boxers/boxers_scenes.h"
#include "dialogue/scenes/scene_kit.h"

using scenes::Numbered;

class oTextBoxers2 : public DialogueScene {
  RT_OBJECT(oTextBoxers2, DialogueScene)

 protected:
  SceneForm Form() const override {
    // The clips and talk sprites of this talk carry the name of the older scene.
    SceneForm f = boxers_scenes::Meeting(Numbered("textBoxers2_", 0, 10),
                                         Numbered("aVO_TextBoxers1_", 0, 10),
                                         Numbered("sBoxersTalk_TextBoxers1_", 0, 10));
    f.speaker = "nameBoxers";
    f.boxWidth = boxers_scenes::kActFiveWidth;
    f.animateTalker = false;
    f.freezeTalkerAtEnd = false;
    return f;
  }
  void OnCreate() override { scenes::Stop("aAmbienceSlow"); }
  void OnEnd() override {
    boxers_scenes::TalkerStill(0);
    scenes::MakeOnLayer("oTextBoxEnd1", x, y, "Text");
    scenes::FadeToOnLayer("lvBoxersWell2", "Text");
    scenes::RestartRoomOnArrival("lvBoxersWell2", 0, 0);
  }
};
RT_DEFINE_OBJECT(oTextBoxers2)
