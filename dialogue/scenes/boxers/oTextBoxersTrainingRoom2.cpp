// The Boxers after the training fight is won, knocked flat by their own dummy: four pages, then
// the fade to the training room. The room places the scene after the Boxers, so its pose is the
// one that stands.
#include "dialogue/scenes/boxers/boxers_scenes.h"
#include "dialogue/scenes/scene_kit.h"

class oTextBoxersTrainingRoom2 : public DialogueScene {
  RT_OBJECT(oTextBoxersTrainingRoom2, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = boxers_scenes::WellTalk("textBoxersTrainingRoom2", 4,
                                          boxers_scenes::kTrainingWidth);
    f.animateTalker = true;  // on the first page the typing alone moves them, and goes on
    f.endSound = "aTextFinished";
    return f;
  }
  void OnCreate() override {
    boxers_scenes::TakeTheBoxers();
    scenes::Picture(Talker(), "sBoxersDudadazDead", 0, 0);
  }
  void OnStep() override {
    if (page >= 1) scenes::ClipTalk(Talker(), voice, "sBoxersDudadazDead");
  }
  void OnEnd() override {
    boxers_scenes::ActorStands();
    scenes::FadeTo("lvWellTrainingRoom", depth);
  }
};
RT_DEFINE_OBJECT(oTextBoxersTrainingRoom2)
