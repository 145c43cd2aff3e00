// The host after the third loss of task 1: two pages, and the patience is wearing thin.
#include "dialogue/scenes/garden_show/garden_show.h"
#include "dialogue/scenes/garden_task/task_scenes.h"
#include "dialogue/scenes/scene_kit.h"

class oTextGardenRidaGameOver2 : public DialogueScene {
  RT_OBJECT(oTextGardenRidaGameOver2, DialogueScene)

 public:
  void on_create() override {
    scenes::DestroyAll("oHandsBG");
    garden_task::HostBackForGameOver();
    super::on_create();
  }

 protected:
  SceneForm Form() const override {
    return garden_task::GameOverForm("GameOver2", 1);
  }
  void OnEnd() override { garden_task::BackToTask("qmrTask1", depth); }
};
RT_DEFINE_OBJECT(oTextGardenRidaGameOver2)
