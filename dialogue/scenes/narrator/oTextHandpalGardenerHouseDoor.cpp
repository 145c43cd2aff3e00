// The question at the gardener's door in the night woods: go in?
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"

class oTextHandpalGardenerHouseDoor : public DialogueScene {
  RT_OBJECT(oTextHandpalGardenerHouseDoor, DialogueScene)

 protected:
  SceneForm Form() const override { return narrator::Box({"textHandpalGardenerHouseDoor"}, "aTextFinished"); }
  void OnCreate() override { scenes::HandIdle(true, "IDLE"); }
  void OnEnd() override { narrator::EndPrompt({.depth = 100}); }
};
RT_DEFINE_OBJECT(oTextHandpalGardenerHouseDoor)
