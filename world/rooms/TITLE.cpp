// The title screen's room: the wind under the theme, and no pause here.
#include "assets/names.h"
#include "frontend/frontend_common.h"
#include "runtime/room.h"
#include "world/rooms/room_common.h"

namespace {

void start() {
  EnsureController();
  frontend::Loop(aWind);
  frontend::SetPauseGate(false);
}

const rt::RoomCodeRegistrar code("TITLE", {start, {}});

}  // namespace
