// The question at the box in the well hallway: open it? The room darkens in black.
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"

class oTextHandpalBox : public DialogueScene {
  RT_OBJECT(oTextHandpalBox, DialogueScene)

 protected:
  SceneForm Form() const override { return narrator::Box(scenes::Numbered("textHandpalBox_", 0, 1), "aOpen"); }
  void OnEnd() override { narrator::EndPrompt({.depth = 0, .backdrop = 0, .freeze = false}); }
};
RT_DEFINE_OBJECT(oTextHandpalBox)
