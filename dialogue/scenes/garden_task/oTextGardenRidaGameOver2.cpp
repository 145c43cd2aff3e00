// The host after the third loss of task 1: two pages, and the patience is wearing thin.
#include "dialogue/scenes/garden_show/garden_show.h"
#include "dialogue/scenes/garden_task/task_scenes.h"
#include "dialogue/scenes/scene_kit.h"

class oTextGardenRidaGameOver2 : public DialogueScene {
  RT_OBJECT(oTextGardenRidaGameOver2, DialogueScene)

 public:
  void on_create() override {
    scenes::DestroyAll("oHandsBG");
    scenes::Stop("aGardenBG");
    garden_show::MakeHost();
    garden_show::RestartGardenMusic();
    super::on_create();
  }

 protected:
  SceneForm Form() const override {
    return garden_show::Voiced(scenes::Numbered("textGardenRidaGameOver2_", 0, 1),
                               scenes::Numbered("aVO_TextGardenRidaGameOver2_", 0, 1),
                               scenes::Numbered("sGardenRidaTalk_GameOver2_", 0, 1));
  }
  void OnEnd() override { garden_task::BackToTask("qmrTask1", depth); }
};
RT_DEFINE_OBJECT(oTextGardenRidaGameOver2)
