// Rotated and sheared images: the row-stepping path against the straightforward one it replaced,
// which maps every target pixel's centre back through the inverse transform, floors it and tests
// it against the source rectangle. Kept here, word for word, as the reference picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "runtime/src/gfx/context.h"
#include "runtime/src/gfx/raster.h"
#include "tests/runtime/draw_fixture.h"

namespace {

using rt::Image;
using rt::Pixel;
using rt::gfx::Affine;
using rt::gfx::ImageDraw;
using rt::gfx::Pipe;

// --- The reference: one pixel at a time --------------------------------------------------------

int ref_floor_int(double v) {
  // Negated tests also catch NaN, which compares false with everything, so the cast below gets a
  // value that fits an int. tiled_far_away reaches these limits: its offsets of 3.0e9 and -2.0e9
  // map back beyond 1e9 on both axes.
  if (!(v > -1e9)) return -1000000000;
  if (!(v < 1e9)) return 1000000000;
  // The floor comes before the cast because a cast truncates towards zero: -0.5 must give texel
  // -1, not 0.
  return static_cast<int>(std::floor(v));
}

// Remainder that stays in 0..n-1 for negative v, since C++ gives % the sign of the dividend: -1 %
// 37 is -1, which becomes 36. Needs n above zero.
int ref_wrap(int v, int n) {
  const int m = v % n;
  return m < 0 ? m + n : m;
}

// Gives the half-open range [lo, hi) of pixels whose centres lie between two edges, in either
// order. Edges 2.5 and 5.5 give ceil(2.0) = 2 and ceil(5.0) = 5, so pixels 2, 3 and 4: a centre
// exactly on the low edge counts, one on the high edge does not.
void ref_centre_range(double e0, double e1, int limit, int& lo, int& hi) {
  const double mn = std::min(e0, e1), mx = std::max(e0, e1);
  const double l = std::ceil(mn - 0.5), h = std::ceil(mx - 0.5);
  // Clamped while still a double, so a far-off edge cannot overflow the cast. A span wholly
  // outside the target collapses to lo == hi.
  lo = static_cast<int>(std::max(0.0, std::min(l, static_cast<double>(limit))));
  hi = static_cast<int>(std::max(0.0, std::min(h, static_cast<double>(limit))));
}

// Here t maps source to target. Each pixel is computed afresh from its own px and py, so no
// rounding error builds up along a row as it can when stepping. A transform with no inverse draws
// nothing.
void reference_draw(Image& dst, const Affine& t, const ImageDraw& d, const Pipe& pipe) {
  Affine inv;
  if (!rt::gfx::invert(t, inv)) return;
  const Image& img = *d.image;
  int px0 = 0, px1 = dst.width, py0 = 0, py1 = dst.height;
  // A tiled draw covers the whole target, so its bounds stay full. Otherwise the box round the
  // four turned corners limits the loops; it also holds pixels outside the turned rectangle, which
  // the per-pixel test below rejects.
  if (!d.tiled) {
    double xs[4], ys[4];
    t.apply(d.sx, d.sy, xs[0], ys[0]);
    t.apply(d.sx + d.sw, d.sy, xs[1], ys[1]);
    t.apply(d.sx, d.sy + d.sh, xs[2], ys[2]);
    t.apply(d.sx + d.sw, d.sy + d.sh, xs[3], ys[3]);
    ref_centre_range(*std::min_element(xs, xs + 4), *std::max_element(xs, xs + 4), dst.width,
                     px0, px1);
    ref_centre_range(*std::min_element(ys, ys + 4), *std::max_element(ys, ys + 4), dst.height,
                     py0, py1);
  }
  if (px0 >= px1 || py0 >= py1) return;
  std::vector<Pixel> buf(static_cast<size_t>(px1 - px0));
  const double u_end = d.sx + d.sw, v_end = d.sy + d.sh;
  for (int py = py0; py < py1; ++py) {
    Pixel* out = dst.pixels.data() + static_cast<size_t>(py) * dst.width;
    int run_start = -1, run_len = 0;
    // Blends the pending run and resets it. Texels are packed from the start of buf, while
    // run_start remembers where in the row they belong; with no run pending it does nothing.
    auto flush = [&] {
      if (run_len > 0) rt::gfx::blend_span(out + run_start, buf.data(), nullptr, run_len, pipe);
      run_start = -1;
      run_len = 0;
    };
    for (int px = px0; px < px1; ++px) {
      const double cx = px + 0.5, cy = py + 0.5;
      const double u = inv.a * cx + inv.c * cy + inv.tx;
      const double v = inv.b * cx + inv.d * cy + inv.ty;
      int iu, iv;
      if (d.tiled) {
        // Wrapping is relative to the rectangle's corner, so the pattern repeats from d.sx rather
        // than from column 0. With sx 4 and sw 9, column 3 gives -1, wraps to 8 and reads column
        // 12, the rectangle's last.
        iu = d.sx + ref_wrap(ref_floor_int(u) - d.sx, d.sw);
        iv = d.sy + ref_wrap(ref_floor_int(v) - d.sy, d.sh);
      } else {
        // Half-open like the pixel ranges, so a centre exactly on the far edge is outside. A miss
        // must end the run, because blend_span writes consecutive pixels and would otherwise shift
        // later texels into the gap.
        if (!(u >= d.sx && u < u_end && v >= d.sy && v < v_end)) {
          flush();
          continue;
        }
        iu = std::min(ref_floor_int(u), d.sx + d.sw - 1);
        iv = std::min(ref_floor_int(v), d.sy + d.sh - 1);
      }
      if (run_start < 0) run_start = px;
      buf[static_cast<size_t>(run_len++)] = img.pixels[static_cast<size_t>(iv) * img.width + iu];
    }
    // Draws a run that reaches the end of the row. Tiled rows have no misses, so this is the one
    // place they are blended.
    flush();
  }
}

// --- The cases ---------------------------------------------------------------------------------

struct RotatedCase {
  // The cases use designated initialisers, which must follow declaration order, so moving a field
  // here can stop the table compiling.
  const char* name;
  double angle;                // degrees
  double xscale, yscale;       // negative mirrors
  double shear = 0;            // x += shear * y, before the rotation
  bool tiled = false;
  // The rectangle must stay inside the texture: the reference indexes the texels directly, with no
  // check against the image's size.
  int sx = 0, sy = 0, sw = 37, sh = 29;  // source rectangle in the 37x29 texture
  double x = 160, y = 90;      // where the rectangle's centre lands
  rt::BlendMode mode = rt::BlendMode::Normal;
  // Kept apart from the tint because pipe_for reads just the low three bytes of tint; the top byte
  // there has no effect.
  int alpha = 255;             // tint alpha
  Pixel tint = 0xFFFFFFFFu;    // tint colour (white: none)
  bool solid = false;          // every texel opaque, and the draw told so
  bool uniform = false;        // every texel the same (a translucent one), and the draw told so
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the type's namespace;
// failures then show the case's name instead of a dump of its bytes.
void PrintTo(const RotatedCase& c, std::ostream* os) { *os << c.name; }

// Each transform must be turned or sheared, as the test refuses axis-aligned ones; that is why the
// 0 and 180 degree entries carry a shear. Fields left out keep the struct's defaults: the whole
// texture, centred on the 320x180 target.
const RotatedCase kRotatedCases[] = {
    {.name = "deg0_sheared", .angle = 0, .xscale = 1, .yscale = 1, .shear = 0.3},
    {.name = "deg1", .angle = 1, .xscale = 1, .yscale = 1},
    {.name = "deg45", .angle = 45, .xscale = 1, .yscale = 1},
    {.name = "deg89_9", .angle = 89.9, .xscale = 1, .yscale = 1},
    {.name = "deg90", .angle = 90, .xscale = 1, .yscale = 1},
    {.name = "deg90_scaled", .angle = 90, .xscale = 2, .yscale = 3},
    {.name = "deg180_sheared", .angle = 180, .xscale = 1, .yscale = 1, .shear = -0.25},
    {.name = "deg270", .angle = 270, .xscale = 1, .yscale = 1},
    {.name = "deg33_7", .angle = 33.7, .xscale = 1, .yscale = 1},
    {.name = "deg217_3", .angle = 217.3, .xscale = 1.3, .yscale = 0.8},
    {.name = "deg359_99", .angle = 359.99, .xscale = 1, .yscale = 1},
    {.name = "deg_minus_12_5", .angle = -12.5, .xscale = 1, .yscale = 1},
    {.name = "mirrored_x", .angle = 30, .xscale = -1, .yscale = 1},
    {.name = "mirrored_y", .angle = 30, .xscale = 1, .yscale = -1},
    {.name = "mirrored_both", .angle = 75, .xscale = -2, .yscale = -1.5},
    {.name = "fractional_scale", .angle = 20, .xscale = 0.37, .yscale = 0.61},
    {.name = "tiny_scale", .angle = 60, .xscale = 0.05, .yscale = 0.05},
    {.name = "large_scale", .angle = 12, .xscale = 7.5, .yscale = 7.5},
    {.name = "large_scale_clipped", .angle = 171, .xscale = 25, .yscale = 19},
    {.name = "half_off_the_left", .angle = 40, .xscale = 3, .yscale = 3, .x = -5, .y = 20},
    {.name = "half_off_the_bottom_right", .angle = 140, .xscale = 3, .yscale = 2, .x = 318,
     .y = 176},
    {.name = "wholly_off_screen", .angle = 45, .xscale = 1, .yscale = 1, .x = -200, .y = -200},
    {.name = "source_rect_inner", .angle = 25, .xscale = 2, .yscale = 2, .sx = 5, .sy = 7,
     .sw = 11, .sh = 9},
    {.name = "source_rect_corner", .angle = 115, .xscale = 3, .yscale = 3, .sx = 30, .sy = 24,
     .sw = 7, .sh = 5},
    {.name = "source_one_texel", .angle = 45, .xscale = 9, .yscale = 9, .sx = 12, .sy = 3,
     .sw = 1, .sh = 1},
    {.name = "tiled_deg30", .angle = 30, .xscale = 1, .yscale = 1, .tiled = true},
    {.name = "tiled_deg90", .angle = 90, .xscale = 1, .yscale = 1, .tiled = true},
    {.name = "tiled_fractional_mirrored", .angle = 200, .xscale = -0.4, .yscale = 0.7,
     .tiled = true},
    {.name = "tiled_large", .angle = 5, .xscale = 6, .yscale = 6, .tiled = true},
    {.name = "tiled_source_rect", .angle = 70, .xscale = 1.5, .yscale = 1, .tiled = true, .sx = 4,
     .sy = 6, .sw = 9, .sh = 13},
    {.name = "tiled_far_away", .angle = 10, .xscale = 1, .yscale = 1, .tiled = true,
     .x = 3.0e9, .y = -2.0e9},
    {.name = "alpha_half", .angle = 45, .xscale = 2, .yscale = 2, .alpha = 128},
    {.name = "tinted", .angle = 45, .xscale = 2, .yscale = 2, .tint = 0xFF3080F0u},
    {.name = "blend_add", .angle = 63, .xscale = 2, .yscale = 2, .mode = rt::BlendMode::Add},
    {.name = "blend_subtract", .angle = 63, .xscale = 2, .yscale = 2,
     .mode = rt::BlendMode::Subtract},
    {.name = "blend_multiply", .angle = 63, .xscale = 2, .yscale = 2,
     .mode = rt::BlendMode::Multiply, .alpha = 200},
    {.name = "blend_max", .angle = 63, .xscale = 2, .yscale = 2, .mode = rt::BlendMode::Max},
    // Centres on texel edges exactly, rows apart: the guard's pixels in every eight-wide group.
    {.name = "edge_centres_sheared", .angle = 90, .xscale = 3, .yscale = 3, .shear = 0.5},
    {.name = "tiled_add_alpha", .angle = 15, .xscale = 1, .yscale = 1, .tiled = true,
     .mode = rt::BlendMode::Add, .alpha = 90},
    // Magnified: a texel covers several pixels along a row, so rows are drawn as runs of one
    // texel each.
    {.name = "magnified_just_enough", .angle = 8, .xscale = 4.3, .yscale = 4.3},
    {.name = "magnified_mirrored", .angle = 133, .xscale = -11, .yscale = 6},
    {.name = "magnified_sheared", .angle = 21, .xscale = 9, .yscale = 9, .shear = 0.4},
    {.name = "magnified_huge", .angle = 77.7, .xscale = 140, .yscale = 140, .x = 40, .y = 170},
    {.name = "magnified_alpha_tinted", .angle = 300, .xscale = 8, .yscale = 8, .alpha = 77,
     .tint = 0xFF20C0A0u},
    {.name = "magnified_multiply", .angle = 50, .xscale = 12, .yscale = 12,
     .mode = rt::BlendMode::Multiply, .alpha = 150},
    {.name = "magnified_subtract", .angle = 50, .xscale = 12, .yscale = 12,
     .mode = rt::BlendMode::Subtract},
    {.name = "magnified_tiled", .angle = 161, .xscale = -7, .yscale = 10, .tiled = true},
    {.name = "magnified_tiled_source_rect", .angle = 35, .xscale = 5, .yscale = 5, .tiled = true,
     .sx = 20, .sy = 2, .sw = 3, .sh = 2, .mode = rt::BlendMode::Max, .alpha = 200},
    // A solid frame drawn plainly has its texels sampled straight onto the target; tinted black,
    // it is one colour and drawn as fills.
    {.name = "solid_copied", .angle = 33.3, .xscale = 1.3, .yscale = 0.9, .solid = true},
    {.name = "solid_copied_minified", .angle = 147, .xscale = 0.3, .yscale = 0.3, .solid = true},
    {.name = "solid_copied_magnified", .angle = 12, .xscale = 6, .yscale = 6, .solid = true},
    {.name = "solid_copied_source_rect", .angle = 300, .xscale = 2, .yscale = 2, .sx = 3,
     .sy = 4, .sw = 17, .sh = 9, .solid = true},
    {.name = "solid_copied_tiled", .angle = 30, .xscale = 1, .yscale = 1, .tiled = true,
     .solid = true},
    {.name = "solid_translucent_not_copied", .angle = 33.3, .xscale = 1.3, .yscale = 1.3,
     .alpha = 128, .solid = true},
    {.name = "solid_black", .angle = 70, .xscale = 1.5, .yscale = 1.5, .alpha = 102,
     .tint = 0xFF000000u, .solid = true},
    {.name = "solid_black_opaque", .angle = 250, .xscale = 0.7, .yscale = 0.7,
     .tint = 0xFF000000u, .solid = true},
    {.name = "solid_black_magnified_sheared", .angle = 21, .xscale = 9, .yscale = 9, .shear = 0.4,
     .alpha = 60, .tint = 0xFF000000u, .solid = true},
    {.name = "solid_black_tiled", .angle = 161, .xscale = -0.7, .yscale = 1.2, .tiled = true,
     .alpha = 150, .tint = 0xFF000000u, .solid = true},
    {.name = "solid_black_multiply", .angle = 50, .xscale = 2, .yscale = 2,
     .mode = rt::BlendMode::Multiply, .alpha = 150, .tint = 0xFF000000u, .solid = true},
    {.name = "solid_black_add", .angle = 50, .xscale = 2, .yscale = 2, .mode = rt::BlendMode::Add,
     .tint = 0xFF000000u, .solid = true},
    {.name = "solid_green_is_not_one_colour", .angle = 50, .xscale = 2, .yscale = 2, .alpha = 140,
     .tint = 0xFF00FF00u, .solid = true},
    // A frame of one colour is drawn as fills under any tint.
    {.name = "uniform", .angle = 14, .xscale = 2.1, .yscale = 2.1, .uniform = true},
    {.name = "uniform_tinted_translucent", .angle = 200, .xscale = 0.8, .yscale = 1.7,
     .alpha = 90, .tint = 0xFF4080C0u, .uniform = true},
    {.name = "uniform_magnified_add", .angle = 33, .xscale = 8, .yscale = 8,
     .mode = rt::BlendMode::Add, .uniform = true},
    {.name = "uniform_tiled_subtract", .angle = 99, .xscale = 1, .yscale = 1, .tiled = true,
     .mode = rt::BlendMode::Subtract, .alpha = 200, .uniform = true},
};

// Every texel different, with alpha from clear to opaque (or all opaque), so a texel off by one
// shows.
Image make_texture(bool solid, bool uniform) {
  Image img(37, 29);
  // A fixed seed gives the same texture on each run. It must not be zero, since the xorshift steps
  // below would then yield zero for ever.
  std::uint32_t s = 2463534242u;
  for (Pixel& p : img.pixels) {
    s ^= s << 13, s ^= s >> 17, s ^= s << 5;
    // uniform takes precedence over solid. The solid form forces the top byte, alpha, to 255 and
    // leaves the colour bits as generated.
    p = uniform ? 0xA03070D0u : solid ? s | 0xFF000000u : s;
  }
  return img;
}

// A destination with something under every pixel, for the blend modes to work on.
Image make_backdrop() {
  Image img(320, 180);
  // Depends on nothing but x and y, so separate calls give identical pictures and can be compared
  // pixel by pixel. Alpha runs from 160 to 223, so no pixel is clear or opaque.
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      img.at(x, y) = test::rgba(x * 255 / 319, y * 255 / 179, (x + y) & 255, 160 + (x & 63));
  return img;
}

Pipe pipe_for(const RotatedCase& c) {
  Pipe p;
  p.mode = c.mode;
  // Red is in the lowest byte: 0xFF3080F0 gives red 240, green 128 and blue 48.
  p.tr = c.tint & 255u;
  p.tg = (c.tint >> 8) & 255u;
  p.tb = (c.tint >> 16) & 255u;
  p.ta = static_cast<std::uint32_t>(c.alpha);
  // Set as soon as one factor is below 255, so a white tint with alpha 128 still counts as a tint.
  p.tint = !(p.tr == 255 && p.tg == 255 && p.tb == 255 && p.ta == 255);
  return p;
}

// How far a source coordinate lies from the nearest texel edge.
double edge_distance(double u) { return std::fabs(u - std::round(u)); }

class RotatedDraw : public ::testing::TestWithParam<RotatedCase> {};

// Draws the case with the reference, then with the plain loop, then eight pixels wide where the
// processor allows. Either loop may differ from the reference close to a texel edge, but the two
// loops must agree exactly.
TEST_P(RotatedDraw, MatchesPixelByPixelReference) {
  const RotatedCase& c = GetParam();
  const Image texture = make_texture(c.solid, c.uniform);
  ImageDraw d;
  d.image = &texture;
  d.sx = c.sx, d.sy = c.sy, d.sw = c.sw, d.sh = c.sh;
  d.tiled = c.tiled;
  // These flags are promises about the texels, so they must come from the same case that built the
  // texture; a false one could select a shortcut that the image does not support.
  d.solid = c.solid;
  d.uniform = c.uniform;
  const Affine shear{1, 0, c.shear, 1, 0, 0};
  // Applied from the innermost outwards: the rectangle's centre moves to the origin, then shear,
  // then scale and rotation, then the move to (x, y). source_rect_inner turns about texel position
  // (10.5, 11.5); dividing by 2.0 keeps that half.
  d.place = rt::gfx::compose(
      rt::gfx::translation(c.x, c.y),
      rt::gfx::compose(rt::gfx::rotate_scale(c.angle, c.xscale, c.yscale),
                       rt::gfx::compose(shear, rt::gfx::translation(-(c.sx + c.sw / 2.0),
                                                                    -(c.sy + c.sh / 2.0)))));
  // Composed with the same identity transform that draw_image_to receives below, so the reference
  // and the draw start from one placement.
  const Affine t = rt::gfx::snapped(rt::gfx::compose(Affine{}, d.place));
  // Every row must reach the rotated path: a straight transform would compare a path with itself.
  ASSERT_FALSE(t.b == 0 && t.c == 0) << "case is axis-aligned";
  const Pipe pipe = pipe_for(c);

  Image expected = make_backdrop();
  const Image backdrop = make_backdrop();
  reference_draw(expected, t, d, pipe);
  Affine inv;
  ASSERT_TRUE(rt::gfx::invert(t, inv));
  // Different rounding can push a coordinate across a texel edge and select the neighbour. A
  // centre at u = 11.9995 is 0.0005 from edge 12, so a mismatch there is accepted; at u = 11.99
  // the distance is 0.01 and, unless v is near an edge, the test fails.
  constexpr double kEdgeTexels = 0.001;
  // Where the processor has AVX2, rows are sampled eight pixels at a time: that picture must be
  // the plain loop's, byte for byte, edge pixels included.
  Image plain;
  // The order matters: the first pass fills plain, which the second compares against.
  for (const bool wide : {false, true}) {
    const bool is_wide = rt::gfx::set_wide_vectors(wide);
    if (wide && !is_wide) break;  // no AVX2: the plain loop was the one to check
    // Blending changes the target, so each pass needs a fresh backdrop.
    Image actual = make_backdrop();
    rt::gfx::draw_image_to(actual, Affine{}, d, pipe);
    // Turned back on straight after the draw, before any check can return early, so the plain
    // setting does not carry over into later tests.
    rt::gfx::set_wide_vectors(true);
    if (is_wide) {
      int unlike = 0;
      for (size_t i = 0; i < actual.pixels.size(); ++i) unlike += actual.pixels[i] != plain.pixels[i];
      EXPECT_EQ(unlike, 0) << "pixels where the 8-wide sampling differs from the plain loop";
    } else {
      plain = actual;
    }
    int differing = 0, covered = 0;
    for (int py = 0; py < actual.height; ++py)
      for (int px = 0; px < actual.width; ++px) {
        // Counts what the reference changed, so a case that misses the target cannot pass by
        // comparing two untouched backdrops.
        if (expected.at(px, py) != backdrop.at(px, py)) ++covered;
        if (actual.at(px, py) == expected.at(px, py)) continue;
        ++differing;
        double u, v;
        inv.apply(px + 0.5, py + 0.5, u, v);
        // One near axis is enough, because a slip in either the column or the row selects another
        // texel.
        EXPECT_LT(std::min(edge_distance(u), edge_distance(v)), kEdgeTexels)
            << "pixel (" << px << "," << py << ") maps to texel (" << u << "," << v
            << "), away from any edge" << (is_wide ? ", 8-wide" : "");
        // Stops at the first bad pixel instead of reporting up to 57600 of them. An earlier
        // mismatch between the two loops also ends the test here, at the first pixel that differs
        // from the reference.
        if (::testing::Test::HasFailure()) return;
      }
    // Exempts wholly_off_screen, placed at x = -200, which should cover nothing.
    // half_off_the_left, at -5, must still draw.
    if (c.x > -100) {
      EXPECT_GT(covered, 0) << "the case draws nothing to compare";
    }
    // Each pass has its own key, since recording a key again replaces its value.
    RecordProperty(is_wide ? "differing_pixels_8_wide" : "differing_pixels", differing);
    std::printf("  %-28s %5d pixels drawn, %d differ (each within %.3f texel of an edge)%s\n",
                c.name, covered, differing, kEdgeTexels, is_wide ? ", 8-wide" : "");
  }
}

// Names become part of the test names, so they must be unique and use just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RotatedDraw, ::testing::ValuesIn(kRotatedCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
