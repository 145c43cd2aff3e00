// The night woods as a player plays them: from the lake cabin at night (the act-7 checkpoint) with
// the lantern fetched from the attic, past the creature of the first woods, the trap that catches
// the second creature and the chest its code opens, the chain gate and the downhill run, the fall,
// the night voice and the death films, the gardener's house, and Rida's cabin down to the cell.
#pragma once

#include <vector>

#include "chapter/autoplayer.h"

namespace chapter {

/// The stretch's steps from the first frame in the lake cabin at night to the cell
/// (lvRidaBasement). The continue from the main menu comes before them.
std::vector<Step> TheNightWoodsSteps();

}  // namespace chapter
