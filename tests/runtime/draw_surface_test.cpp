// Surfaces: their life cycle, nested targets, drawing one onto another, the application surface.
#include "runtime/draw.h"
#include "runtime/view.h"
#include "tests/runtime/draw_fixture.h"

namespace {

using test::rgba;

class DrawSurface : public test::RasterTest {};

TEST_F(DrawSurface, CreateExistsFreeAndBadIds) {
  const rt::SurfaceId s = rt::surface_create(40, 30);
  ASSERT_TRUE(rt::surface_exists(s));
  EXPECT_EQ(rt::surface_get_width(s), 40);
  EXPECT_EQ(rt::surface_get_height(s), 30);
  const rt::Image* img = rt::surface_image(s);
  ASSERT_NE(img, nullptr);
  // Created cleared to transparent black.
  EXPECT_EQ(test::count_where(*img, [](rt::Pixel p) { return p != 0; }), 0);

  rt::surface_free(s);
  EXPECT_FALSE(rt::surface_exists(s));
  EXPECT_EQ(rt::surface_image(s), nullptr);
  EXPECT_EQ(rt::surface_get_width(s), 0);
  rt::surface_free(s);  // twice is harmless
  // A later surface never takes over a freed id, so code holding the old one still sees it gone.
  const rt::SurfaceId t = rt::surface_create(8, 8);
  EXPECT_FALSE(t == s);
  EXPECT_FALSE(rt::surface_exists(s));

  for (rt::SurfaceId bad : {rt::SurfaceId{}, rt::SurfaceId{-7}, rt::SurfaceId{100000}}) {
    EXPECT_FALSE(rt::surface_exists(bad));
    EXPECT_FALSE(rt::surface_set_target(bad));
    rt::draw_surface(bad, 0, 0);  // nothing to draw, nothing to crash
  }
  EXPECT_FALSE(rt::surface_create(0, 10).valid());
  EXPECT_FALSE(rt::surface_create(10, -1).valid());
  EXPECT_TRUE(rt::log_contains("surface_create: size 0x10"));
}

TEST_F(DrawSurface, ApplicationSurfaceIsThe320x180ApplicationImage) {
  const rt::SurfaceId app = rt::application_surface();
  ASSERT_TRUE(rt::surface_exists(app));
  EXPECT_EQ(rt::surface_get_width(app), rt::kScreenWidth);
  EXPECT_EQ(rt::surface_get_height(app), rt::kScreenHeight);
  EXPECT_EQ(rt::surface_image(app), &rt::gfx::application_image());
  rt::surface_free(app);
  EXPECT_TRUE(rt::surface_exists(app));
  EXPECT_TRUE(rt::application_surface_is_enabled());
  rt::application_surface_draw_enable(false);
  EXPECT_FALSE(rt::application_surface_is_enabled());
  rt::application_surface_draw_enable(true);
}

TEST_F(DrawSurface, TargetsNestAndResetReturnsToThePreviousOne) {
  rt::Image& base = canvas(8, 8);
  const rt::SurfaceId a = rt::surface_create(8, 8), b = rt::surface_create(8, 8);
  ASSERT_TRUE(rt::surface_set_target(a));
  EXPECT_EQ(rt::gfx::target_depth(), 2);
  rt::draw_clear(rt::c_red);
  ASSERT_TRUE(rt::surface_set_target(b));
  rt::draw_clear(rt::c_lime);
  rt::draw_set_colour(rt::c_blue);
  rt::draw_point(1, 1);
  rt::surface_reset_target();
  rt::draw_point(2, 2);  // back on a
  rt::surface_reset_target();
  rt::draw_point(3, 3);  // back on the canvas
  EXPECT_EQ(rt::gfx::target_depth(), 1);

  const rt::Image& ia = *rt::surface_image(a);
  const rt::Image& ib = *rt::surface_image(b);
  EXPECT_EQ(ia.at(0, 0), rgba(255, 0, 0, 255));
  EXPECT_EQ(ia.at(2, 2), rgba(0, 0, 255, 255));
  EXPECT_EQ(ia.at(1, 1), rgba(255, 0, 0, 255));
  EXPECT_EQ(ib.at(0, 0), rgba(0, 255, 0, 255));
  EXPECT_EQ(ib.at(1, 1), rgba(0, 0, 255, 255));
  EXPECT_EQ(ib.at(2, 2), rgba(0, 255, 0, 255));
  EXPECT_EQ(test::ink_box(base), (test::Box{3, 3, 3, 3}));

  // A reset with no surface target set leaves the frame's own target alone.
  rt::surface_reset_target();
  EXPECT_EQ(rt::gfx::target_depth(), 1);
  EXPECT_TRUE(rt::log_contains("surface_reset_target: no surface target"));
}

TEST_F(DrawSurface, DrawingOntoAnotherSurfaceWithScaleAlphaAndStretch) {
  const rt::SurfaceId src = rt::surface_create(2, 2);
  rt::surface_set_target(src);
  rt::draw_clear(rt::c_white);
  rt::draw_set_colour(rt::c_red);
  rt::draw_point(0, 0);
  rt::surface_reset_target();

  const rt::SurfaceId dst = rt::surface_create(16, 16);
  rt::surface_set_target(dst);
  rt::draw_clear(rt::c_black);
  rt::draw_surface_ext(src, 2, 2, 3, 2, 0, rt::c_white, 1);  // 6x4 at (2, 2)
  rt::draw_surface_ext(src, 10, 0, 1, 1, 0, rt::c_lime, 0.5);
  rt::draw_surface_stretched(src, 0, 10, 8, 6);
  rt::surface_reset_target();

  const rt::Image& d = *rt::surface_image(dst);
  // The red texel, scaled 3x2 at (2, 2); the white ones beside and below it.
  EXPECT_EQ(d.at(2, 2), rgba(255, 0, 0, 255));
  EXPECT_EQ(d.at(4, 3), rgba(255, 0, 0, 255));
  EXPECT_EQ(d.at(2, 4), rgba(255, 255, 255, 255));
  EXPECT_EQ(d.at(5, 2), rgba(255, 255, 255, 255));
  EXPECT_EQ(d.at(7, 5), rgba(255, 255, 255, 255));
  EXPECT_EQ(d.at(8, 2), rgba(0, 0, 0, 255));
  EXPECT_EQ(d.at(11, 1), rgba(0, 128, 0, 255));  // white tinted lime, half over black
  EXPECT_EQ(d.at(10, 0), rgba(0, 0, 0, 255));    // red tinted lime is black
  EXPECT_EQ(d.at(3, 12), rgba(255, 0, 0, 255));  // stretched: red covers 4x3 at (0, 10)
  EXPECT_EQ(d.at(4, 12), rgba(255, 255, 255, 255));
  EXPECT_EQ(d.at(7, 15), rgba(255, 255, 255, 255));
}

TEST_F(DrawSurface, SurfaceTargetUsesItsOwnPixelsAndTheWorldTranslation) {
  rt::Image& base = canvas(32, 32);
  // The frame's target may carry a view transform; a surface target does not.
  rt::gfx::pop_target();
  rt::gfx::Affine zoom;
  zoom.a = zoom.d = 2;
  rt::gfx::push_target(&base, zoom);
  const rt::SurfaceId s = rt::surface_create(8, 8);
  rt::surface_set_target(s);
  rt::draw_set_colour(rt::c_red);
  rt::draw_point(1, 1);
  rt::matrix_set_world_translation(2, 3);
  rt::draw_point(1, 1);
  rt::matrix_reset_world();
  rt::surface_reset_target();
  const rt::Image& img = *rt::surface_image(s);
  EXPECT_EQ(test::count_where(img, [](rt::Pixel p) { return p != 0; }), 2);
  EXPECT_EQ(img.at(1, 1), rgba(255, 0, 0, 255));
  EXPECT_EQ(img.at(3, 4), rgba(255, 0, 0, 255));
  EXPECT_TRUE(test::ink_box(base).empty());
  rt::draw_point(1, 1);  // through the zoom again
  EXPECT_EQ(test::ink_box(base), (test::Box{2, 2, 3, 3}));
}

TEST_F(DrawSurface, FreeingTheCurrentTargetIsSafe) {
  canvas(4, 4);
  const rt::SurfaceId s = rt::surface_create(4, 4);
  rt::surface_set_target(s);
  rt::surface_free(s);
  EXPECT_FALSE(rt::surface_exists(s));
  rt::draw_clear(rt::c_red);  // still a valid image until the target is reset
  rt::surface_reset_target();
  EXPECT_EQ(rt::gfx::target_depth(), 1);
}

TEST_F(DrawSurface, DrawingASurfaceOntoItselfReadsTheOldPixels) {
  const rt::SurfaceId s = rt::surface_create(4, 1);
  rt::surface_set_target(s);
  rt::draw_set_colour(rt::c_red);
  rt::draw_point(0, 0);
  rt::draw_surface(s, 1, 0);  // shifts a copy right by one
  rt::surface_reset_target();
  const rt::Image& img = *rt::surface_image(s);
  EXPECT_EQ(img.at(0, 0), rgba(255, 0, 0, 255));
  EXPECT_EQ(img.at(1, 0), rgba(255, 0, 0, 255));
  EXPECT_EQ(img.at(2, 0), 0u);
}

}  // namespace
