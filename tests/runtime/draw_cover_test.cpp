// A solid turned sprite announced as a cover: the copies drawn under it before it leave out the
// pixels it will cover, and the picture must be the one drawing everything whole gives, byte for
// byte (a ring over its faint offset copies, behind the title and the menus).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/draw.h"
#include "runtime/src/gfx/raster.h"
#include "tests/runtime/draw_fixture.h"

namespace {

using test::rgba;

// Draws the picture whole, then with the covers announced: the two must match byte for byte, and
// the covers must have left pixels out (or, for draws that are no cover, none).
void ExpectCoversChangeNothing(const std::function<rt::Image(bool announce)>& draw,
                               bool leaves_out) {
  const rt::Image whole = draw(false);
  const long before = rt::gfx::cover_pixels_left_out();
  const rt::Image covered = draw(true);
  const long left_out = rt::gfx::cover_pixels_left_out() - before;
  int differing = 0;
  for (size_t i = 0; i < whole.pixels.size(); ++i)
    differing += whole.pixels[i] != covered.pixels[i];
  EXPECT_EQ(differing, 0) << "pixels where leaving out the covered parts changed the picture";
  if (leaves_out)
    EXPECT_GT(left_out, 0) << "the covers left nothing out";
  else
    EXPECT_EQ(left_out, 0) << "a draw that is no cover left pixels out";
}

struct CoverCase {
  const char* name;
  double angle, scale;
  double dx = 10, dy = 10;  // the copies sit at (+dx, +dy) and (-dx, -dy) from the cover
  double x = 160, y = 90;
  bool solid = true;        // the frame has no clear texel
  bool axis = false;        // the cover is not turned (so it is drawn, not trusted)
  rt::BlendMode mode = rt::BlendMode::Normal;
  bool leaves_out = true;   // whether the copies should skip pixels
};

void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }

const CoverCase kCoverCases[] = {
    {.name = "ring_turned", .angle = 33.3, .scale = 1},
    {.name = "ring_small", .angle = 201, .scale = 0.3},
    {.name = "ring_medium_far_offsets", .angle = 77, .scale = 0.7, .dx = 35, .dy = -12},
    {.name = "ring_magnified", .angle = 12, .scale = 6},
    {.name = "ring_half_off_screen", .angle = 140, .scale = 1.3, .x = 10, .y = 170},
    {.name = "ring_nearly_straight", .angle = 0.01, .scale = 1},
    {.name = "clear_texel_is_no_cover", .angle = 33.3, .scale = 1, .solid = false,
     .leaves_out = false},
    {.name = "straight_is_no_cover", .angle = 0, .scale = 1, .axis = true, .leaves_out = false},
    {.name = "added_is_no_cover", .angle = 45, .scale = 1, .mode = rt::BlendMode::Add,
     .leaves_out = false},
};

class DrawCover : public test::RasterTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(DrawCover, CopiesUnderACoverGiveTheWholePicture) {
  const CoverCase& c = GetParam();
  rt::Image frame(61, 47);
  std::uint32_t s = 2463534242u;
  for (rt::Pixel& p : frame.pixels) {
    s ^= s << 13, s ^= s >> 17, s ^= s << 5;
    p = s | 0xFF000000u;
  }
  if (!c.solid) frame.at(30, 20) = 0;
  const rt::Sprite spr = sprite_from("sCoverRing", {frame}, 30, 23);
  rt::Image backdrop(320, 180);
  for (int y = 0; y < backdrop.height; ++y)
    for (int x = 0; x < backdrop.width; ++x)
      backdrop.at(x, y) = rgba(x * 255 / 319, y * 255 / 179, (x + y) & 255, 255);

  auto draw = [&](bool announce) {
    rt::Image& img = canvas(320, 180);
    img = backdrop;
    rt::gpu_set_blendmode(c.mode);
    if (announce) rt::draw_cover_begin(spr, 0, c.x, c.y, c.scale, c.scale, c.angle);
    rt::draw_sprite_ext(spr, 0, c.x + c.dx, c.y + c.dy, c.scale, c.scale, c.angle, rt::c_white, 0.5);
    rt::draw_sprite_ext(spr, 0, c.x - c.dx, c.y - c.dy, c.scale, c.scale, c.angle,
                        rt::make_colour_rgb(40, 200, 90), 0.25);
    if (announce) rt::draw_cover_end();
    rt::draw_sprite_ext(spr, 0, c.x, c.y, c.scale, c.scale, c.angle, rt::make_colour_rgb(250, 180, 60),
                        1);
    // What follows the cover is drawn whole.
    rt::draw_sprite_ext(spr, 0, c.x + 3, c.y - 5, c.scale, c.scale, c.angle - 20, rt::c_black, 0.4);
    rt::gpu_set_blendmode(rt::BlendMode::Normal);
    rt::Image out = img;
    rt::gfx::pop_target();
    return out;
  };

