// The first run's cursor speed: the screen reads the room's three zones as its buttons (0 faster,
// the zone without a preset; 1 slower; 2 done, on to the warning). The zones lie over the panel,
// whose picture shows the three buttons.
#include "frontend/frontend_common.h"
#include "runtime/room.h"
#include "world/rooms/room_common.h"

namespace {

void start() {
  EnsureController();
  frontend::SetPauseGate(false);
}

const rt::RoomCodeRegistrar code("CURSORSETUP",
                                 {start, {{"zoneSlower", ZoneNumber(1)}, {"zoneDone", ZoneNumber(2)}}});

}  // namespace
