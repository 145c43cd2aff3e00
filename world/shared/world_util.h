// Small lookups the world objects share: objects of other subsystems by name (some are not built
// yet, and a missing class simply never exists), and the "top of everything" depth.
#pragma once

#include <functional>
#include <string_view>

#include "runtime/object.h"

namespace world {

/// In front of everything the world and the screen draw (fades and covering transitions sit
/// here): the narrator's box stands at -1e62, the deepest any box or scene goes.
inline constexpr double kTopDepth = -1e63;
/// Over a fade still finishing its work: its twin, which uncovers the new room.
inline constexpr double kOverTopDepth = -1e64;
/// At the top at least: a creator that puts a fade further in front keeps its place.
inline double at_top(double depth, double top = kTopDepth) {
  return depth < top ? depth : top;
}

/// The first active instance of the named class, or null (also when the class is not built).
rt::Instance* first_named(std::string_view object_name);
/// True when some active instance of the named class exists.
inline bool exists_named(std::string_view object_name) {
  return first_named(object_name) != nullptr;
}
/// Logs once that a step waits for a class another part of the game builds later.
void log_not_built(std::string_view object_name);
/// Runs fn for every active instance of the named class (a field written through the object's
/// name reaches each of them); logs once, and does nothing, while the class is not built.
void with_named(std::string_view object_name, const std::function<void(rt::Instance&)>& fn);
/// The first active instance of the named class overlapping `self` where it stands, or null.
rt::Instance* meeting_named(const rt::Instance& self, std::string_view object_name);

}  // namespace world
