/*
 * Moves, animates and draws the player's Hand as a state machine keyed by the string in state.
 * Each step clears the body's velocity and runs the branch for the current state; the branches
 * move the body through Shift, and the walking, swimming and portal ones read the direction keys
 * through ReadAxes. Those three move first and work out spd afterwards, so a new speed is felt one
 * frame later. Alarms end dashes and timed states, animation ends close or loop poses, and on_draw
 * adds the fishing line, shadow and pop-ups.
 */
#include "world/avatar/oMousePlayer.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "dialogue/oColText.h"
#include "minigames/lake/oCTSTrainingFish.h"
#include "dialogue/oText.h"
#include "flashlight/oPlayer.h"
#include "flashlight/oPlayerShadow.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/math.h"
#include "runtime/physics.h"
#include "runtime/room.h"
#include "runtime/verbs.h"
#include "runtime/vibration.h"
#include "world/shared/still_to_come.h"
#include "world/shared/draw_helpers.h"
#include "world/zones/markers.h"
#include "world/zones/oColButton.h"
#include "world/avatar/oHandEffects.h"
#include "world/shared/world_util.h"

namespace {

constexpr double kFirstStepPx = 2;  // the speed at creation, so the first step is longer
// Diagonal speeds are lengths along the slant: 1.3 px is about 0.92 px on each axis.
constexpr double kWalkPx = 1, kWalkDiagonalPx = 1.3;
constexpr double kRunPx = 1.8, kRunDiagonalPx = 2.3;
constexpr double kIdleAnimSpeed = 0.6, kRunAnimSpeed = 1.25;
// A dash loses 0.11 px a frame from 4.5 until it is no longer above 0.8. That takes 34 frames, one
// less than kDashReadyFrames, so the next dash is ready just as this one is spent.
constexpr double kSwimDashPx = 4.5, kSwimDragPx = 0.11, kSwimDragFloorPx = 0.8;
constexpr double kSwimSinkPx = 0.25;
constexpr int kDashVibrationFrames = 30, kDashReadyFrames = 35, kDashTrailFrames = 20;
constexpr double kBoostPx = 5;
constexpr int kBoostReadyFrames = 50;
constexpr double kKnockbackDecayPx = 0.1;
constexpr double kRunDownPx = 2, kRunDownHitPx = 1.3;
constexpr double kMakeWayPx = 2;
constexpr double kMoveToShare = 0.07;  // of the remaining distance per frame
constexpr double kPopUpBelowPx = 17;
constexpr rt::Colour kFishingLineColour = 9015961;
constexpr rt::Colour kSwimTint = 8421504;
constexpr double kSwimTintAlpha = 0.7;

// By facing / 45: 0 right, 1 up-right, 2 up, ... 7 down-right.
constexpr std::array<rt::Sprite, 8> kPlain{sHandRight, sHandUpRight,  sHandUp,   sHandUpLeft,
                                           sHandLeft,  sHandDownLeft, sHandDown, sHandDownRight};
constexpr std::array<rt::Sprite, 8> kLantern{
    sHandRightLantern, sHandUpRightLantern,  sHandUpLantern,   sHandUpLeftLantern,
    sHandLeftLantern,  sHandDownLeftLantern, sHandDownLantern, sHandDownRightLantern};
constexpr std::array<rt::Sprite, 8> kShovel{
    sHandRightShovel, sHandUpRightShovel,  sHandUpShovel,   sHandUpLeftShovel,
    sHandLeftShovel,  sHandDownLeftShovel, sHandDownShovel, sHandDownRightShovel};
constexpr std::array<rt::Sprite, 8> kSwim{sHandRightSwim,  sHandUpRightSwim,  sHandUpSwim,
                                          sHandUpLeftSwim, sHandLeftSwim,     sHandDownLeftSwim,
                                          sHandDownSwim,   sHandDownRightSwim};

// The order must match the sprite tables, and the lookup has no bounds check, so pass only what
// facing_index returns, 0 to 7.
const rt::ObjectType& dust_type(int facing_index) {
  static const std::array<const rt::ObjectType*, 8> t{
      &oHandRightDust::object_type(), &oHandUpRightDust::object_type(),
      &oHandUpDust::object_type(),    &oHandUpLeftDust::object_type(),
      &oHandLeftDust::object_type(),  &oHandDownLeftDust::object_type(),
      &oHandDownDust::object_type(),  &oHandDownRightDust::object_type()};
  return *t[static_cast<size_t>(facing_index)];
}
const rt::ObjectType& trail_type(int facing_index) {
  static const std::array<const rt::ObjectType*, 8> t{
      &oHandRightSwim::object_type(), &oHandUpRightSwim::object_type(),
      &oHandUpSwim::object_type(),    &oHandUpLeftSwim::object_type(),
      &oHandLeftSwim::object_type(),  &oHandDownLeftSwim::object_type(),
      &oHandDownSwim::object_type(),  &oHandDownRightSwim::object_type()};
  return *t[static_cast<size_t>(facing_index)];
}

// Adding 360 keeps a negative angle in range: -45 becomes 315 and index 7.
int facing_index(int face) {
  return ((face % 360 + 360) % 360) / 45;
}

// Walking: the nearest of the eight directions, sectors of 45 degrees centred on them.
int nearest_facing(double d) {
  // The half-sector offset centres each range and % 8 closes the circle: 350 gives 372.5 / 45,
  // floored to 8, hence 0 (right).
  const int sector = static_cast<int>(std::floor((rt::angle_wrap(d) + 22.5) / 45.0)) % 8;
  return sector * 45;
}

// Swimming and the portal: exact angles; anything between two straight directions is the diagonal.
int exact_facing(double d) {
  // Rounding comes first so that 89.7 counts as straight up; 100 is not a multiple of 90 and
  // becomes 90 + 45 = 135.
  const int a = static_cast<int>(std::lround(rt::angle_wrap(d))) % 360;
  if (a % 90 == 0) return a;
  return (a / 90) * 90 + 45;
}

void play_once(const char* sound) {
  const rt::Sound s = rt::sound_find(sound);
  if (s.valid()) rt::audio_play_sound(s, 0, false);
}

}  // namespace

