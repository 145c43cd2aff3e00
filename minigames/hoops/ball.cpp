/*
 * Flies one shot and settles it. The ball reads the aim arrow's height when created, waits four
 * frames while its strength is set, then takes a single impulse and is left to the physics.
 * Touching oCollisionHoop1 scores; the dead zone, a long rest or the give-up timer starts a fade
 * that ends as a miss. Both outcomes write to oCountdownHoopin and destroy the ball, and its
 * destruction brings the next aim arrow unless a result is showing.
 */
#include "minigames/hoops/ball.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "minigames/hoops/hoops.h"
#include "minigames/minigame_util.h"
#include "minigames/oGoodJob.h"
#include "minigames/oPlus1.h"
#include "runtime/collision.h"
#include "runtime/math.h"
#include "runtime/physics.h"
#include "runtime/rng.h"

namespace {

// The court's physics, tuned so that the meter's bands throw short to long at the hoop: with the
// aim about two thirds up, a meter stopped between frames 12 and 14 scores.
constexpr double kGravityPxPerS2 = 500;
constexpr double kBallRadiusPx = 6;
constexpr double kBallMassKg = 0.25;
constexpr double kBallRestitution = 0.6;
constexpr double kBallFriction = 0.2;

constexpr int kThrowAfterFrames = 4;
constexpr int kGiveUpAfterFrames = 300;
constexpr int kBounceSoundEveryFrames = 30;
constexpr double kFadePerFrame = 0.07;
constexpr double kFlashShown = 2;
constexpr double kNextArrowX = 246, kNextArrowY = 153, kNextArrowDepth = -999999999;

// A ball that has come to rest off the floor (on the rim's top, the board's edge) is given up as a
// miss at once instead of hanging there until the give-up timer.
constexpr double kRestSpeedPxPerS = 3;
constexpr int kRestFramesToGiveUp = 12;

constexpr int kWowOneIn = 13;
constexpr double kPopFadePerFrame = 0.1;
constexpr double kPlus1X = 390, kPlus1Y = 66, kPlus1Depth = -999999;

enum BallTimer { kTimerThrow = 0, kTimerGiveUp = 1, kTimerBounce = 2 };

}  // namespace

void oBasketball::on_create() {
  sprite_index = sBasketball;
  // The arrow must still exist here, since its dY is the height aimed at; without one ty stays 0.
  if (const oPointHoop* aim = rt::instance_first<oPointHoop>()) ty = aim->dY;
  dir = rt::point_direction(x, y, tx, ty);
  rt::physics_world_gravity(0, kGravityPxPerS2);
  rt::PhysicsBodyDef def;
  def.shapes = {rt::PhysicsShape::circle(kBallRadiusPx)};
  // The body takes a density, not a mass, so the wanted mass is divided by the circle's area; a
  // change of radius then leaves the ball at 0.25 kg.
  const double area_m2 =
      M_PI * std::pow(kBallRadiusPx / rt::kPhysicsPixelsPerMetre, 2);
  def.density = kBallMassKg / area_m2;
  def.restitution = kBallRestitution;
  def.friction = kBallFriction;
  rt::physics_body_create(*this, def);
  alarm[kTimerThrow] = kThrowAfterFrames;
  alarm[kTimerGiveUp] = kGiveUpAfterFrames;
}

void oBasketball::on_alarm(int n) {
  switch (n) {
    case kTimerThrow: {
      // xspd scales only the horizontal part: at dir 45 with the defaults 100 and 150 the impulse
      // is about 70.7 across and 106.1 up.
      const double rad = dir * M_PI / 180;
      // y grows downward: "upward" is negative.
      rt::physics_apply_impulse(*this, x, y, xspd * std::cos(rad), -yspd * std::sin(rad));
      break;
    }
    case kTimerGiveUp:
      fade = true;
      break;
    case kTimerBounce:
      hit = false;
      break;
    default:
      break;
  }
}

