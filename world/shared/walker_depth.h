// Scenery that stands among the walkers sorts itself every frame: in front of a walker who stands
// higher on the screen, behind one who stands lower.
#pragma once

#include "runtime/object.h"

namespace world {

/// depth = behind when the walker stands lower (a greater y) than self, else in_front.
inline void SortByWalker(rt::Instance& self, const rt::Instance& walker, double behind,
                         double in_front) {
  self.depth = walker.y > self.y ? behind : in_front;
}

}  // namespace world
