// The question in the training room: train with the dummy?
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"

class oTextHandpalTraining : public DialogueScene {
  RT_OBJECT(oTextHandpalTraining, DialogueScene)

 protected:
  SceneForm Form() const override { return narrator::Box({"textHandpalTraining"}, "aOpen"); }
  void OnCreate() override { scenes::HandIdle(true, "IDLE"); }
  void OnEnd() override { narrator::EndPrompt({.depth = 0, .state = nullptr}); }
};
RT_DEFINE_OBJECT(oTextHandpalTraining)