void oMousePlayer::on_create() {
  sprite_index = sHandUp;
  image_speed = kIdleAnimSpeed;
  spd = kFirstStepPx;
  rt::PhysicsBodyDef body;
  body.kind = rt::BodyKind::Dynamic;
  body.fixed_rotation = true;
  body.friction = 0;
  rt::physics_body_create(*this, body);
  // Tested once, at creation; on_draw shows the question pop-up for as long as this stays true,
  // even during dialogue.
  question = rt::place_meeting<oColButton>(*this, x, y);
}

void oMousePlayer::Shift(double dx, double dy) {
  if (dx == 0 && dy == 0) return;
  rt::phy_position_set(*this, rt::phy_position_x(*this) + dx, rt::phy_position_y(*this) + dy);
}

void oMousePlayer::Place(double px, double py) {
  x = px;
  y = py;
  rt::phy_position_set(*this, px, py);
}

// Unlike the dash in StepSwim, this needs no key press or charge and leaves recharge alone. Alarm
// 3 drops a second trail after 20 frames, and alarm 2 gives the boost back after 50.
void oMousePlayer::SwimBoost() {
  spd = kBoostPx;
  boost = false;
  play_once("aUnderwaterSwim");
  alarm[2] = kBoostReadyFrames;
  alarm[3] = kDashTrailFrames;
  rt::instance_create_depth(x, y, depth + 1, trail_type(facing_index(face)));
}

void oMousePlayer::ReadAxes() {
  // While idle, the axes, dir and len keep their last values, so callers may still see move as
  // true and must test idle as well.
  if (idle) return;
  xaxis = static_cast<int>(global.keyRight) - static_cast<int>(global.keyLeft);
  yaxis = static_cast<int>(global.keyDown) - static_cast<int>(global.keyUp);
  dir = rt::point_direction(0, 0, xaxis, yaxis);
  len = (xaxis == 0 && yaxis == 0) ? 0 : spd;
  hspd = rt::lengthdir_x(len, dir);
  vspd = rt::lengthdir_y(len, dir);
  Shift(hspd, vspd);
}

void oMousePlayer::on_step() {
  image_speed = kIdleAnimSpeed;
  if (rt::physics_body_exists(*this)) {
    // Movement goes through Shift, so any speed picked up from contacts is dropped each step;
    // otherwise the Hand would drift on by itself.
    rt::phy_linear_velocity_set(*this, 0, 0);
    rt::phy_fixed_rotation_set(*this, true);
  }
  grass = world::meeting_named(*this, "oColGrass") != nullptr;

  if (state == "MOVE") {
    StepMove();
  } else if (state == "SWIM") {
    StepSwim();
  } else if (state == "SWIM_KNOCKBACK") {
    StepSwimKnockback();
  } else if (state == "MOVE_PORTAL") {
    StepPortal();
  } else if (state == "RUN_DOWN") {
    StepRunDown();
  } else if (state == "MAKE_WAY") {
    sprite_index = sHandRight;
    Shift(kMakeWayPx, 0);
  } else if (state == "MAKE_WAY_END") {
    sprite_index = sHandLeft;
  } else if (state == "UP") {
    Shift(0, -CTSspd);
  } else if (state == "DOWN") {
    Shift(0, CTSspd);
  } else if (state == "MOVE_TO") {
    // Covers 7% of the gap per frame: from 100 px away it moves 7, then about 6.5, easing in
    // without ending the state itself.
    Shift((targetx - x) * kMoveToShare, (targety - y) * kMoveToShare);
  } else if (state == "KNOCK") {
    sprite_index = shovel ? sHandKnockShovel : sHandKnock;
  }
  // Any other state ("IDLE", "") stands, animating at the idle speed.
}

