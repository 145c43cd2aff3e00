// The question at the bed in the well: sleep?
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"

class oTextHandpalSleep : public DialogueScene {
  RT_OBJECT(oTextHandpalSleep, DialogueScene)

 protected:
  // Numbered includes both ends, so 0 and 1 give two entries, textHandpalSleep_0 and then
  // textHandpalSleep_1; OnEnd hands over to EndPrompt once the scene ends.
  SceneForm Form() const override { return narrator::Box(scenes::Numbered("textHandpalSleep_", 0, 1), "aTextFinished"); }
  void OnCreate() override { scenes::HandIdle(true, "IDLE"); }
  void OnEnd() override { narrator::EndPrompt({.depth = 450}); }
};
RT_DEFINE_OBJECT(oTextHandpalSleep)
