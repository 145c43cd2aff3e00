#include "world/transitions/oFadeInLoad.h"

#include "assets/names.h"
#include "core/oSettings.h"
#include "core/save_progress.h"
#include "runtime/files.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "runtime/view.h"

namespace {
constexpr int kHeldFrame = 12;  // the last frame of the closing animation: fully covered
}  // namespace

void oFadeInLoad::on_create() {
  sprite_index = sFadeIn;
  image_index = 0;
  x = rt::view_x();
  y = rt::view_y();
}

void oFadeInLoad::on_step() {
  x = rt::view_x();
  y = rt::view_y();
  if (done_ || timer >= 0) return;
  // Unlike oFadeIn it leaves the pause gate, the uncovering and the Hand to the room it reaches.
  // The backup alone is a saved game too (LoadGame plays from it).
  if (!rt::file_exists(kProgressFile) && !rt::file_exists(kProgressBackupFile))
    rt::room_goto(next ? rt::room_next(rt::room()) : rm);
  else
    LoadAndGo();
  done_ = true;
  rt::instance_destroy(this);
}

void oFadeInLoad::LoadAndGo() {
  // Loading names the room to resume in (PCINTRO when nothing could be read); the fade, which
  // covers the screen, takes the player there.
  LoadGame();
  const oSettings* s = Controller();
  if (!s) return;
  const std::string name = s->CheckpointName();
  const rt::Room r = rt::room_get_index(name);
  if (r == rt::no_room) {
    rt::log("oFadeInLoad: the game has no room " + name + "; staying");
    return;
  }
  rt::room_goto(r);
}

void oFadeInLoad::on_animation_end() {
  image_index = kHeldFrame;
  --timer;
}

void oFadeInLoad::on_draw() {
  // The view may have moved since the step.
  x = rt::view_x();
  y = rt::view_y();
  draw_self();
}

RT_DEFINE_OBJECT(oFadeInLoad)
