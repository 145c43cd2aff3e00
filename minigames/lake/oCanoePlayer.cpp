/*
 * Moves the canoe with the Hand until fishing begins, then plays a timed dive into the next room.
 * In IDLE and WATER, Follow copies the Hand's place and facing each step, and the change between
 * the two paces the wakes. oLakeBubbles starts the fishing by setting state to FISH and idle to
 * true. Aim answers on the canoe's next step, and two chained alarms carry the rest: 40 frames of
 * aiming, 80 of casting, then the wipe.
 */
#include "minigames/lake/oCanoePlayer.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string>

#include "assets/names.h"
#include "core/build_platform.h"
#include "flashlight/oFlashlight.h"
#include "minigames/lake/oCanoeWaterDown.h"
#include "minigames/lake/oLakeBubbles.h"
#include "runtime/draw.h"
#include "runtime/math.h"
#include "runtime/physics.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/shared/world_util.h"
#include "world/transitions/oFadeIn.h"

namespace {

constexpr double kHandFramePerFrame = 0.07;
constexpr int kWakeFrames = 15;
constexpr int kCastFrames = 40;
constexpr int kReelFrames = 80;
constexpr double kDiveBelowPx = 80;
constexpr double kReadoutX = 50, kReadoutY = 0;

enum Timer { kWake = 0, kCast = 1, kDive = 2 };

struct Facing {
  int face;
  rt::Sprite canoe;
  rt::Sprite hand;
  double hx, hy;
  rt::Sprite front;  // drawn over the hand; the canoe itself for facing up
  const rt::ObjectType& (*wake)();
};

const std::array<Facing, 8>& Facings() {
  static const std::array<Facing, 8> rows{{
      {0, sCanoePlayerRight, sHandRight, 32, 0, {}, &oCanoeWaterRight::object_type},
      {45, sCanoePlayerUpRight, sHandUpRight, 14, -25, sCanoeUpRightTop,
       &oCanoeWaterUpRight::object_type},
      {90, sCanoePlayerUp, sHandUp, 0, -25, {}, &oCanoeWaterUp::object_type},
      {135, sCanoePlayerUpLeft, sHandUpLeft, -14, -25, sCanoeUpLeftTop,
       &oCanoeWaterUpLeft::object_type},
      {180, sCanoePlayerLeft, sHandLeft, -32, 0, {}, &oCanoeWaterLeft::object_type},
      {225, sCanoePlayerDownLeft, sHandDownLeft, -10, 18, {}, &oCanoeWaterDownLeft::object_type},
      {270, sCanoePlayerDown, sHandDown, 0, 21, {}, &oCanoeWaterDown::object_type},
      {315, sCanoePlayerDownRight, sHandDownRight, 10, 18, {},
       &oCanoeWaterDownRight::object_type},
  }};
  return rows;
}

// Matches the angle exactly, without rounding: 45 finds the up-right row, while 44 or 360 finds
// none and gets row 2, facing up.
const Facing& FacingOf(int face) {
  for (const Facing& f : Facings())
    if (f.face == face) return f;
  return Facings()[2];
}

struct Sector {
  double from;  // up to the next sector's `from`, not including it
  rt::Sprite sprite;
};

// Must stay in ascending order, since CanoeFishSprite keeps the last row whose `from` is reached.
// Right has two rows because its sector runs across 0, from 340 to 20.
constexpr std::array<Sector, 9> kSectors{{
    {0, sCanoePlayerRightFish},
    {20, sCanoePlayerUpRightFish},
    {70, sCanoePlayerUpFish},
    {110, sCanoePlayerUpLeftFish},
    {160, sCanoePlayerLeftFish},
    {200, sCanoePlayerDownLeftFish},
    {250, sCanoePlayerDownFish},
    {290, sCanoePlayerDownRightFish},
    {340, sCanoePlayerRightFish},
}};

void PlaceOn(rt::Instance& self, double px, double py) {
  self.x = px;
  self.y = py;
  if (rt::physics_body_exists(self)) rt::phy_position_set(self, px, py);
}

void CameraOn(const rt::Instance* target) {
  rt::with<oCamera>([&](oCamera& c) { c.follow = CameraTarget(target); });
}

}  // namespace

