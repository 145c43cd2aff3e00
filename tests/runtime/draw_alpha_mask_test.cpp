// Drawing through the target's alpha: the flat-colour sprite shows exactly where the target's
// alpha lets it, wherever the sprite is placed (rotated, scaled, mirrored, partly off the target,
// moved by the view or the world translation), and one draw leaves nothing behind for the next.
// The reference is the whole-picture form: the sprite's coverage drawn onto a clear picture of
// the target's size, and every pixel of the target mixed where that coverage is solid enough.
#include <string>
#include <vector>

#include "runtime/draw.h"
#include "runtime/src/gfx/raster.h"
#include "support/param_name.h"
#include "tests/runtime/draw_fixture.h"

namespace {

using test::rgba;

constexpr int kW = 48, kH = 40;
constexpr rt::Colour kViolet = 5049119;  // red 31, green 11, blue 77

// A target whose alpha varies over the picture (opaque, half, clear bands) and whose colours
// differ pixel by pixel, so a mix in the wrong place or by the wrong amount shows.
rt::Image striped_target() {
  rt::Image img(kW, kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const int a = (x / 6) % 3 == 0 ? 255 : (x / 6) % 3 == 1 ? 128 : 0;
      img.at(x, y) = rgba((x * 5) & 255, (y * 7) & 255, (x * y) & 255, a);
    }
  return img;
}

// A 7x5 frame with a clear corner, a half-clear texel (below the alpha test) and solid texels.
rt::Image shape_frame() {
  rt::Image f(7, 5, rgba(200, 50, 10, 255));
  f.at(0, 0) = 0;
  f.at(6, 4) = 0;
  f.at(3, 2) = rgba(200, 50, 10, 100);
  return f;
}

// The whole-picture form of draw_sprite_flat_by_target_alpha.
void reference_flat(rt::Image& target, const rt::gfx::Affine& to_pixels, rt::Sprite s,
                    double frame, double x, double y, double xs, double ys, double angle,
                    rt::Colour c) {
  rt::Image cover(target.width, target.height);
  rt::gfx::push_target(&cover, to_pixels);
  rt::draw_sprite_ext(s, frame, x, y, xs, ys, angle, rt::c_white, 1);
  rt::gfx::pop_target();
  const std::uint32_t cr = c & 255u, cg = (c >> 8) & 255u, cb = (c >> 16) & 255u;
  for (size_t k = 0; k < target.pixels.size(); ++k) {
    if (rt::pixel_alpha(cover.pixels[k]) < 128) continue;
    rt::Pixel& d = target.pixels[k];
    const std::uint32_t da = d >> 24, inv = 255 - da;
    auto mix = [&](std::uint32_t src, int ch) {
      return (src * da + ((d >> (8 * ch)) & 255u) * inv + 127) / 255;
    };
    d = mix(cr, 0) | (mix(cg, 1) << 8) | (mix(cb, 2) << 16) | (d & 0xFF000000u);
  }
}

struct Placed {
  double x, y, xscale, yscale, angle;
};

struct FlatCase {
  std::string name;
  rt::gfx::Affine view;      // the target's transform (a view)
  double world_dx = 0;       // the world translation, as a shaking layer sets it
  std::vector<Placed> draws;  // drawn one after another onto the same target
};

std::string RowName(const FlatCase& c) { return c.name; }
void PrintTo(const FlatCase& c, std::ostream* os) { *os << RowName(c); }

class FlatByTargetAlpha : public test::RasterTest,
                          public ::testing::WithParamInterface<FlatCase> {};

TEST_P(FlatByTargetAlpha, ShowsExactlyWhereTheWholePictureFormShows) {
  const FlatCase& c = GetParam();
  const rt::Sprite s = sprite_from("sShape", {shape_frame()}, 3, 2);
  rt::Image expected = striped_target();
  rt::Image actual = striped_target();
  rt::gfx::Affine to_pixels = c.view;
  if (c.world_dx != 0) to_pixels = rt::gfx::compose(c.view, rt::gfx::translation(c.world_dx, 0));
  for (const Placed& p : c.draws)
    reference_flat(expected, to_pixels, s, 0, p.x, p.y, p.xscale, p.yscale, p.angle, kViolet);

  rt::gfx::push_target(&actual, c.view);
  rt::matrix_set_world_translation(c.world_dx, 0);
  for (const Placed& p : c.draws)
    rt::draw_sprite_flat_by_target_alpha(s, 0, p.x, p.y, p.xscale, p.yscale, p.angle, kViolet);
  rt::matrix_reset_world();
  rt::gfx::pop_target();

  int differ = 0, changed = 0;
  for (size_t k = 0; k < actual.pixels.size(); ++k) {
    differ += actual.pixels[k] != expected.pixels[k];
    changed += expected.pixels[k] != striped_target().pixels[k];
  }
  EXPECT_EQ(differ, 0) << "pixels unlike the whole-picture form";
  if (c.name.find("Outside") == std::string::npos) {
    EXPECT_GT(changed, 0) << "the case shows nothing, so it proves nothing";
  }
}

const rt::gfx::Affine kIdentity{};
const rt::gfx::Affine kScrolled = rt::gfx::translation(-30, 6);  // a view at (30, -6)

INSTANTIATE_TEST_SUITE_P(
    Placements, FlatByTargetAlpha,
    ::testing::Values(
        FlatCase{"Plain", kIdentity, 0, {{10, 10, 1, 1, 0}}},
        FlatCase{"ScaledUp", kIdentity, 0, {{20, 18, 3, 2.5, 0}}},
        FlatCase{"FractionalScaleAndPosition", kIdentity, 0, {{12.4, 9.7, 0.6, 1.3, 0}}},
        FlatCase{"Mirrored", kIdentity, 0, {{20, 20, -2, -1, 0}}},
        FlatCase{"RotatedOdd", kIdentity, 0, {{24, 20, 2, 2, 33}}},
        FlatCase{"RotatedRightAngle", kIdentity, 0, {{24, 20, 3, 1, 90}}},
        FlatCase{"PartlyOffTheLeftTop", kIdentity, 0, {{1, 0, 2, 2, 0}}},
        FlatCase{"PartlyOffTheRightBottom", kIdentity, 0, {{kW - 2, kH - 1, 2, 2, 0}}},
        FlatCase{"Outside", kIdentity, 0, {{kW + 40, -30, 1, 1, 0}}},
        FlatCase{"ThroughAView", kScrolled, 0, {{45, 10, 2, 2, 10}}},
        FlatCase{"ThroughTheWorldTranslation", kIdentity, 7.5, {{15, 15, 2, 2, 0}}},
        // A big draw and then a small one elsewhere: the second must not find the first's
        // coverage still lying about.
        FlatCase{"OneAfterAnother", kIdentity, 0, {{24, 20, 6, 7, 0}, {5, 5, 1, 1, 0}}},
        FlatCase{"SmallThenBigOverlapping", kIdentity, 0, {{30, 12, 1, 1, 0}, {28, 14, 4, 4, 20}}}),
    test::NameRows());

class AlphaOnly : public test::RasterTest {};

// The alpha pass writes only alpha, over the rectangle the view shows of it.
TEST_F(AlphaOnly, RectangleKeepsColoursAndReachesOnlyItsPixels) {
  rt::Image& img = canvas(kW, kH);
  img = striped_target();
  rt::gfx::pop_target();
  rt::gfx::push_target(&img, kScrolled);
  rt::draw_rectangle_alpha_only(32, -4, 50, 10.5, 0.5);  // pixels x 2..20, y 2..17 (16.5 ends)
  rt::gfx::pop_target();
  const rt::Image before = striped_target();
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const bool inside = x >= 2 && x < 20 && y >= 2 && y < 17;
      const rt::Pixel want = inside ? (before.at(x, y) & 0xFFFFFFu) | (128u << 24) : before.at(x, y);
      ASSERT_EQ(img.at(x, y), want) << "at " << x << "," << y;
    }
}

}  // namespace
