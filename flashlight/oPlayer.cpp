/*
 * Drives the player avatar: input, movement, light, sitting, warps and the start of an encounter.
 * on_step refreshes the footstep sound and touch flags, zeroes the body's velocity, and then runs
 * one handler by `state`. In MOVE, MoveDetect settles encounters and the flashlight before Steer
 * moves her, and only then are facing, sprite and speed chosen. `idle` is the shared lock: while
 * it is set, Steer leaves her where she is. Sprite tables turn a facing into a picture, which
 * drawing matches to lamp and mouth overlays.
 */
#include "flashlight/oPlayer.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/globals.h"
#include "core/sounds.h"
#include "core/oSettings.h"
#include "dialogue/actors/props.h"
#include "dialogue/boxes.h"
#include "dialogue/oColText.h"
#include "flashlight/oDoor.h"
#include "flashlight/oFlashlight.h"
#include "flashlight/oPlayerShadow.h"
#include "flashlight/oBalls.h"
#include "flashlight/oSpirit.h"
#include "flashlight/oFloor.h"
#include "minigames/fights/oBattleHUD.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/physics.h"
#include "runtime/room.h"
#include "runtime/verbs.h"
#include "runtime/view.h"
#include "world/rooms/room_common.h"
#include "world/transitions/oFadeWarp.h"
#include "world/transitions/oTransition.h"
#include "world/transitions/oWarp.h"
#include "world/zones/oColButton.h"

