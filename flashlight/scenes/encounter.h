// What the two encounter scenes share: Rida held facing the stranger, her flashlight raised.
#pragma once

namespace strand {
/// Rida frozen facing up, and her flashlight in its upward pose at her hand.
void HoldRidaFacingUp();
}  // namespace strand
