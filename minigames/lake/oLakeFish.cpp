/*
 * Moves a contest fish through IDLE, WANDER and FLEE by its distance to the Hand, and settles what
 * its removal means. on_step removes a fish that touches a contact box or leaves the room, and
 * Catch removes a caught one after paying for it. These ways all end in on_destroy, which can make
 * a replacement near the Hand. It tells the cases apart by caught and a2, so both must be right
 * before instance_destroy is called.
 */
#include "minigames/lake/oLakeFish.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "core/platform.h"
#include "minigames/lake/oLakeFish_Bunbuns.h"
#include "minigames/lake/oUnderwaterHUD.h"
#include "minigames/minigame_util.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/math.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"
#include "world/zones/markers.h"

namespace {

struct Kind {
  rt::Sprite sprite;
  double speed;
  int coins;
};
// fishType indexes this table, so its draw of 0 to 3 in on_create must match the number of rows.
// Catch finds the coins by sprite, which needs a different sprite in each row.
const Kind kKinds[] = {
    {sLakeFish, 1.2, 20}, {sLakeFish1, 1.1, 10}, {sLakeFish2, 1.0, 10}, {sLakeFish3, 1.1, 30}};

constexpr double kTargetInsetPx = 50;
constexpr int kRetargetMin = 50, kRetargetMax = 300;
constexpr int kShowAfterFrames = 2;
constexpr double kFleePx = 130, kGiveUpPx = 200, kCatchPx = 25;
constexpr double kShowPerFrame = 0.05;
constexpr double kReplaceXMin = 200, kReplaceXMax = 500;
constexpr double kReplaceYMin = 100, kReplaceYMax = 300;
constexpr int kAchievementAfterFish = 29;

enum Timer { kRetarget = 0, kShow = 2 };

bool Outside(const rt::Instance& i) {
  return i.x < 0 || i.x > rt::room_width() || i.y < 0 || i.y > rt::room_height();
}

double RandomSign() {
  return rt::irandom(1) == 0 ? -1 : 1;
}

}  // namespace

void oLakeFish::on_create() {
  state = "WANDER";
  a2 = 0;
  visible = false;
  fishType = static_cast<int>(rt::irandom(3));
  spd = 1.3;
  NewTarget();
  alarm[kRetarget] = static_cast<int>(rt::irandom_range(kRetargetMin, kRetargetMax));
  alarm[kShow] = kShowAfterFrames;
  sprite_index = kKinds[fishType].sprite;
}

void oLakeFish::NewTarget() {
  xx = rt::random_range(kTargetInsetPx, rt::room_width() - kTargetInsetPx);
  yy = rt::random_range(kTargetInsetPx, rt::room_height() - kTargetInsetPx);
}

void oLakeFish::on_alarm(int n) {
  switch (n) {
    case kRetarget:
      NewTarget();
      alarm[kRetarget] = static_cast<int>(rt::irandom_range(kRetargetMin, kRetargetMax));
      // This alarm runs in FLEE too and calms the fish; if the Hand is nearer than 130 px, the
      // next step sends it back to FLEE.
      state = rt::irandom(1) == 0 ? "IDLE" : "WANDER";
      break;
    case kShow:
      visible = true;
      sprite_index = kKinds[fishType].sprite;
      spd = kKinds[fishType].speed;
      break;
    default:
      break;
  }
}

