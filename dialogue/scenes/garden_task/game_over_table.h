// Which game-over follows which count of losses: the task controllers ask this table when the
// game-over room starts. A count past the last row repeats that row.
#pragma once

#include <string_view>

namespace garden_task {

enum class GameOverKind {
  Scene,        // the host's scene named in `object`
  DistantHost,  // the host far away (`object`), whose own end brings its scene
  Handpal,      // the distant Handpal walks in and back to the task by itself; no scene
  Silent,       // no scene: the hands go, the music restarts, and the task again after a while
};

struct GameOver {
  GameOverKind kind;
  std::string_view object;  // what the controller makes ("" for Silent)
  double x, y;              // where
  std::string_view layer;
};

/// Task 1 (qmrTask1) or task 2 (qmrTask2); tries counts the losses, from 1.
GameOver GameOverFor(int task, int tries);

}  // namespace garden_task
