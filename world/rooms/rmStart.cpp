// The game's first room: it places the controller and leads straight into the boot route.
#include "runtime/room.h"

namespace {

void start() {
  // Without the boot rooms (a test room set, a single room file) the run stays here.
  if (const rt::Room logo = rt::room_get_index("LOGO"); logo.valid()) rt::room_goto(logo);
}

const rt::RoomCodeRegistrar code("rmStart", {start, {}});

}  // namespace
