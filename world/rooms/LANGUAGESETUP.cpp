// The first run's language choice: the room holds the settings' oLanguageMenuStart. Should the
// screen be missing from a build, the room goes on to the warning as the choice would, so a first
// run still plays.
#include "frontend/frontend_common.h"
#include "runtime/log.h"
#include "runtime/object.h"
#include "runtime/room.h"
#include "world/rooms/room_common.h"

namespace {

constexpr int kOnToWarningFrames = 70;  // the choice's own fade

void start() {
  EnsureController();
  frontend::SetPauseGate(false);
  if (const rt::ObjectType* menu = rt::object_find("oLanguageMenuStart")) {
    if (!rt::instance_find(*menu, 0)) rt::instance_create_layer(0, 0, "Instances", *menu);
    return;
  }
  rt::log_once("oLanguageMenuStart is not in this build yet; the language stays as it is");
  frontend::FadeTo("WARNING", kOnToWarningFrames);
}

const rt::RoomCodeRegistrar code("LANGUAGESETUP", {start, {}});

}  // namespace
