// The host after the first loss of task 1, in qmrRidaGameOver: five pages, then the task again.
#include "dialogue/scenes/garden_task/task_scenes.h"

class oTextGardenRidaGameOver : public garden_task::Task1GameOverScene {
  RT_OBJECT(oTextGardenRidaGameOver, garden_task::Task1GameOverScene)

 public:
  oTextGardenRidaGameOver() : Task1GameOverScene("GameOver", 4) {}
};
RT_DEFINE_OBJECT(oTextGardenRidaGameOver)
