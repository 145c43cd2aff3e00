// The portal fall played by the keys: every rock on its way followed along its flight, and the Hand
// steered to the reachable place that stays clear of them longest.
#pragma once

#include "chapter/autoplayer.h"

namespace chapter {

/// Each frame of the portal fall: holds the arrows that keep the Hand off every rock's path.
void DodgeTheRocks(Autoplayer& p);

}  // namespace chapter