void oLakeFish::on_step() {
  oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  if (!hand) return;
  if (rt::place_meeting<oCollisionB>(*this, x, y)) {
    rt::instance_destroy(this);
    return;
  }
  const double dist = rt::distance_to_object(*this, *hand);
  if (state == "IDLE") {
    // Flight starts below 130 px and ends above 200, so a fish at 150 px keeps to what it was
    // doing and does not flicker between states.
    if (dist < kFleePx) state = "FLEE";
  } else if (state == "WANDER") {
    get = false;
    image_angle = rt::point_direction(x, y, xx, yy);
    x += rt::lengthdir_x(spd, image_angle);
    y += rt::lengthdir_y(spd, image_angle);
    image_yscale = xx < x ? -1 : 1;
    if (dist < kFleePx) state = "FLEE";
  } else if (state == "FLEE") {
    image_angle = rt::point_direction(x, y, hand->x, hand->y);
    image_yscale = hand->x < x ? -1 : 1;
    if (hand->show && dist < kGiveUpPx) {
      const double away = rt::point_direction(hand->x, hand->y, x, y);
      x += rt::lengthdir_x(spd, away);
      y += rt::lengthdir_y(spd, away);
    }
    get = dist < kCatchPx;
    if (get && global.keyInteract) {
      Catch();
      // The fish is already destroyed here; going on could destroy it a second time through the
      // Outside test.
      return;
    }
    if (dist > kGiveUpPx) {
      NewTarget();
      state = "WANDER";
    }
  }
  if (Outside(*this)) {
    rt::instance_destroy(this);
    return;
  }
  // Comes last in the step: a2 is still 0 when a fish is removed in its first step, which
  // on_destroy takes as a bad landing. Full strength comes after 20 steps.
  a2 = std::min(1.0, a2 + kShowPerFrame);
}

void oLakeFish::Catch() {
  // Without the contest's display (before the banner made it, after a scare removed it) no point.
  if (oUnderwaterHUD* hud = rt::instance_first<oUnderwaterHUD>()) hud->PlayerCaught();
  oSettings* s = Controller();
  // Counted before instance_destroy, since on_destroy reads the total: the 30th fish is the first
  // above 29.
  if (s) s->handFish += 1;
  // The coins go by the picture the fish shows now.
  for (const Kind& k : kKinds)
    if (k.sprite == sprite_index) coinsGain = k.coins;
  if (s) s->coins += coinsGain;
  if (oMousePlayer* hand = rt::instance_first<oMousePlayer>()) hand->SwimBoost();
  minigames::Play(aShine1);
  minigames::CreateNamedAtDepth("oPlus1", x, y, world::kTopDepth);
  rt::instance_create_depth<oLakeFish_Bunbuns>(x, y, world::kTopDepth)->coinsGain = coinsGain;
  caught = true;
  visible = false;
  rt::instance_destroy(this);
}

void oLakeFish::on_destroy() {
  const oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  if (!hand) return;
  // A replacement removed in its first frame (outside, or on a contact box) counts its try.
  const bool landed_badly = !caught && a2 == 0;
  // Only an unbroken run of bad landings counts up: after 31 of them one more gives 32 and ends
  // the chain, while a fish that was caught or lived through a step starts again from 0.
  const int tries = landed_badly ? replacements + 1 : 0;
  if (tries < kFishReplacementTries) {
    // At least 200 px aside and 100 px up or down puts the new fish about 224 px off or more,
    // beyond the 130 px at which it would flee.
    const double nx = hand->x + RandomSign() * rt::random_range(kReplaceXMin, kReplaceXMax);
    const double ny = hand->y + RandomSign() * rt::random_range(kReplaceYMin, kReplaceYMax);
    rt::instance_create_depth<oLakeFish>(nx, ny, depth)->replacements = tries;
  }
  const oSettings* s = Controller();
  if (s && s->handFish > kAchievementAfterFish) AchievementUnlock("CH1FISH");
}

void oLakeFish::on_draw() {
  rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                      rt::c_white, a2);
}

void oLakeFish::dump_fields(nlohmann::json& out) const {
  out["type"] = fishType;
  out["state"] = state;
  out["get"] = get;
  out["spd"] = spd;
}

RT_DEFINE_OBJECT(oLakeFish)
RT_DEFINE_OBJECT(oLakeFish1)
RT_DEFINE_OBJECT(oLakeFish2)
RT_DEFINE_OBJECT(oLakeFish3)
