// The act select's room.
#include "frontend/frontend_common.h"
#include "runtime/room.h"
#include "world/rooms/room_common.h"

namespace {

void start() {
  EnsureController();
  frontend::SetPauseGate(false);
  // Both layers are set on every start, whatever visibility the room's data gives them.
  rt::layer_set_visible("Instances", true);
  rt::layer_set_visible("TestBorder", false);
}

const rt::RoomCodeRegistrar code("SELECTCH1", {start, {}});

}  // namespace
