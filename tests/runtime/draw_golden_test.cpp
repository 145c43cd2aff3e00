// One small composed scene against a golden image: the look of the rasteriser as a whole.
#include <cstdlib>

#include "runtime/draw.h"
#include "support/golden.h"
#include "tests/runtime/draw_fixture.h"

namespace {

class DrawGolden : public test::RasterTest {};

TEST_F(DrawGolden, SmallComposedScene) {
  // A 12x12 sprite: a framed square with a diagonal, clear corners.
  rt::Image frame(12, 12, 0);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) {
      const bool corner = (x < 2 || x > 9) && (y < 2 || y > 9);
      if (corner) continue;
      const bool edge = x == 0 || y == 0 || x == 11 || y == 11;
      frame.at(x, y) = edge     ? test::rgba(240, 220, 180, 255)
                       : x == y ? test::rgba(200, 40, 40, 255)
                                : test::rgba(60, 90, 140, 200);
    }
  const rt::Sprite spr = sprite_from("sGoldenTile", {frame}, 6, 6);
  const rt::Font small = [&] {
    EXPECT_TRUE(rt::font_manifest_load(std::filesystem::path(GAME_ASSET_DIR) / "fonts.json"));
    return rt::font_find("fntSmall");
  }();

  rt::Image& img = canvas(96, 64, test::rgba(20, 16, 24, 255));
  rt::draw_rectangle_colour(0, 40, 95, 63, rt::c_dkgray, rt::c_dkgray, rt::c_black, rt::c_black,
                            false);
  rt::draw_set_colour(rt::c_orange);
  rt::draw_circle(70, 18, 10, false);
  rt::draw_set_colour(rt::c_yellow);
  rt::draw_circle(70, 18, 13, true);
  rt::draw_set_colour(rt::c_aqua);
  rt::draw_line_width(4, 60, 40, 44, 2);
  rt::draw_triangle(44, 60, 60, 44, 60, 60, false);

  rt::draw_sprite(spr, 0, 12, 12);
  rt::draw_sprite_ext(spr, 0, 30, 12, -1, 1, 0, rt::c_white, 1);
  rt::draw_sprite_ext(spr, 0, 48, 14, 1, 1, 30, rt::make_colour_rgb(255, 200, 200), 0.8);
  rt::draw_sprite_ext(spr, 0, 18, 34, 1.5, 1.5, 90, rt::c_white, 1);

  // Light: a dim surface with a bright hole, multiplied over the scene.
  const rt::SurfaceId light = rt::surface_create(96, 64);
  rt::surface_set_target(light);
  rt::draw_clear(rt::make_colour_rgb(110, 100, 140));
  rt::gpu_set_blendmode(rt::BlendMode::Add);
  rt::draw_circle_colour(70, 18, 18, rt::c_white, rt::c_black, false);
  rt::gpu_set_blendmode(rt::BlendMode::Normal);
  rt::surface_reset_target();
  rt::gpu_set_blendmode(rt::BlendMode::Multiply);
  rt::draw_surface(light, 0, 0);
  rt::gpu_set_blendmode(rt::BlendMode::Normal);

  rt::draw_set_font(small);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_text(48, 46, "Garden");
  rt::draw_set_halign(rt::HAlign::Left);
  rt::draw_set_font(rt::Font{});
  rt::draw_set_colour(rt::c_lime);
  rt::draw_set_alpha(0.75);
  rt::draw_text(2, 2, "HP");
  rt::draw_set_alpha(1);
  rt::draw_healthbar(16, 3, 40, 6, 70, rt::c_black, rt::c_red, rt::c_lime, true);

  EXPECT_TRUE(test::MatchesGolden(img, "draw_small_scene"));
}

}  // namespace

namespace {

// The comparison itself: a picture that differs fails and leaves the three images for a person.
TEST(DrawGoldenSupport, AMismatchFailsAndWritesActualExpectedAndDiff) {
  // Never let this test rewrite a golden, whatever the environment says.
  const char* update = std::getenv("GAME_UPDATE_GOLDEN");
  const std::string saved = update ? update : "";
  unsetenv("GAME_UPDATE_GOLDEN");
  rt::Image golden;
  ASSERT_TRUE(rt::image_load_png(
      std::filesystem::path(TEST_DATA_DIR) / "golden" / "draw_small_scene.png", golden));
  const std::filesystem::path out = std::filesystem::path(GAME_BUILD_DIR) / "test-output";
  std::error_code ec;
  for (const char* kind : {"actual", "expected", "diff"})
    std::filesystem::remove(out / (std::string("draw_small_scene.") + kind + ".png"), ec);

  rt::Image changed = golden;
  EXPECT_TRUE(test::MatchesGolden(changed, "draw_small_scene"));
  changed.at(3, 3) ^= 0x00000040u;  // one channel off by 64
  const ::testing::AssertionResult r = test::MatchesGolden(changed, "draw_small_scene");
  EXPECT_FALSE(r);
  EXPECT_NE(std::string(r.message()).find("1 of 6144 pixels differ"), std::string::npos)
      << r.message();
  EXPECT_TRUE(test::MatchesGolden(changed, "draw_small_scene", 64));  // within a wide tolerance
  EXPECT_TRUE(test::MatchesGolden(changed, "draw_small_scene", 2, 0.001));  // or a bad fraction
  EXPECT_FALSE(test::MatchesGolden(rt::Image(4, 4), "draw_small_scene"));   // wrong size
  for (const char* kind : {"actual", "expected", "diff"})
    EXPECT_TRUE(std::filesystem::exists(out / (std::string("draw_small_scene.") + kind + ".png")))
        << kind;
  EXPECT_FALSE(test::MatchesGolden(golden, "no_such_golden_image"));
  if (update) setenv("GAME_UPDATE_GOLDEN", saved.c_str(), 1);
}

}  // namespace
