/*
 * Runs the rain as short-lived instances. The sources call ScatterRain on each step; a streak
 * loses height until it becomes an obj_splash, or is dropped early when far from the walker. In
 * the lake rooms a splash also starts an oRainDropWater, which leaves an oRainDropWater1 behind,
 * and that one ends the chain. The ground drops oRainDrop and oRainDrop1 stand outside this chain
 * and renew themselves under their own conditions.
 */
#include "world/weather/rain.h"

#include <cmath>

#include "flashlight/oPlayer.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/math.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "runtime/runtime.h"
#include "runtime/view.h"
#include "world/avatar/oCollision.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/in_room.h"

RT_DEFINE_OBJECT(obj_rain)
RT_DEFINE_OBJECT(oRain)
RT_DEFINE_OBJECT(obj_rain_generator)
RT_DEFINE_OBJECT(oRainGenerator)
RT_DEFINE_OBJECT(obj_splash)
RT_DEFINE_OBJECT(oRainDrop)
RT_DEFINE_OBJECT(oRainDrop1)
RT_DEFINE_OBJECT(oRainDropWater)
RT_DEFINE_OBJECT(oRainDropWater1)

namespace {

constexpr double kScatterMarginPx = 100;
constexpr double kCullDistancePx = 300;
constexpr double kStreakDepth = -200;
constexpr double kStreakFade = 0.06;
constexpr int kGeneratorStreaks = 20;
constexpr double kLakeStartDriftPx = 0.3;

bool InLakeRooms() {
  return world::InRoom({"lvGardenLake", "lvGardenLake1", "lvGardenLakeStart", "lvGardenLakeCabin",
                        "lvGardenLakeCabin1"});
}

double RandomFlip() { return rt::choose({-1.0, 1.0}); }

// The ripples pick their look from a short list; 0.15 six times in ten.
double RippleAlpha() {
  return rt::choose({0.15, 0.15, 0.15, 0.15, 0.15, 0.15, 0.1, 0.1, 0.1, 0.25});
}

void RippleLook(rt::Instance& r) {
  r.sprite_index =
      rt::sprite_find(rt::choose<const char*>({"sRainDropWater", "sRainDropWater1", "sRainDropWater2"}));
  r.image_xscale = RandomFlip();
  r.image_alpha = RippleAlpha();
}

// Ground drops vanish where a wall stands over them.
void HideUnderWalls(rt::Instance& self) {
  // Nothing restores the alpha, so a drop hidden once stays hidden. It still plays to its end, and
  // a hidden ripple still leaves its successor.
  if (rt::place_meeting<oCollision>(self, self.x, self.y)) self.image_alpha = 0;
}

// Rida, else the Hand; looked up once a frame, since every streak asks.
const rt::Instance* Walker() {
  static std::int64_t frame = -1;
  static const void* run = nullptr;
  static rt::Handle walker = rt::noone;
  // The runtime is part of the key because a new one could reach the same frame number and be
  // handed the old walker.
  if (frame != rt::current_frame() || run != &rt::runtime()) {
    frame = rt::current_frame();
    run = &rt::runtime();
    const rt::Instance* w = rt::instance_first<oPlayer>();
    if (!w) w = rt::instance_first<oMousePlayer>();
    walker = w ? w->handle() : rt::noone;
  }
  // A handle is kept rather than a pointer because the walker may be destroyed between two streaks
  // of one frame; the callers then get null until the next frame.
  const rt::Instance* w = rt::resolve(walker);
  return w && (w->is<oPlayer>() || w->is<oMousePlayer>()) ? w : nullptr;
}

// Far from the walker, a streak is not worth its frame.
bool FarFromWalker(const rt::Instance& self) {
  const rt::Instance* walker = Walker();
  // With no walker this is false, so streaks are kept wherever they are.
  return walker && rt::point_distance(self.x, self.y, walker->x, walker->y) > kCullDistancePx;
}

}  // namespace

// Returns null when n is 0 or less, so a caller has to check before using the result.
obj_rain* ScatterRain(int n, rt::Colour c) {
  obj_rain* last = nullptr;
  const double x0 = rt::view_x() - kScatterMarginPx, x1 = rt::view_x() + rt::view_w() + kScatterMarginPx;
  const double y0 = rt::view_y() - kScatterMarginPx, y1 = rt::view_y() + rt::view_h() + kScatterMarginPx;
  for (int k = 0; k < n; ++k) {
    last = rt::instance_create_depth<obj_rain>(rt::random_range(x0, x1), rt::random_range(y0, y1),
                                               kStreakDepth);
    // Every streak of a source shares its colour, so the new one alone needs it.
    last->c = c;
  }
  return last;
}

// --- Streaks ----------------------------------------------------------------------------------

void obj_rain::on_create() { mid = rt::random_range(1.4, 2); }