rt::Sprite CanoeFishSprite(double dir) {
  // fmod keeps the sign of its input, so a negative angle is lifted by one turn: -30 becomes 330,
  // passes 290 but not 340, and gives the down-right picture.
  double d = std::fmod(dir, 360.0);
  if (d < 0) d += 360;
  rt::Sprite s = kSectors[0].sprite;
  for (const Sector& sec : kSectors)
    if (d >= sec.from) s = sec.sprite;
  return s;
}

void oCanoePlayer::on_create() {
  sprite_index = sCanoePlayerRight;
  image_index = 0;
  image_speed = 0;
}

void oCanoePlayer::on_step() {
  const oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  if (state == "IDLE" && hand && hand->move && !idle && !hand->idle) {
    const Facing& f = FacingOf(hand->face);
    rt::instance_create_depth(x, y, depth + 1, f.wake());
    state = "WATER";
    alarm[kWake] = kWakeFrames;
  }
  if (state == "FISH") {
    Aim();
  } else if (state == "FISH_END") {
    rt::instance_destroy_all<oFlashlightCam>();
    CameraOn(rt::instance_first<oLakeBubbles>());
  }
  Follow();
}

void oCanoePlayer::Follow() {
  const oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  // idle is set for the whole of the fishing. Without this test the Hand's place and facing would
  // overwrite what Aim has just set, as on_step calls Follow right after it.
  if (!hand || idle || hand->idle) return;
  sprite_index = FacingOf(hand->face).canoe;
  if (hand->move) {
    image_speed = 1;
  } else {
    image_speed = 0;
    image_index = 0;
  }
  PlaceOn(*this, hand->x, hand->y);
}

void oCanoePlayer::Aim() {
  const oLakeBubbles* bubbles = rt::instance_first<oLakeBubbles>();
  if (!bubbles) return;
  // Measured before PlaceOn puts the canoe on the bubbles, after which there would be no direction
  // left to measure. With no bubbles the state stays FISH and Aim is tried again each step.
  dir = rt::point_direction(x, y, bubbles->x, bubbles->y);
  alarm[kCast] = kCastFrames;
  image_speed = 0;
  image_index = 0;
  sprite_index = CanoeFishSprite(dir);
  PlaceOn(*this, bubbles->x, bubbles->y);
  state = "FISH_END";
}

void oCanoePlayer::on_alarm(int n) {
  switch (n) {
    case kWake:
      // Fishing may begin within the 15 frames of a wake; the test keeps this late alarm from
      // throwing FISH or FISH_END back to IDLE.
      if (state == "WATER") state = "IDLE";
      break;
    case kCast:
      image_index = 0;
      image_speed = 1;
      alarm[kDive] = kReelFrames;
      break;
    case kDive: {
      const oLakeBubbles* bubbles = rt::instance_first<oLakeBubbles>();
      const double px = bubbles ? bubbles->x : x, py = (bubbles ? bubbles->y : y) + kDiveBelowPx;
      auto* point = rt::instance_create_depth<oPoint>(px, py, depth);
      auto* wipe = rt::instance_create_depth<oTransitionCreate>(px, py, world::kTopDepth);
      wipe->next = false;
      wipe->rm = rt::room_get_index("lvGardenLakeBelow");
      CameraOn(point);
      // Leaves FISH_END, whose step would otherwise pull the camera back from the new point to the
      // bubbles.
      state = "";
      break;
    }
    default:
      break;
  }
}

void oCanoePlayer::on_draw() {
  draw_self();
  if (idle) return;
  i += kHandFramePerFrame;
  const oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  if (!hand || !show) return;
  const Facing& f = FacingOf(hand->face);
  if (!hand->idle) {
    rt::draw_sprite(f.hand, i, x + f.hx, y + f.hy);
    // Set only while the hand is drawn, and otherwise keeps its last value. At 90 the canoe is
    // drawn a second time, so that it covers the hand.
    top = hand->face == 90;
  }
  if (top) draw_self();
  if (f.front.valid()) rt::draw_sprite(f.front, image_index, x, y);
}

void oCanoePlayer::on_draw_gui() {
  // The aim read-out is for the developer's build only.
  if (!kDeveloperBuild) return;
  rt::draw_text(kReadoutX, kReadoutY, std::to_string(static_cast<int>(dir)));
}

void oCanoePlayer::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["idle"] = idle;
  out["top"] = top;
  out["dir"] = dir;
}

RT_DEFINE_OBJECT(oCanoePlayer)
