/*
 * Moves, draws and removes the rocks and debris of the fall, and turns a touch into lost health.
 * Each kind takes a random frame and angle through Begin, then moves itself in on_step until it
 * has left the picture or has long been black. The hitting kinds pass through HitsHand, which
 * lowers oPortal's hp, leaves an oPortalDust behind and destroys the rock. oPortal's side decides
 * who may hit: rocks from above while it is false, rocks from the sides while it is true.
 */
#include "minigames/portal/oPortalProjectile.h"

#include "assets/names.h"
#include "core/rumble.h"
#include "minigames/minigame_util.h"
#include "minigames/portal/oPortal.h"
#include "runtime/collision.h"
#include "runtime/assets.h"
#include "runtime/draw.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"

namespace {

constexpr rt::Colour kOutline = 14640834;

// From above: grows in, falls, and speeds up once it is close.
constexpr double kTopGrowPerFrame = 0.015;
constexpr double kTopBlackStart = 0.005;
constexpr double kBlackGrowPerFrame = 0.01;
constexpr double kFallGrowPerFrame = 0.01;
constexpr double kTopSpinDegrees = 2;
constexpr double kGoneAboveBlack = 2;
constexpr double kArmedAboveY = 120, kArmedBelowY = 170;

// From the sides.
constexpr double kSideSizeMin = 0.8, kSideSizeMax = 1.25;
constexpr double kSideSpeedMin = 2, kSideSpeedMax = 4;
constexpr double kSideGoneRightPx = 50, kSideGoneLeftX = -60;

// Debris.
constexpr double kBGGrowPerFrame = 0.005;
constexpr double kBGBlackStart = 0.4;
constexpr double kBGSecondBlack = 0.3;
constexpr double kSideBGSizeMin = 0.6, kSideBGSizeMax = 1;
constexpr double kSideBGSpeedMin = 1, kSideBGSpeedMax = 5;
constexpr double kSideBGBlack = 0.6;
constexpr double kSideBGGoneRightPx = 50, kSideBGGoneLeftX = -50;

// A hit.
constexpr double kRumblePeak = 0.5, kRumbleSustain = 0.2;
constexpr int kRumbleDecay = 30, kRumbleHold = 60, kRumbleRelease = 60;
constexpr int kShakeFrames = 10;
constexpr double kDustSpeedMin = 0.9, kDustSpeedMax = 1.2;

}  // namespace

void PortalRock::Begin(rt::Sprite sprite) {
  sprite_index = sprite;
  image_speed = 0;
  // The upper bound is included, hence the count less one: with 4 frames the draw is 0 to 3.
  image_index = rt::irandom(rt::sprite_get_number(sprite) - 1);
  image_angle = rt::random_range(0, 360);
}

// Returns true only after destroying this rock, so a caller must leave its step at once. A rock
// can therefore cost one health at most. Without a Hand or an oPortal nothing happens.
bool PortalRock::HitsHand(bool can_hit) {
  if (!can_hit) return false;
  const oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  oPortal* portal = rt::instance_first<oPortal>();
  if (!hand || !portal || !rt::instance_overlaps(*this, *hand)) return false;
  minigames::Play(aTrunkBreak);
  RumbleEnvelope(kRumblePeak, kRumbleSustain, 0, 0, kRumbleDecay, kRumbleHold, kRumbleRelease);
  portal->hp -= 1;
  rt::instance_create_depth<oPortalDust>(x, y, depth);
  rt::instance_destroy(this);
  return true;
}

void PortalRock::on_draw() {
  // The scale is set from size here for every kind; the debris from the sides sets only size on
  // creation and relies on this.
  image_xscale = image_yscale = size;
  draw_self();
  rt::draw_sprite_ext(sprite_index, image_index, x, y, size, size, image_angle, rt::c_black,
                      std::min(1.0, a));
  // The two black copies multiply: an opaque pixel under a = 0.4 and a second copy of 0.3 keeps
  // 0.6 * 0.7 = 0.42 of its brightness.
  if (SecondBlack() > 0)
    rt::draw_sprite_ext(sprite_index, image_index, x, y, size, size, image_angle, rt::c_black,
                        SecondBlack());
  if (!Hitting()) return;
  // The outline pass comes after the black copies, so they do not darken it even when a has
  // reached 1.
  rt::shader_set(rt::Shader::Outline);
  rt::shader_set_uniform_colour(kOutline);
  draw_self();
  rt::shader_reset();
}

// --- From above ---------------------------------------------------------------------------------

void oPortalProjectile::on_create() {
  Begin(sPortalProjectile);
  size = 0;
  a = kTopBlackStart;
}

// At 0.015 per step the size passes 1 on step 67. From then on the fall speeds up and a climbs by
// 0.01, so a passes 2 on step 266 and the rock goes; for about the last hundred steps it is drawn
// fully black.
void oPortalProjectile::on_step() {
  size += kTopGrowPerFrame;
  image_xscale = image_yscale = size;
  y += fall;
  if (size > 1) {
    fall += kFallGrowPerFrame;
    a += kBlackGrowPerFrame;
  }
  image_angle += kTopSpinDegrees;
  // hit is a latch: nothing here clears it, so a rock below the band still hits. The fall speed
  // stays near 3 at most, so no step can jump the 50 pixel band.
  if (y > kArmedAboveY && y < kArmedBelowY) hit = true;
  const oPortal* portal = rt::instance_first<oPortal>();
  if (HitsHand(hit && portal && !portal->side)) return;
  if (a > kGoneAboveBlack) rt::instance_destroy(this);
}

