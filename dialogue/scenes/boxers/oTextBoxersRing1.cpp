// The Boxers over the fight-preparation loop, in the dark: seven pages, then they point at the
// Hand.
#include "dialogue/scenes/boxers/boxers_scenes.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
constexpr double kPointX = 69, kPointY = 0;
}  // namespace

class oTextBoxersRing1 : public DialogueScene {
  RT_OBJECT(oTextBoxersRing1, DialogueScene)

 protected:
  SceneForm Form() const override { return boxers_scenes::Ring("textBoxersRing1", 7); }
  void OnCreate() override {
    // Again: a first talk turned before its lights went out leaves them on until now.
    scenes::ShowLayer("Lights", false);
    scenes::ShowLayer("Spooky", false);
    scenes::LoopAt("aFightPrepare", scenes::kVoicePriority);
  }
  void OnEnd() override { scenes::MakeOnLayer("oCTSBoxersPoint", kPointX, kPointY, "Text"); }
};
RT_DEFINE_OBJECT(oTextBoxersRing1)
