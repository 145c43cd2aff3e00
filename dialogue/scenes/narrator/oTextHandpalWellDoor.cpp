// The question at the open well door: go down? The room darkens in black.
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"

class oTextHandpalWellDoor : public DialogueScene {
  RT_OBJECT(oTextHandpalWellDoor, DialogueScene)

 protected:
  SceneForm Form() const override { return narrator::Box(scenes::Numbered("textHandpalWellDoor_", 0, 1), "aOpen"); }
  void OnCreate() override { scenes::HandIdle(true, "IDLE"); }
  void OnEnd() override { narrator::EndPrompt({.layer = "Text", .backdrop = 0}); }
};
RT_DEFINE_OBJECT(oTextHandpalWellDoor)
