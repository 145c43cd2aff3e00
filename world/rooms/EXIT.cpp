// The exit room: nothing pauses the second before the soft restart.
#include "frontend/frontend_common.h"
#include "runtime/room.h"

namespace {

void start() {
  frontend::SetPauseGate(false);
}

const rt::RoomCodeRegistrar code("EXIT", {start, {}});

}  // namespace
