/*
 * Walks a small figure by the held directions and shows which of two verbs was pressed. The step
 * turns the directions into one angle, moves the figure along it and picks a picture from the
 * rounded facing. The draw reads the two presses and starts their sounds, and a playing sound is
 * what keeps its overlay on screen, so no timer or flag is kept for it.
 */
#include "settings/oPlayerTest.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/globals.h"
#include "runtime/math.h"
#include "runtime/physics.h"
#include "runtime/verbs.h"
#include "settings/controls_kit.h"

RT_DEFINE_OBJECT(oPlayerTest)

namespace {

constexpr double kWalkPx = 0.5, kRunPx = 1;
constexpr int kInteractFrame = 0, kActionFrame = 1;

// 0, 90, 180, 270 exactly, the quadrants between to their diagonals.
int facing(double dir) {
  // Rounding comes before the remainder, so 359.6 becomes 360 and then 0. Integer division finds
  // the quadrant: 135 / 90 is 1, giving 1 * 90 + 45 = 135. dir must not be negative.
  const int d = static_cast<int>(std::lround(dir)) % 360;
  if (d % 90 == 0) return d;
  return (d / 90) * 90 + 45;
}

}  // namespace

void oPlayerTest::on_create() {
  state = "MOVE";
  face = 90;
  sprite_index = sPlayerTestUp;
  rt::PhysicsBodyDef body;
  body.kind = rt::BodyKind::Dynamic;
  body.fixed_rotation = true;
  body.friction = 0;
  rt::physics_body_create(*this, body);
}

void oPlayerTest::on_step() {
  if (state != "MOVE") return;
  if (rt::physics_body_exists(*this)) {
    // Movement is done by setting positions, so any speed left by a collision is removed here;
    // otherwise the figure would drift with no key held.
    rt::phy_linear_velocity_set(*this, 0, 0);
    rt::phy_fixed_rotation_set(*this, true);
  }
  spd = global.keyRun ? kRunPx : kWalkPx;
  // Opposite keys cancel out: left and right together give 0, and with no vertical key the figure
  // stands still.
  const int ax = (global.keyRight ? 1 : 0) - (global.keyLeft ? 1 : 0);
  const int ay = (global.keyDown ? 1 : 0) - (global.keyUp ? 1 : 0);
  move = ax != 0 || ay != 0;
  if (move) {
    // As long diagonally as straight.
    const double dir = rt::point_direction(0, 0, ax, ay);
    // The angle splits spd over both axes: running diagonally with spd 1 moves about 0.71 pixels
    // on each, not 1.
    const double nx = x + rt::lengthdir_x(spd, dir), ny = y + rt::lengthdir_y(spd, dir);
    // With a body the position goes through the physics, which owns it; x and y are written
    // directly only without one.
    if (rt::physics_body_exists(*this))
      rt::phy_position_set(*this, nx, ny);
    else {
      x = nx;
      y = ny;
    }
    face = facing(dir);
  }
  switch (face) {
    case 90:
      sprite_index = sPlayerTestUp;
      break;
    case 180:
      sprite_index = sPlayerTestLeft;
      break;
    case 270:
      sprite_index = sPlayerTestDown;
      break;
    case 0:
      sprite_index = sPlayerTestRight;
      break;
    default:
      break;  // a diagonal keeps the last straight picture
  }
}

void oPlayerTest::on_draw() {
  draw_self();
  if (rt::verb_check_pressed("interact")) {
    // Each press silences the other sound so that one overlay shows at a time. If both come in the
    // same frame, the block below runs last and aCatch3 stays.
    controls::Play(aCatch);
    controls::Stop(aCatch3);
  }
  if (global.keyLight) {
    controls::Play(aCatch3);
    controls::Stop(aCatch);
  }
  // The overlay lasts exactly as long as its sound.
  if (controls::Playing(aCatch)) rt::draw_sprite(sPlayerTestInteract, kInteractFrame, x, y);
  if (controls::Playing(aCatch3)) rt::draw_sprite(sPlayerTestInteract, kActionFrame, x, y);
}

void oPlayerTest::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["face"] = face;
  out["spd"] = spd;
}
