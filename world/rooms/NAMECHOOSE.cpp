// Naming the Hand. The name field takes Escape as "start again", and Escape is also the pause
// key: the gate stays closed while the player types, and the confirmation's Yes opens it again.
#include "frontend/frontend_common.h"
#include "runtime/room.h"
#include "world/rooms/room_common.h"

namespace {

void start() {
  EnsureController();
  frontend::SetPauseGate(false);
}

const rt::RoomCodeRegistrar code("NAMECHOOSE", {start, {}});

}  // namespace
