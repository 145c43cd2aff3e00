// The chapter's last stretch: from the labyrinth's approach (act 8) through the hedge labyrinth,
// the listening tunnels, the portal and the town to the credits and the secret scene after them.
#pragma once

#include <vector>

#include "chapter/autoplayer.h"

namespace chapter {

std::vector<Step> TheLabyrinthToTheCredits();

}  // namespace chapter
