// The Boxers' club under the well: act 4 from the elevator to the garden's second morning.
#pragma once

#include <vector>

#include "chapter/autoplayer.h"

namespace chapter {

/// From the act-4 checkpoint lvElevatorStart (continued from the menu) through the training, the
/// name, the three fights and the clash, the Boxers' home and their night, to lvGardenDay2.
std::vector<Step> TheBoxersClub();

}  // namespace chapter
