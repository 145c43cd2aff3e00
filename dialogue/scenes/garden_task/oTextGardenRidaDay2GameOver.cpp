// The first loss of task 2, in the rain: the host teases in its older box.
#include "dialogue/scenes/garden_show/garden_show.h"
#include "dialogue/scenes/garden_task/task_scenes.h"
#include "dialogue/scenes/scene_kit.h"

class oTextGardenRidaDay2GameOver : public DialogueScene {
  RT_OBJECT(oTextGardenRidaDay2GameOver, DialogueScene)

 public:
  void on_create() override {
    scenes::Stop("aGardenBG");
    garden_show::MakeHost();
    super::on_create();
  }

 protected:
  SceneForm Form() const override {
    return garden_show::Legacy({"Whoopsie! Muddy fingers, muddy fingers!",
                                "The rain makes it harder, doesn't it?",
                                "But the show must go on, little Hand.", "Again! From the top!"},
                               {"sGardenRida", "sGardenRida3", "sGardenRida5", "sGardenRida5"});
  }
  void OnStep() override { garden_show::LegacyStep(*this); }
  void OnEnd() override {
    garden_show::HostStill();
    garden_task::BackToTask("qmrTask2", depth);
  }
};
RT_DEFINE_OBJECT(oTextGardenRidaDay2GameOver)