void oMousePlayer::StepMove() {
  const oSettings* s = Controller();
  // `move` is still last frame's, so a run pressed from a standstill starts one frame later.
  run = move && rt::verb_check("run") && !(s && s->hit0);
  ReadAxes();
  image_speed = 1;
  move = len != 0;
  if (!move) dir = face;
  if (move && !idle) {
    face = nearest_facing(dir);
    const bool straight = face % 90 == 0;
    spd = run ? (straight ? kRunPx : kRunDiagonalPx) : (straight ? kWalkPx : kWalkDiagonalPx);
    if (run) image_speed = kRunAnimSpeed;
  }
  const size_t fi = static_cast<size_t>(facing_index(face));
  // The shovel wins over the lantern. This runs every step, so a pose set from outside does not
  // last in MOVE.
  sprite_index = shovel ? kShovel[fi] : lantern ? kLantern[fi] : kPlain[fi];
  if (global.keyRunPressed && run && move) {
    const rt::ObjectType& dust = dust_type(facing_index(face));
    // One puff per facing at a time: the puff destroys itself when its animation ends, which frees
    // the facing for the next.
    if (rt::instance_number(dust) == 0) rt::instance_create_depth(x, y, depth, dust);
  }
}

void oMousePlayer::StepSwim() {
  shadow = false;
  rt::instance_destroy_all<oPlayerShadow>();
  ReadAxes();
  image_speed = 1;
  move = len != 0;
  if (!move) dir = face;
  // boost is the charge: spent here, it returns with alarm 2. ReadAxes has already moved the Hand
  // this frame, so the dash is first felt in the next one, at 4.39 px after one round of drag.
  if (rt::verb_check_pressed("action") && boost && move && !idle) {
    alarm[5] = kDashVibrationFrames;
    spd = kSwimDashPx;
    recharge = true;
    // The dive tutorial counts the dashes the player makes while it runs.
    rt::with<oCTSTrainingFish>([](oCTSTrainingFish& t) { ++t.dodged; });
    boost = false;
    play_once("aUnderwaterSwim");
    alarm[2] = kDashReadyFrames;
    alarm[3] = kDashTrailFrames;
    rt::instance_create_depth(x, y, depth + 1, trail_type(facing_index(face)));
  }
  if (spd > kSwimDragFloorPx) spd -= kSwimDragPx;
  if (move && !idle) face = exact_facing(dir);
  if (!move && !idle) Shift(0, kSwimSinkPx);
  sprite_index = kSwim[static_cast<size_t>(facing_index(face))];
}

void oMousePlayer::StepSwimKnockback() {
  shadow = false;
  if (knockback < 0) state = "SWIM";
  // The decay comes before the push, so the default 3 gives 2.9, 2.8 and so on, about 43 px in
  // some 30 frames.
  knockback -= kKnockbackDecayPx;
  switch (knockdir) {
    case 0:
      Shift(-knockback, 0);
      break;
    case 1:
      Shift(knockback, 0);
      break;
    case 2:
      Shift(0, -knockback);
      break;
    default:
      Shift(0, knockback);
      break;
  }
}

void oMousePlayer::StepPortal() {
  ReadAxes();
  image_speed = 1;
  move = len != 0;
  if (!move) dir = face;
  if (move && !idle) {
    face = exact_facing(dir);
    spd = face % 90 == 0 ? kWalkPx : kWalkDiagonalPx;
  }
}

void oMousePlayer::StepRunDown() {
  spd = hit ? kRunDownHitPx : kRunDownPx;
  image_speed = kRunAnimSpeed;
  Shift(0, spd);
  const bool left = rt::verb_check("left"), right = rt::verb_check("right");
  face = 270;
  // A sideways key adds a full spd to the downward one, so the slant covers about 2.83 px at speed
  // 2. Both keys together cancel out sideways but leave the facing at 315.
  if (left) {
    Shift(-spd, 0);
    face = 225;
  }
  if (right) {
    Shift(spd, 0);
    face = 315;
  }
  const size_t fi = static_cast<size_t>(facing_index(face));
  sprite_index = lantern ? kLantern[fi] : kPlain[fi];
}

