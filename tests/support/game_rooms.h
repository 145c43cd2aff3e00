// Rooms of the game as tests need them, built from the real maps.
#pragma once

#include "runtime/room.h"

namespace test {

/// The garden as it is once the fallen Hand has got up: the real map with the walking Hand where
/// the fall lands, so a test can walk the garden without playing the fall and the Handpal first.
/// Needs the game's assets loaded.
rt::Room GardenWithTheHandStanding();

}  // namespace test
