// The main menu.
#include "core/oTouchControls.h"
#include "runtime/log.h"
#include "runtime/object.h"
#include "runtime/room.h"

namespace {

void start() {
  // Reached again after a soft restart, which may have left no touch controls behind.
  if (!rt::instance_exists<oTouchControls>()) {
    TouchControlsEnsure("Instances");
    rt::log("Touch controls created");
  }
}

const rt::RoomCodeRegistrar code("MENU", {start, {}});

}  // namespace
