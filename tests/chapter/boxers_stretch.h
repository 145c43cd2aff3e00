// The Boxers' club under the well: act 4 from the elevator to the garden's second morning.
#pragma once

#include <functional>
#include <vector>

#include "chapter/autoplayer.h"

namespace chapter {

/// From the act-4 checkpoint lvElevatorStart (continued from the menu) through the training, the
/// name, the three fights and the clash, the Boxers' home and their night, to lvGardenDay2.
std::vector<Step> TheBoxersClub();

/// A bout as a player who reads the boxer plays it: every wind-up dodged, a punch whenever the
/// boxer stands idle, the final punch at the prompt, the tutorial's checks done as it asks, a
/// get-up or a grab mashed out of.
std::function<void(Autoplayer&)> PlayTheBout();
/// To the room's k-th question marker (in the layout's order), and "interact" there once the Hand
/// is free on it (or, not `only_when_free`, whenever it stands on it).
std::function<void(Autoplayer&)> AtMarker(int k, bool only_when_free = true);
/// The clash of hands: "interact" mashed while the hands are locked.
void MashTheClash(Autoplayer& p);

}  // namespace chapter