void oBasketball::on_step() {
  oCountdownHoopin* clock = rt::instance_first<oCountdownHoopin>();
  // A miss is charged only when the fade is through, about 15 steps at 0.07 each. The loss stops
  // at 0 coins, and a1 is put out so that the two flashes do not overlap.
  if (image_alpha < 0) {
    if (clock) {
      clock->coins = std::max(0, clock->coins - clock->coinsLose);
      clock->a2 = kFlashShown;
      clock->a1 = 0;
    }
    rt::instance_destroy(this);
    return;
  }
  if (rt::place_meeting<oHoopDeadZone>(*this, x, y)) fade = true;
  // This is tested even while the ball fades, so a late drop into the hoop still scores.
  if (rt::place_meeting<oCollisionHoop1>(*this, x, y)) {
    if (clock) {
      clock->points += 1;
      clock->coins += clock->coinsGain;
      clock->a1 = kFlashShown;
      clock->a2 = 0;
    }
    rt::instance_create_depth<oBasketballPoint>(x, y, depth - 1);
    rt::instance_destroy(this);
    return;
  }
  // hit mutes the bounce sound until its timer clears it 30 frames later, so a ball resting on the
  // board does not replay it every step.
  if (!hit) {
    for (rt::Instance* other : rt::physics_touching(*this)) {
      if (&other->type() != &oHoopBounce::object_type()) continue;
      minigames::Play(aKickball);
      hit = true;
      alarm[kTimerBounce] = kBounceSoundEveryFrames;
      break;
    }
  }
  const double speed =
      std::hypot(rt::phy_linear_velocity_x(*this), rt::phy_linear_velocity_y(*this));
  // Only slow steps in a row count, so a brief stall at the top of the arc is not taken for rest.
  // The wait before the throw does not count either.
  restFrames = alarm[kTimerThrow] < 0 && speed < kRestSpeedPxPerS ? restFrames + 1 : 0;
  if (restFrames >= kRestFramesToGiveUp) fade = true;
  if (fade) image_alpha -= kFadePerFrame;
}

void oBasketball::on_destroy() {
  if (!ResultShowing())
    rt::instance_create_depth<oPointHoop>(kNextArrowX, kNextArrowY, kNextArrowDepth);
}

void oBasketball::dump_fields(nlohmann::json& out) const {
  out["xspd"] = xspd;
  out["dir"] = dir;
  out["fade"] = fade;
}

void oBasketballPoint::on_create() {
  sprite_index = sBasketballPoint;
  minigames::Play(aHitRPC4);
  // Draws 0 to 12, so one basket in 13 gets the extra sound when the pop has faded.
  r = static_cast<int>(rt::irandom_range(0, kWowOneIn - 1));
  rt::instance_create_depth<oPlus1>(kPlus1X, kPlus1Y, kPlus1Depth);
}

void oBasketballPoint::on_step() {
  image_alpha -= kPopFadePerFrame;
  if (image_alpha < 0) {
    if (r == 0) minigames::Play(aWow);
    rt::instance_destroy(this);
  }
}

void oCollisionHoop1::on_create() {
  sprite_index = sCollisionB;
  visible = false;
}

void oHoopDeadZone::on_create() {
  sprite_index = sCollisionB;
  visible = false;
}

void oHoopBounce::on_create() { sprite_index = sHoopBoard; }

void oHoopBounce::on_room_start() {
  // The map's rectangle has scaled the box by now.
  rt::PhysicsBodyDef def;
  def.kind = rt::BodyKind::Static;
  rt::physics_body_create(*this, def);
}

RT_DEFINE_OBJECT(oBasketball)
RT_DEFINE_OBJECT(oBasketballPoint)
RT_DEFINE_OBJECT(oCollisionHoop1)
RT_DEFINE_OBJECT(oHoopDeadZone)
RT_DEFINE_OBJECT(oHoopBounce)
