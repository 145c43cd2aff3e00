// The older narrator box by Dazoro's body. Nothing in the game opens it.
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"

class oTextHandpalDazoroDead : public DialogueScene {
  RT_OBJECT(oTextHandpalDazoroDead, DialogueScene)

 protected:
  SceneForm Form() const override {
    return narrator::LegacyBox({"He isn't moving anymore."}, "aTextFinished");
  }
  void OnCreate() override { scenes::HandIdle(true); }
  void OnEnd() override { scenes::HandIdle(false); }
};
RT_DEFINE_OBJECT(oTextHandpalDazoroDead)
