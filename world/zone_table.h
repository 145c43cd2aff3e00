// The trigger zones' table: per room and zone number, the guards that must hold and what the zone
// then does. Rows are plain data; the actions are small functions built from the common patterns.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

class oColButton;

inline constexpr int kAnyZone = -1000;

struct ZoneRow {
  std::string_view room;
  int button;  // kAnyZone: every zone of the room
  // Guards.
  bool walkIn = false;    // the Hand on the zone
  bool free = false;      // the Hand not idle
  bool interact = false;  // "interact" pressed this frame
  bool noFade = false;    // no fade on its way
  /// Runs when the guards hold.
  std::function<void(oColButton&)> act;
  /// Runs every frame the guards do not hold (clearing the question prompt off the zone).
  std::function<void(oColButton&)> otherwise = nullptr;
  bool once = false;  // the zone goes after acting
};

/// The rows, in the order they are tried.
const std::vector<ZoneRow>& ZoneTable();
/// Runs the rows of the current room for one zone.
void RunZoneRows(oColButton& zone);
