// The main menu's room: its music, no pause, the touch controls (they persist, so a return makes
// no second set).
#include "assets/names.h"
#include "core/oSettings.h"
#include "core/oTouchControls.h"
#include "frontend/frontend_common.h"
#include "runtime/audio.h"
#include "runtime/log.h"
#include "runtime/object.h"
#include "runtime/room.h"
#include "world/rooms/room_common.h"

namespace {

constexpr double kMenuLoopEndSeconds = 45.16;
constexpr double kControllerDepth = 800;

void start() {
  EnsureController();
  rt::layer_set_visible("Static", false);
  frontend::SetPauseGate(false);
  if (oSettings* s = Controller()) s->depth = kControllerDepth;
  if (!rt::instance_exists<oTouchControls>()) {
    TouchControlsEnsure();
    rt::log("Touch controls created");
  }
  if (!frontend::Playing(aMenu)) {
    rt::audio_sound_loop_start(aMenu, 0);
    rt::audio_sound_loop_end(aMenu, kMenuLoopEndSeconds);
    frontend::Loop(aMenu);
  }
}

const rt::RoomCodeRegistrar code("MENU", {start, {}});

}  // namespace
