// The question at the house at the chapter's end: knock?
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"

class oTextHandpalHouseKnock : public DialogueScene {
  RT_OBJECT(oTextHandpalHouseKnock, DialogueScene)

 protected:
  SceneForm Form() const override { return narrator::Box({"textHandpalHouseKnock"}, "aTextFinished"); }
  void OnCreate() override { scenes::HandIdle(true, "IDLE"); }
  void OnEnd() override { narrator::EndPrompt({.depth = 0}); }
};
RT_DEFINE_OBJECT(oTextHandpalHouseKnock)
