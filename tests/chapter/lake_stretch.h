// The lake stretch of the chapter: from the woods by the lake on the second day (the act-6
// checkpoint) to the lake cabin by night (the act-7 checkpoint).
#pragma once

#include <vector>

#include "chapter/autoplayer.h"

namespace chapter {

/// The woods by the lake, Dazoro's cabin, the shore, the canoes and the three fishing contests
/// under the lake, the evil fish, to the cabin by night.
std::vector<Step> TheLake();

}  // namespace chapter
