#include "core/game_restart.h"

#include <vector>

#include "core/oGamma.h"
#include "core/oSettings.h"
#include "core/oTouchControls.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/log.h"
#include "runtime/object.h"
#include "runtime/room.h"

namespace {

void restart_to(const char* room_name) {
  // The input layer has no game-end work of its own, so that step has nothing to do here.
  oSettings* s = Controller();
  if (s) s->paused = 0;
  // A quit from the pause menu finds the world deactivated; it must go too.
  rt::instance_activate_all();
  std::vector<rt::Instance*> doomed;
  rt::for_each_instance(rt::Instance::object_type(), [&](rt::Instance& i) {
    if (!i.is<oSettings>()) doomed.push_back(&i);
  });
  for (rt::Instance* i : doomed) rt::instance_destroy(i);
  rt::audio_stop_all();
  // The loaded texture pages: every sprite's pixels, made again as the menu draws them.
  rt::sprite_cache_release();
  // Rooms visited before the restart would otherwise come back as the player left them.
  rt::room_reset_all();
  // The brightness setting must keep applying after the restart.
  if (s) rt::instance_create_depth<oGamma>(s->x, s->y, 0);  // it sets its own depth
  // A touch-only player would be left without controls in whatever room the restart ends in.
  if (s) TouchControlsEnsureInFront(s->x, s->y);
  rt::room_goto(rt::room_get_index(room_name));
}

}  // namespace

void __game_restart() {
  restart_to("MENU");
  rt::log("Game Restarted (Fake)");
}

void __game_restart_SETTINGS() {
  restart_to("START");
  rt::log("Game Restarted (Fake) - SETTINGS");
}
