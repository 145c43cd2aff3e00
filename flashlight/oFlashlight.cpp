/*
 * Places the light cone with whoever carries it, colours and flickers it by `state`, and keeps a
 * camera target ahead of the avatar. Each step handles a switch-off first, then makes the camera
 * target if there is none, places the cone from her facing and applies the state; the street
 * actor, when present, overrides the placement last. Other code writes `state` through SetState,
 * and ApplyState turns it into colour, opacity, sound and street-light colour. The camera target
 * outlives the light while an avatar remains.
 */
#include "flashlight/oFlashlight.h"

#include <array>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/sounds.h"
#include "flashlight/directors/oCTSStreet.h"
#include "flashlight/oPlayer.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/math.h"
#include "runtime/rng.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/light/lights.h"

namespace {

constexpr rt::Colour kWhite = 16777215;
constexpr rt::Colour kTeal = 8421376;
constexpr rt::Colour kRed = 255;
constexpr double kLit = 1, kUnlit = -1;
constexpr long kBrokenLitOneIn = 4;
constexpr int kHiddenFrames = 2;
constexpr double kRidaLeadPx = 40;
constexpr double kHandLeadPx = 100;
constexpr double kHandBackEase = 0.03;

// The cone's place at her hand by facing / 45. `turn` is clockwise from pointing down; the three
// upward facings use sprites of their own that follow her frame.
struct Placement {
  int turn;
  double dx, dy;
  rt::Sprite standing, walking, running;  // none: the turned sFlashlight
};
// Rows are picked by facing_index, so their order is fixed: row 2 is facing 90 (up), row 6 is
// facing 270 (down), which needs no turn.
constexpr std::array<Placement, 8> kPlacements{{
    {270, 7, 6, {}, {}, {}},
    {0, 2, -1, sFlashlightUpRight, sFlashlightUpRightWalk, sFlashlightUpRightRun},
    {0, 0, -1, sFlashlightUp, sFlashlightUpWalk, sFlashlightUpRun},
    {0, 2, 3, sFlashlightUpLeft, sFlashlightUpLeftWalk, sFlashlightUpLeftRun},
    {90, -7, 6, {}, {}, {}},
    {45, -10, 6, {}, {}, {}},
    {0, -15, 7, {}, {}, {}},
    {315, -11, 12, {}, {}, {}},
}};

// Wraps a negative or oversized facing into 0 to 359 first, so the index stays within the eight
// rows: -45 becomes 315 and gives 7, 405 becomes 45 and gives 1.
size_t facing_index(int facing) {
  return static_cast<size_t>(((facing % 360 + 360) % 360) / 45);
}

void street_lights(rt::Colour c) {
  rt::with<oLightPost>([c](oLightPost& l) { l.c = c; });
}

// Called as the camera target is destroyed, since `follow` would otherwise still name the instance
// that is going away.
void hand_back_camera() {
  if (oCamera* cam = rt::instance_first<oCamera>()) {
    cam->follow = CameraTarget(oPlayer::object_type());
    cam->a = kHandBackEase;
  }
}

}  // namespace

void oFlashlight::on_create() {
  sprite_index = sFlashlight;
  image_speed = 0;
  a = 1;
  hide = false;
  c = kWhite;
  state = "NORMAL";
  if (aClick.valid()) rt::audio_play_sound(aClick, 1, false);
  // Hidden for its first frames, so the cone never shows before it reaches her hand.
  visible = false;
  alarm[0] = kHiddenFrames;
}

void oFlashlight::on_alarm(int n) {
  if (n == 0) visible = true;
}

// Stops the flicker sound that goes with the current state, since no later ApplyState will run to
// silence it.
void oFlashlight::on_destroy() {
  if (state == "BROKEN") sounds::Stop(aFlashlightFlicker);
  if (state == "SCARED") sounds::Stop(aFlashlightFlicker1);
}

// Needs an oPlayer to exist: the pointer is used unchecked, and on_step tests for her before
// calling.
void oFlashlight::PlaceByFacing() {
  const oPlayer* rida = rt::instance_first<oPlayer>();
  const Placement& p = kPlacements[facing_index(rida->face)];
  x = rida->x + p.dx;
  y = rida->y + p.dy;
  if (!p.standing.valid()) {
    sprite_index = sFlashlight;
    // image_angle counts counter-clockwise, hence the minus sign: facing 0 has turn 270 and gives
    // -270, which points the cone right.
    image_angle = -p.turn;
    return;
  }
  image_angle = 0;
  // A pose a scene gave her keeps the cone it had.
  const rt::Sprite body = rida->sprite_index;
  if (body == oPlayer::Standing(rida->face))
    sprite_index = p.standing;
  else if (body == oPlayer::Walking(rida->face))
    sprite_index = p.walking;
  else if (body == oPlayer::Running(rida->face))
    sprite_index = p.running;
  image_index = rida->image_index;
}

