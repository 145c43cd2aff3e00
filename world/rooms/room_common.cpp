#include "world/rooms/room_common.h"

#include "core/oSettings.h"
#include "runtime/log.h"

void EnsureController() {
  if (Controller()) return;
  oSettings* s = rt::instance_create_depth<oSettings>(0, 0, 0);
  // The controller's game-start work is what the first room would have given it.
  s->on_game_start();
  rt::log("no controller in this room: made one (the run started past the first room)");
}
