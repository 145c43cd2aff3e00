/*
 * Runs a timed survival round in a tunnel: rocks come from the top, the left, the top again and
 * then the right. Timers for rings, rocks and debris repeat, while a chain of one-shot timers
 * moves the phases on, each step arming the next. The flags side and flip tell the spawners the
 * current phase. Running out of hp or reaching the last timer ends the round, and both destroy the
 * controller and its timers.
 */
#include "minigames/portal/oPortal.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/platform.h"
#include "minigames/minigame_util.h"
#include "minigames/oGoodJob.h"
#include "minigames/portal/oPortalProjectile.h"
#include "runtime/assets.h"
#include "runtime/draw.h"
#include "runtime/paths.h"
#include "runtime/physics.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/effects/rings.h"
#include "world/shared/world_util.h"

namespace {

constexpr int kStartHp = 6;
constexpr int kWarnBelowHp = 2;
constexpr int kRingFrames = 30;
constexpr int kFirstDebrisFrames = 50;
constexpr int kDebrisMinFrames = 20, kDebrisMaxFrames = 60;
constexpr int kProjectileMinFrames = 60, kProjectileMaxFrames = 130;
constexpr double kSideRingGrowth = 0.025;
constexpr double kWarnX = 160, kWarnY = 4, kWarnFramePerFrame = 0.04;

// Where rocks and debris come from (room pixels).
constexpr double kTopRockSpreadPx = 30, kTopRockYMin = 26, kTopRockYMax = 46;
constexpr double kSideRockYSpreadPx = 25;
constexpr double kLeftRockXMin = -60, kLeftRockXMax = -10;
constexpr double kRightRockFromPx = 10, kRightRockToPx = 60;
constexpr double kTopDebrisXMin = 45, kTopDebrisXMax = 280, kTopDebrisY = 36;
constexpr double kLeftDebrisX = -100, kRightDebrisPx = 100;
constexpr double kSideDebrisYMin = 17, kSideDebrisYMax = 145;

// The phase schedule, in frames from the previous step of it.
constexpr int kLeftAtFrames = 690;
// A side phase uses this twice, before the glide and during it, so the Hand steers again at 690 +
// 60 + 60 = 810.
constexpr int kGlideFrames = 60;
constexpr int kLeftToTop2Frames = 555;   // 810 -> 1365
constexpr int kTop2ToRightFrames = 565;  // 1425 -> 1990
constexpr int kFlashAfterFrames = 970;   // 2110 -> 3080
constexpr int kEndAfterFrames = 1160;    // 2110 -> 3270
constexpr double kPathSpeedLeft = 1, kPathSpeed = 2;
constexpr double kDriftLeft = 3, kDriftRight = -3, kDriftTopY = 0.6;

// The Hand's posts for each phase.
constexpr double kLeftPostX = 268, kLeftPostY = 93;
constexpr double kTopPostX = 161, kTopPostY = 146;
constexpr double kRightPostX = 50, kRightPostY = 93;
// Walls out of use wait outside the picture.
constexpr double kSideParkX = -17, kSideParkY = 80;
constexpr double kTopParkX = 187, kTopParkY = -51;
constexpr double kTopParkRightX = 167;

enum Timer {
  kRings = 0,
  kProjectile = 1,
  kDebris = 2,
  kLeft = 3,
  kLeftPost = 4,
  kLeftFree = 5,
  kTop2 = 6,
  kTop2Free = 7,
  kRight = 8,
  kRightPost = 9,
  kRightFree = 10,
  kEnd = 11
};

rt::Instance* TunnelPoint() {
  return rt::instance_first<oPoint>();
}

// A dead handle is ignored. A physics body keeps a position of its own, so it is moved along with
// the instance; otherwise the wall would still collide at its old place.
void PlaceWall(rt::Handle h, double px, double py) {
  rt::Instance* w = rt::resolve(h);
  if (!w) return;
  w->x = px;
  w->y = py;
  if (rt::physics_body_exists(*w)) rt::phy_position_set(*w, px, py);
}

void Park(rt::Handle h, double px, double py) {
  PlaceWall(h, px, py);
}

// Goes back to where the wall was created, so Park has nothing to save and may run any number of
// times before.
void Restore(rt::Handle h) {
  if (const rt::Instance* w = rt::resolve(h)) PlaceWall(h, w->xstart, w->ystart);
}

// The caller must arm the timer that leads to SteerFreely, which ends the glide after 60 frames
// whether or not the target was reached. Passing false for mirrored keeps the current scale and
// does not reset it; only the last glide passes true.
void Glide(const char* sprite, double tx, double ty, bool mirrored) {
  oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  if (!hand) return;
  hand->sprite_index = rt::sprite_find(sprite);
  hand->image_index = 0;
  if (mirrored) hand->image_xscale = -1;
  hand->state = "MOVE_TO";
  hand->targetx = tx;
  hand->targety = ty;
}

void SteerFreely() {
  if (oMousePlayer* hand = rt::instance_first<oMousePlayer>()) hand->state = "MOVE_PORTAL";
}

// The side phases turn the speed lines sideways and leave their downward drift as it is; the
// second top phase sets both.
void DriftSideways(double xx) {
  rt::with<oSpeedLines>([&](oSpeedLines& s) { s.xx = xx; });
}

void Drift(double xx, double yy) {
  rt::with<oSpeedLines>([&](oSpeedLines& s) {
    s.xx = xx;
    s.yy = yy;
  });
}

void FollowPath(const char* path, double speed) {
  rt::Instance* point = TunnelPoint();
  if (!point) return;
  // The point may still be on the previous phase's path, so that one is ended first. Stop leaves
  // the point at the path's end, and new rings go on appearing there.
  rt::path_end(*point);
  rt::path_start(*point, rt::path_find(path), speed, rt::PathEnd::Stop, true);
}

}  // namespace

