// The host after the second loss of task 1: the hands in the background change, two pages.
#include "dialogue/scenes/garden_show/garden_show.h"
#include "dialogue/scenes/garden_task/task_scenes.h"
#include "dialogue/scenes/scene_kit.h"
#include "runtime/room.h"

class oTextGardenRidaGameOver1 : public DialogueScene {
  RT_OBJECT(oTextGardenRidaGameOver1, DialogueScene)

 public:
  void on_create() override {
    rt::layer_set_visible("Hands", false);
    rt::layer_set_visible("Hands_1", true);
    garden_task::HostBackForGameOver();
    super::on_create();
  }

 protected:
  SceneForm Form() const override {
    return garden_task::GameOverForm("GameOver1", 1);
  }
  void OnEnd() override { garden_task::BackToTask("qmrTask1", depth); }
};
RT_DEFINE_OBJECT(oTextGardenRidaGameOver1)
