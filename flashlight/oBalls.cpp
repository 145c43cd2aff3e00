/*
 * Runs the ball pit and the loose balls around Rida's position. The pit patches and their one
 * collider keep each other going: a patch creates the collider when there is none, the collider
 * moves to Rida on each step, and the patches test their overlap with it to choose depth and sway.
 * Loose balls work apart from the pit, each with its own physics body and a cycle of lying, being
 * kicked, fading and being replaced at its starting place.
 */
#include "flashlight/oBalls.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "flashlight/oPlayer.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/math.h"
#include "runtime/physics.h"
#include "runtime/rng.h"
#include "world/shared/world_util.h"

namespace {

constexpr double kBehindDepth = 30, kFrontDepth = -1;
constexpr double kHiddenBeyondPx = 500;
constexpr int kRustleEveryFrames = 20;
constexpr double kBallShowBeyondPx = 200;
constexpr double kKickBelowPx = 10;
constexpr double kKickImpulse = 2;
constexpr int kLieFrames = 300;
constexpr double kBallFadePerFrame = 0.03;
constexpr double kGrassBehindDepth = 31, kGrassFrontDepth = 2, kSceneryFrontDepth = -2;

// While the ball-pit scene shows Rida upside down, the patches sort against the scene instead.
const rt::Instance* sort_target(const oPlayer& rida) {
  rt::Instance* scene = world::first_named("oCTSBallPit");
  if (scene && scene->sprite_index == rt::sprite_find("sPlayerUpsideDownEnd")) return scene;
  return &rida;
}

}  // namespace

// --- oBalls ----------------------------------------------------------------------------------------

void oBalls::on_create() {
  sprite_index = sBallsMoving;
  image_speed = 0;
  image_xscale = rt::choose({-1.0, 1.0});
}

void oBalls::on_step() {
  const oPlayer* rida = rt::instance_first<oPlayer>();
  if (!rida) return;
  // The first patch to step without a collider makes it and the others find it, so all patches
  // share one.
  if (!rt::instance_exists<oBallsCol>()) rt::instance_create_depth<oBallsCol>(x, y, depth);
  const oBallsCol* col = rt::instance_first<oBallsCol>();
  const bool under = col && rt::instance_overlaps(*col, *this);
  const rt::Instance* target = sort_target(*rida);
  // A patch goes behind only when it touches the collider and the target stands lower on the
  // screen: with the patch at y 100, a target at 110 gives depth 30 and one at 90 gives -1.
  depth = (target->y > y && under) ? kBehindDepth : kFrontDepth;
  image_speed = (under && rida->move) ? 1 : 0;
  visible = rt::distance_to_object(*this, *rida) <= kHiddenBeyondPx;
}

// --- oBallsCol -------------------------------------------------------------------------------------

void oBallsCol::on_create() {
  sprite_index = sBallsCol;
}

void oBallsCol::on_step() {
  oPlayer* rida = rt::instance_first<oPlayer>();
  if (!rida) return;
  x = rida->x;
  y = rida->y;
  if (!rt::instance_exists<oBalls>()) {
    // With the last patch gone her footsteps must be given back here, since the collider that
    // silenced them is about to go.
    rida->step = true;
    rt::instance_destroy(this);
    return;
  }
  const bool in_pit = rt::place_meeting<oBalls>(*this, x, y);
  if (state == "IDLE") {
    rida->step = !in_pit;
    if (in_pit && rida->move) {
      // Makes the first rustle come at once; later ones follow every 20 frames. Setting the same
      // alarm again when she stops and restarts moves the pending rustle instead of adding a
      // second series.
      alarm[0] = 1;
      state = "MOVING";
    }
  } else if (state == "MOVING") {
    rida->step = false;
    if (!rida->move || !in_pit) state = "IDLE";
  }
}

void oBallsCol::on_alarm(int n) {
  if (n != 0 || state != "MOVING") return;
  alarm[0] = kRustleEveryFrames;
  if (aBallsMoving.valid()) {
    rt::audio_play_sound(aBallsMoving, 10, false);
    rt::audio_play_sound(aBallsMoving, 10, false);
  }
}

