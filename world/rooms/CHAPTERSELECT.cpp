// The chapter select's room: the menu music carries on, and no pause here.
#include "assets/names.h"
#include "frontend/frontend_common.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "world/rooms/room_common.h"

namespace {

constexpr double kMenuLoopEndSeconds = 45.16;

void start() {
  EnsureController();
  if (!frontend::Playing(aMenu)) {
    rt::audio_sound_loop_start(aMenu, 0);
    rt::audio_sound_loop_end(aMenu, kMenuLoopEndSeconds);
    frontend::Loop(aMenu);
  }
  frontend::SetPauseGate(false);
}

const rt::RoomCodeRegistrar code("CHAPTERSELECT", {start, {}});

}  // namespace
