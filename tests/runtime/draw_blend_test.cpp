// Blend modes, alpha clamping and the CPU shaders, on single pixels and whole rows.
#include <cmath>
#include <vector>

#include "runtime/draw.h"
#include "runtime/src/gfx/context.h"
#include "runtime/src/gfx/raster.h"
#include "tests/runtime/draw_fixture.h"

namespace {

using rt::BlendMode;
using test::rgba;

struct BlendCase {
  const char* what;
  BlendMode mode;
  rt::Pixel src, dst, expected;
};

const BlendCase kBlendCases[] = {
    {"normal opaque", BlendMode::Normal, rgba(255, 0, 0, 255), rgba(0, 0, 255, 255),
     rgba(255, 0, 0, 255)},
    {"normal half", BlendMode::Normal, rgba(255, 0, 0, 128), rgba(0, 0, 255, 255),
     rgba(128, 0, 127, 255)},
    {"normal clear source", BlendMode::Normal, rgba(255, 0, 0, 0), rgba(10, 20, 30, 40),
     rgba(10, 20, 30, 40)},
    {"normal over clear", BlendMode::Normal, rgba(255, 255, 255, 128), rgba(0, 0, 0, 0),
     rgba(128, 128, 128, 128)},
    {"normal alpha adds up", BlendMode::Normal, rgba(0, 0, 0, 128), rgba(0, 0, 0, 128),
     rgba(0, 0, 0, 192)},
    {"add saturates", BlendMode::Add, rgba(200, 50, 0, 255), rgba(100, 100, 100, 255),
     rgba(255, 150, 100, 255)},
    {"add scaled by alpha", BlendMode::Add, rgba(200, 50, 0, 128), rgba(100, 100, 100, 255),
     rgba(200, 125, 100, 255)},
    {"add onto clear", BlendMode::Add, rgba(255, 255, 255, 128), rgba(0, 0, 0, 0),
     rgba(128, 128, 128, 64)},
    {"subtract clamps at 0", BlendMode::Subtract, rgba(50, 100, 250, 255), rgba(200, 200, 200, 255),
     rgba(150, 100, 0, 0)},
    {"subtract punches alpha", BlendMode::Subtract, rgba(255, 255, 255, 255), rgba(0, 0, 0, 204),
     rgba(0, 0, 0, 0)},
    {"subtract half", BlendMode::Subtract, rgba(255, 255, 255, 128), rgba(0, 0, 0, 204),
     rgba(0, 0, 0, 140)},
    {"multiply", BlendMode::Multiply, rgba(128, 255, 0, 255), rgba(200, 100, 50, 255),
     rgba(100, 100, 0, 255)},
    {"multiply alpha too", BlendMode::Multiply, rgba(255, 255, 255, 128), rgba(200, 100, 50, 255),
     rgba(200, 100, 50, 128)},
    {"max", BlendMode::Max, rgba(255, 100, 0, 255), rgba(100, 200, 50, 255),
     rgba(255, 200, 50, 255)},
    {"max scaled by alpha", BlendMode::Max, rgba(255, 255, 255, 128), rgba(100, 200, 50, 0),
     rgba(128, 200, 128, 64)},
};

std::string describe(rt::Pixel p) {
  char b[40];
  std::snprintf(b, sizeof b, "(%u,%u,%u,%u)", p & 255u, (p >> 8) & 255u, (p >> 16) & 255u, p >> 24);
  return b;
}

bool close(rt::Pixel a, rt::Pixel b, int tol = 1) {
  for (int c = 0; c < 4; ++c) {
    const int x = static_cast<int>((a >> (8 * c)) & 255u),
              y = static_cast<int>((b >> (8 * c)) & 255u);
    if (std::abs(x - y) > tol) return false;
  }
  return true;
}

class DrawBlend : public test::RasterTest {};

// The same table through every pixel path: a flat rectangle (one source pixel for a run), a
// surface drawn plainly (the row loops used for full-screen light surfaces), a white surface
// tinted to the source (the tinted loop), and a surface turned 90 degrees (the general path).
TEST_F(DrawBlend, ModesOnPixelsAgreeOnEveryPath) {
  constexpr int kW = 37;  // odd, and longer than any vector register, so loop tails are hit too
  // Where the processor has AVX2, the 8-wide loops run first, then the 4-wide ones.
  for (const bool wide : {true, false})
    for (const BlendCase& c : kBlendCases) {
      SCOPED_TRACE(std::string(c.what) +
                   (rt::gfx::set_wide_vectors(wide) ? " (8-wide)" : " (4-wide)"));
      const rt::SurfaceId src = rt::surface_create(kW, 2);
      const rt::SurfaceId white = rt::surface_create(kW, 2);
      ASSERT_TRUE(rt::surface_set_target(src));
      rt::draw_clear_alpha(rt::pixel_colour(c.src), rt::pixel_alpha(c.src) / 255.0);
      rt::surface_reset_target();
      ASSERT_TRUE(rt::surface_set_target(white));
      rt::draw_clear(rt::c_white);
      rt::surface_reset_target();
      const char* paths[] = {"rectangle", "surface", "tinted surface", "turned surface"};
      for (int path = 0; path < 4; ++path) {
        const bool turned = path == 3;
        rt::Image& img = turned ? canvas(2, kW, c.dst) : canvas(kW, 2, c.dst);
        rt::gpu_set_blendmode(c.mode);
        switch (path) {
          case 0:
            rt::draw_set_colour(rt::pixel_colour(c.src));
            rt::draw_set_alpha(rt::pixel_alpha(c.src) / 255.0);
            rt::draw_rectangle(0, 0, kW - 1, 1, false);
            rt::draw_set_alpha(1);
            break;
          case 1:
            rt::draw_surface(src, 0, 0);
            break;
          case 2:
            rt::draw_surface_ext(white, 0, 0, 1, 1, 0, rt::pixel_colour(c.src),
                                 rt::pixel_alpha(c.src) / 255.0);
            break;
          default:
            rt::draw_surface_ext(src, 0, kW, 1, 1, 90, rt::c_white, 1);
            break;
        }
        rt::gpu_set_blendmode(BlendMode::Normal);
        for (rt::Pixel p : img.pixels)
          ASSERT_TRUE(close(p, c.expected))
              << paths[path] << ": got " << describe(p) << ", want " << describe(c.expected);
        rt::gfx::pop_target();
      }
      rt::surface_free(src);
      rt::surface_free(white);
    }
  rt::gfx::set_wide_vectors(true);
}

// A constant source over a row (translucent rectangles, full-view colour layers) blends in
// vector lanes; every byte must be what the one-pixel blend gives, in every mode, for sources
// from clear to opaque and a row of varied destinations, loop tails included.
TEST_F(DrawBlend, FilledRowsMatchOnePixelBlendsExactly) {
  constexpr int kW = 45;  // 8 + 8 + ... with a tail of 5: the wide, the 4-wide and the scalar loops
  const rt::Pixel sources[] = {rgba(255, 0, 0, 0),     rgba(90, 200, 10, 1),
                               rgba(255, 128, 3, 128), rgba(7, 77, 177, 254),
                               rgba(20, 40, 60, 255)};
  const BlendMode modes[] = {BlendMode::Normal, BlendMode::Add, BlendMode::Subtract,
                             BlendMode::Multiply, BlendMode::Max};
  std::vector<rt::Pixel> under(kW);
  for (int i = 0; i < kW; ++i)
    under[static_cast<size_t>(i)] = rgba((i * 37) & 255, (i * 91) & 255, 255 - i * 5, (i * 53) & 255);
  for (const bool wide : {true, false}) {
    const bool is_wide = rt::gfx::set_wide_vectors(wide);
    for (const BlendMode mode : modes)
      for (const rt::Pixel src : sources)
        for (const bool tinted : {false, true}) {
          rt::gfx::Pipe p;
          p.mode = mode;
          p.tint = tinted;
          if (tinted) p.tr = 200, p.tg = 90, p.tb = 255, p.ta = 170;
          std::vector<rt::Pixel> row = under;
          rt::gfx::fill_span(row.data(), src, kW, p);
          for (int i = 0; i < kW; ++i)
            ASSERT_EQ(describe(row[static_cast<size_t>(i)]),
                      describe(rt::gfx::blend_pixel(under[static_cast<size_t>(i)], src, p)))
                << "mode " << static_cast<int>(mode) << ", source " << describe(src)
                << (tinted ? " tinted" : "") << (is_wide ? " (8-wide)" : " (4-wide)")
                << ", pixel " << i;
        }
  }
  rt::gfx::set_wide_vectors(true);
}

// A draw whose tint is clear is skipped where it can change nothing; in every mode and shader the
// picture must still be what blending each pixel gives (Multiply darkens whatever the alpha).
TEST_F(DrawBlend, ClearTintDrawsMatchOnePixelBlends) {
  rt::Image src(9, 5), under(12, 8);
  for (size_t i = 0; i < src.pixels.size(); ++i)
    src.pixels[i] = rgba(static_cast<int>(i * 29) & 255, 200, static_cast<int>(i * 7) & 255,
                         i % 3 ? 255 : 90);
  for (size_t i = 0; i < under.pixels.size(); ++i)
    under.pixels[i] = rgba(static_cast<int>(i * 13) & 255, 60, 250, 200);
  const BlendMode modes[] = {BlendMode::Normal, BlendMode::Add, BlendMode::Subtract,
                             BlendMode::Multiply, BlendMode::Max};
  const rt::Shader shaders[] = {rt::Shader::None, rt::Shader::FlatColour, rt::Shader::Colourise};
  for (const BlendMode mode : modes)
    for (const rt::Shader shader : shaders) {
      rt::gfx::Pipe p;
      p.mode = mode;
      p.shader = shader;
      p.tint = true;
      p.tr = 90, p.tg = 255, p.tb = 30, p.ta = 0;
      p.ur = 250, p.ug = 10, p.ub = 10, p.intensity = 128;
      rt::gfx::ImageDraw d;
      d.image = &src;
      d.sw = src.width, d.sh = src.height;
      d.place = rt::gfx::translation(2, 1);
      rt::Image out = under;
      rt::gfx::draw_image_to(out, rt::gfx::Affine{}, d, p);
      for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
          const bool on = x >= 2 && x < 2 + src.width && y >= 1 && y < 1 + src.height;
          const rt::Pixel want =
              on ? rt::gfx::blend_pixel(under.at(x, y), src.at(x - 2, y - 1), p) : under.at(x, y);
          ASSERT_EQ(describe(out.at(x, y)), describe(want))
              << "mode " << static_cast<int>(mode) << ", shader " << static_cast<int>(shader)
              << ", pixel (" << x << "," << y << ")";
        }
    }
}

