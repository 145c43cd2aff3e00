// The shared drawing helpers, drawn into a surface and read back; the elastic easing by value.
#include "world/shared/draw_helpers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/draw.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

class DrawHelpers : public WorldTest {
 protected:
  // Leaves the new surface as the draw target, so a test draws first and calls
  // surface_reset_target before it reads pixels with at(). The clear to opaque black makes c_black
  // the answer for a pixel nothing was drawn on.
  rt::SurfaceId target() {
    start_in({"lvTest"});
    rt::SurfaceId s = rt::surface_create(64, 64);
    rt::surface_set_target(s);
    rt::draw_clear_alpha(rt::c_black, 1);
    return s;
  }
  rt::Colour at(rt::SurfaceId s, int x, int y) {
    return rt::pixel_colour(rt::surface_image(s)->at(x, y));
  }
};

TEST_F(DrawHelpers, PieFillsFromTwelveOClockCounterClockwise) {
  rt::SurfaceId s = target();
  // The two samples mirror each other, 10 pixels either side of the centre at the same height, so
  // only the direction of the sweep tells them apart.
  draw_pie(32, 32, 50, 100, rt::c_red, 20, 1);  // half: 12 o'clock through 9 to 6
  rt::surface_reset_target();
  EXPECT_EQ(at(s, 22, 32), rt::c_red);    // west of the centre: filled
  EXPECT_EQ(at(s, 42, 32), rt::c_black);  // east: empty
  EXPECT_DOUBLE_EQ(rt::draw_get_alpha(), 1);
  EXPECT_EQ(rt::draw_get_colour(), rt::c_red);  // the colour given stays
}

TEST_F(DrawHelpers, PieOfNothingDrawsNothingNorSetsTheColour) {
  rt::SurfaceId s = target();
  // Blue differs from the red passed in, so a pie of value 0 that still set the colour would show
  // here, as the half pie above leaves red behind.
  rt::draw_set_colour(rt::c_blue);
  draw_pie(32, 32, 0, 100, rt::c_red, 20, 1);
  rt::surface_reset_target();
  EXPECT_EQ(rt::draw_get_colour(), rt::c_blue);
  EXPECT_EQ(at(s, 22, 32), rt::c_black);
}

TEST_F(DrawHelpers, WheelNeverSweepsMoreThanAFullRingAndKeepsTheAlpha) {
  rt::SurfaceId s = target();
  rt::draw_set_alpha(0.5);
  // A value of 5 out of 1 asks for five turns. The ambient alpha is 0.5 while the call passes 1:
  // the samples must read pure white, which half-transparent white over black would not give.
  draw_wheel_ext(32, 32, 20, 1, rt::c_white, 5, 1, 1, 90, false, 1);
  EXPECT_DOUBLE_EQ(rt::draw_get_alpha(), 0.5);
  rt::draw_set_alpha(1);
  rt::surface_reset_target();
  EXPECT_EQ(at(s, 32, 17), rt::c_white);  // 12 o'clock
  EXPECT_EQ(at(s, 47, 32), rt::c_white);  // 3 o'clock: the ring is whole
}

TEST_F(DrawHelpers, QuarterWheelGoesLeftCounterClockwiseAndRightClockwise) {
  rt::SurfaceId s = target();
  // One of 4 sweeps 90 degrees, and the two calls differ only in centre and direction flag. With
  // radius 12 the wheels end and begin at x = 32, so neither can paint the other's samples.
  draw_wheel_ext(20, 32, 12, 1, rt::c_white, 1, 4, 1, 90, false, 1);
  draw_wheel_ext(44, 32, 12, 1, rt::c_white, 1, 4, 1, 90, true, 1);
  rt::surface_reset_target();
  // Counter-clockwise from 12 o'clock toward 9: the upper-left quarter.
  EXPECT_EQ(at(s, 20 - 6, 32 - 6), rt::c_white);
  EXPECT_EQ(at(s, 20 + 6, 32 - 6), rt::c_black);
  // Clockwise toward 3: the upper-right quarter.
  EXPECT_EQ(at(s, 44 + 6, 32 - 6), rt::c_white);
  EXPECT_EQ(at(s, 44 - 6, 32 - 6), rt::c_black);
}

TEST_F(DrawHelpers, BezierRunsFromTheFirstToTheLastControlPoint) {
  rt::SurfaceId s = target();
  rt::draw_set_colour(rt::c_lime);
  // At its halfway point the curve is at x = (4 + 3*20 + 3*44 + 60) / 8 = 32 and y = (32 + 3*4 +
  // 3*60 + 32) / 8 = 32, the middle sample below. It is only pulled toward its inner control
  // points, staying within about 8 pixels of y = 32, so (32, 8) stays black.
  draw_bezier(4, 32, 20, 4, 44, 60, 60, 32);
  rt::surface_reset_target();
  EXPECT_EQ(at(s, 4, 32), rt::c_lime);
  EXPECT_EQ(at(s, 32, 32), rt::c_lime);  // the S-curve crosses its middle
  EXPECT_EQ(at(s, 32, 8), rt::c_black);
}

TEST_F(DrawHelpers, OutlinedTextRestoresTheColourAndBreaksLinesAtHash) {
  rt::SurfaceId s = target();
  load_asset_manifests();
  rt::draw_set_font(rt::font_find("fntMain"));
  rt::draw_set_colour(rt::c_white);
  draw_text_outline(4, 4, "I#I", 1, rt::c_red, 4);
  EXPECT_EQ(rt::draw_get_colour(), rt::c_white);
  const double h1 = rt::string_height("I");
  rt::surface_reset_target();
  bool white_second_line = false, red_anywhere = false;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const rt::Colour c = at(s, x, y);
      // The text starts at y = 4 and h1 is the height of one line, so white at or below 4 + h1 can
      // only come from the "I" after the hash.
      if (c == rt::c_white && y >= 4 + h1) white_second_line = true;
      if (c == rt::c_red) red_anywhere = true;
    }
  EXPECT_TRUE(white_second_line);
  EXPECT_TRUE(red_anywhere);
}

TEST_F(DrawHelpers, ElasticEaseEndsExactlyAndOvershootsOnce) {
  // The arguments are time, start, change and duration: time 0 gives the start 10, time 30 gives
  // 10 + 50 = 60, and a change of 0 stays at 10 at any time.
  EXPECT_DOUBLE_EQ(scr_ease_out_elastic(0, 10, 50, 30), 10);
  EXPECT_DOUBLE_EQ(scr_ease_out_elastic(30, 10, 50, 30), 60);
  EXPECT_DOUBLE_EQ(scr_ease_out_elastic(7, 10, 0, 30), 10);
  double peak = 0;
  // Samples whole frames 0 to 30 for a value beyond the target; frame 29 must then be back within
  // 2 of it, so the last frame makes no visible jump.
  for (int t = 0; t <= 30; ++t) peak = std::max(peak, scr_ease_out_elastic(t, 0, 100, 30));
  EXPECT_GT(peak, 100);
  EXPECT_NEAR(scr_ease_out_elastic(29, 0, 100, 30), 100, 2);
}

}  // namespace
}  // namespace worldtest