// Rolls the flicker afresh on each step: irandom includes its upper bound, so irandom(3) is 0 one
// time in four and irandom(1) one time in two. Each branch also stops the flicker sound it doesn't
// use, and any other text in `state` counts as steady white.
void oFlashlight::ApplyState() {
  if (state == "BROKEN") {
    c = kTeal;
    a = rt::irandom(kBrokenLitOneIn - 1) == 0 ? kLit : kUnlit;
    sounds::PlayUnlessPlaying(aFlashlightFlicker);
    sounds::Stop(aFlashlightFlicker1);
  } else if (state == "SCARED") {
    c = kRed;
    a = rt::irandom(1) == 0 ? kLit : kUnlit;
    sounds::PlayUnlessPlaying(aFlashlightFlicker1);
    sounds::Stop(aFlashlightFlicker);
  } else {
    c = kWhite;
    a = kLit;
    sounds::Stop(aFlashlightFlicker);
    sounds::Stop(aFlashlightFlicker1);
  }
  street_lights(c);
}

void oFlashlight::on_step() {
  // Returns at once, so a light that is going away doesn't still make a camera target or place
  // itself.
  if (hide) {
    if (aStop.valid()) rt::audio_play_sound(aStop, 1, false);
    rt::instance_destroy(this);
    return;
  }
  if (rt::instance_exists<oPlayer>()) {
    if (!rt::instance_exists<oFlashlightCam>())
      rt::instance_create_depth<oFlashlightCam>(x, y, depth);
    PlaceByFacing();
    ApplyState();
  }
  // The street walk-in's actor carries the light while it plays.
  if (const oCTSStreet* actor = rt::instance_first<oCTSStreet>()) {
    sprite_index = sFlashlight;
    if (actor->face == 270) {
      image_angle = 0;
      x = actor->x - 15;
      y = actor->y + 7;
    } else {
      image_angle = -270;
      x = actor->x + 7;
      y = actor->y + 6;
    }
  }
}

void oFlashlight::on_draw() {
  if (a < 0) return;
  rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, c,
                      a);
}

void oFlashlight::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["c"] = c;
  out["a"] = a;
  out["hide"] = hide;
}

// --- oFlashlightCam -------------------------------------------------------------------------------

void oFlashlightCam::on_create() {
  if (const oPlayer* rida = rt::instance_first<oPlayer>()) {
    x = rida->x;
    y = rida->y;
  }
  len = 0;
  dir = 0;
}

void oFlashlightCam::on_destroy() {
  hand_back_camera();
}

void oFlashlightCam::on_step() {
  if (oCamera* cam = rt::instance_first<oCamera>()) cam->follow = CameraTarget(this);
  const oPlayer* rida = rt::instance_first<oPlayer>();
  const oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  if (!rt::instance_exists<oFlashlight>() && !rida && !hand) {
    rt::instance_destroy(this);
    return;
  }
  if (rida && !rida->idle) {
    // len changes only while she walks, so after she stops the view keeps its 40 px lead and just
    // swings to her facing; before her first move it is 0 and the target sits on her. Walking
    // right from x 100 puts it at 140.
    if (rida->move) {
      dir = rt::point_direction(0, 0, rida->xaxis, rida->yaxis);
      len = kRidaLeadPx;
    } else {
      dir = rida->face;
    }
    x = rida->x + rt::lengthdir_x(len, dir);
    y = rida->y + rt::lengthdir_y(len, dir);
  }
  // With both avatars about, the Hand's lead wins.
  if (hand && !hand->idle) {
    if (hand->move) {
      dir = rt::point_direction(0, 0, hand->xaxis, hand->yaxis);
      len = kHandLeadPx;
    } else {
      dir = hand->face;
    }
    x = hand->x + rt::lengthdir_x(len, dir);
    y = hand->y + rt::lengthdir_y(len, dir);
  }
}

void oFlashlightCam::dump_fields(nlohmann::json& out) const {
  out["dir"] = dir;
  out["len"] = len;
}

namespace flashlight {

void SetState(const char* s) {
  if (oFlashlight* f = rt::instance_first<oFlashlight>()) f->state = s;
}

std::string State() {
  const oFlashlight* f = rt::instance_first<oFlashlight>();
  return f ? f->state : std::string();
}

}  // namespace flashlight

RT_DEFINE_OBJECT(oFlashlight)
RT_DEFINE_OBJECT(oFlashlightCam)