// --- From the sides -----------------------------------------------------------------------------

void oPortalProjectileSide::on_create() {
  Begin(sPortalProjectileSide);
  size = rt::random_range(kSideSizeMin, kSideSizeMax);
  // The scale is set already here because on_step tests the overlap, and that may come before the
  // first draw.
  image_xscale = image_yscale = size;
  spd = rt::random_range(kSideSpeedMin, kSideSpeedMax);
  spin = rt::random_range(-1, 1);
}

void oPortalProjectileSide::on_step() {
  x += spd;
  image_angle += spin;
  const oPortal* portal = rt::instance_first<oPortal>();
  if (HitsHand(portal && portal->side)) return;
  if (x > rt::room_width() + kSideGoneRightPx) rt::instance_destroy(this);
}

void oPortalProjectileSide1::on_create() {
  Begin(sPortalProjectileSide1);
  size = rt::random_range(kSideSizeMin, kSideSizeMax);
  image_xscale = image_yscale = size;
  spd = rt::random_range(kSideSpeedMin, kSideSpeedMax);
  spin = rt::random_range(-1, 1);
}

void oPortalProjectileSide1::on_step() {
  x -= spd;
  image_angle -= spin;
  const oPortal* portal = rt::instance_first<oPortal>();
  const oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  // The Hand gliding to its post for this phase is spared.
  const bool gliding = hand && hand->state == "MOVE_TO";
  if (HitsHand(portal && portal->side && !gliding)) return;
  if (x < kSideGoneLeftX) rt::instance_destroy(this);
}

// --- Debris -------------------------------------------------------------------------------------

void oPortalProjectileBG::on_create() {
  Begin(sPortalProjectileBG);
  size = 0;
  // Debris starts darker than a rock and grows a third as fast: about 200 steps to full size, then
  // about 160 more until a has gone from 0.4 past 2.
  a = kBGBlackStart;
}

double oPortalProjectileBG::SecondBlack() const {
  return kBGSecondBlack;
}

void oPortalProjectileBG::on_step() {
  size += kBGGrowPerFrame;
  image_xscale = image_yscale = size;
  y += fall;
  if (size > 1) {
    fall += kFallGrowPerFrame;
    a += kBlackGrowPerFrame;
  }
  image_angle += kTopSpinDegrees;
  if (a > kGoneAboveBlack) rt::instance_destroy(this);
}

void oPortalProjectileSideBG::on_create() {
  Begin(sPortalProjectileSideBG);
  size = rt::random_range(kSideBGSizeMin, kSideBGSizeMax);
  spd = rt::random_range(kSideBGSpeedMin, kSideBGSpeedMax);
  drift = rt::random_range(-1, 1);
  spin = rt::random_range(-1, 1);
  // a never changes for this kind, so it keeps 0.4 of its brightness all the way across.
  a = kSideBGBlack;
}

void oPortalProjectileSideBG::on_step() {
  x += spd;
  y += drift;
  image_angle += spin;
  if (x > rt::room_width() + kSideBGGoneRightPx) rt::instance_destroy(this);
}

void oPortalProjectileSideBG1::on_create() {
  Begin(sPortalProjectileSideBG1);
  size = rt::random_range(kSideBGSizeMin, kSideBGSizeMax);
  spd = rt::random_range(kSideBGSpeedMin, kSideBGSpeedMax);
  drift = rt::random_range(-1, 1);
  spin = rt::random_range(-1, 1);
  a = kSideBGBlack;
}

void oPortalProjectileSideBG1::on_step() {
  x -= spd;
  y += drift;
  image_angle -= spin;
  if (x < kSideBGGoneLeftX) rt::instance_destroy(this);
}

// --- The dust of a hit --------------------------------------------------------------------------

void oPortalDust::on_create() {
  sprite_index = sPortalDust;
  image_index = 0;
  image_angle = rt::random_range(0, 360);
  image_speed = rt::random_range(kDustSpeedMin, kDustSpeedMax);
  spin = rt::random_range(-1, 1);
  rt::layer_set_visible("Shake", true);
  alarm[0] = kShakeFrames;
}

void oPortalDust::on_step() {
  image_angle += spin;
}

void oPortalDust::on_alarm(int n) {
  if (n == 0) rt::layer_set_visible("Shake", false);
}

void oPortalDust::on_animation_end() {
  // The shake is ended here too, since an animation shorter than the alarm's ten frames would
  // destroy the dust before the alarm could do it.
  rt::layer_set_visible("Shake", false);
  rt::instance_destroy(this);
}

RT_DEFINE_OBJECT(oPortalProjectile)
RT_DEFINE_OBJECT(oPortalProjectileSide)
RT_DEFINE_OBJECT(oPortalProjectileSide1)
RT_DEFINE_OBJECT(oPortalProjectileBG)
RT_DEFINE_OBJECT(oPortalProjectileSideBG)
RT_DEFINE_OBJECT(oPortalProjectileSideBG1)
RT_DEFINE_OBJECT(oPortalDust)
