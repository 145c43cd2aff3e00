// The Boxers after a lost training fight: three pages, and the wipe back into the fight, as often
// as it takes. The scene has the Boxers' pose from its first frame, so their own standing pose
// does not fight it.
#include "dialogue/scenes/boxers/boxers_scenes.h"
#include "dialogue/scenes/scene_kit.h"

class oTextBoxersTrainingRoomLose : public DialogueScene {
  RT_OBJECT(oTextBoxersTrainingRoomLose, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = boxers_scenes::WellTalk("textBoxersTrainingRoomLose", 3,
                                          boxers_scenes::kTrainingWidth);
    f.animateTalker = true;
    f.endSound = "aTextFinished";
    return f;
  }
  void OnCreate() override {
    boxers_scenes::TakeTheBoxers();
    scenes::Picture(Talker(), "sBoxersDudadaz", 0);
  }
  void OnStep() override { scenes::ClipTalk(Talker(), voice, "sBoxersDudadaz"); }
  void OnEnd() override {
    boxers_scenes::ActorStands();
    scenes::WipeTo("lvTrainingFight", "Text");
    scenes::Stop("aExplain");
  }
};
RT_DEFINE_OBJECT(oTextBoxersTrainingRoomLose)