void obj_rain::on_step() {
  // A streak dropped here leaves no splash.
  if (FarFromWalker(*this)) {
    rt::instance_destroy(this);
    return;
  }
  depth = kStreakDepth;
  // From 0.8, the alpha is about 0.02 after 13 steps and below 0 on the 14th, so a default streak
  // has faded out just before it lands on the 15th.
  a -= kStreakFade;
  height -= spd;
  if (height <= 0) {
    rt::instance_create_depth<obj_splash>(x, y, depth);
    rt::instance_destroy(this);
  }
}

void obj_rain::on_draw() {
  // vx runs from -1 at the view's left edge to 1 at its right, so streaks lean away from the
  // centre. Subtracting mid, at least 1.4, keeps vy negative across the view, which puts the
  // streak above its landing point.
  const double vx = (x - rt::view_centre_x()) / (rt::view_w() / 2);
  const double vy = (y - rt::view_centre_y()) / (rt::view_h() / 2) - mid;
  rt::draw_set_colour(c);
  rt::draw_set_alpha(a);
  const double lx = x + vx * height;
  // Height counts squared, so the streak closes in on y and shortens as it falls. At the view's
  // centre with mid 1.4, height 10 draws from y - 174.4 to y - 140, and height 3 from y - 27.4 to
  // y - 12.6.
  rt::draw_line_width(lx, y + vy * (height + 1) * (height + 1) - 5, lx, y + vy * height * height, 1);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_alpha(1);
}

// --- Sources ----------------------------------------------------------------------------------

void oRain::on_create() {
  if (world::InRoom({"lvGardenLake"})) t = 1;
}

void oRain::on_step() { ScatterRain(t, c); }

void obj_rain_generator::on_step() { ScatterRain(kGeneratorStreaks, rt::c_white); }

// --- Splashes, drops and ripples -----------------------------------------------------------------

void obj_splash::on_create() {
  sprite_index = rt::sprite_find("sSplash");
  if (world::InRoom({"lvGardenWell"}))
    if (const rt::Sound s = rt::sound_find("aWaterDrop"); s.valid()) rt::audio_play_sound(s, 0, false);
  image_alpha = rt::choose({0.3, 0.3, 0.3, 0.3, 0.1, 0.1, 0.5, 0.8});
  image_xscale = RandomFlip();
  image_speed = 1;
  if (InLakeRooms()) rt::instance_create_layer<oRainDropWater>(x, y, "WaterTop");
}

void obj_splash::on_animation_end() { rt::instance_destroy(this); }

void oRainDrop::on_create() {
  sprite_index = rt::sprite_find("sRainDrop");
  image_xscale = RandomFlip();
  image_alpha = rt::random_range(0.6, 0.8);
  image_angle = rt::random_range(0, 360);
}

void oRainDrop::on_step() { HideUnderWalls(*this); }

void oRainDrop::on_animation_end() {
  // The task room keeps its count of drops: each one that ends starts another elsewhere.
  if (world::InRoom({"qmrTask2"}))
    rt::instance_create_depth<oRainDrop>(rt::random(rt::room_width()), y, depth);
  rt::instance_destroy(this);
}

void oRainDrop1::on_create() {
  sprite_index = rt::sprite_find("sRainDrop1");
  visible = false;
  image_index = 0;
  image_speed = 0;
  image_alpha = rt::random_range(0.4, 1.3);
  // The random wait keeps drops placed together from starting together.
  alarm[1] = static_cast<int>(rt::irandom_range(10, 150));
}

void oRainDrop1::on_alarm(int n) {
  if (n == 1) {
    visible = true;
    image_speed = rt::random_range(0.8, 1.2);
    image_xscale = RandomFlip();
  } else if (n == 0) {
    rt::instance_create_depth<oRainDrop1>(x, y, depth);
    // A new drop starts with respawn false and would end after one showing. The sweep sets the
    // flag on the other drops too, so they all keep renewing.
    rt::with<oRainDrop1>([](oRainDrop1& d) { d.respawn = true; });
    rt::instance_destroy(this);
  }
}

void oRainDrop1::on_animation_end() {
  if (!respawn) {
    rt::instance_destroy(this);
    return;
  }
  visible = false;
  image_index = 0;
  // Stopping the animation keeps its end from coming round again and restarting the 10-frame pause
  // before alarm 0.
  image_speed = 0;
  alarm[0] = 10;
}

void oRainDropWater::on_create() { RippleLook(*this); }

void oRainDropWater::on_step() {
  HideUnderWalls(*this);
  if (world::InRoom({"lvGardenLakeStart"})) x -= kLakeStartDriftPx;
}

void oRainDropWater::on_animation_end() {
  // The successor starts where the drift has carried this ripple, and does not drift itself.
  rt::instance_create_depth<oRainDropWater1>(x, y, depth);
  rt::instance_destroy(this);
}

void oRainDropWater1::on_create() {
  RippleLook(*this);
  image_speed = rt::choose({0.7, 0.8, 0.9, 1.0});
}

void oRainDropWater1::on_step() { HideUnderWalls(*this); }

void oRainDropWater1::on_animation_end() { rt::instance_destroy(this); }
