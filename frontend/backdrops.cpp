#include "frontend/backdrops.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "assets/names.h"
#include "cursor/oMouse.h"
#include "frontend/chapter_select.h"
#include "frontend/oMenu.h"
#include "runtime/draw.h"
#include "runtime/math.h"
#include "runtime/rng.h"
#include "runtime/runtime.h"
#include "runtime/room.h"
#include "runtime/view.h"
#include "world/shared/draw_helpers.h"
#include "world/camera/oCamera.h"

RT_DEFINE_OBJECT(oRingBG)
RT_DEFINE_OBJECT(oMenuIconsBG)
RT_DEFINE_OBJECT(oChapterThistlecombe)
RT_DEFINE_OBJECT(oChapterGardener)
RT_DEFINE_OBJECT(oChapterScreen)

namespace {

// Rings.
constexpr double kSpinMin = 0.2, kSpinMax = 0.9;
constexpr double kGrowPerFrame = 0.15;
constexpr double kLightPerFrame = 0.006, kLightSpinPerFrame = 0.4;
constexpr double kTitleLightPerFrame = 0.002, kTitleLightTop = 0.3;
constexpr double kMediumScale = 0.7, kSmallScale = 0.3;
// A ring this close to the anchor would be pulled without bound; it stays where it is.
constexpr double kMinPullDistance = 1;

// Icons.
constexpr std::array<double, 11> kIconScales{0.5, 0.7, 0.7, 0.7, 0.7, 1, 1, 1, 1, 1, 2};
constexpr double kIconRespawnY = 500;
constexpr double kChapterIconsTop = -50;

// Chapter pictures.
constexpr double kSpringPx = -126;
constexpr double kCardFadeInPerFrame = 0.03;
constexpr double kParallax = 0.05;

std::string_view here() {
  return rt::room_get_name(rt::room());
}

// The rings of the frame in the order they are drawn (the draw-begin pass runs in that order),
// gathered at its start and let go at its end (or by the next frame's first ring, should a ring
// miss its draw-end).
struct RingOrder {
  std::int64_t frame = -1;
  std::vector<rt::Handle> rings;
};

RingOrder& ring_order() {
  static RingOrder order;
  return order;
}

}  // namespace

// --- Rings -------------------------------------------------------------------------------------

void oRingBG::on_create() {
  sprite_index = sRingBG;
  spd = rt::random_range(kSpinMin, kSpinMax);
  image_speed = 0;
}

void oRingBG::on_room_start() {
  TakeSizeClass();
}

void oRingBG::TakeSizeClass() {
  if (sized_) return;
  sized_ = true;
  image_speed = 0;  // the frame is the ring's size, not an animation
  const int frame = static_cast<int>(image_index);
  if (frame == 1) {
    image_index = 0;
    image_xscale = image_yscale = kMediumScale;
  } else if (frame == 2) {
    image_index = 0;
    image_xscale = image_yscale = kSmallScale;
  }
}

void oRingBG::on_step() {
  TakeSizeClass();
  const std::string_view room = here();
  const int frame = static_cast<int>(image_index);
  const oPoint* anchor = rt::instance_first<oPoint>();
  if (room == "TITLE") {
    if (const oMouse* m = rt::instance_first<oMouse>()) {
      follow = m->handle();
      if (anchor) {
        const double d = rt::point_distance(x, y, anchor->x, anchor->y);
        const double k = frame == 0 ? 0.008 : 0.015;
        if (d >= kMinPullDistance) {
          x += (m->x - x) * k / d;
          y += (m->y - y) * k / d;
        }
      }
    } else {
      rt::layer_set_visible("sBG", false);
      image_xscale += spd;
      image_yscale += spd;
      if (a < kTitleLightTop) a += kTitleLightPerFrame;
      if (anchor) {
        follow = anchor->handle();
        const double k = frame == 0 ? 0.05 : 0.1;
        x += (anchor->x - x) * k;
        y += (anchor->y - y) * k;
      }
    }
  } else if (room == "MENU") {
    if (anchor) {
      follow = anchor->handle();
      const double k = frame == 0 ? 0.05 : 0.1;
      x += (anchor->x - x) * k;
      y += (anchor->y - y) * k;
    }
  } else if (room == "CHAPTERSELECT") {
    if (const oCamera* cam = rt::instance_first<oCamera>()) {
      follow = cam->handle();
      const double k = frame == 0 ? 0.5 : frame == 1 ? 0.7 : 0.9;
      x += (cam->x - x) * k;
    }
  }
  image_angle += spd;
  if (grow) {
    image_xscale += kGrowPerFrame;
    image_yscale += kGrowPerFrame;
  }
  if (light) {
    a += kLightPerFrame;
    spd += kLightSpinPerFrame;
  }
}

void oRingBG::on_draw_begin() {
  RingOrder& order = ring_order();
  if (order.frame != rt::current_frame()) {
    order.frame = rt::current_frame();
    order.rings.clear();
  }
  order.rings.push_back(handle());
}

