// The narrator after the first of the two Handpal scenes of the woods.
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"

class oTextHandpalWoods : public DialogueScene {
  RT_OBJECT(oTextHandpalWoods, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = narrator::Box({"textHandpalWoods"}, "");
    f.freezeHand = true;
    return f;
  }
  void OnEnd() override { scenes::HandIdle(false); }
};
RT_DEFINE_OBJECT(oTextHandpalWoods)