TEST_F(DrawBlend, AlphaIsClampedToZeroAndOne) {
  const rt::Sprite s = sprite_from("sBlendSolid", {rt::Image(2, 2, rgba(0, 255, 0, 255))});
  struct Case {
    double alpha;
    rt::Pixel expected;
  };
  const Case cases[] = {{2.0, rgba(255, 255, 255, 255)},
                        {1e9, rgba(255, 255, 255, 255)},
                        {-1.0, rgba(0, 0, 255, 255)},
                        {-1e9, rgba(0, 0, 255, 255)},
                        {NAN, rgba(0, 0, 255, 255)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alpha);
    rt::Image& img = canvas(4, 4, rgba(0, 0, 255, 255));
    rt::draw_set_colour(rt::c_white);
    rt::draw_set_alpha(c.alpha);
    rt::draw_rectangle(0, 0, 3, 0, false);  // row 0: primitive alpha
    rt::draw_set_alpha(1);
    rt::draw_sprite_ext(s, 0, 0, 2, 1, 1, 0, rt::c_white, c.alpha);  // rows 2-3: sprite alpha
    EXPECT_EQ(describe(img.at(1, 0)), describe(c.expected));
    const rt::Pixel sprite_expected =
        c.expected == rgba(255, 255, 255, 255) ? rgba(0, 255, 0, 255) : rgba(0, 0, 255, 255);
    EXPECT_EQ(describe(img.at(1, 2)), describe(sprite_expected));
    rt::gfx::pop_target();
  }
}

