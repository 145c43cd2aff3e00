// The second and third losses of task 2: the host comforts the Hand, a little too sweetly.
#include "dialogue/scenes/garden_task/task_scenes.h"

class oTextGardenRidaDay2GameOver1 : public garden_task::Day2GameOverScene {
  RT_OBJECT(oTextGardenRidaDay2GameOver1, garden_task::Day2GameOverScene)

 public:
  oTextGardenRidaDay2GameOver1()
      : Day2GameOverScene({"There, there. Nobody is good at everything.",
                           "I'll be right here. I'm always right here.", "Now try again. For me."},
                          {"sGardenRida5", "sGardenRida2", "sGardenRida3"}) {}
};
RT_DEFINE_OBJECT(oTextGardenRidaDay2GameOver1)
