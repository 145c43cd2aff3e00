/*
 * Draws three sprite animations from the GUI's top-left corner, each destroying itself when its
 * animation ends. oTransition also changes the room from alarm 0 and stays alive across the change
 * by being persistent. oTransition1 changes no room itself: it holds global.exitRoom true through
 * the later part of its animation.
 */
#include "world/transitions/oTransition.h"

#include "core/globals.h"
#include "runtime/assets.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "world/shared/world_util.h"

namespace {

constexpr int kCutFrames = 60;
// Past this frame the close-up is covered enough to be left underneath.
constexpr double kExitFrame = 10;
// Close-up covers sit just under the fades.
constexpr double kCoverDepth = world::kTopDepth / 2;

void use_sprite(rt::Instance& self, const char* name) {
  if (const rt::Sprite s = rt::sprite_find(name); s.valid()) self.sprite_index = s;
}

}  // namespace

void oTransition::on_create() {
  use_sprite(*this, "sTransition");
  depth = world::kTopDepth;
  // The animation has to outlast these 60 frames, since on_animation_end destroys the instance and
  // the pending room change goes with it.
  alarm[0] = kCutFrames;
}

void oTransition::on_step() {
  depth = world::kTopDepth;
  // Carried over the cut it makes itself.
  persistent = true;
}

void oTransition::on_alarm(int n) {
  if (n == 0) rt::room_goto(rt::room_next(rt::room()));
}

void oTransition::on_animation_end() {
  rt::instance_destroy(this);
}

void oTransition::on_draw_gui() {
  rt::draw_sprite(sprite_index, image_index, 0, 0);
}

void oTransition1::on_create() {
  use_sprite(*this, "sTransition1");
  depth = kCoverDepth;
}

void oTransition1::on_step() {
  depth = kCoverDepth;
  // Set again on each step from just past frame 10, until on_animation_end lowers it.
  if (image_index > kExitFrame) global.exitRoom = true;
}

void oTransition1::on_animation_end() {
  global.exitRoom = false;
  rt::instance_destroy(this);
}

void oTransition1::on_draw_gui() {
  rt::draw_sprite(sprite_index, image_index, 0, 0);
}

void oTransitionCircle::on_create() {
  use_sprite(*this, "sTransitionCircle");
}

void oTransitionCircle::on_animation_end() {
  rt::instance_destroy(this);
}

void oTransitionCircle::on_draw_gui() {
  rt::draw_sprite(sprite_index, image_index, 0, 0);
}

RT_DEFINE_OBJECT(oTransition)
RT_DEFINE_OBJECT(oTransition1)
RT_DEFINE_OBJECT(oTransitionCircle)