TEST_F(DrawBlend, TintMultipliesAndAlphaScalesSprites) {
  const rt::Sprite s = sprite_from("sBlendGrey", {rt::Image(2, 1, rgba(200, 100, 50, 255))});
  rt::Image& img = canvas(2, 1, rgba(0, 0, 0, 255));
  rt::draw_sprite_ext(s, 0, 0, 0, 1, 1, 0, rt::make_colour_rgb(128, 255, 0), 0.5);
  // (100, 100, 0) at half alpha over black.
  EXPECT_TRUE(close(img.at(0, 0), rgba(50, 50, 0, 255))) << describe(img.at(0, 0));
}

struct ShaderCase {
  const char* what;
  rt::Shader shader;
  double gamma, intensity;
  rt::Colour colour;
  rt::Pixel src, expected;
};

TEST_F(DrawBlend, ShadersChangeSourcePixelsBeforeBlending) {
  const ShaderCase cases[] = {
      {"brightness 1 keeps", rt::Shader::Brightness, 1.0, 0, 0, rgba(128, 64, 0, 255),
       rgba(128, 64, 0, 255)},
      {"brightness 1.3 lifts", rt::Shader::Brightness, 1.3, 0, 0, rgba(128, 64, 255, 255),
       rgba(150, 88, 255, 255)},
      {"brightness 0.7 darkens", rt::Shader::Brightness, 0.7, 0, 0, rgba(128, 64, 0, 255),
       rgba(95, 35, 0, 255)},
      {"flat colour keeps alpha", rt::Shader::FlatColour, 1, 0, rt::c_red, rgba(10, 200, 30, 128),
       rgba(128, 0, 0, 255)},
      {"colourise half", rt::Shader::Colourise, 1, 0.5, rt::c_white, rgba(0, 100, 200, 255),
       rgba(128, 178, 228, 255)},
      {"colourise none", rt::Shader::Colourise, 1, 0.0, rt::c_white, rgba(0, 100, 200, 255),
       rgba(0, 100, 200, 255)},
      {"colourise full", rt::Shader::Colourise, 1, 1.0, rt::c_blue, rgba(0, 100, 200, 255),
       rgba(0, 0, 255, 255)},
  };
  for (const ShaderCase& c : cases) {
    SCOPED_TRACE(c.what);
    const rt::Sprite s = sprite_from("sShaderSrc", {rt::Image(3, 1, c.src)});
    rt::Image& img = canvas(3, 2, rgba(0, 0, 0, 255));
    rt::shader_set(c.shader);
    rt::shader_set_uniform_f("gamma", c.gamma);
    rt::shader_set_uniform_f("intensity", c.intensity);
    rt::shader_set_uniform_colour(c.colour);
    rt::draw_sprite(s, 0, 0, 0);
    // Primitives go through the shader as well.
    rt::draw_set_colour(rt::pixel_colour(c.src));
    rt::draw_set_alpha(rt::pixel_alpha(c.src) / 255.0);
    rt::draw_point(1, 1);
    rt::draw_set_alpha(1);
    rt::shader_reset();
    EXPECT_TRUE(close(img.at(1, 0), c.expected))
        << "sprite " << describe(img.at(1, 0)) << ", want " << describe(c.expected);
    EXPECT_TRUE(close(img.at(1, 1), c.expected))
        << "point " << describe(img.at(1, 1)) << ", want " << describe(c.expected);
    rt::gfx::pop_target();
  }
  EXPECT_EQ(rt::shader_current(), rt::Shader::None);
}