namespace {

// A diagonal step of 1.3 px is about 0.92 px along each axis, so it covers slightly less of either
// than a straight step.
constexpr double kStraightStepPx = 1, kDiagonalStepPx = 1.3;
constexpr double kRunFactor = 2;
constexpr double kRunAnimFactor = 1.25;
constexpr double kStickDeadZone = 0.2;
constexpr int kFootstepFrameA = 2, kFootstepFrameB = 6;
constexpr int kSitFirstFrame = 1;
constexpr double kSitLoopFrame = 4;
constexpr double kShockLoopFrame = 2;
constexpr double kWarpWalkPx = 1;
constexpr double kWarpFadeDepth = -50;
constexpr double kShadowDepth = 10;
constexpr int kEncounterTransitionFrames = 50;
constexpr rt::Colour kExhaustedTint = 255;  // red

enum Timer { kTimerTransition = 0, kTimerShockRestart = 3 };

// By facing / 45: 0 right, 1 up-right, 2 up, 3 up-left, 4 left, 5 down-left, 6 down, 7 down-right.
constexpr std::array<rt::Sprite, 8> kStanding{sPlayerRight,    sPlayerRightUp, sPlayerUp,
                                              sPlayerLeftUp,   sPlayerLeft,    sPlayerLeftDown,
                                              sPlayerDown,     sPlayerRightDown};
// Kept in the same order as kStanding, because facing_index picks from all three tables.
constexpr std::array<rt::Sprite, 8> kWalking{
    sPlayerRightWalk, sPlayerRightUpWalk,  sPlayerUpWalk,   sPlayerLeftUpWalk,
    sPlayerLeftWalk,  sPlayerLeftDownWalk, sPlayerDownWalk, sPlayerRightDownWalk};
constexpr std::array<rt::Sprite, 8> kRunning{
    sPlayerRightRun, sPlayerRightUpRun,  sPlayerUpRun,   sPlayerLeftUpRun,
    sPlayerLeftRun,  sPlayerLeftDownRun, sPlayerDownRun, sPlayerRightDownRun};

// The lamp arm drawn over her while a flashlight exists; the left and up-left sprites have none.
struct LampOverlay {
  rt::Sprite body;
  rt::Sprite lamp;
  double dx;
};
// The running rows reuse the walking lamps. DrawOverlays wants an exact match on the body sprite,
// so a sprite without a row, such as the sitting one, gets no lamp.
constexpr std::array<LampOverlay, 18> kLampOverlays{{
    {sPlayerDown, sPlayerLightDown, 0},
    {sPlayerDownWalk, sPlayerLightDownWalk, 0},
    {sPlayerDownRun, sPlayerLightDownWalk, 0},
    {sPlayerRight, sPlayerLightRight, 0},
    {sPlayerRightWalk, sPlayerLightRightWalk, 0},
    {sPlayerRightRun, sPlayerLightRightWalk, 0},
    {sPlayerRightDown, sPlayerLightDownRight, 7},
    {sPlayerRightDownWalk, sPlayerLightDownRightWalk, 7},
    {sPlayerRightDownRun, sPlayerLightDownRightWalk, 7},
    {sPlayerLeftDown, sPlayerLightDownLeft, -4},
    {sPlayerLeftDownWalk, sPlayerLightDownLeftWalk, -4},
    {sPlayerLeftDownRun, sPlayerLightDownLeftWalk, -4},
    {sPlayerRightUp, sPlayerLightRightUp, 7},
    {sPlayerRightUpWalk, sPlayerLightRightUpWalk, 7},
    {sPlayerRightUpRun, sPlayerLightRightUpWalk, 7},
    {sPlayerUp, sPlayerLightUp, 7},
    {sPlayerUpWalk, sPlayerLightUpWalk, 7},
    {sPlayerUpRun, sPlayerLightUpWalk, 7},
}};

// Her mouth, for the standing sprites that have one.
struct TalkOverlay {
  rt::Sprite body;
  rt::Sprite mouth;
};
constexpr std::array<TalkOverlay, 5> kTalkOverlays{{
    {sPlayerDown, sPlayerTalkDown},
    {sPlayerRightDown, sPlayerTalkDownRight},
    {sPlayerRight, sPlayerTalkRight},
    {sPlayerLeftDown, sPlayerTalkDownLeft},
    {sPlayerLeft, sPlayerTalkLeft},
}};

size_t facing_index(int facing) {
  return static_cast<size_t>(((facing % 360 + 360) % 360) / 45);
}

bool straight(int facing) {
  return facing % 90 == 0;
}

// The facing whose band holds a direction; a direction in no band (strictly between 89 and 90,
// say, which only the stick gives) keeps the facing she has.
int facing_for(double d, int current) {
  // Straight facings need the exact angle while diagonals take a wide band: 30 gives 45, 90 stays
  // 90, and 89.5 leaves her as she was.
  if (d == 0 || d == 360) return 0;
  if (d >= 1 && d <= 89) return 45;
  if (d == 90) return 90;
  if (d >= 91 && d <= 179) return 135;
  if (d == 180) return 180;
  if (d >= 181 && d <= 269) return 225;
  if (d == 270) return 270;
  if (d >= 271 && d <= 359) return 315;
  return current;
}

bool any_gamepad() {
  for (int pad = 0; pad < rt::kMaxPads; ++pad)
    if (rt::gamepad_is_connected(pad)) return true;
  return false;
}

int first_gamepad() {
  for (int pad = 0; pad < rt::kMaxPads; ++pad)
    if (rt::gamepad_is_connected(pad)) return pad;
  return -1;
}

// Applied to each axis by itself, so a stick held nearly straight gives an exact straight
// direction: (0.9, 0.1) becomes (0.9, 0), which is facing 0 rather than 45.
double dead_zoned(double v) {
  return std::abs(v) < kStickDeadZone ? 0 : v;
}

}  // namespace

rt::Sprite oPlayer::Standing(int facing) {
  return kStanding[facing_index(facing)];
}
rt::Sprite oPlayer::Walking(int facing) {
  return kWalking[facing_index(facing)];
}
rt::Sprite oPlayer::Running(int facing) {
  return kRunning[facing_index(facing)];
}

void oPlayer::on_create() {
  sprite_index = sPlayerDown;
  footstep = aFootstep;
  rt::PhysicsBodyDef body;
  body.kind = rt::BodyKind::Dynamic;
  body.fixed_rotation = true;
  body.friction = 0;
  rt::physics_body_create(*this, body);
  if (!Controller()) EnsureController();
  if (!rt::instance_exists<oPlayerShadow>())
    rt::instance_create_depth<oPlayerShadow>(x, y, kShadowDepth);
  Touches();
}

// Moves the instance and its physics body together; writing x and y alone would leave the body
// behind.
void oPlayer::Place(double px, double py) {
  x = px;
  y = py;
  rt::phy_position_set(*this, px, py);
}

// What she stands beside: the controller shows its prompts from these.
void oPlayer::Touches() {
  text = rt::place_meeting<oColText>(*this, x, y) || rt::place_meeting<oDoor>(*this, x, y);
  question = rt::place_meeting<oColButton>(*this, x, y) && !rt::instance_exists<oSpirit>();
}

