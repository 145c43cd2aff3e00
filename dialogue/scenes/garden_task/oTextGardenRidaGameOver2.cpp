// The host after the third loss of task 1: two pages, and the patience is wearing thin.
#include "dialogue/scenes/garden_task/task_scenes.h"

class oTextGardenRidaGameOver2 : public garden_task::Task1GameOverScene {
  RT_OBJECT(oTextGardenRidaGameOver2, garden_task::Task1GameOverScene)

 public:
  oTextGardenRidaGameOver2() : Task1GameOverScene("GameOver2", 1) {}
};
RT_DEFINE_OBJECT(oTextGardenRidaGameOver2)
