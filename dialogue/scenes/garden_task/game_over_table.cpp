/*
 * Picks the game-over from the task and its losses, by rows for task 1 and by branches for task 2;
 * any task number but 2 gets the rows.
 */
#include "dialogue/scenes/garden_task/game_over_table.h"

#include <iterator>

namespace garden_task {

namespace {
constexpr double kSceneX = 0, kSceneY = 180;
constexpr int kTask2SameSceneUpTo = 3;  // the task-2 controller's maxt

constexpr GameOver kTask1[] = {
    {GameOverKind::Scene, "oTextGardenRidaGameOver", kSceneX, kSceneY, "Text"},
    {GameOverKind::Scene, "oTextGardenRidaGameOver1", kSceneX, kSceneY, "Text"},
    {GameOverKind::Scene, "oTextGardenRidaGameOver2", kSceneX, kSceneY, "Text"},
    {GameOverKind::DistantHost, "oGardenRidaFar", 163, 132, "BG1"},
    {GameOverKind::Handpal, "oHandpalFar", 0, 0, "Instances"},
    {GameOverKind::Silent, "", 0, 0, ""},
};
}  // namespace

GameOver GameOverFor(int task, int tries) {
  // Zero or less counts as the first loss, which also keeps the row index from going negative.
  if (tries < 1) tries = 1;
  if (task == 2) {
    if (tries == 1) return {GameOverKind::Scene, "oTextGardenRidaDay2GameOver", kSceneX, kSceneY, "Text"};
    if (tries <= kTask2SameSceneUpTo)
      return {GameOverKind::Scene, "oTextGardenRidaDay2GameOver1", kSceneX, kSceneY, "Text"};
    return {GameOverKind::Scene, "oTextGardenRidaDay2GameOver2", kSceneX, kSceneY, "Text"};
  }
  // Six rows make this 5: a fourth loss reads row 3, a tenth stays on row 5.
  const int last = static_cast<int>(std::size(kTask1)) - 1;
  return kTask1[tries - 1 < last ? tries - 1 : last];
}

}  // namespace garden_task