  ExpectCoversChangeNothing(draw, c.leaves_out);
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawCover, ::testing::ValuesIn(kCoverCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Rings drawn one after another, each announcing the solid rings still to come over it (and its
// own, over its faint copies): the picture must be the one drawing every copy whole gives.
struct Ring {
  double x, y, scale, angle, alpha = 1;  // a ring below full alpha is no cover
};

struct RingsCase {
  const char* name;
  std::vector<Ring> rings;
};

void PrintTo(const RingsCase& c, std::ostream* os) { *os << c.name; }

const RingsCase kRingsCases[] = {
    {"title_like", {{160, 90, 1, 41}, {150, 95, 0.7, 200}, {175, 80, 0.7, 13}, {140, 100, 0.3, 77},
                    {185, 85, 0.3, 300}}},
    {"apart", {{60, 60, 0.5, 10}, {260, 120, 0.5, 100}, {160, 90, 0.4, 55}}},
    {"translucent_one_between", {{160, 90, 1, 30}, {165, 85, 0.8, 70, 0.6}, {150, 95, 0.6, 120}}},
    {"nested_magnified", {{160, 90, 5, 15}, {150, 80, 3, 222}, {170, 100, 2, 111}}},
    // More rings after one than covers are kept: the rest is drawn whole.
    {"more_than_eight_after",
     {{160, 90, 1, 5}, {100, 60, 0.3, 15}, {120, 70, 0.3, 25}, {140, 80, 0.3, 35},
      {160, 90, 0.3, 45}, {180, 100, 0.3, 55}, {200, 110, 0.3, 65}, {220, 120, 0.3, 75},
      {240, 130, 0.3, 85}, {260, 140, 0.3, 95}}},
};

class DrawCoverRings : public test::RasterTest, public ::testing::WithParamInterface<RingsCase> {};

TEST_P(DrawCoverRings, RingsCoveredByTheRingsAfterThemGiveTheWholePicture) {
  const RingsCase& c = GetParam();
  rt::Image frame(61, 47);
  std::uint32_t s = 88675123u;
  for (rt::Pixel& p : frame.pixels) {
    s ^= s << 13, s ^= s >> 17, s ^= s << 5;
    p = s | 0xFF000000u;
  }
  const rt::Sprite spr = sprite_from("sCoverRings", {frame}, 30, 23);

  auto draw = [&](bool announce) {
    rt::Image& img = canvas(320, 180);
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x)
        img.at(x, y) = rgba(x * 255 / 319, y * 255 / 179, 90, 255);
    for (size_t k = 0; k < c.rings.size(); ++k) {
      const Ring& r = c.rings[k];
      auto announce_later = [&] {
        for (size_t j = k + 1; j < c.rings.size(); ++j) {
          const Ring& o = c.rings[j];
          if (o.alpha >= 1) rt::draw_cover_add(spr, 0, o.x, o.y, o.scale, o.scale, o.angle);
        }
      };
      if (announce) {
        if (r.alpha >= 1)
          rt::draw_cover_begin(spr, 0, r.x, r.y, r.scale, r.scale, r.angle);
        else
          rt::draw_cover_end();
        announce_later();
      }
      rt::draw_sprite_ext(spr, 0, r.x + 10, r.y + 10, r.scale, r.scale, r.angle, rt::c_white, 0.5);
      rt::draw_sprite_ext(spr, 0, r.x - 10, r.y - 10, r.scale, r.scale, r.angle, rt::c_white, 0.25);
      if (announce) {
        rt::draw_cover_end();
        announce_later();
      }
      rt::draw_sprite_ext(spr, 0, r.x, r.y, r.scale, r.scale, r.angle, rt::c_white, r.alpha);
      rt::draw_sprite_ext(spr, 0, r.x, r.y, r.scale, r.scale, r.angle - 20, rt::c_black, 0.4);
      if (announce) rt::draw_cover_end();
    }
    rt::Image out = img;
    rt::gfx::pop_target();
    return out;
  };

  ExpectCoversChangeNothing(draw, true);
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawCoverRings, ::testing::ValuesIn(kRingsCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
