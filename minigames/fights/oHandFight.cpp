/*
 * Runs the Hand as a state machine: on_step starts moves from "IDLE", and on_animation_end brings
 * punches, dodges and hits back to it, while a block ends when its key is released. Other objects
 * steer the Hand by writing state directly; on_step has no branch for "STOP" or an empty state, so
 * the Hand then starts nothing. During training the moves are also counted on the oCTSTrainingRoom
 * found in the room. The pop-ups at the end live for one run of their picture.
 */
#include "minigames/fights/oHandFight.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/globals.h"
#include "core/rumble.h"
#include "minigames/fights/fight_common.h"
#include "minigames/fights/oCTSTrainingRoom.h"
#include "minigames/fights/oFightCoins.h"
#include "runtime/draw.h"
#include "runtime/rng.h"
#include "runtime/verbs.h"
#include "world/camera/oCamera.h"

using namespace fights;

namespace {

constexpr double kDodgeOffsetPx = 6;
constexpr double kFadeInStep = 0.07;
constexpr double kHitFlashFade = 0.03;
constexpr int kCounterPunchAfterFrame = 3;  // a punch late in a dodge comes out at once
constexpr int kPunchIdleFrame = 3;          // a punch hands back to the idle picture here
constexpr double kBlockHoldStep = 0.2;      // the block check's count per frame
constexpr int kPopUpFadeAfterFrame = 4;
constexpr double kPopUpFade = 0.1;
constexpr double kBlockedX = 146, kBlockedY = 111;
constexpr double kDodgedX = 193, kDodgedY = 133;

oCTSTrainingRoom* Director() { return rt::instance_first<oCTSTrainingRoom>(); }

// False when the room has no director, so after a true answer the callers can use Director()
// without a null check.
bool DirectorIn(const char* s) {
  const oCTSTrainingRoom* d = Director();
  return d && d->state == s;
}

rt::Sprite RandomPunch() { return rt::irandom(2) < 2 ? sHandFightPunch : sHandFightPunch1; }

}  // namespace

void oHandFight::on_create() {
  // The placed x is kept as the rest position. Dodges are offsets from it and "IDLE" returns to
  // it, so sideways moves never add up.
  xx = x;
  image_alpha = 0;
  sprite_index = sHandFightIdle;
  ReadControls();
}

// Punch, uppercut and block react to the press itself, while dodges react to a held key: keeping a
// direction down starts a new dodge as soon as the last one is over. on_step calls this only while
// an oFightMotion exists; without one the flags keep their last values.
void oHandFight::ReadControls() {
  // Button controls: motion controls are absent on this machine.
  keyPunchR = rt::verb_check_pressed("interact");
  keyUppercutRight = rt::verb_check_pressed("up");
  keyBlockR = rt::verb_check_pressed("action");
  keyBlockHoldR = rt::verb_check("action");
  keyDodgeRight = rt::verb_check("right");
  keyDodgeLeft = rt::verb_check("left");
  keyPunchL = keyUppercutLeft = keyBlockL = keyBlockHoldL = false;
}

// The starting frame is 0 from rest and 1 out of a dodge, which makes the counter-punch come out a
// little sooner.
void oHandFight::StartPunch(bool uppercut, double frame) {
  state = "PUNCH";
  image_index = frame;
  sprite_index = uppercut ? sHandFightPunch2 : RandomPunch();
}

void oHandFight::on_step() {
  if (rt::instance_exists<oFightMotion>()) ReadControls();
  if (oCamera* cam = rt::instance_first<oCamera>()) cam->follow = CameraTarget(this);
  // Steps of 0.07 bring the Hand from invisible to solid in 15 frames, with the last step capped
  // at 1.
  if (image_alpha < 1) image_alpha = std::min(1.0, image_alpha + kFadeInStep);

  if (state == "IDLE") {
    x = xx;
    sprite_index = sHandFightIdle;
    // Every control that is on applies in this order; the last one decides the state, while the
    // sounds and counts of the earlier ones still happen.
    for (int which = 0; which < 2; ++which) {
      const bool on = which == 0 ? keyPunchR : keyUppercutRight;
      if (!on) continue;
      image_xscale = 1;
      if (oFightMotion* m = rt::instance_first<oFightMotion>()) m->joyconLeft = false;
      Play(aWoosh1);
      StartPunch(which == 1, 0);
      RumbleConstant(0.1, image_xscale, 4);
      if (DirectorIn("PUNCH_CHECK")) Director()->punched += 1;
    }
    if (keyBlockR) {
      image_xscale = 1;
      Play(aBlock1);
      image_index = 0;
      image_speed = 1;
      // This picture has no branch in on_animation_end, so it loops for as long as the block is
      // held.
      sprite_index = sHandFightBlocking;
      state = "BLOCK";
      if (Director()) RumblePulse(0.1, 0, 2, 8);
    }
    if (keyDodgeRight) {
      Play(aDodge1);
      image_index = 0;
      sprite_index = sHandFightDodgeR;
      state = "DODGE";
      RumblePulse(0.1, 0, 2, 8);
      if (DirectorIn("DODGE_CHECK")) Director()->dodged += 1;
    }
    // Tested after the right dodge, so with both directions held the Hand goes left, while both
    // sounds play and a director in "DODGE_CHECK" counts 2.
    if (keyDodgeLeft) {
      Play(aDodge);
      image_index = 0;
      image_speed = 1;
      sprite_index = sHandFightDodgeL;
      state = "DODGE";
      RumblePulse(0.1, 0, 2, 8);
      if (DirectorIn("DODGE_CHECK")) Director()->dodged += 1;
    }
  } else if (state == "DODGE") {
    image_speed = 1;
    const double side = sprite_index == sHandFightDodgeL ? -1 : 1;
    x = xx + side * kDodgeOffsetPx * image_xscale;
    // Past frame 3 a press cuts the dodge short. If both keys were pressed the plain punch wins.
    // The Hand keeps its 6-pixel offset through the punch, because x is restored only in "IDLE".
    if (image_index > kCounterPunchAfterFrame && (keyPunchR || keyUppercutRight))
      StartPunch(!keyPunchR, 1);
  } else if (state == "BLOCK") {
    // The count measures holding time: at 0.2 a frame, five frames of blocking add 1.
    if (DirectorIn("BLOCK_CHECK")) Director()->blocked += kBlockHoldStep;
    const bool held = image_xscale < 0 ? keyBlockHoldL : keyBlockHoldR;
    if (!held) {
      RumbleStop();
      image_index = 0;
      image_speed = 1;
      state = "IDLE";
    }
  } else if (state == "HIT") {
    image_speed = 1;
    // A full flash of 0.6 takes 20 frames to fade out.
    a = std::max(0.0, a - kHitFlashFade);
  }
}

