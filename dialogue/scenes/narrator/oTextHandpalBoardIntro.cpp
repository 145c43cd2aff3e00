// The question at the waiting room's board: choose an entrance?
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"

class oTextHandpalBoardIntro : public DialogueScene {
  RT_OBJECT(oTextHandpalBoardIntro, DialogueScene)

 protected:
  SceneForm Form() const override { return narrator::Box({"textHandpalBoardIntro"}, "aOpen"); }
  void OnCreate() override { scenes::HandIdle(true, "IDLE"); }
  void OnEnd() override { narrator::EndPrompt({.depth = 0, .state = nullptr}); }
};
RT_DEFINE_OBJECT(oTextHandpalBoardIntro)
