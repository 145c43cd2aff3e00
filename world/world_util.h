// Small lookups the world objects share: objects of other subsystems by name (some are not built
// yet, and a missing class simply never exists), and the "top of everything" depth.
#pragma once

#include <string_view>

#include "runtime/object.h"

namespace world {

/// In front of everything the world draws (fades and their twins sit here).
inline constexpr double kTopDepth = -999999;

/// The first active instance of the named class, or null (also when the class is not built).
rt::Instance* first_named(std::string_view object_name);
/// True when some active instance of the named class exists.
inline bool exists_named(std::string_view object_name) {
  return first_named(object_name) != nullptr;
}
/// The first active instance of the named class overlapping `self` where it stands, or null.
rt::Instance* meeting_named(const rt::Instance& self, std::string_view object_name);

}  // namespace world
