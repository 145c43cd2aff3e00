// The first garden day's clues as a player who wants everything gathers them once the quests are
// won: the ball's and the shot box's lines, the small page, and the page buried at the dig spot
// (the shed's code read off the flowers, its shovel taken, three digs).
#pragma once

#include <vector>

#include "chapter/autoplayer.h"

namespace chapter {

/// From the Hand free after the pages cutscene to the Hand free again with c00..c03 found.
std::vector<Step> TheGardensClues();

}  // namespace chapter