// --- oBall -----------------------------------------------------------------------------------------

void oBall::on_create() {
  sprite_index = sBall;
  snd = aKickball;
  image_alpha = 0;  // hidden until Rida is far enough away
  rt::PhysicsBodyDef body;
  body.kind = rt::BodyKind::Dynamic;
  body.fixed_rotation = true;
  body.linear_damping = 4;
  body.shapes = {rt::PhysicsShape::circle(3)};
  rt::physics_body_create(*this, body);
}

// A later kind present overrides an earlier one.
void oBall::SortAgainstScenery() {
  if (const rt::Instance* g = world::first_named("oTallGrass"))
    depth = g->y > y ? kGrassBehindDepth : kGrassFrontDepth;
  for (const char* kind : {"oTallGrass1", "oTallGrass2", "oBenchUp"})
    if (const rt::Instance* s = world::first_named(kind))
      depth = s->y > y ? kGrassBehindDepth : kSceneryFrontDepth;
}

void oBall::on_step() {
  rt::phy_fixed_rotation_set(*this, true);
  SortAgainstScenery();
  const oPlayer* rida = rt::instance_first<oPlayer>();
  // An alpha of exactly 0 means not shown yet. The ball appears only while she is more than 200 px
  // away, so it doesn't pop up beside her.
  if (image_alpha == 0 && rida && rt::distance_to_object(*this, *rida) > kBallShowBeyondPx)
    image_alpha = 1;
  if (!rida || image_alpha == 0) return;
  depth = rida->y > y ? kBehindDepth : kFrontDepth;
  // The fade runs on below zero as a delay: from 1 at 0.03 a frame the ball is invisible after 34
  // frames and replaced after 67. It steps from about 0.01 to -0.02, so it doesn't land on the 0
  // that means not shown yet. The replacement starts hidden in its turn.
  if (image_alpha < -1) {
    rt::instance_create_depth<oBall>(xstart, ystart, depth);
    rt::instance_destroy(this);
    return;
  }
  if (state == "IDLE") {
    // Only a ball moved off its place on both axes fades.
    if (x != xstart && y != ystart) {
      --a;
      if (a < 0) image_alpha -= kBallFadePerFrame;
    }
    // Stops what is left of the last kick. It has to come before the impulse below, which it would
    // otherwise cancel.
    rt::phy_linear_velocity_set(*this, 0, 0);
    sprite_index = sBall;
    if (rt::distance_to_object(*this, *rida) < kKickBelowPx) {
      // The direction runs from Rida to the ball, so the push is away from her: with her straight
      // to its left the impulse is 2 to the right.
      const double away = rt::point_direction(rida->x, rida->y, x, y);
      rt::physics_apply_impulse(*this, x, y, rt::lengthdir_x(kKickImpulse, away),
                                rt::lengthdir_y(kKickImpulse, away));
      state = "KICK";
      image_index = 0;
      if (snd.valid()) rt::audio_play_sound(snd, 10, false);
      sprite_index = sBallJump;
    }
  } else if (state == "KICK") {
    // A kick during the fade brings the ball back to full strength.
    image_alpha = 1;
  }
}

void oBall::on_animation_end() {
  if (sprite_index != sBallJump) return;
  state = "IDLE";
  // Each kick gives the ball a new 300 frames of lying before it fades.
  a = kLieFrames;
}

void oBall::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["a"] = a;
}

// --- oBallsExplode ---------------------------------------------------------------------------------

void oBallsExplode::on_create() {
  sprite_index = sBallsExplode;
  if (aBallsExplode.valid()) rt::audio_play_sound(aBallsExplode, 10, false);
}

void oBallsExplode::on_animation_end() {
  rt::instance_destroy(this);
}

RT_DEFINE_OBJECT(oBalls)
RT_DEFINE_OBJECT(oBallsCol)
RT_DEFINE_OBJECT(oBall)
RT_DEFINE_OBJECT(oBallsExplode)