// An empty sound is how a false `step` mutes her: StepMove plays footstep only when it is valid.
void FloorDetect(oPlayer& rida) {
  if (!rida.step)
    rida.footstep = rt::Sound{};
  else if (rt::place_meeting<oFloor>(rida, rida.x, rida.y))
    rida.footstep = aFootstep;
  else
    rida.footstep = aFootstepGrass;
}

// The checks run by precedence: a starting encounter first, then the ball pit, then the forced
// light, and the light key last. Inside the pit or with `flashlight` set, the key therefore does
// nothing.
void MoveDetect(oPlayer& rida) {
  if (rida.idle) return;
  oSettings* s = Controller();
  if (rt::place_meeting<oEnemiesOW>(rida, rida.x, rida.y) && s) {
    // With a recovery of 0 or more, touching an enemy starts no new encounter.
    if (s->recovery < 0) {
      s->previousRoom = rt::room();
      rt::instance_create_layer<oFlash>(rt::view_x(), rt::view_y(), "Text");
      rida.alarm[kTimerTransition] = kEncounterTransitionFrames;
      rida.alarm[kTimerShockRestart] = 1;
      rida.state = "ENCOUNTER";
      rida.idle = true;
      return;
    }
    rida.idle = false;
  }
  oFlashlight* light = rt::instance_first<oFlashlight>();
  if (rt::place_meeting<oBalls>(rida, rida.x, rida.y)) {
    if (light) light->hide = true;
    return;
  }
  if (rida.flashlight) {
    if (!light) rt::instance_create_layer<oFlashlight>(rida.x, rida.y, "Lights");
    return;
  }
  if (!global.keyLight) return;
  if (!light) {
    rt::instance_create_layer<oFlashlight>(rida.x, rida.y, "Lights");
  } else {
    rt::instance_destroy(light);
    sounds::Play(aClickOff, 1);
  }
}

void oPlayer::on_step() {
  FloorDetect(*this);
  if (rt::verb_check_pressed("interact") && question && rt::place_meeting<oColButton>(*this, x, y))
    sounds::Play(aOpen, 1);
  // While recovery is positive this runs on every step, so a leftover transition is removed and
  // any other state is pulled back to MOVE.
  if (const oSettings* s = Controller(); s && s->recovery > 0) {
    rt::instance_destroy_all<oTransition>();
    state = "MOVE";
    idle = false;
  }
  if (!Controller()) EnsureController();
  Touches();
  rt::phy_fixed_rotation_set(*this, true);
  // Place does the moving, so velocity left by a collision is cleared, or she would drift.
  rt::phy_linear_velocity_set(*this, 0, 0);

  if (state == "MOVE")
    StepMove();
  else if (state == "SIT")
    StepSit();
  else if (state == "WARP")
    StepWarp();
  else if (state == "ENCOUNTER")
    sprite_index = sPlayerShock;
}

// Moves at the spd StepMove chose on an earlier step, since this runs ahead of that choice. While
// idle, len keeps its last value and `move` can stay true, which is why StepMove tests both.
void oPlayer::Steer() {
  if (!idle) {
    xaxis = static_cast<double>(global.keyRight) - static_cast<double>(global.keyLeft);
    yaxis = static_cast<double>(global.keyDown) - static_cast<double>(global.keyUp);
    // A pad's stick takes over from the keys (and the touch pad) while any pad is connected.
    if (any_gamepad()) {
      const int pad = first_gamepad();
      xaxis = dead_zoned(rt::gamepad_axis_value(pad, rt::PadAxis::LeftX));
      yaxis = dead_zoned(rt::gamepad_axis_value(pad, rt::PadAxis::LeftY));
    }
    dir = rt::point_direction(0, 0, xaxis, yaxis);
    // Only the direction of the stick counts: half and full deflection both move her by spd.
    len = (xaxis == 0 && yaxis == 0) ? 0 : spd;
    hspd = rt::lengthdir_x(len, dir);
    vspd = rt::lengthdir_y(len, dir);
    if (len != 0) Place(x + hspd, y + vspd);
  }
  move = len != 0;
  if (!move) dir = face;
}