void oMousePlayer::on_alarm(int n) {
  switch (n) {
    case 0:
      state = "MAKE_WAY_END";
      break;
    case 1:
      idle = false;
      break;
    case 2:
      boost = true;
      recharge = false;
      break;
    case 3:
      rt::instance_create_depth(x, y, depth + 1, trail_type(facing_index(face)));
      break;
    case 4:
      state = "SWIM";
      break;
    case 5:
      rt::vibration_stop();
      break;
    case 6:
      hit = false;
      break;
    case 7:
      state = "IDLE";
      break;
    default:
      break;
  }
}

void oMousePlayer::on_animation_end() {
  // The tests are separate, so a sprite changed by one is what the later ones see. A finished
  // knock also returns to MOVE, where StepMove picks the sprite again.
  if (sprite_index == sHandKnock || sprite_index == sHandKnockShovel) {
    image_index = 0;
    sprite_index = shovel ? sHandUpShovel : sHandUp;
    state = "MOVE";
  }
  if (sprite_index == sHandFallSideStart) {
    image_index = 0;
    sprite_index = sHandFallSide;
  }
  // Restarting at frame 1 loops the dig without its first frame; the ring pose below likewise
  // repeats from frame 7.
  if (sprite_index == sHandDigShovel) image_index = 1;
  if (sprite_index == sHandDigOutShovel) {
    sprite_index = sHandDigStartShovel;
    image_index = 0;
  }
  if (sprite_index == sHandShowRing) image_index = 7;
  if (sprite_index == sHandThumbsUp) image_index = -1;
  if (rt::room_get_name(rt::room()) == "lvBoxersWell5" && sprite_index == sHandUpPoint)
    sprite_index = sHandUp;
}

void oMousePlayer::on_draw() {
  const bool swimming = state == "SWIM" || state == "SWIM_KNOCKBACK";
  if (swimming) {
    if (!idle) {
      // The line ends at the Hand while it is steered; once idle, the target stays put and can be
      // moved from outside.
      targetx = x;
      targety = y;
    }
    // The fishing line hangs from its three joints, placed in the swimming rooms.
    const rt::Instance* top = world::first_named("oStringJoint");
    const rt::Instance* j1 = world::first_named("oStringJoint1");
    const rt::Instance* j2 = world::first_named("oStringJoint2");
    if (top && j1 && j2) {
      // aa starts at 0, which leaves the line invisible until it is raised. Colour and alpha are
      // shared drawing state, so they are put back for the draws that follow.
      rt::draw_set_colour(kFishingLineColour);
      rt::draw_set_alpha(aa);
      draw_bezier(top->x, 0, j1->x, j1->y, j2->x, j2->y, targetx, targety);
      rt::draw_set_alpha(1);
      rt::draw_set_colour(rt::c_white);
    }
  }
  // The shadow flag counts only in these states; in the others the shadow is drawn whatever shadow
  // and show say.
  const bool hides_shadow = swimming || state == "MOVE_PORTAL" || state == "MOVE_TO";
  if (!hides_shadow || shadow) rt::draw_sprite(sHandShadow, 0, x, y);
  if (show) draw_self();
  if (swimming && show)
    rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                        kSwimTint, kSwimTintAlpha);
  i += 0.1;
  if (i > 99) i = 0;
  const bool no_dialogue = !DialogueOpen();
  if (question || (rt::place_meeting<oColQuestion>(*this, x, y) && no_dialogue && !idle))
    rt::draw_sprite(sQuestionPopUp, i, x, y + kPopUpBelowPx);
  if (rt::place_meeting<oColText>(*this, x, y) && no_dialogue)
    rt::draw_sprite(sTextPopUp, i, x, y + kPopUpBelowPx);
}

void oMousePlayer::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["idle"] = idle;
  out["spd"] = spd;
  out["face"] = face;
  out["move"] = move;
}

void checkDepth(rt::Instance& self) {
  const rt::Instance* rida = rt::instance_first<oPlayer>();
  if (!rida) return;
  // A larger depth lies further back: when Rida stands lower, the caller gets 50 and goes behind
  // her; at equal height it gets -50 and goes in front.
  self.depth = rida->y > self.y ? 50 : -50;
}

RT_DEFINE_OBJECT(oMousePlayer)