void oPortal::on_create() {
  alarm[kRings] = kRingFrames;
  alarm[kDebris] = kFirstDebrisFrames;
  alarm[kLeft] = kLeftAtFrames;
}

// The room's walls are placed after the controller; they are all there by the room's start.
void oPortal::on_room_start() {
  // The round opens with a top phase, where the side wall is out of use.
  Park(sideWall, kSideParkX, kSideParkY);
}

// on_create leaves the rock timer unarmed; this call sets the wait for the first rock, and from
// then on the alarm re-arms itself with a random interval.
void oPortal::ArmProjectiles(int frames) {
  alarm[kProjectile] = frames;
}

void oPortal::on_step() {
  // Counts on even while the warning is hidden; 0.04 a step makes 25 steps for one sprite frame.
  warnFrame += kWarnFramePerFrame;
  // Checked first because Fail destroys this instance. From 6, a drop to 5 sets hit, which stays
  // set, and a drop to 1 adds the warning.
  if (hp < 1) {
    Fail();
    return;
  }
  if (hp < kStartHp) hit = true;
  if (hp < kWarnBelowHp) {
    state = "WARN";
    warn = true;
  }
}

void oPortal::Fail() {
  auto* banner = rt::instance_create_depth<oTooBad>(x, y, world::kTopDepth);
  minigames::Stop(aPortal);
  banner->next = false;
  banner->rm = rt::room_get_index("lvPortalRestart");
  rt::instance_destroy_all<oMousePlayer>();
  state = "WARN_END";
  warn = false;
  rt::instance_destroy(this);
}

void oPortal::End() {
  // One lost hp anywhere in the round has set hit and costs the achievement.
  if (!hit) AchievementUnlock("CH1PORTAL");
  rt::instance_create_depth<oPortalEnd>(rt::room_width() / 2.0, rt::room_height() / 2.0,
                                        world::kTopDepth);
  state = "WARN_END";
  warn = false;
  // The round ends in the right phase, so this is the rock type still being made.
  rt::instance_destroy_all<oPortalProjectileSide1>();
  rt::instance_destroy(this);
}

void oPortal::SpawnProjectile() {
  const oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  if (!hand) return;
  const double w = rt::room_width();
  // side is tested first, so flip, which stays true once set, matters only in a side phase. Rocks
  // are spread around the Hand's position at this moment: a Hand at x 161 gets top rocks from x
  // 131 to 191.
  if (!side) {
    rt::instance_create_layer<oPortalProjectile>(
        rt::random_range(hand->x - kTopRockSpreadPx, hand->x + kTopRockSpreadPx),
        rt::random_range(kTopRockYMin, kTopRockYMax), "Point");
  } else if (!flip) {
    rt::instance_create_layer<oPortalProjectileSide>(
        rt::random_range(kLeftRockXMin, kLeftRockXMax),
        rt::random_range(hand->y - kSideRockYSpreadPx, hand->y + kSideRockYSpreadPx), "Point");
  } else {
    rt::instance_create_layer<oPortalProjectileSide1>(
        rt::random_range(w + kRightRockFromPx, w + kRightRockToPx),
        rt::random_range(hand->y - kSideRockYSpreadPx, hand->y + kSideRockYSpreadPx), "Point");
  }
}

