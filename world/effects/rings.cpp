/*
 * Draws spinning, growing rings and the streaks of speed lines. The two tunnel managers share the
 * timer in RingTunnel, which calls the virtual Ring at each point so that the subclass picks the
 * ring class. Tunnel rings lose alpha step by step and destroy themselves past a limit, so their
 * managers keep no list of them. oSpeedLines likewise creates short-lived oSpeedLine instances and
 * copies its settings into them just after creation.
 */
#include "world/effects/rings.h"

#include "flashlight/oPlayer.h"
#include "runtime/assets.h"
#include "runtime/draw.h"
#include "runtime/math.h"
#include "runtime/rng.h"
#include "runtime/runtime.h"
#include "runtime/view.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/in_room.h"
#include "world/weather/rain.h"

RT_DEFINE_OBJECT(oRingLabyrinthEnd)
RT_DEFINE_OBJECT(oRingManager)
RT_DEFINE_OBJECT(oRingManagerBG)
RT_DEFINE_OBJECT(oRingTransition)
RT_DEFINE_OBJECT(oRingTransition1)
RT_DEFINE_OBJECT(oRingTransitionBG)
RT_DEFINE_OBJECT(oSpeedLines)
RT_DEFINE_OBJECT(oSpeedLine)

namespace {

constexpr double kSpeedStep = 0.05;
// A rise from 0 to 1 takes 400 frames and the fall back 200. The ending rooms start at 0.5, so
// with `white` off their glow is gone in about 100.
constexpr double kWhiteIn = 0.0025, kWhiteOut = 0.005;
constexpr double kTunnelStartX = 159, kTunnelStartY = 75;
struct Point {
  double x, y;
};
constexpr Point kTunnel[8] = {{167, 81}, {173, 89}, {167, 97}, {159, 103},
                              {152, 97}, {146, 89}, {152, 81}, {159, 75}};
constexpr const char* kCaption = "Quellmarch";
constexpr double kRingRenewBelow = 0.25;
constexpr double kRingGoneBelow = -0.5;
constexpr double kScatterMarginPx = 100;
constexpr double kLineCullPx = 300;
constexpr double kLineDepth = 700;
constexpr double kLineFade = 0.03;
constexpr int kRainEveryFrames = 5;
constexpr int kRainStreaks = 14;

}  // namespace

// --- The labyrinth's end ---------------------------------------------------------------------------

void oRingLabyrinthEnd::on_create() {
  sprite_index = rt::sprite_find("sRingLabyrinthEnd");
  spd = rt::random(1);
  spd1 = rt::random(1);
  spd2 = rt::random(1);
  const bool ending = world::InRoom({"lvLabyrinthEnd1", "lvLabyrinthEnd2"});
  if (ending || world::InRoom({"ctsLabyrinthEnd1"})) {
    spdMax = rt::choose({5.0, 6.0, 7.0});
    speedUp = true;
    spd = spd1 = spd2 = spdMax;
    if (ending) awhite = 0.5;
  }
}

void oRingLabyrinthEnd::on_step() {
  image_angle += spd;
  // Opacity follows size: at scale 0.3 the ring has alpha 0.5, and the tint, drawn with `aa`
  // (0.45) taken off, only 0.05. Below scale 0.25 the tint does not show.
  image_alpha = image_xscale + 0.2;
  ia += spd1;
  if (speedUp) {
    if (spd < spdMax) spd += kSpeedStep;
    if (spd1 < spdMax) spd1 += kSpeedStep;
    if (spd2 < spdMax) spd2 += kSpeedStep;
  }
  if (white) {
    if (awhite < 1) awhite += kWhiteIn;
  } else if (awhite > 0) {
    awhite -= kWhiteOut;
  }
}

void oRingLabyrinthEnd::on_draw() {
  const rt::Sprite glow = rt::sprite_find("sRingTransitionBG2");
  const rt::Sprite tint = rt::sprite_find("sRingTransitionBG1");
  draw_self();
  // The glow is drawn at the ring's angle and again at `ia`; the copies drift apart whenever `spd`
  // and `spd1` differ.
  rt::draw_sprite_ext(glow, image_index, x, y, image_xscale, image_yscale, image_angle, rt::c_white,
                      awhite);
  rt::draw_sprite_ext(tint, image_index, x, y, image_xscale, image_yscale, ia, c, image_alpha - aa);
  rt::draw_sprite_ext(glow, image_index, x, y, image_xscale, image_yscale, ia, rt::c_white, awhite);
}

// --- Ring tunnels ----------------------------------------------------------------------------------

void RingTunnel::on_create() {
  Ring(kTunnelStartX, kTunnelStartY);
  alarm[0] = spd;
}

void RingTunnel::on_alarm(int n) {
  if (n != 0) return;
  const Point& p = kTunnel[point];
  point = (point + 1) % 8;
  Ring(p.x, p.y);
  alarm[0] = spd;
}

void oRingManager::Ring(double rx, double ry) { rt::instance_create_depth<oRingTransition1>(rx, ry, depth); }

void oRingManagerBG::on_create() {
  rt::window_set_caption(kCaption);
  // The base event must still run, or no first ring is made and the alarm is not set.
  RingTunnel::on_create();
}