TEST_F(DrawBlend, OutlineShaderRingsOpaquePixelsEvenPastTheFrameEdge) {
  // A 3x3 frame with a plus sign of solid pixels that touches all four edges.
  rt::Image frame(3, 3, 0);
  for (auto [x, y] : {std::pair{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}})
    frame.at(x, y) = rgba(0, 0, 255, 255);
  const rt::Sprite s = sprite_from("sOutlined", {frame});
  rt::Image& img = canvas(9, 9, 0);
  rt::shader_set(rt::Shader::Outline);
  rt::shader_set_uniform_colour(rt::c_yellow);
  rt::draw_sprite(s, 0, 3, 3);
  rt::shader_reset();
  const rt::Pixel blue = rgba(0, 0, 255, 255), yellow = rgba(255, 255, 0, 255);
  const char* expected[] = {
      ".........", ".........", "....Y....", "...YBY...", "..YBBBY..",
      "...YBY...", "....Y....", ".........", ".........",
  };
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) {
      const char want = expected[y][x];
      const rt::Pixel p = img.at(x, y);
      const char got = p == blue ? 'B' : p == yellow ? 'Y' : p == 0 ? '.' : '?';
      EXPECT_EQ(got, want) << "at (" << x << ", " << y << ")";
    }
}

TEST_F(DrawBlend, BlendModeAndShaderPersistUntilChanged) {
  rt::gpu_set_blendmode(BlendMode::Add);
  EXPECT_EQ(rt::gpu_get_blendmode(), BlendMode::Add);
  rt::shader_set(rt::Shader::FlatColour);
  EXPECT_EQ(rt::shader_current(), rt::Shader::FlatColour);
  rt::shader_set_uniform_f("nonsense", 1);
  EXPECT_TRUE(rt::log_contains("unknown uniform \"nonsense\""));
  rt::shader_reset();
  EXPECT_EQ(rt::shader_current(), rt::Shader::None);
  rt::gpu_set_blendmode(BlendMode::Normal);
}

}  // namespace
