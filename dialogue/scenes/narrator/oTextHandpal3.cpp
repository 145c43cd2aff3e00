// The narrator outside the cabin in the show; it fades straight into the cabin.
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"

class oTextHandpal3 : public DialogueScene {
  RT_OBJECT(oTextHandpal3, DialogueScene)

 protected:
  SceneForm Form() const override { return narrator::Box(scenes::Numbered("textHandpal3_", 0, 3), ""); }
  void OnEnd() override { scenes::FadeTo("lvCabin", -999999, 50); }
};
RT_DEFINE_OBJECT(oTextHandpal3)
