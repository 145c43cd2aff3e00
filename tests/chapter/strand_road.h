// The flashlight strand's road from its first room (the photo album's narration) to the lower
// street, as its own run plays it: other roads play it up to a step of theirs and on from it.
#pragma once

#include <vector>

#include "chapter/autoplayer.h"

namespace chapter {

/// From the photo album's narration through the house, the yard, the streets and the bus stop to
/// the lower street walked, its stalker faced down (the run is in `lvStreet1` at the end).
std::vector<Step> StrandRoad();

}  // namespace chapter
