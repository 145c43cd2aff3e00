// Primitives: which pixels rectangles, lines, circles, triangles, points, healthbars and vertex
// lists cover, and their colours.
#include <cmath>
#include <functional>
#include <limits>

#include "runtime/draw.h"
#include "tests/runtime/draw_fixture.h"

namespace {

using test::Box;
using test::rgba;

// Draws shapes on small canvases and checks which pixels they cover, how their colours spread and
// blend, and that bad input is survived. The coverage test runs a table of draw calls, each on a
// cleared canvas, and compares the bounding box and the number of non-zero pixels. The other tests
// look at chosen pixels, whole canvases or the log. Vertex lists go through draw_primitive_begin,
// then the vertices, then draw_primitive_end.
struct CoverCase {
  const char* what;
  std::function<void()> draw;
  Box box;
  // Needed beside the box, which cannot tell an outline from a fill: the 11 x 11 rectangle has the
  // same box with 121 pixels or with 40.
  int count;
};

class DrawPrimitives : public test::RasterTest {};

TEST_F(DrawPrimitives, CoverTheExpectedPixels) {
  // Counts follow from the geometry. The rectangle outline is 121 less the 9 x 9 inside, so 40;
  // the clipped rectangle keeps 4 columns of 32 rows, so 128; the triangle outline is three
  // 11-pixel lines less 3 shared corners, so 30. A circle outline of radius 5 is its disc of 97
  // less the 69 pixels of the radius 4 disc.
  const CoverCase cases[] = {
      // Rectangles include both corners.
      {"filled rectangle", [] { rt::draw_rectangle(2, 3, 12, 13, false); }, {2, 3, 12, 13}, 121},
      {"corners swapped", [] { rt::draw_rectangle(12, 13, 2, 3, false); }, {2, 3, 12, 13}, 121},
      {"outline rectangle", [] { rt::draw_rectangle(2, 3, 12, 13, true); }, {2, 3, 12, 13}, 40},
      {"one-pixel rectangle", [] { rt::draw_rectangle(5, 5, 5, 5, false); }, {5, 5, 5, 5}, 1},
      {"one-pixel outline", [] { rt::draw_rectangle(5, 5, 5, 5, true); }, {5, 5, 5, 5}, 1},
      {"one-row outline", [] { rt::draw_rectangle(2, 5, 10, 5, true); }, {2, 5, 10, 5}, 9},
      {"clipped rectangle", [] { rt::draw_rectangle(-5, -5, 3, 40, false); }, {0, 0, 3, 31}, 128},
      // Lines include both end pixels, one pixel per step of the longer axis.
      {"horizontal line", [] { rt::draw_line(2, 5, 12, 5); }, {2, 5, 12, 5}, 11},
      {"vertical line", [] { rt::draw_line(4, 9, 4, 1); }, {4, 1, 4, 9}, 9},
      {"diagonal line", [] { rt::draw_line(0, 0, 9, 9); }, {0, 0, 9, 9}, 10},
      {"shallow line", [] { rt::draw_line(0, 0, 9, 3); }, {0, 0, 9, 3}, 10},
      {"zero-length line", [] { rt::draw_line(6, 6, 6, 6); }, {6, 6, 6, 6}, 1},
      {"wide line", [] { rt::draw_line_width(2, 10, 12, 10, 3); }, {2, 9, 12, 11}, 33},
      {"point", [] { rt::draw_point(7, 8); }, {7, 8, 7, 8}, 1},
      // Circles: pixel centres within r + 0.5 of the centre of pixel (x, y); the outline is the
      // disc's rim, one pixel deep.
      {"filled circle", [] { rt::draw_circle(15, 15, 5, false); }, {10, 10, 20, 20}, 97},
      {"outline circle", [] { rt::draw_circle(15, 15, 5, true); }, {10, 10, 20, 20}, 97 - 69},
      {"outline radius 0", [] { rt::draw_circle(3, 4, 0, true); }, {3, 4, 3, 4}, 1},
      {"radius 0", [] { rt::draw_circle(3, 4, 0, false); }, {3, 4, 3, 4}, 1},
      {"filled triangle", [] { rt::draw_triangle(2, 2, 12, 2, 2, 12, false); }, {2, 2, 11, 11}, 55},
      {"outline triangle", [] { rt::draw_triangle(2, 2, 12, 2, 2, 12, true); }, {2, 2, 12, 12}, 30},
      {"healthbar with back",
       [] { rt::draw_healthbar(0, 0, 19, 3, 50, rt::c_red, rt::c_lime, rt::c_lime, true); },
       {0, 0, 19, 3},
       80},
      {"healthbar without back",
       [] { rt::draw_healthbar(0, 0, 19, 3, 50, rt::c_red, rt::c_lime, rt::c_lime, false); },
       {0, 0, 9, 3},
       40},
      {"empty healthbar",
       [] { rt::draw_healthbar(0, 0, 19, 3, -10, rt::c_red, rt::c_lime, rt::c_lime, false); },
       {},
       0},
      {"point list",
       [] {
         rt::draw_primitive_begin(rt::PrimitiveKind::PointList);
         rt::draw_vertex(1, 1);
         rt::draw_vertex(3, 1);
         rt::draw_vertex(5, 2);
         rt::draw_primitive_end();
       },
       {1, 1, 5, 2},
       3},
      {"line list",
       [] {
         // Vertices pair up as (0,0)-(4,0) and (0,2)-(4,2), five pixels each. Were the fifth
         // vertex drawn, the box would stretch to (9,9).
         rt::draw_primitive_begin(rt::PrimitiveKind::LineList);
         rt::draw_vertex(0, 0);
         rt::draw_vertex(4, 0);
         rt::draw_vertex(0, 2);
         rt::draw_vertex(4, 2);
         rt::draw_vertex(9, 9);  // an odd vertex out is ignored
         rt::draw_primitive_end();
       },
       {0, 0, 4, 2},
       10},
      {"line strip",
       [] {
         // Each vertex after the first adds a line from the one before: 6 + 6 pixels, less the
         // corner (5,0) that both cover.
         rt::draw_primitive_begin(rt::PrimitiveKind::LineStrip);
         rt::draw_vertex(0, 0);
         rt::draw_vertex(5, 0);
         rt::draw_vertex(5, 5);
         rt::draw_primitive_end();
       },
       {0, 0, 5, 5},
       11},
      // Two triangles of a strip share an edge: no gap, no pixel twice (see the alpha case).
      {"triangle strip square",
       [] {
         // The vertices zigzag, so the second triangle reuses (12,2) and (2,12) and winds the
         // other way round; both windings must be filled to reach 100.
         rt::draw_primitive_begin(rt::PrimitiveKind::TriangleStrip);
         rt::draw_vertex(2, 2);
         rt::draw_vertex(12, 2);
         rt::draw_vertex(2, 12);
         rt::draw_vertex(12, 12);
         rt::draw_primitive_end();
       },
       {2, 2, 11, 11},
       100},
      {"triangle fan square",
       [] {
         // A fan goes round the rim, since every triangle starts from the first vertex. In the
         // strip's zigzag order the two triangles would overlap and leave part of the square bare.
         rt::draw_primitive_begin(rt::PrimitiveKind::TriangleFan);
         rt::draw_vertex(2, 2);
         rt::draw_vertex(12, 2);
         rt::draw_vertex(12, 12);
         rt::draw_vertex(2, 12);
         rt::draw_primitive_end();
       },
       {2, 2, 11, 11},
       100},
      {"triangle list",
       [] {
         // Rows of 10, 9, ... 1 pixels make 55, over half of the 10 x 10 square. The diagonal
         // falls to this triangle, which leaves 45 for the one across it.
         rt::draw_primitive_begin(rt::PrimitiveKind::TriangleList);
         rt::draw_vertex(2, 2);
         rt::draw_vertex(12, 2);
         rt::draw_vertex(2, 12);
         rt::draw_vertex(20, 20);  // an incomplete triangle is ignored
         rt::draw_primitive_end();
       },
       {2, 2, 11, 11},
       55},
  };
  for (const CoverCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Refills the fixture's one canvas with zero and pushes it again, so nothing carries over from
    // the case before; the pop at the end of the loop balances this push.
    rt::Image& img = canvas(32, 32);
    rt::draw_set_colour(rt::c_white);
    rt::draw_set_alpha(1);
    c.draw();
    EXPECT_EQ(test::ink_box(img), c.box);
    EXPECT_EQ(test::count_where(img, [](rt::Pixel p) { return p != 0; }), c.count);
    rt::gfx::pop_target();
  }
}

TEST_F(DrawPrimitives, SharedEdgesAreNotBlendedTwice) {
  rt::Image& img = canvas(16, 16, rgba(0, 0, 0, 255));
  // Half alpha makes a double hit visible: white over black gives 128 once, but about 192 if a
  // pixel is blended a second time.
  rt::draw_set_alpha(0.5);
  rt::draw_primitive_begin(rt::PrimitiveKind::TriangleFan);
  rt::draw_vertex(8, 8);
  // Nine rim vertices for eight triangles: the last, at a full turn, repeats the first to close
  // the fan.
  for (int i = 0; i <= 8; ++i) {
    const double a = i * 3.14159265358979 / 4;
    rt::draw_vertex(8 + 6 * std::cos(a), 8 + 6 * std::sin(a));
  }
  rt::draw_primitive_end();
  rt::draw_set_alpha(1);
  // Every covered pixel got exactly one half-white layer.
  for (rt::Pixel p : img.pixels)
    EXPECT_TRUE(p == rgba(0, 0, 0, 255) || p == rgba(128, 128, 128, 255)) << std::hex << p;
  // Untouched black passes the loop above, so this rules out an empty or gappy fan. The octagon's
  // area is about 102 pixels, which leaves room for rounding at the rim.
  EXPECT_GT(test::count_where(img, [](rt::Pixel p) { return p == rgba(128, 128, 128, 255); }), 80);
}

TEST_F(DrawPrimitives, OutlinesLeaveTheInsideAlone) {
  rt::Image& img = canvas(32, 32);
  rt::draw_rectangle(2, 3, 12, 13, true);
  rt::draw_circle(24, 24, 5, true);
  // (7,8) is the rectangle's centre and (24,24) the circle's; the non-zero checks take two corners
  // and the rim at 24 - 5 and 24 + 5.
  EXPECT_EQ(img.at(7, 8), 0u);
  EXPECT_NE(img.at(2, 13), 0u);
  EXPECT_NE(img.at(12, 3), 0u);
  EXPECT_EQ(img.at(24, 24), 0u);
  EXPECT_NE(img.at(19, 24), 0u);
  EXPECT_NE(img.at(29, 24), 0u);
}

TEST_F(DrawPrimitives, ColoursFollowCornersVerticesAndCentre) {
  rt::Image& img = canvas(32, 32);
  // Colours go round the corners, so red, blue, blue, red makes the left side red and the right
  // side blue. The shapes in this test keep to separate parts of one canvas; an overlap would
  // disturb the exact values.
  rt::draw_rectangle_colour(0, 0, 10, 3, rt::c_red, rt::c_blue, rt::c_blue, rt::c_red, false);
  // Colour is sampled at the pixel centre, 0.5 / 11 across: 255 / 22 is about 12 of blue, leaving
  // 243 of red.
  EXPECT_EQ(img.at(0, 1), rgba(243, 0, 12, 255));  // a twenty-second of the way to blue
  EXPECT_EQ(img.at(10, 1), rgba(12, 0, 243, 255));
  const rt::Pixel mid = img.at(5, 1);
  // Red sits in the lowest byte and blue in bits 16 to 23. Column 5 is 5.5 / 11, exactly halfway.
  EXPECT_NEAR(static_cast<int>(mid & 255), 128, 2);
  EXPECT_NEAR(static_cast<int>((mid >> 16) & 255), 128, 2);

  rt::draw_circle_colour(20, 20, 6, rt::c_white, rt::c_black, false);
  EXPECT_EQ(img.at(20, 20), rgba(255, 255, 255, 255));
  EXPECT_LT(img.at(14, 20) & 255, 30u);

  rt::draw_line_width_colour(0, 30, 30, 30, 1, rt::c_red, rt::c_lime);
  // Unlike the rectangle's, a line's end pixels take the end colours in full.
  EXPECT_EQ(img.at(0, 30), rgba(255, 0, 0, 255));
  EXPECT_EQ(img.at(30, 30), rgba(0, 255, 0, 255));

  rt::draw_primitive_begin(rt::PrimitiveKind::TriangleList);
  rt::draw_vertex_colour(0, 10, rt::c_red, 1);
  rt::draw_vertex_colour(10, 10, rt::c_lime, 1);
  rt::draw_vertex_colour(0, 20, rt::c_blue, 0);
  rt::draw_primitive_end();
  const rt::Pixel near_red = img.at(0, 10), near_lime = img.at(9, 10);
  EXPECT_GT(near_red & 255, 200u);
  EXPECT_GT((near_lime >> 8) & 255, 200u);
  // At least nine tenths of the weight here belongs to the vertex with alpha 0, so little alpha is
  // left.
  EXPECT_LT(rt::pixel_alpha(img.at(0, 19)), 40);  // toward the clear blue vertex

  rt::draw_healthbar(0, 25, 9, 26, 100, rt::c_black, rt::c_red, rt::c_lime, false);
  EXPECT_EQ(img.at(9, 25), rgba(0, 255, 0, 255));
}

TEST_F(DrawPrimitives, UnbalancedBeginAndEndAreLoggedNotFatal) {
  canvas(4, 4);
  rt::draw_vertex(1, 1);
  // The stray vertex must not have opened a primitive, or this call would find one and log
  // nothing.
  rt::draw_primitive_end();
  EXPECT_TRUE(rt::log_contains("draw_vertex: no primitive begun"));
  EXPECT_TRUE(rt::log_contains("draw_primitive_end: no primitive begun"));
}

TEST_F(DrawPrimitives, ClearFillsTheWholeTargetWithColourAndAlpha) {
  rt::Image& img = canvas(5, 3, rgba(1, 2, 3, 4));
  rt::gpu_set_blendmode(rt::BlendMode::Add);  // clearing ignores the blend mode
  // The colour is stored unscaled by alpha, and 0.5 * 255 = 127.5 rounds up to 128.
  rt::draw_clear_alpha(rt::c_aqua, 0.5);
  rt::gpu_set_blendmode(rt::BlendMode::Normal);
  for (rt::Pixel p : img.pixels) EXPECT_EQ(p, rgba(0, 255, 255, 128));
  rt::draw_clear(rt::c_red);
  for (rt::Pixel p : img.pixels) EXPECT_EQ(p, rgba(255, 0, 0, 255));
}

}  // namespace

