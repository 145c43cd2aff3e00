/*
 * Plays a full-screen animation in two phases split by start: first it waits for the picture to
 * pass frame 5 and changes the room, then it fades by 0.01 a frame. The end of the animation
 * destroys it, whatever alpha is left.
 */
#include "minigames/lake/oWaterTransition.h"

#include "assets/names.h"
#include "runtime/draw.h"
#include "runtime/room.h"

namespace {
constexpr double kChangeAfterFrame = 5;
constexpr double kClearPerFrame = 0.01;
constexpr double kFramesPerFrame = 0.1;  // the change comes about 50 frames after the dive
}  // namespace

void oWaterTransition::on_create() {
  // Without this the instance would go with the old room and the fade would never run.
  persistent = true;
  rm = rt::room_get_index("lvGardenLakeBelowStart");
  sprite_index = sWaterTransition;
  image_index = 0;
  image_speed = kFramesPerFrame;
}

void oWaterTransition::on_step() {
  if (start) {
    if (image_index > kChangeAfterFrame) {
      start = false;
      rt::room_goto(rm);
    }
    return;
  }
  image_alpha -= kClearPerFrame;
}

void oWaterTransition::on_animation_end() {
  rt::instance_destroy(this);
}

void oWaterTransition::on_draw_gui() {
  rt::draw_sprite_ext(sprite_index, image_index, 0, 0, 1, 1, 0, rt::c_white, image_alpha);
}

RT_DEFINE_OBJECT(oWaterTransition)
