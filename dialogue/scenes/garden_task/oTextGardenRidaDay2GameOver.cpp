// The first loss of task 2, in the rain: the host teases in its older box.
#include "dialogue/scenes/garden_task/task_scenes.h"

class oTextGardenRidaDay2GameOver : public garden_task::Day2GameOverScene {
  RT_OBJECT(oTextGardenRidaDay2GameOver, garden_task::Day2GameOverScene)

 public:
  oTextGardenRidaDay2GameOver()
      : Day2GameOverScene(
            {"Whoopsie! Muddy fingers, muddy fingers!", "The rain makes it harder, doesn't it?",
             "But the show must go on, little Hand.", "Again! From the top!"},
            {"sGardenRida", "sGardenRida3", "sGardenRida5", "sGardenRida5"}) {}
};
RT_DEFINE_OBJECT(oTextGardenRidaDay2GameOver)
