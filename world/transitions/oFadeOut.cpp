#include "world/transitions/oFadeOut.h"

#include "assets/names.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "runtime/view.h"
#include "world/transitions/oFadeIn.h"
#include "world/shared/world_util.h"

namespace {
constexpr int kHoldFrames = 5;
// The game-over screen stays black longer, then brings in its own screen.
constexpr int kGameOverHoldFrames = 250;
constexpr double kGameOverX = 160, kGameOverY = 180;
}  // namespace

void oFadeOut::on_create() {
  persistent = true;
  sprite_index = sFadeOut;
  image_index = 0;
  image_speed = 0;
  // Over the fade still finishing its work from the first frame, whoever made it.
  depth = world::at_top(depth, world::kOverTopDepth);
  x = rt::view_x();
  y = rt::view_y();
  if (rt::room_get_name(rt::room()) == "GAMEOVER")
    alarm[0] = kGameOverHoldFrames;
  else
    alarm[1] = kHoldFrames;
}

void oFadeOut::on_step() {
  depth = world::at_top(depth, world::kOverTopDepth);
  x = rt::view_x();
  y = rt::view_y();
}

// The fade that brings the player to the game-over screen is made in the room being left: the
// screen's long hold is decided where it plays.
void oFadeOut::on_room_start() {
  if (rt::room_get_name(rt::room()) == "GAMEOVER" && alarm[1] > 0) {
    alarm[1] = -1;
    alarm[0] = kGameOverHoldFrames;
  }
}

void oFadeOut::on_alarm(int n) {
  if (n == 1) {
    image_speed = 1;
  } else if (n == 0) {
    image_speed = spd;
    // The picture belongs to the game-over screen: a fade carried on past it (the fade is
    // persistent) makes none in the room it is carried into.
    const rt::ObjectType* over = rt::object_find("oGameOver");
    if (over && rt::room_get_name(rt::room()) == "GAMEOVER")
      rt::instance_create_layer(kGameOverX, kGameOverY, "Instances", *over);
  }
}

void oFadeOut::on_animation_end() {
  rt::instance_destroy(this);
}

void oFadeOut::on_draw_gui() {
  rt::draw_sprite_ext(sprite_index, image_index, 0, 0, 1, 1, 0, rt::c_white, image_alpha);
  DrawSaveIconOverFade();
}

RT_DEFINE_OBJECT(oFadeOut)
