/*
 * Keeps the bed at its depth and ties the sleeping Zs to the talk: they are removed while the
 * house scene exists and put back once it has gone.
 */
#include "flashlight/oBed.h"

#include "assets/names.h"
#include "runtime/draw.h"
#include "world/shared/world_util.h"

namespace {
constexpr double kBedDepth = 50;
constexpr double kZsX = 218, kZsY = 150, kZsDepth = -100;
}  // namespace

void oBed::on_create() {
  sprite_index = sBed;
  image_speed = 0;
}

void oBed::on_step() {
  depth = kBedDepth;
  if (world::exists_named("oTextHouse1")) {
    rt::instance_destroy_all<oSleepZs>();
  } else if (!rt::instance_exists<oSleepZs>()) {
    rt::instance_create_depth<oSleepZs>(kZsX, kZsY, kZsDepth);
  }
}

void oSleepZs::on_create() {
  sprite_index = sSleepZs;
}

void oHouseLight::on_create() {
  sprite_index = sHouseLight;
}

void oHouseLight::on_draw() {
  // Draws frame 0 with the light's own colour and alpha fields, so changing image_alpha has no
  // effect here.
  rt::draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, c, a);
}

RT_DEFINE_OBJECT(oBed)
RT_DEFINE_OBJECT(oSleepZs)
RT_DEFINE_OBJECT(oHouseLight)
