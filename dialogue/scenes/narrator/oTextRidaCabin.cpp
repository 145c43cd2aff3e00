// The narrator at the end of the arrival in the night woods: the slow look at Rida's cabin is
// over, and the Hand walks on.
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"

class oTextRidaCabin : public DialogueScene {
  RT_OBJECT(oTextRidaCabin, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = narrator::Box(scenes::Numbered("textRidaCabin_", 0, 1));
    f.freezeHand = true;
    return f;
  }
  void OnEnd() override {
    scenes::DestroyAll("oCTSRidaCabin");
    scenes::HandIdle(false);
  }
};
RT_DEFINE_OBJECT(oTextRidaCabin)
