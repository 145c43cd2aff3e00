/*
 * Fades the well's scenery according to whether the Hand overlaps the inner room's backdrop, and
 * lets drops fall in the view. The backdrop tests the overlap in its step and keeps the answer in
 * `fade`; the tops read it through HandInsideWell and step their own alpha, or copy the backdrop's
 * through WellWallAlpha. Both give nullopt in a room without a backdrop, and the tops then keep
 * the alpha they have. Ladders make their own overlap test.
 */
#include "world/scenery/well.h"

#include "core/globals.h"
#include "runtime/assets.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/rng.h"
#include "runtime/view.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/in_room.h"
#include "dialogue/actors/boxers.h"
#include "world/weather/rain.h"

RT_DEFINE_OBJECT(oWellRoomWall)
RT_DEFINE_OBJECT(oWellRoomTop)
RT_DEFINE_OBJECT(oWellRoomTop1)
RT_DEFINE_OBJECT(oWellCompetitionTop)
RT_DEFINE_OBJECT(oWellCompetitionTop1)
RT_DEFINE_OBJECT(oWellLadder)
RT_DEFINE_OBJECT(oWellSideBG)
RT_DEFINE_OBJECT(oWellWaterDrop)

namespace {

constexpr double kWallFade = 0.1;     // per frame: full in 10 frames
constexpr double kLadderFade = 0.06;  // per frame
constexpr double kBoxersShade = 0.85;
constexpr int kRussian = 9;
constexpr double kIntroTopX = 90;
constexpr double kDripMarginPx = 130;
constexpr double kDripAbovePx = 100;
constexpr double kMidDrip = 2;
constexpr double kDripSplash = 5;

// Alpha stepped toward 1 (rise) or 0, by step, while below or above.
void Fade(double& alpha, bool rise, double step) {
  // The bound is tested before the step, so alpha can end up to one step past it: 0.95 rises by
  // 0.1 to 1.05 and then stays.
  if (rise) {
    if (alpha < 1) alpha += step;
  } else if (alpha > 0) {
    alpha -= step;
  }
}

oWellRoomWall* Wall() { return rt::instance_first<oWellRoomWall>(); }

// The delay before the next drop; 300, 400 and 600 come twice as often as 700 and 800.
int DripDelay() { return rt::choose({300, 600, 400, 300, 600, 400, 700, 600, 800}); }

}  // namespace

std::optional<double> WellWallAlpha() {
  if (const oWellRoomWall* w = Wall()) return w->image_alpha;
  return std::nullopt;
}

std::optional<bool> HandInsideWell() {
  if (const oWellRoomWall* w = Wall()) return !w->fade;
  return std::nullopt;
}

void oWellRoomWall::on_create() {
  sprite_index = rt::sprite_find("sWellRoomWall");
  fade = true;
}

void oWellRoomTop::on_create() {
  sprite_index = rt::sprite_find("sWellRoomTop");
  x = 0;
  y = 0;
}

void oWellRoomTop1::on_create() {
  sprite_index = rt::sprite_find("sWellRoomTop1");
  x = 0;
  y = 0;
}

void oWellCompetitionTop::on_create() {
  sprite_index = rt::sprite_find("sWellCompetitionTop");
  x = 0;
  y = 0;
  c = rt::c_white;
}

void oWellLadder::on_create() { sprite_index = rt::sprite_find("sWellLadder"); }
void oWellSideBG::on_create() { sprite_index = rt::sprite_find("sWellSideBG"); }

void oWellRoomWall::on_step() {
  if (world::InRoom({"lvGardenWell2", "ctsGardenWell2"}))
    sprite_index = rt::sprite_find("sWellCompetitionBG1");
  const oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  // Without a Hand the last `fade` stands, and the tops go on fading toward it.
  if (!hand) return;
  fade = !rt::instance_overlaps(*hand, *this);
  Fade(image_alpha, !fade, kWallFade);
}

void oWellRoomTop::on_step() {
  if (auto a = WellWallAlpha()) image_alpha = *a;
}

void oWellRoomTop1::on_step() {
  // Runs against the wall: this top goes as the wall comes.
  if (auto inside = HandInsideWell()) Fade(image_alpha, !*inside, kWallFade);
}

void oWellRoomTop1::on_draw() {
  draw_self();
  // The shade is the same sprite again in black, at a fixed 0.85 that does not follow the top's
  // own fade.
  if (const oBoxers* b = rt::instance_first<oBoxers>(); b && b->dark)
    rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                        rt::c_black, kBoxersShade);
}

void oWellCompetitionTop::on_step() {
  if (auto inside = HandInsideWell()) Fade(image_alpha, *inside, kWallFade);
}

void oWellCompetitionTop::on_draw() {
  rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, c,
                      image_alpha);
}

void oWellCompetitionTop1::on_create() {
  sprite_index = rt::sprite_find("sWellCompetitionTop1");
  x = 0;
  y = 0;
  if (world::InRoom({"ctsGardenWell2Intro"})) x = kIntroTopX;
}

void oWellCompetitionTop1::on_step() {
  if (auto inside = HandInsideWell()) Fade(image_alpha, !*inside, kWallFade);
}

void oWellLadder::on_step() {
  if (state != "FADE") return;
  const oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  const bool on = hand && rt::instance_overlaps(*hand, *this);
  // A missing Hand counts as off the ladder. From 0, sixteen steps give 0.96 and the seventeenth
  // is clamped to 1.
  image_alpha = std::clamp(image_alpha + (on ? kLadderFade : -kLadderFade), 0.0, 1.0);
}

void oWellSideBG::on_step() { visible = global.locale == kRussian; }

void oWellWaterDrop::on_create() {
  sprite_index = rt::sprite_find("sWellWaterDrop");
  c = rt::c_white;
  t = DripDelay();
  alarm[0] = t;
}

void oWellWaterDrop::on_alarm(int n) {
  if (n != 0) return;
  const double dx = rt::view_x() + kDripMarginPx + rt::random(rt::view_w() - 2 * kDripMarginPx);
  // Minus 100 plus 245 to 255 starts the drop 145 to 155 pixels below the view's top.
  const double dy = rt::view_y() - kDripAbovePx + static_cast<double>(rt::irandom_range(245, 255));
  auto* drop = rt::instance_create_depth<obj_rain>(dx, dy, depth);
  drop->c = c;
  drop->mid = kMidDrip;
  drop->splash = kDripSplash;
  // The alarm takes the delay already in `t`, and the next is drawn after it. The delay from
  // on_create therefore serves twice: if it is 300, the second drop also comes 300 frames after
  // the first.
  alarm[0] = t;
  t = DripDelay();
}