void oRingManagerBG::on_step() {
  // The intro's own tunnel wins.
  if (rt::instance_exists<oRingManager>()) rt::instance_destroy(this);
}

void oRingManagerBG::Ring(double rx, double ry) {
  rt::instance_create_depth<oRingTransitionBG>(rx, ry, depth);
}

void SpinAndGrow(rt::Instance& ring, double spin, double grow) {
  ring.image_angle += spin;
  ring.image_xscale += grow;
  ring.image_yscale += grow;
}

void oRingTransition::on_create() {
  sprite_index = rt::sprite_find("sRingTransition");
  image_xscale = image_yscale = 0;
}

void oRingTransition::on_step() {
  image_alpha -= 0.03;
  SpinAndGrow(*this, spd, s);
  // One ring that pulses for ever: a fresh one takes its place (after 26 frames; the margin keeps
  // the 25th frame's 0.25, summed from 0.03 steps, from counting as below).
  if (image_alpha < kRingRenewBelow - 1e-9) {
    // The replacement starts with the class's own `spd` and `s`; values set on this instance are
    // not carried over.
    rt::instance_create_depth<oRingTransition>(x, y, depth);
    rt::instance_destroy(this);
  }
}

void oRingTransition1::on_create() {
  sprite_index = rt::sprite_find("sRingTransition1");
  image_xscale = image_yscale = 0;
}

void oRingTransition1::on_step() {
  SpinAndGrow(*this, spd, s);
  // Margins against the drift of summed steps: the fading starts at 0.52, the end below 0.
  if (image_xscale > 0.5 + 1e-9) image_alpha -= 0.02;
  // Growing 0.02 a frame, the ring passes 0.5 on frame 26, loses 0.02 alpha from then on and is
  // destroyed on frame 76. With a new ring every 26 frames, about three are alive together.
  if (image_alpha < -1e-9) rt::instance_destroy(this);
}

void oRingTransitionBG::on_create() {
  sprite_index = rt::sprite_find("sRingTransitionBG");
  image_xscale = image_yscale = 0;
}

void oRingTransitionBG::on_step() {
  if (aa > 0) aa -= 0.01;
  image_alpha -= a;
  SpinAndGrow(*this, spd, s);
  // With the limit below 0, the growth and the black shade go on after the ring itself has faded:
  // alpha reaches 0 after 200 frames at scale 3, and -0.5 after 300 at scale 4.5.
  if (image_alpha < kRingGoneBelow) rt::instance_destroy(this);
}

void oRingTransitionBG::on_draw() {
  rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                      image_blend, image_alpha);
  rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, rt::c_black,
                      0.4);
  rt::draw_sprite_ext(rt::sprite_find("sRingTransitionBG1"), image_index, x, y, image_xscale,
                      image_yscale, 0, rt::c_white, aa);
}

// --- Speed lines -----------------------------------------------------------------------------------

void oSpeedLines::on_step() {
  const double x0 = rt::view_x() - kScatterMarginPx, x1 = rt::view_x() + rt::view_w() + kScatterMarginPx;
  const double y0 = rt::view_y() - kScatterMarginPx, y1 = rt::view_y() + rt::view_h() + kScatterMarginPx;
  // By default five lines are added a step and each lives at most 22 steps, so about 110 exist at
  // once.
  for (int k = 0; k < t; ++k) {
    auto* line = rt::instance_create_depth<oSpeedLine>(rt::random_range(x0, x1),
                                                       rt::random_range(y0, y1), depth);
    line->spd = spd;
    line->xx = xx;
    line->yy = yy;
    // All lines share the source's colour; the new one alone needs it.
    line->c = c;
  }
}

void oSpeedLines::on_alarm(int n) {
  if (n != 0) return;
  alarm[0] = kRainEveryFrames;
  ScatterRain(kRainStreaks, rt::c_white);
}

void oSpeedLine::on_step() {
  const rt::Instance* walker = rt::instance_first<oPlayer>();
  if (!walker) walker = rt::instance_first<oMousePlayer>();
  if (walker && rt::point_distance(x, y, walker->x, walker->y) > kLineCullPx) {
    rt::instance_destroy(this);
    return;
  }
  depth = kLineDepth;
  // Alpha 0.5 at 0.03 a step is used up by step 17, while height 15 at 0.7 a step lasts until step
  // 22, so a line has faded before it is destroyed.
  a -= kLineFade;
  height -= spd;
  if (height <= 0) rt::instance_destroy(this);
}

void oSpeedLine::on_draw() {
  // The offset from the view's centre, scaled to about -1 to 1, makes lines point outwards,
  // leaning by `xx` and `yy`. At the very centre with `yy` 0.6, height 15 puts the ends 135 and
  // 173.4 px below the point, height 5 only 15 and 29.4, so the streak rushes in towards it.
  const double vx = (x - rt::view_centre_x()) / (rt::view_w() / 2) + xx;
  const double vy = (y - rt::view_centre_y()) / (rt::view_h() / 2) + yy;
  const double near = height * height, far = (height + 2) * (height + 2);
  rt::draw_set_colour(c);
  rt::draw_set_alpha(a);
  rt::draw_line_width(x + vx * near, y + vy * near, x + vx * far, y + vy * far, 1.5);
  // Colour and alpha are shared drawing state; left changed, they would affect whatever is drawn
  // next.
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
}
