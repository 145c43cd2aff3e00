// Every later loss of task 2: the host only laughs.
#include "dialogue/scenes/garden_show/garden_show.h"
#include "dialogue/scenes/garden_task/task_scenes.h"
#include "dialogue/scenes/scene_kit.h"

class oTextGardenRidaDay2GameOver2 : public DialogueScene {
  RT_OBJECT(oTextGardenRidaDay2GameOver2, DialogueScene)

 public:
  void on_create() override {
    scenes::Stop("aGardenBG");
    garden_show::MakeHost();
    super::on_create();
  }

 protected:
  SceneForm Form() const override {
    return garden_show::Legacy({"Hee hee hee. Hee hee hee hee."}, {"sGardenRida5"});
  }
  void OnStep() override { garden_show::LegacyStep(*this); }
  void OnEnd() override {
    garden_show::HostStill();
    garden_task::BackToTask("qmrTask2", depth);
  }
};
RT_DEFINE_OBJECT(oTextGardenRidaDay2GameOver2)