void oRingBG::CoverWithLaterRings() const {
  const std::vector<rt::Handle>& rings = ring_order().rings;
  auto me = std::find(rings.begin(), rings.end(), handle());
  if (me == rings.end()) return;
  for (auto it = me + 1; it != rings.end(); ++it) {
    // Only a ring of this layer is sure to be drawn next to it, with nothing else between them.
    const rt::Instance* later = rt::resolve(*it);
    if (!later || !later->is<oRingBG>() || layer < 0 || later->layer != layer ||
        later->depth != depth || later->image_alpha < 1)
      continue;
    rt::draw_cover_add(later->sprite_index, later->image_index, later->x, later->y,
                       later->image_xscale, later->image_yscale, later->image_angle);
  }
}

void oRingBG::on_draw() {
  const double sx = image_xscale, sy = image_yscale, ang = image_angle;
  // The ring itself goes over its two faint copies, and the solid rings after it go over all it
  // draws: at full alpha those need drawing only where nothing later reaches (most of their
  // pixels, a few rings a frame behind the title and menus).
  if (image_alpha >= 1)
    rt::draw_cover_begin(sprite_index, image_index, x, y, sx, sy, ang);
  else
    rt::draw_cover_end();
  CoverWithLaterRings();
  rt::draw_sprite_ext(sprite_index, image_index, x + 10, y + 10, sx, sy, ang, rt::c_white, 0.5);
  rt::draw_sprite_ext(sprite_index, image_index, x - 10, y - 10, sx, sy, ang, rt::c_white, 0.25);
  rt::draw_cover_end();
  CoverWithLaterRings();
  draw_self();
  rt::draw_sprite_ext(sprite_index, image_index, x, y, sx, sy, ang - 20, rt::c_black, 0.4);
  rt::draw_sprite_ext(sRingBGLight, image_index, x, y, sx, sy, ang - 180, rt::c_white,
                      rt::clamp(a, 0, 1));
  rt::draw_cover_end();
}

void oRingBG::on_draw_end() {
  ring_order().rings.clear();
}

// --- Icons -------------------------------------------------------------------------------------

void oMenuIconsBG::on_create() {
  sprite_index = sMenuIconsBG;
  image_speed = 0;
  scale = kIconScales[static_cast<size_t>(rt::irandom_range(0, kIconScales.size() - 1))];
  image_angle = rt::random(360);
  s = rt::random_range(-3, 3);
  x = rt::random_range(rt::view_x() - 20, rt::view_x() + 320);
  spd = rt::random_range(0.3, 1.5);
  a = rt::random_range(-1, 0.6);
}

void oMenuIconsBG::on_step() {
  y -= spd;
  if (const oMenu* m = rt::instance_first<oMenu>()) image_index = m->menu_index;
  if (const oChapterSelect* c = rt::instance_first<oChapterSelect>()) {
    image_index = c->i;
    ymax = kChapterIconsTop;
  }
  image_angle += s;
  if (y < ymax) rt::instance_destroy(this);
}

void oMenuIconsBG::on_destroy() {
  // The stream never thins out: every icon that leaves brings the next one in from below.
  if (rt::layer_exists("Icons")) rt::instance_create_layer<oMenuIconsBG>(0, kIconRespawnY, "Icons");
}

void oMenuIconsBG::on_draw() {
  rt::draw_sprite_ext(sprite_index, image_index, x, y + 7, scale, scale, image_angle, rt::c_black,
                      1);
  rt::draw_sprite_ext(sprite_index, image_index, x, y, scale, scale, image_angle, rt::c_white, 1);
  if (a > 0)
    rt::draw_sprite_ext(sprite_index, image_index, x, y, scale, scale, image_angle, rt::c_black, a);
}

// --- Chapter pictures ----------------------------------------------------------------------------

void ChapterSpring::From(double at) {
  start = at;
  dest = start + kSpringPx;
}

void ChapterSpring::Step(rt::PoseField<double>& coordinate) {
  if (time < duration) {
    coordinate = scr_ease_out_elastic(time, start, kSpringPx, duration);
    time += 1;
  }
}

void oChapterThistlecombe::on_create() {
  sprite_index = sChapterThistlecombe;
  image_speed = 0;
  image_alpha = 0;
}

void oChapterThistlecombe::on_room_start() { From(x); }

void oChapterThistlecombe::on_step() {
  image_alpha = std::min(1.0, image_alpha + kCardFadeInPerFrame);
  Step(x);
}

void oChapterGardener::on_create() {
  sprite_index = sChapterGardener;
  image_speed = 0;
}

void oChapterGardener::on_room_start() { From(y); }

void oChapterGardener::on_step() { Step(y); }

void oChapterScreen::on_create() {
  sprite_index = sChapterScreen;
  image_speed = 0;
}

void oChapterScreen::on_step() {
  x = kParallax * rt::view_x();
}
