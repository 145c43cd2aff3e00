// The first run's controls setup: the remapping screen and its sub-menu, placed; leaving the
// sub-menu goes on to the cursor speed setup.
#include "assets/names.h"
#include "frontend/frontend_common.h"
#include "runtime/object.h"
#include "runtime/room.h"
#include "world/rooms/room_common.h"

namespace {

void start() {
  EnsureController();
  // The pause menu has nothing to return to during the setup.
  frontend::SetPauseGate(false);
}

const rt::RoomCodeRegistrar code(
    "CONTROLSETUP",
    {start, {{"controlsQuit", [](rt::Instance& i) { i.sprite_index = sControlsQuitNoTest; }}}});

}  // namespace
