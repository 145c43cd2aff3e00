// The fourth loss of task 1: the host speaks from far away, through the distant puppet that was
// made before the scene. Its pages count as typed only while that puppet is there.
#include "dialogue/scenes/garden_show/garden_show.h"
#include "dialogue/scenes/garden_task/task_scenes.h"
#include "dialogue/scenes/scene_kit.h"

class oTextGardenRidaGameOver3 : public DialogueScene {
  RT_OBJECT(oTextGardenRidaGameOver3, DialogueScene)

 public:
  void on_create() override {
    scenes::Stop("aGardenBG");
    garden_show::RestartGardenMusic();
    super::on_create();
  }

 protected:
  SceneForm Form() const override {
    return garden_task::GameOverForm("GameOver3", 3, garden_show::kFarHost);
  }
  bool CanTurn() const override { return skip && Talker() != nullptr; }
  void OnEnd() override { garden_task::BackToTask("qmrTask1", depth); }
};
RT_DEFINE_OBJECT(oTextGardenRidaGameOver3)