void oPlayer::StepMove() {
  MoveDetect(*this);
  if (state != "MOVE") return;  // the encounter took her
  const oSettings* s = Controller();
  // `move` is still last step's here. With the run key held from a standstill, the first step
  // walks, the second shows the running sprite, and the third is the first to cover the longer
  // distance.
  running = move && global.keyRun && !(s && s->hit0);
  Steer();
  if (move && !idle) {
    face = facing_for(dir, face);
    const bool in_pit = rt::place_meeting<oBalls>(*this, x, y);
    const double step_px = straight(face) ? kStraightStepPx : kDiagonalStepPx;
    // Running doubles the step, 1 to 2 px straight and 1.3 to 2.6 diagonal; in the ball pit the
    // running sprite stays but she moves at walking pace.
    spd = running && !in_pit ? step_px * kRunFactor : step_px;
    image_speed = running && !in_pit ? kRunAnimFactor : 1;
    sprite_index = running ? Running(face) : Walking(face);
    const int frame = static_cast<int>(std::floor(image_index));
    // The same frame can be current for several steps, so a footstep still sounding is not started
    // again.
    if ((frame == kFootstepFrameA || frame == kFootstepFrameB) && footstep.valid() &&
        !rt::audio_is_playing(footstep))
      sounds::Play(footstep, 1);
  } else {
    sprite_index = Standing(face);
    image_speed = 1;
  }
  if (rt::place_meeting<oSit>(*this, x, y) && global.keyUp) {
    state = "SIT";
    sprite_index = sPlayerSit;
    // Sitting down starts at frame 1; StepSit treats frame 0, reached in reverse, as standing
    // again.
    image_index = kSitFirstFrame;
    image_speed = 1;
  }
  if (rt::place_meeting<oWarp>(*this, x, y)) {
    state = "WARP";
    rt::instance_create_depth<oFadeWarp>(x, y, kWarpFadeDepth);
  }
}

void oPlayer::StepSit() {
  rt::instance_destroy_all<oFlashlight>();
  idle = true;
  // Down plays the animation backwards; on_animation_end ignores a negative speed, so she isn't
  // thrown back into the seated loop.
  if (global.keyDown) image_speed = -1;
  if (image_speed < 0 && std::floor(image_index) <= 0) {
    idle = false;
    state = "MOVE";
    image_speed = 1;
  }
}

// Carries her on in her facing, 1 px a step, until she is clear of the warp zone: at facing 90, y
// drops by 1. A diagonal facing doesn't move her, so the state then lasts until something else
// takes her off the zone.
void oPlayer::StepWarp() {
  if (straight(face)) {
    sprite_index = Walking(face);
    Place(x + rt::lengthdir_x(kWarpWalkPx, face), y + rt::lengthdir_y(kWarpWalkPx, face));
  } else {
    sprite_index = Standing(face);
  }
  if (!rt::place_meeting<oWarp>(*this, x, y)) state = "MOVE";
}

void oPlayer::on_alarm(int n) {
  switch (n) {
    case kTimerTransition:
      rt::instance_create_layer<oTransition>(0, 0, "Text");
      break;
    case kTimerShockRestart:
      image_index = 0;
      break;
    default:
      break;
  }
}

void oPlayer::on_animation_end() {
  // Seated she loops from frame 4, and in shock from frame 2, so the opening frames play once.
  if (sprite_index == sPlayerSit && image_speed > 0) image_index = kSitLoopFrame;
  if (sprite_index == sPlayerShock) image_index = kShockLoopFrame;
}

// Runs after draw_self, because the overlays lie on top of the body; the mouth goes last, so the
// red tint doesn't cover it.
void oPlayer::DrawOverlays() {
  if (rt::instance_exists<oFlashlight>()) {
    for (const LampOverlay& o : kLampOverlays)
      if (o.body == sprite_index) rt::draw_sprite(o.lamp, image_index, x + o.dx, y);
  }
  if (const oSettings* s = Controller(); s && s->hit0)
    rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, 0,
                        kExhaustedTint, s->a);
  const oTextBox* box = rt::instance_first<oTextBox>();
  if ((box && box->talk) || talk) {
    for (const TalkOverlay& o : kTalkOverlays)
      if (o.body == sprite_index) rt::draw_sprite(o.mouth, image_index, x, y);
  }
}

void oPlayer::on_draw() {
  draw_self();
  DrawOverlays();
}

void oPlayer::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["idle"] = idle;
  out["face"] = face;
  out["move"] = move;
  out["spd"] = spd;
  out["flashlight"] = flashlight;
  out["text"] = text;
  out["question"] = question;
  out["step"] = step;
}

RT_DEFINE_OBJECT(oPlayer)
