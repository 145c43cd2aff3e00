// What the spider-bunny scenes share: Rida's figure in the creature's grip (the tunnel director),
// and the two shapes of the tunnel that show only while the creature is close.
#pragma once

#include "runtime/types.h"

namespace strand {
/// Rida's figure talking in the grip: animated while she talks, still otherwise.
void GrippedRidaTalks(bool talking);
/// Shows or hides the tunnel's hidden shapes.
void ShowSpiderLegs(bool show);
}  // namespace strand
