// The chapter's stretch under Rida's cabin: from the cell where the Hand lands, through Ziz's
// close-ups and his story, the basement with him, the vents, the crawl past the piano, his house
// and the woods' end, to the third night's garden and the labyrinth's gate.
#pragma once

#include <vector>

#include "chapter/autoplayer.h"

namespace chapter {

/// From the act-7 checkpoint lvRidaBasement to the act-8 checkpoint lvGardenLabyrinth.
std::vector<Step> TheBasementAndZiz();

}  // namespace chapter
