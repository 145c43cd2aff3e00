// The chapter's stretch under Rida's cabin: from the cell where the Hand lands, through Ziz's
// close-ups and his story, the basement with him, the vents, the crawl past the piano, his house
// and the woods' end, to the third night's garden and the labyrinth's gate.
#pragma once

#include <vector>

#include "chapter/autoplayer.h"
#include "world/zones/oColButton.h"

namespace chapter {

/// From the act-7 checkpoint lvRidaBasement to the act-8 checkpoint lvGardenLabyrinth.
std::vector<Step> TheBasementAndZiz();

/// A vent as the player hears and sees them: the one whose light pulses, or (not `pulsing`) the
/// one that does not. Only read once the puzzle has drawn its good vent and raised the piano on
/// that side, and no fade is on its way.
const oColButton* AVentByItsLight(bool pulsing);

}  // namespace chapter
