// The Watcher in qmrRida5, after the host has gone quiet: eight lines and a fade onward.
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/watcher/watcher.h"

class oTextGardenWatcher1 : public DialogueScene {
  RT_OBJECT(oTextGardenWatcher1, DialogueScene)

 protected:
  SceneForm Form() const override {
    return watcher::Voice({"She's gone quiet.", "She does that when the cameras stop.",
                           "Did you like her garden?", "Every flower in it is a finger.",
                           "You didn't notice. Nobody does.", "Don't worry.",
                           "I'll show you where the roots go.", "Come along now."},
                          80, 280);
  }
  void OnEnd() override {
    scenes::Play("aLaugh", scenes::kEndPriority);
    scenes::FadeNext("Jumpscare");
  }
};
RT_DEFINE_OBJECT(oTextGardenWatcher1)
