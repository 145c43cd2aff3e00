// The second and third losses of task 2: the host comforts the Hand, a little too sweetly.
#include "dialogue/scenes/garden_show/garden_show.h"
#include "dialogue/scenes/garden_task/task_scenes.h"
#include "dialogue/scenes/scene_kit.h"

class oTextGardenRidaDay2GameOver1 : public DialogueScene {
  RT_OBJECT(oTextGardenRidaDay2GameOver1, DialogueScene)

 public:
  void on_create() override {
    scenes::Stop("aGardenBG");
    garden_show::MakeHost();
    super::on_create();
  }

 protected:
  SceneForm Form() const override {
    return garden_show::Legacy({"There, there. Nobody is good at everything.",
                                "I'll be right here. I'm always right here.",
                                "Now try again. For me."},
                               {"sGardenRida5", "sGardenRida2", "sGardenRida3"});
  }
  void OnStep() override { garden_show::LegacyStep(*this); }
  void OnEnd() override {
    garden_show::HostStill();
    garden_task::BackToTask("qmrTask2", depth);
  }
};
RT_DEFINE_OBJECT(oTextGardenRidaDay2GameOver1)