void oPortal::SpawnDebris() {
  if (!rt::instance_exists<oMousePlayer>()) return;
  if (!side) {
    rt::instance_create_layer<oPortalProjectileBG>(rt::random_range(kTopDebrisXMin, kTopDebrisXMax),
                                                   kTopDebrisY, "PointBG");
  } else if (!flip) {
    rt::instance_create_layer<oPortalProjectileSideBG>(
        kLeftDebrisX, rt::random_range(kSideDebrisYMin, kSideDebrisYMax), "PointBG");
  } else {
    rt::instance_create_layer<oPortalProjectileSideBG1>(
        rt::room_width() + kRightDebrisPx, rt::random_range(kSideDebrisYMin, kSideDebrisYMax),
        "PointBG");
  }
}

void oPortal::on_alarm(int n) {
  switch (n) {
    case kRings: {
      if (const rt::Instance* point = TunnelPoint())
        rt::instance_create_layer<oRingTransitionBG>(point->x, point->y, "Rings");
      // Reaches every ring alive, so those born in the top phase change their growth too, at the
      // first ring alarm after the switch.
      if (side) rt::with<oRingTransitionBG>([](oRingTransitionBG& r) { r.s = kSideRingGrowth; });
      alarm[kRings] = kRingFrames;
      break;
    }
    case kProjectile:
      SpawnProjectile();
      projectileInterval =
          static_cast<int>(rt::irandom_range(kProjectileMinFrames, kProjectileMaxFrames));
      alarm[kProjectile] = projectileInterval;
      break;
    case kDebris:
      SpawnDebris();
      alarm[kDebris] = static_cast<int>(rt::irandom_range(kDebrisMinFrames, kDebrisMaxFrames));
      break;
    case kLeft:
      side = true;
      FollowPath("pPortalPath", kPathSpeedLeft);
      minigames::Play(aWindStrong);
      DriftSideways(kDriftLeft);
      // Restarts the wait with the last interval drawn: one of 100 frames with 30 left goes back
      // to 100, which leaves a gap as the side changes.
      if (projectileInterval > 0) alarm[kProjectile] = projectileInterval;
      alarm[kLeftPost] = kGlideFrames;
      break;
    case kLeftPost:
      Glide("sHandFallSideStart", kLeftPostX, kLeftPostY, false);
      Restore(sideWall);
      alarm[kLeftFree] = kGlideFrames;
      break;
    case kLeftFree:
      SteerFreely();
      Park(topWall, kTopParkX, kTopParkY);
      alarm[kTop2] = kLeftToTop2Frames;
      break;
    // The glide starts with the phase here, so the Hand is free after 60 frames, not 120. The top
    // wall returns before the side wall is parked, and both stand during the glide.
    case kTop2:
      side = false;
      minigames::Play(aWindStrong);
      Drift(0, kDriftTopY);
      FollowPath("pPortalPath1", kPathSpeed);
      Restore(topWall);
      Glide("sHandFall", kTopPostX, kTopPostY, false);
      alarm[kTop2Free] = kGlideFrames;
      break;
    case kTop2Free:
      SteerFreely();
      Park(sideWall, kSideParkX, kSideParkY);
      alarm[kRight] = kTop2ToRightFrames;
      break;
    case kRight:
      side = true;
      flip = true;
      FollowPath("pPortalPath2", kPathSpeed);
      minigames::Play(aWindStrong);
      DriftSideways(kDriftRight);
      alarm[kRightPost] = kGlideFrames;
      break;
    case kRightPost:
      Glide("sHandFallSideStart", kRightPostX, kRightPostY, true);
      Restore(sideWall);
      alarm[kRightFree] = kGlideFrames;
      break;
    case kRightFree:
      SteerFreely();
      Park(topWall, kTopParkRightX, kTopParkY);
      // The flash timer fires 1160 - 970 = 190 frames before the end.
      if (oPortalFlash* f = rt::instance_first<oPortalFlash>()) f->alarm[0] = kFlashAfterFrames;
      alarm[kEnd] = kEndAfterFrames;
      break;
    case kEnd:
      End();
      break;
    default:
      break;
  }
}

void oPortal::on_draw_gui() {
  if (!warn || rt::instance_exists<oTooBad>() || rt::instance_exists<oPortalEnd>()) return;
  rt::draw_sprite(sWarning1, warnFrame, kWarnX, kWarnY);
}

void oPortal::dump_fields(nlohmann::json& out) const {
  out["hp"] = hp;
  out["hit"] = hit;
  out["warn"] = warn;
  out["state"] = state;
  out["side"] = side;
  out["flip"] = flip;
}

RT_DEFINE_OBJECT(oPortal)
