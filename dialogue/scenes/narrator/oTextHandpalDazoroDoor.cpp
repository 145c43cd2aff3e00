// The question at Dazoro's cabin door: go in?
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"

class oTextHandpalDazoroDoor : public DialogueScene {
  RT_OBJECT(oTextHandpalDazoroDoor, DialogueScene)

 protected:
  SceneForm Form() const override { return narrator::Box({"textHandpalDazoroDoor"}, "aTextFinished"); }
  void OnCreate() override { scenes::HandIdle(true, "IDLE"); }
  // Only the depth is given, so the PromptEnd defaults fill the rest: no layer, the box's own
  // backdrop, the Hand frozen and its state "IDLE".
  void OnEnd() override { narrator::EndPrompt({.depth = 0}); }
};
RT_DEFINE_OBJECT(oTextHandpalDazoroDoor)
