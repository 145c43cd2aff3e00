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
  // Its picture, for the grass tint drawn over it.
  rt::Sprite sprite{};
  double frame = 0;
  double xscale = 1;
  bool grass = false;     // touching a grass marker
  bool question = false;  // its question pop-up is up
  bool talk = false;      // touching a talk zone
  double i = 0;           // its pop-up frame counter
};

using HandViewProvider = std::function<std::optional<HandView>()>;

/// Installs the provider; an empty one goes back to the default provider (none until one is set).
void SetHandViewProvider(HandViewProvider provider);
/// Installs the provider used when none is set (the world's Hand).
void SetDefaultHandViewProvider(HandViewProvider provider);
/// The Hand as the HUD sees it this frame, or nothing when no Hand exists.
std::optional<HandView> CurrentHand();
