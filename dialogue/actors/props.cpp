/*
 * Runs small props through the same few hooks: creation may pick a sprite and random values, the
 * step drifts or fades them, and the animation's end removes, resets or loops them. They share no
 * state with one another. The flower pot waits on others: something outside has to change its
 * state and arm its timer 0.
 */
#include "dialogue/actors/props.h"

#include <algorithm>

#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/draw.h"
#include "runtime/rng.h"
#include "runtime/room.h"

namespace {
constexpr double kFlowerDriftPx = 0.2;
constexpr double kFootstepFade = 0.02;
constexpr double kCloudAlpha = 0.2;
constexpr double kGateDepth = -10;
constexpr double kFlowerSwayFrom = 3;
}  // namespace

void oFlash::on_create() {
  sprite_index = sFlash;
}

void oFlash::on_draw_gui() {
  rt::draw_sprite(sprite_index, image_index, 0, 0);
}

void oFlash::on_animation_end() {
  rt::instance_destroy(this);
}

void oFlowerBG::on_create() {
  sprite_index = sFlowerBG;
  image_angle = rt::random_range(0, 180);
  // Alpha gained per step: at 0.01 the colour takes about 100 steps to reach full strength, at 0.3
  // only 4.
  s = rt::random_range(0.01, 0.3);
  aa = rt::random_range(0.1, 0.8);
  spd = rt::random_range(1, 5);
  size = rt::random_range(0.5, 1.5);
  // Only the two day cards have colours for it.
  if (cts::Here() == "DAY2")
    c = rt::choose<rt::Colour>({16777215, 16777215, 16777215, 8421504, 4210752, 12632256});
  else
    c = rt::choose<rt::Colour>({3639771, 12212, 5111886, 4656501});
}

void oFlowerBG::on_step() {
  image_angle += spd;
  image_xscale = image_yscale = size;
  a += s;  // no upper limit; drawing clamps it
  y -= kFlowerDriftPx;
}

void oFlowerBG::on_draw() {
  rt::draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, c,
                      std::clamp(a, 0.0, 1.0));
  // The black copy over the coloured one darkens the petal by the fixed aa, so a dark shape shows
  // before a has grown.
  rt::draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, rt::c_black,
                      std::clamp(aa, 0.0, 1.0));
}

void oFlowerPot::on_create() {
  // A room may stand the other pot in its place.
  if (!sprite_index.valid()) sprite_index = sFlowerPot;
  image_speed = 0;
}

void oFlowerPot::on_step() {
  if (state != "IDLE") return;
  image_index = 0;
  image_speed = 0;
}

void oFlowerPot::on_alarm(int n) {
  if (n != 0) return;
  // state must already be something other than IDLE, or the next on_step puts the pot back on
  // frame 0.
  image_index = 1;
  image_speed = 1;
}

void oFlowerPot::on_animation_end() {
  if (sprite_index == sFlowerPot || sprite_index == sFlowerPot1) {
    state = "IDLE";
    image_index = 0;
  }
}

void oFlowers::on_create() {
  if (cts::Here() == "qmrTask3")
    sprite_index = rt::choose({sFlower, sFlower1, sFlower2, sFlower3});
  else
    sprite_index = rt::choose({sFlower, sFlower1, sFlower2});
}

void oFlowers::on_animation_end() {
  // Frames 0 to 2 play once; from then on the loop starts at 3.
  image_index = kFlowerSwayFrom;
}

void oFootstep::on_create() {
  sprite_index = sFootstep;
  cts::Play(aFootstepGrass);
}

void oFootstep::on_step() {
  image_alpha -= kFootstepFade;
}

void oGardenClouds::on_create() {
  image_alpha = kCloudAlpha;
  image_speed = 0;
}

void oGardenClouds::on_step() {
  x -= spd;
  // A cloud 60 px wide drifts past x -60 before it returns at the room's width.
  if (x < -sprite_width()) x = rt::room_width();
}

void oGate::on_step() {
  // Set every step, so a depth given from elsewhere lasts only until the next one.
  depth = kGateDepth;
}

RT_DEFINE_OBJECT(oFlash)
RT_DEFINE_OBJECT(oFlowerBG)
RT_DEFINE_OBJECT(oFlowerPot)
RT_DEFINE_OBJECT(oFlowers)
RT_DEFINE_OBJECT(oFootstep)
RT_DEFINE_OBJECT(oGardenClouds)
RT_DEFINE_OBJECT(oGate)
