// The question at the lantern in the lake cabin's attic: take it?
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"

class oTextHandpalLantern : public DialogueScene {
  RT_OBJECT(oTextHandpalLantern, DialogueScene)

 protected:
  SceneForm Form() const override { return narrator::Box({"textHandpalLantern"}, "aTextFinished"); }
  void OnCreate() override { scenes::HandIdle(true, "IDLE"); }
  void OnEnd() override { narrator::EndPrompt({.depth = 400}); }
};
RT_DEFINE_OBJECT(oTextHandpalLantern)
