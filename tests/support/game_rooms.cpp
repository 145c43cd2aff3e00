/*
 * Copies the garden's room definition, turns each falling Hand in the copy into a walking one
 * further down, and registers the copy, so the original stays unchanged.
 */
#include "support/game_rooms.h"

#include <stdexcept>

namespace test {

namespace {
constexpr double kGardenLandingY = 2340;  // just past the line the fall lands on
}

rt::Room GardenWithTheHandStanding() {
  rt::RoomDef def = *rt::room_def(rt::room_get_index("lvGarden"));
  bool placed = false;
  for (rt::PlacedInstance& p : def.instances) {
    if (p.object != "oHandFall") continue;
    p.object = "oMousePlayer";
    p.y = kGardenLandingY;
    placed = true;
  }
  // Stops a test from running in an unaltered garden.
  if (!placed) throw std::runtime_error("the garden's map places no falling Hand");
  return rt::room_add(def);
}

}  // namespace test
