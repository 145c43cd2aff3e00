#include "world/rooms/room_common.h"

#include "core/oSettings.h"
#include "runtime/log.h"
#include "runtime/room.h"

void EnsureController() {
  if (Controller()) return;
  oSettings* s = rt::instance_create_depth<oSettings>(0, 0, 0);
  // The controller's game-start work is what the first room would have given it.
  s->on_game_start();
  rt::log("no controller in this room: made one (the run started past the first room)");
}

bool RoomPlaces(std::string_view object_name) {
  const rt::RoomDef* def = rt::room_def(rt::room());
  if (!def) return false;
  for (const rt::PlacedInstance& p : def->instances)
    if (p.object == object_name) return true;
  return false;
}
