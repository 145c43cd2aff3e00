// The narrator at the woods' creature: the same words as the bear trap's examine line.
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"

class oTextHandpalHandThing : public DialogueScene {
  RT_OBJECT(oTextHandpalHandThing, DialogueScene)

 protected:
  SceneForm Form() const override { return narrator::Box({"colTextWoodsBearTrap_3"}); }
  void OnCreate() override { scenes::HandIdle(true, "IDLE"); }
  void OnEnd() override { scenes::HandIdle(false, "MOVE"); }
};
RT_DEFINE_OBJECT(oTextHandpalHandThing)
