/*
 * Both images look Rida up afresh each frame and keep no pointer to her. The shadow carries its
 * physics body along and destroys itself once she is gone, while the reflection merely draws
 * nothing until she is there.
 */
#include "flashlight/oPlayerShadow.h"

#include "assets/names.h"
#include "flashlight/oPlayer.h"
#include "runtime/draw.h"
#include "runtime/physics.h"

namespace {
constexpr double kShadowDepth = 20;
constexpr double kReflectionBelowPx = 35;
constexpr double kReflectionAlpha = 0.1;
}  // namespace

void oPlayerShadow::on_create() {
  sprite_index = sPlayerShadow;
  // A sensor: it goes where she goes and never pushes her or a wall.
  rt::PhysicsBodyDef body;
  body.kind = rt::BodyKind::Kinematic;
  body.fixed_rotation = true;
  body.sensor = true;
  rt::physics_body_create(*this, body);
}

void oPlayerShadow::on_step() {
  const oPlayer* rida = rt::instance_first<oPlayer>();
  if (!rida) {
    rt::instance_destroy(this);
    return;
  }
  rt::phy_fixed_rotation_set(*this, true);
  depth = kShadowDepth;
  // Body and instance are both moved, so the sensor and the drawn sprite share one position.
  rt::phy_position_set(*this, rida->x, rida->y);
  x = rida->x;
  y = rida->y;
}

void oPlayerReflection::on_draw() {
  const oPlayer* rida = rt::instance_first<oPlayer>();
  if (!rida) return;
  // The negated y scale flips her current frame upside down: at y 200 it is drawn at y 235.
  rt::draw_sprite_ext(rida->sprite_index, rida->image_index, rida->x, rida->y + kReflectionBelowPx,
                      rida->image_xscale, -rida->image_yscale, 0, rt::c_white, kReflectionAlpha);
}

RT_DEFINE_OBJECT(oPlayerShadow)
RT_DEFINE_OBJECT(oPlayerReflection)
