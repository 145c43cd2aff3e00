// Straight (unturned) images scaled up: rows are drawn as runs of one texel each, blended as
// constant fills. Compared with the straightforward mapping, one pixel at a time: the source
// column and row under each target pixel's centre, clamped to the source rectangle (wrapped when
// tiled), blended through the same pipe. Every pixel must match.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "runtime/src/gfx/context.h"
#include "runtime/src/gfx/raster.h"
#include "tests/runtime/draw_fixture.h"

namespace {

using rt::Image;
using rt::Pixel;
using rt::gfx::Affine;
using rt::gfx::ImageDraw;
using rt::gfx::Pipe;

// Brings v into 0..n-1 for negative values too: -3 % 4 is -3, which becomes 1. Needs n above zero.
int wrapped(int v, int n) {
  const int m = v % n;
  return m < 0 ? m + n : m;
}

// The edges may come in either order, as a mirrored image swaps them. Edges 300 and 59.5 give
// pixels 59 to 299, pixel 59 being included because its centre is exactly on the edge. Clamping
// before the cast keeps distant edges within int range.
void centre_range(double e0, double e1, int limit, int& lo, int& hi) {
  const double mn = std::min(e0, e1), mx = std::max(e0, e1);
  lo = static_cast<int>(std::clamp(std::ceil(mn - 0.5), 0.0, static_cast<double>(limit)));
  hi = static_cast<int>(std::clamp(std::ceil(mx - 0.5), 0.0, static_cast<double>(limit)));
}

// Treats columns and rows separately and ignores t.b and t.c, so the caller must make sure both
// are zero. t.a and t.d must not be zero, as they are divisors below.
void reference_draw(Image& dst, const Affine& t, const ImageDraw& d, const Pipe& pipe) {
  int px0 = 0, px1 = dst.width, py0 = 0, py1 = dst.height;
  // A tiled image has no outer edge, so it keeps the whole target as its range.
  if (!d.tiled) {
    centre_range(t.a * d.sx + t.tx, t.a * (d.sx + d.sw) + t.tx, dst.width, px0, px1);
    centre_range(t.d * d.sy + t.ty, t.d * (d.sy + d.sh) + t.ty, dst.height, py0, py1);
  }
  const Image& img = *d.image;
  for (int py = py0; py < py1; ++py)
    for (int px = px0; px < px1; ++px) {
      // Undoes the placement by subtracting the offset and dividing by the scale. With scale 4 and
      // offset 40.25, pixel 44 gives 4.25 / 4 = 1.0625, so column 1. A negative scale needs no
      // special case: the division mirrors by itself.
      const int u = static_cast<int>(std::floor((px + 0.5 - t.tx) / t.a));
      const int v = static_cast<int>(std::floor((py + 0.5 - t.ty) / t.d));
      // Rounding in the division can put a centre near the border one column outside, and the
      // clamp brings it back: for columns 20 to 24, a result of 25 reads 24. Tiling wraps relative
      // to sx instead, so with sx 30 and sw 4, column 29 reads 33.
      const int iu = d.tiled ? d.sx + wrapped(u - d.sx, d.sw) : std::clamp(u, d.sx, d.sx + d.sw - 1);
      const int iv = d.tiled ? d.sy + wrapped(v - d.sy, d.sh) : std::clamp(v, d.sy, d.sy + d.sh - 1);
      const Pixel src = img.pixels[static_cast<size_t>(iv) * img.width + iu];
      // A span of one pixel, so no result depends on how pixels are grouped into runs.
      rt::gfx::blend_span(&dst.at(px, py), &src, nullptr, 1, pipe);
    }
}

struct ScaledCase {
  const char* name;
  // Neither scale may be zero, because the reference divides by both.
  double xscale, yscale;  // negative mirrors
  // Where the source rectangle's top-left corner lands, not its centre. With a negative xscale the
  // image extends to the left of x, which is why the mirrored cases that are not tiled set a
  // larger x.
  double x = 40.25, y = 20.75;
  bool tiled = false;
  int sx = 0, sy = 0, sw = 37, sh = 29;
  rt::BlendMode mode = rt::BlendMode::Normal;
  // This is the alpha the pipe gets; the top byte of tint is not read.
  int alpha = 255;
  Pixel tint = 0xFFFFFFFFu;
  bool solid = false;    // every texel opaque, and the draw told so
  bool uniform = false;  // every texel the same (a translucent one), and the draw told so
};

void PrintTo(const ScaledCase& c, std::ostream* os) { *os << c.name; }

// Entries must stay free of rotation and must change some pixel. huge_clipped spans x from -2000
// to 3180, so the 320-pixel target shows just source columns 14 to 16.
const ScaledCase kScaledCases[] = {
    {.name = "four_times", .xscale = 4, .yscale = 4},
    {.name = "fractional_large", .xscale = 4.37, .yscale = 5.9},
    {.name = "mirrored", .xscale = -6.5, .yscale = 4, .x = 300},
    {.name = "upside_down", .xscale = 7, .yscale = -3, .y = 170},
    {.name = "wide_not_tall", .xscale = 12, .yscale = 1},
    {.name = "huge_clipped", .xscale = 140, .yscale = 90, .x = -2000, .y = -900},
    {.name = "source_rect", .xscale = 9, .yscale = 9, .sx = 20, .sy = 3, .sw = 5, .sh = 4},
    {.name = "one_texel", .xscale = 30, .yscale = 30, .sx = 7, .sy = 7, .sw = 1, .sh = 1},
    {.name = "tinted_half", .xscale = 5, .yscale = 5, .alpha = 128, .tint = 0xFF40A0E0u},
    {.name = "add", .xscale = 5, .yscale = 5, .mode = rt::BlendMode::Add},
    {.name = "subtract", .xscale = 5, .yscale = 5, .mode = rt::BlendMode::Subtract, .alpha = 99},
    {.name = "multiply", .xscale = 5, .yscale = 5, .mode = rt::BlendMode::Multiply, .alpha = 0},
    {.name = "max", .xscale = 5, .yscale = 5, .mode = rt::BlendMode::Max},
    {.name = "tiled", .xscale = 6, .yscale = 4.5, .tiled = true},
    {.name = "tiled_mirrored_source_rect", .xscale = -8, .yscale = 5, .tiled = true, .sx = 30,
     .sy = 20, .sw = 4, .sh = 6, .alpha = 200},
    // A solid frame tinted black is one colour: drawn as fills, whatever the scale.
    {.name = "solid_black_magnified", .xscale = 5, .yscale = 4, .alpha = 102, .tint = 0xFF000000u,
     .solid = true},
    {.name = "solid_black_unscaled", .xscale = 1, .yscale = 1, .x = 100, .y = 50, .alpha = 77,
     .tint = 0xFF000000u, .solid = true},
    {.name = "solid_black_minified_mirrored", .xscale = -0.6, .yscale = 0.45, .x = 200,
     .alpha = 200, .tint = 0xFF000000u, .solid = true},
    {.name = "solid_black_tiled_multiply", .xscale = 3, .yscale = 2, .tiled = true,
     .mode = rt::BlendMode::Multiply, .alpha = 130, .tint = 0xFF000000u, .solid = true},
    {.name = "solid_green_is_not_one_colour", .xscale = 5, .yscale = 5, .alpha = 140,
     .tint = 0xFF00FF00u, .solid = true},
    // A solid frame drawn plainly is copied.
    {.name = "solid_copied_unscaled", .xscale = 1, .yscale = 1, .x = 300, .y = 160, .solid = true},
    {.name = "solid_copied_scaled_mirrored", .xscale = -1.7, .yscale = 2.2, .x = 200,
     .solid = true},
    {.name = "solid_copied_tiled_source_rect", .xscale = 1, .yscale = 1, .tiled = true, .sx = 3,
     .sy = 5, .sw = 20, .sh = 11, .solid = true},
    {.name = "solid_translucent_not_copied", .xscale = 1, .yscale = 1, .alpha = 100,
     .solid = true},
    // A frame of one colour is drawn as fills under any tint.
    {.name = "uniform_magnified", .xscale = 2.5, .yscale = 3, .uniform = true},
    {.name = "uniform_unscaled_tinted", .xscale = 1, .yscale = 1, .alpha = 120,
     .tint = 0xFF3060A0u, .uniform = true},
    {.name = "uniform_tiled_max", .xscale = 0.7, .yscale = 2, .tiled = true,
     .mode = rt::BlendMode::Max, .uniform = true},
};

class ScaledDraw : public ::testing::TestWithParam<ScaledCase> {};

TEST_P(ScaledDraw, MatchesPixelByPixelMapping) {
  const ScaledCase& c = GetParam();
  // Every texel different, alpha from clear to opaque, so a texel off by one shows.
  Image texture(37, 29);
  // Fixed and non-zero: the texture repeats from run to run, and a zero seed would make each texel
  // zero.
  std::uint32_t s = 2463534242u;
  for (Pixel& p : texture.pixels) {
    s ^= s << 13, s ^= s >> 17, s ^= s << 5;
    // The texels are built from the same flags that are handed to the draw below, so what it is
    // told about them holds.
    p = c.uniform ? 0xA03070D0u : c.solid ? s | 0xFF000000u : s;
  }
  Image backdrop(320, 180);
  for (int y = 0; y < backdrop.height; ++y)
    for (int x = 0; x < backdrop.width; ++x)
      backdrop.at(x, y) = test::rgba(x * 255 / 319, y * 255 / 179, (x + y) & 255, 160 + (x & 63));
  ImageDraw d;
  d.image = &texture;
  d.sx = c.sx, d.sy = c.sy, d.sw = c.sw, d.sh = c.sh;
  d.tiled = c.tiled;
  d.solid = c.solid;
  d.uniform = c.uniform;
  // Innermost first: the rectangle's corner moves to the origin, is scaled there, then moves to
  // (x, y). Scaling before the first move would shift a part such as source_rect by its own scaled
  // offset.
  d.place = rt::gfx::compose(rt::gfx::translation(c.x, c.y),
                             rt::gfx::compose(rt::gfx::rotate_scale(0, c.xscale, c.yscale),
                                              rt::gfx::translation(-c.sx, -c.sy)));
  const Affine t = rt::gfx::snapped(d.place);
  // Guards the reference, which would silently ignore any turn or shear.
  ASSERT_TRUE(t.b == 0 && t.c == 0) << "case is turned";
  Pipe pipe;
  pipe.mode = c.mode;
  pipe.tr = c.tint & 255u, pipe.tg = (c.tint >> 8) & 255u, pipe.tb = (c.tint >> 16) & 255u;
  pipe.ta = static_cast<std::uint32_t>(c.alpha);
  // False just for white at full alpha; any other factor makes the pipe apply the tint.
  pipe.tint = !(pipe.tr == 255 && pipe.tg == 255 && pipe.tb == 255 && pipe.ta == 255);

  // Both pictures start from the same pixels, since the blend modes depend on what lies
  // underneath.
  Image expected = backdrop, actual = backdrop;
  reference_draw(expected, t, d, pipe);
  rt::gfx::draw_image_to(actual, Affine{}, d, pipe);
  int differing = 0, covered = 0;
  // Mismatches are counted and reported once, rather than pixel by pixel. There is no allowance
  // near texel edges here, unlike in the rotated test.
  for (size_t i = 0; i < actual.pixels.size(); ++i) {
    covered += expected.pixels[i] != backdrop.pixels[i];
    differing += actual.pixels[i] != expected.pixels[i];
  }
  EXPECT_EQ(differing, 0) << "pixels unlike the one-at-a-time mapping";
  // Without this, a case placed off the target would pass with two unchanged pictures. It applies
  // even to multiply with alpha 0, which therefore has to alter the backdrop.
  EXPECT_GT(covered, 0) << "the case draws nothing to compare";
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ScaledDraw, ::testing::ValuesIn(kScaledCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