void oHandFight::on_animation_end() {
  // A Hand held still by another object waits for it to give the Hand back.
  const rt::Sprite s = sprite_index;
  // Handled before the Held() test, so the rising picture gives way to the idle one even while
  // another object still holds the Hand.
  if (s == sHandFightUp) {
    sprite_index = sHandFightIdle;
    return;
  }
  if (Held()) return;
  if (s == sHandFightPunch || s == sHandFightPunch1 || s == sHandFightPunch2) {
    state = "IDLE";
    sprite_index = sHandFightIdle;
    image_index = kPunchIdleFrame;
  } else if (s == sHandFightDodgeL || s == sHandFightDodgeR) {
    // This asks whether the button is down, not whether it was just pressed, so a punch button
    // held through the dodge turns into a punch at its end.
    if (rt::verb_check("interact")) {
      StartPunch(false, 1);
    } else {
      state = "IDLE";
      sprite_index = sHandFightIdle;
      image_index = 0;
    }
  } else if (s == sHandFightHit) {
    // The picture is left alone here; the "IDLE" branch of the next step replaces it.
    state = "IDLE";
  } else if (s == sHandFightBlock) {
    state = "IDLE";
    image_speed = 1;
  }
}

void oHandFight::on_draw_gui() {
  if (a <= 0) return;
  rt::draw_sprite_ext(sVignetteHit, 0, 0, 0, 1, 1, 0, rt::make_colour_rgb(255, 0, 0), a);
}

void oHandFight::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["a"] = a;
}

// --- Pop-ups -------------------------------------------------------------------------------------

namespace {

// Both pop-ups share this fade: after frame 4 they lose 0.1 opacity a step, gone in ten. It does
// not remove them; the end of their picture does.
template <class T>
void PopUpStep(T& p) {
  if (p.image_index > kPopUpFadeAfterFrame) p.image_alpha -= kPopUpFade;
}

}  // namespace

void oFightBlocked::on_create() {
  sprite_index = sFightBlocked;
  depth = kInFront;
}
void oFightBlocked::on_step() { PopUpStep(*this); }
void oFightBlocked::on_animation_end() { rt::instance_destroy(this); }
void oFightBlocked::on_draw_gui() {
  rt::draw_sprite_ext(sprite_index, image_index, kBlockedX, kBlockedY, 1, 1, 0, rt::c_white,
                      image_alpha);
}

void oFightDodged::on_create() {
  depth = kInFront;
  switch (global.locale) {
    case 0:  // English
    case 2:  // Brazilian Portuguese
      sprite_index = sFightDodged;
      break;
    case 1:
      sprite_index = sFightDodged_ES;
      break;
    default:
      sprite_index = sFightDodged1;
  }
  // Paid once for each pop-up, at creation, so making one is what awards the dodge. With no tally
  // in the room nothing is paid.
  if (oFightCoins* t = rt::instance_first<oFightCoins>()) t->total += t->dodgeAmount;
}
void oFightDodged::on_step() { PopUpStep(*this); }
void oFightDodged::on_animation_end() { rt::instance_destroy(this); }
void oFightDodged::on_draw_gui() {
  rt::draw_sprite_ext(sprite_index, image_index, kDodgedX, kDodgedY, 1, 1, 0, rt::c_white,
                      image_alpha);
}

void oPunchFX::on_create() {
  sprite_index = sPunchFX;
  x += rt::random_range(-8, 8);
  y += rt::random_range(-8, 8);
  image_speed = rt::random_range(1, 3);
  image_angle = rt::random(360);
  image_xscale = image_yscale = rt::random_range(0.6, 1);
}
void oPunchFX::on_animation_end() { rt::instance_destroy(this); }

RT_DEFINE_OBJECT(oFightMotion)
RT_DEFINE_OBJECT(oHandFight)
RT_DEFINE_OBJECT(oFightBlocked)
RT_DEFINE_OBJECT(oFightDodged)
RT_DEFINE_OBJECT(oPunchFX)
