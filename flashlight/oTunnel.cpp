/*
 * Builds the tunnel's pieces and roofs and runs the claw. Pieces and roofs choose their sprites by
 * their object names, and each piece creates its own roof when it is created. A fading roof
 * switches between two states by whether Rida overlaps it. The claw's alarms move it from state to
 * state, and its step acts out the current state on her row and her light.
 */
#include "flashlight/oTunnel.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "flashlight/oFlashlight.h"
#include "flashlight/oPlayer.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "world/camera/oCamera.h"

namespace {

constexpr double kPieceDepth = 50;
constexpr double kRoofFadePerFrame = 0.07;
constexpr int kIdleFrames = 200, kPrepareFrames = 200, kDodgeFrames = 60, kLockedFrames = 10;
constexpr double kStrikeShake = 8, kStrikeShakeFrames = 8;

enum ClawTimer { kTimerPrepare = 0, kTimerStrike = 1, kTimerDodge = 2, kTimerLock = 3 };

// Only the start of the name is compared, so numbered variants share a sprite: "oTunnelCurve2"
// gets `sTunnelCurve`. Any other name falls through to the straight piece, so a new family needs
// its own test above that.
rt::Sprite piece_sprite(const rt::Instance& i) {
  const std::string name = i.object_name();
  if (name.rfind("oTunnelCurve", 0) == 0) return sTunnelCurve;
  if (name.rfind("oTunnelSide", 0) == 0) return sTunnelSide;
  return sTunnel;
}

rt::Sprite roof_sprite(const rt::Instance& i) {
  // The same prefixes work for roofs, as "oTunnelCurveTop1" also starts with "oTunnelCurve".
  const std::string name = i.object_name();
  if (name.rfind("oTunnelCurve", 0) == 0) return sTunnelCurveTop;
  if (name.rfind("oTunnelSide", 0) == 0) return sTunnelSideTop;
  return sTunnelTop;
}

void play_twice(rt::Sound s) {
  if (!s.valid()) return;
  rt::audio_play_sound(s, 10, false);
  rt::audio_play_sound(s, 10, false);
}

}  // namespace

void TunnelPiece::on_create() {
  sprite_index = piece_sprite(*this);
  image_speed = 0;
  if (Frame() >= 0) image_index = Frame();
  depth = kPieceDepth;
  rt::instance_create_layer(x, y, "Collisions", Roof());
}

void TunnelRoof::on_create() {
  sprite_index = roof_sprite(*this);
  image_speed = 0;
}

void TunnelRoof::on_draw() {
  // A lower frame of 4 draws frame 4 solid and frame 5 over it at `TopAlpha`, so a fading roof
  // loses only its upper frame.
  rt::draw_sprite(sprite_index, LowerFrame(), x, y);
  rt::draw_sprite_ext(sprite_index, LowerFrame() + 1, x, y, 1, 1, 0, rt::c_white, TopAlpha());
}

void FadingRoof::on_step() {
  const oPlayer* rida = rt::instance_first<oPlayer>();
  const bool under = rida && rt::instance_overlaps(*this, *rida);
  // In "CLOSE" the top grows opaque, in "OPEN" it fades out. A switch needs both her arrival or
  // departure and a finished fade, so stepping off halfway lets the fade run out first. While
  // waiting, `a` runs on past its limit and is set back to exactly 1 or 0 at the switch. A full
  // fade takes 15 steps at 0.07.
  if (state == "CLOSE") {
    a += kRoofFadePerFrame;
    if (under && a > 1) {
      state = "OPEN";
      a = 1;
    }
  } else if (state == "OPEN") {
    a -= kRoofFadePerFrame;
    if (!under && a < 0) {
      state = "CLOSE";
      a = 0;
    }
  }
}

// --- oSpiderClaw -----------------------------------------------------------------------------------

void oSpiderClaw::on_create() {
  sprite_index = sSpiderClaw;
  image_speed = 0;
  state = "IDLE";
  pos = false;
  alarm[kTimerPrepare] = kIdleFrames;
}

void oSpiderClaw::on_alarm(int n) {
  // Each alarm arms the next, in the order prepare, dodge, lock, strike, which is not their
  // numeric order. From idle to strike that is 200 + 200 + 60 + 10 = 470 frames. The strike arms
  // nothing; the end of its animation restarts the round.
  switch (n) {
    case kTimerPrepare:
      state = "PREPARE";
      alarm[kTimerDodge] = kPrepareFrames;
      break;
    case kTimerDodge:
      state = "DODGE";
      alarm[kTimerLock] = kDodgeFrames;
      break;
    case kTimerLock:
      // The state stays "DODGE", so her light is still "SCARED", but the claw stops following her
      // row. She has these last 10 frames to get out of its line.
      pos = false;
      alarm[kTimerStrike] = kLockedFrames;
      break;
    case kTimerStrike:
      screenshake(kStrikeShake, kStrikeShakeFrames);
      play_twice(aWallBreak);
      play_twice(aZuzurTransform);
      state = "CATCH";
      image_index = 1;
      image_speed = 1;
      break;
    default:
      break;
  }
}

void oSpiderClaw::on_step() {
  oPlayer* rida = rt::instance_first<oPlayer>();
  if (!rida) return;
  // Her light is forced on in every state, "IDLE" included, so only the flashlight's state changes
  // over the round.
  rida->flashlight = true;
  if (state == "IDLE") {
    sprite_index = sSpiderClaw;
    image_index = 0;
    image_speed = 0;
  } else if (state == "PREPARE") {
    y = rida->y;
    pos = true;
    flashlight::SetState("BROKEN");
  } else if (state == "DODGE") {
    if (pos) y = rida->y;
    flashlight::SetState("SCARED");
  } else if (state == "CATCH") {
    // The strike only frightens: it never takes her.
    if (rt::instance_overlaps(*this, *rida)) rt::log("CATCH");
    flashlight::SetState("NORMAL");
  }
}

void oSpiderClaw::on_animation_end() {
  // Without this test, an animation ending in another state would throw the claw back to "IDLE"
  // and rearm the first alarm in the middle of a round.
  if (state != "CATCH") return;
  state = "IDLE";
  alarm[kTimerPrepare] = kIdleFrames;
}

void oSpiderClaw::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["pos"] = pos;
}

RT_DEFINE_OBJECT(oTunnel)
RT_DEFINE_OBJECT(oTunnel1)
RT_DEFINE_OBJECT(oTunnelCurve)
RT_DEFINE_OBJECT(oTunnelCurve1)
RT_DEFINE_OBJECT(oTunnelCurve2)
RT_DEFINE_OBJECT(oTunnelCurve3)
RT_DEFINE_OBJECT(oTunnelSide)
RT_DEFINE_OBJECT(oTunnelSide1)
RT_DEFINE_OBJECT(oTunnelTop)
RT_DEFINE_OBJECT(oTunnelTop1)
RT_DEFINE_OBJECT(oTunnelCurveTop)
RT_DEFINE_OBJECT(oTunnelCurveTop1)
RT_DEFINE_OBJECT(oTunnelCurveTop2)
RT_DEFINE_OBJECT(oTunnelCurveTop3)
RT_DEFINE_OBJECT(oTunnelSideTop)
RT_DEFINE_OBJECT(oTunnelSideTop1)
RT_DEFINE_OBJECT(oSpiderClaw)
