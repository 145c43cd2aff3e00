/*
 * Plays the uncovering animation once, following the view's corner each step, and destroys itself
 * when it ends; in GAMEOVER it first freezes on the covered frame until an alarm starts it.
 */
#include "world/transitions/oFadeOutPC.h"

#include "assets/names.h"
#include "runtime/room.h"
#include "runtime/view.h"

namespace {
constexpr int kGameOverHoldFrames = 250;
constexpr double kGameOverX = 160, kGameOverY = 180;
}  // namespace

void oFadeOutPC::on_create() {
  sprite_index = sFadeOut;
  image_index = 0;
  x = rt::view_x();
  y = rt::view_y();
  if (rt::room_get_name(rt::room()) == "GAMEOVER") {
    image_speed = 0;
    alarm[0] = kGameOverHoldFrames;
  } else {
    image_speed = 1;
  }
}

void oFadeOutPC::on_step() {
  x = rt::view_x();
  y = rt::view_y();
}

// Only the GAMEOVER branch of on_create sets this alarm, so the picture isn't made elsewhere.
void oFadeOutPC::on_alarm(int n) {
  if (n != 0) return;
  image_speed = spd;
  if (const rt::ObjectType* over = rt::object_find("oGameOver"))
    rt::instance_create_layer(kGameOverX, kGameOverY, "Instances", *over);
}

void oFadeOutPC::on_animation_end() {
  rt::instance_destroy(this);
}

RT_DEFINE_OBJECT(oFadeOutPC)
