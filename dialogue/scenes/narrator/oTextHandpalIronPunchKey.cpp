// The question at the well's iron door once the key is found: open it?
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"

class oTextHandpalIronPunchKey : public DialogueScene {
  RT_OBJECT(oTextHandpalIronPunchKey, DialogueScene)

 protected:
  SceneForm Form() const override { return narrator::Box(scenes::Numbered("textHandpalIronPunchKey_", 0, 1), "aTextFinished"); }
  void OnCreate() override { scenes::HandIdle(true); }
  void OnEnd() override { narrator::EndPrompt({.depth = 0}); }
};
RT_DEFINE_OBJECT(oTextHandpalIronPunchKey)
