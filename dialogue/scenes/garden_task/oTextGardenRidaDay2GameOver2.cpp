// Every later loss of task 2: the host only laughs.
#include "dialogue/scenes/garden_task/task_scenes.h"

class oTextGardenRidaDay2GameOver2 : public garden_task::Day2GameOverScene {
  RT_OBJECT(oTextGardenRidaDay2GameOver2, garden_task::Day2GameOverScene)

 public:
  oTextGardenRidaDay2GameOver2()
      : Day2GameOverScene({"Hee hee hee. Hee hee hee hee."}, {"sGardenRida5"}) {}
};
RT_DEFINE_OBJECT(oTextGardenRidaDay2GameOver2)
