// The host after the first loss of task 1, in qmrRidaGameOver: five pages, then the task again.
#include "dialogue/scenes/garden_show/garden_show.h"
#include "dialogue/scenes/garden_task/task_scenes.h"
#include "dialogue/scenes/scene_kit.h"

class oTextGardenRidaGameOver : public DialogueScene {
  RT_OBJECT(oTextGardenRidaGameOver, DialogueScene)

 public:
  void on_create() override {
    scenes::DestroyAll("oHandsBG");
    garden_task::HostBackForGameOver();
    super::on_create();
  }

 protected:
  SceneForm Form() const override {
    return garden_task::GameOverForm("GameOver", 4);
  }
  void OnEnd() override { garden_task::BackToTask("qmrTask1", depth); }
};
RT_DEFINE_OBJECT(oTextGardenRidaGameOver)
