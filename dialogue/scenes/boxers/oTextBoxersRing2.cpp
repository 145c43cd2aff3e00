// The Boxers' one line before the first fight; the talker replays the last talk it was given.
#include "core/Text.h"
#include "dialogue/scenes/boxers/boxers_scenes.h"
#include "dialogue/scenes/scene_kit.h"

class oTextBoxersRing2 : public DialogueScene {
  RT_OBJECT(oTextBoxersRing2, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = boxers_scenes::Ring("", 1);
    f.lines = {Text("textBoxersRing2")};  // its key and clip have no page number
    f.voices = {"aVO_TextBoxersRing2"};
    f.talkSprites = {""};
    f.endSound = "aTextFinished";
    f.closeAnimation = "oTextBoxEnd1";
    return f;
  }
  void OnCreate() override {
    if (rt::Instance* t = Talker()) t->image_index = 0;
  }
  void OnEnd() override {
    scenes::FadeTo("lvFightStart1", depth, boxers_scenes::kRingFadeTimer);
  }
};
RT_DEFINE_OBJECT(oTextBoxersRing2)
