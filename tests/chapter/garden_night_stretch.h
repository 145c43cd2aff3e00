// The garden by night: the mad gardener's speech, the Hand's transformation, the intro film and
// the house it passes through, to the ride down the well (the act-4 checkpoint).
#pragma once

#include <vector>

#include "chapter/autoplayer.h"

namespace chapter {

std::vector<Step> TheGardenByNight();

}  // namespace chapter