namespace {

// Game code computes positions; a bad one must cost nothing but the draw.
TEST_F(DrawPrimitives, AbsurdCoordinatesNeitherCrashNorHang) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
  const rt::Sprite s = sprite_from("sAbsurd", {rt::Image(4, 4, rgba(255, 255, 255, 255))});
  rt::Image& img = canvas(32, 32);
  // Each value breaks arithmetic differently: 1e12 does not fit a 32-bit int, 1e300 overflows when
  // squared, infinity less itself gives NaN, and NaN fails every ordered comparison, so it can
  // slip past a clamp. The loop asserts nothing; returning from each call is the test.
  for (double v : {1e12, -1e12, 1e300, inf, -inf, nan}) {
    SCOPED_TRACE(v);
    rt::draw_sprite(s, 0, v, 5);
    rt::draw_sprite_ext(s, 0, 5, 5, v, 1, 0, rt::c_white, 1);
    rt::draw_sprite_ext(s, 0, 5, 5, 1, 1, v, rt::c_white, 1);
    rt::draw_sprite_tiled_ext(s, 0, v, v, 1, 1, rt::c_white, 1);
    rt::draw_rectangle(v, 0, 3, 3, false);
    rt::draw_circle(5, 5, v, false);
    rt::draw_circle(v, 5, 3, true);
    rt::draw_triangle(v, 0, 10, 10, 0, 10, false);
    rt::draw_line_width(0, 0, v, v, 3);
    rt::draw_text(v, 3, "far away");
    rt::draw_text_transformed(3, 3, "far away", v, 1, 0);
  }
  // A line from far off one side to far off the other still crosses the target.
  std::fill(img.pixels.begin(), img.pixels.end(), 0u);
  // Stepping pixel by pixel from end to end would take 2e15 steps, so the line has to be cut to
  // the target first.
  rt::draw_line(-1e15, 7, 1e15, 7);
  EXPECT_EQ(test::ink_box(img), (Box{0, 7, 31, 7}));
}

}  // namespace
