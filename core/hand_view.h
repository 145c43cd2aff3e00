// What the controller's HUD reads of the Hand. The world subsystem owns the Hand and installs a
// provider here; without one the HUD draws nothing of the Hand.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/types.h"

struct HandView {
  double x = 0, y = 0;
  bool idle = false;
  std::string state = "MOVE";
  bool move = false;
  int face = 90;
  bool lantern = false;
};

using HandViewProvider = std::function<std::optional<HandView>()>;

/// Installs the provider (an empty one removes it).
void SetHandViewProvider(HandViewProvider provider);
/// The Hand as the HUD sees it this frame, or nothing when no Hand exists.
std::optional<HandView> CurrentHand();
