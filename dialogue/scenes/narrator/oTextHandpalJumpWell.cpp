// The older narrator box of the well jump. The well-jump cutscene would open it from a timer
// that nothing arms; it stays for that cutscene.
#include "dialogue/scenes/narrator/narrator.h"

class oTextHandpalJumpWell : public DialogueScene {
  RT_OBJECT(oTextHandpalJumpWell, DialogueScene)

 protected:
  SceneForm Form() const override {
    return narrator::LegacyBox({"The well is very deep.", "The Hand can't see the bottom."},
                               "aTextFinished");
  }
  void OnEnd() override { dialogue::FreeHand(); }
};
RT_DEFINE_OBJECT(oTextHandpalJumpWell)
