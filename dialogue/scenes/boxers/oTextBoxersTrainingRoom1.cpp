// The handshake after the board: three pages of the Boxers' dance, then the wipe to the training
// fight, on the story road.
#include "core/oSettings.h"
#include "dialogue/scenes/boxers/boxers_scenes.h"
#include "dialogue/scenes/scene_kit.h"

class oTextBoxersTrainingRoom1 : public DialogueScene {
  RT_OBJECT(oTextBoxersTrainingRoom1, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = boxers_scenes::WellTalk("textBoxersTrainingRoom1", 3,
                                          boxers_scenes::kTrainingWidth);
    f.animateTalker = true;
    f.endSound = "aTextFinished";
    return f;
  }
  // The director gives them their dance right after making the scene.
  void OnCreate() override { scenes::Picture(Talker(), "", 0); }
  void OnStep() override { scenes::ClipTalk(Talker(), voice, "sBoxersDudadaz"); }
  void OnEnd() override {
    if (oSettings* s = Controller()) s->afterFight = false;
    boxers_scenes::ActorStands();
    scenes::WipeTo("lvTrainingFight", "Text");
    scenes::Stop("aExplain");
  }
};
RT_DEFINE_OBJECT(oTextBoxersTrainingRoom1)
