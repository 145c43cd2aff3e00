// What the world's scenery and props ask of objects that other parts of the game build later (the
// falling hand, the jumpscares, the Boxers, the mash meter). Each is a hook the owner
// fills in once at start-up; while one is empty the world logs that once and carries on as if the
// object were absent.
#pragma once

#include <functional>

struct LaterObjectHooks {
  /// An oHandFall exists in its state "LAND".
  std::function<bool()> handFallLanded;
  /// A jumpscare (oJumpscare) exists.
  std::function<bool()> jumpscareShowing;
  /// The Boxers (oBoxers) exist with their `dark` on.
  std::function<bool()> boxersDark;
  /// The game-over picture (oGameOver) shows its sprite sGameOverEnd.
  std::function<bool()> gameOverEnding;
  /// The far-away garden host (oGardenRidaFar) exists.
  std::function<bool()> gardenRidaFarExists;
  /// The spray of the spray game (oSpray) is spraying (its `start`).
  std::function<bool()> sprayStarted;
  /// Creates the mash meter oRunBar on the layer "Text" unless one exists.
  std::function<void()> makeRunBar;
};

LaterObjectHooks& LaterObjects();

namespace world {
/// Asks a yes/no hook; an empty one logs once (naming what) and answers no.
bool AskLater(const std::function<bool()>& hook, const char* what);
}  // namespace world
