// A big frame with long clear stretches (an overlay's clear middle, a border) keeps its runs of
// texels that are not clear, and a straight draw blends only those. The picture must be the one
// blending every texel gives, in every mode, tint and place, byte for byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "runtime/draw.h"
#include "runtime/src/gfx/raster.h"
#include "tests/runtime/draw_fixture.h"

namespace {

using test::rgba;

struct RunsCase {
  const char* name;
  double x = 0, y = 0;  // where the frame's top left lands (its origin is its top left)
  rt::BlendMode mode = rt::BlendMode::Normal;
  rt::Colour tint = rt::c_white;
  double alpha = 1;
};

void PrintTo(const RunsCase& c, std::ostream* os) { *os << c.name; }

const RunsCase kRunsCases[] = {
    {.name = "normal", .x = 30, .y = 20},
    {.name = "normal_tinted_translucent", .x = 12, .y = 9, .tint = 0x3080F0, .alpha = 0.6},
    {.name = "off_the_top_left", .x = -57, .y = -31},
    {.name = "off_the_bottom_right", .x = 270, .y = 140},
    {.name = "add", .x = 40, .y = 50, .mode = rt::BlendMode::Add},
    {.name = "subtract", .x = 40, .y = 50, .mode = rt::BlendMode::Subtract, .alpha = 0.7},
    {.name = "max", .x = 40, .y = 50, .mode = rt::BlendMode::Max},
    // Multiply darkens under clear texels too: drawn whole.
    {.name = "multiply", .x = 40, .y = 50, .mode = rt::BlendMode::Multiply, .alpha = 0.5},
};

class DrawClearRuns : public test::RasterTest, public ::testing::WithParamInterface<RunsCase> {};

TEST_P(DrawClearRuns, BlendingOnlyTheRunsGivesTheWholePicture) {
  const RunsCase& c = GetParam();
  // A vignette-like frame: translucent noise round a clear middle, with clear specks and opaque
  // ones scattered in both, and a row that is clear throughout.
  rt::Image frame(120, 90);
  std::uint32_t s = 2463534242u;
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) {
      s ^= s << 13, s ^= s >> 17, s ^= s << 5;
      const double dx = (x - 60) / 60.0, dy = (y - 45) / 45.0;
      const bool middle = dx * dx + dy * dy < 0.6;
      std::uint32_t p = s & 0x00FFFFFFu;
      if (middle)
        p |= (s >> 24) < 2 ? 0xFF000000u : 0;
      else
        p |= (s >> 24) < 3 ? 0 : (s | 0x01000000u) & 0xFF000000u;
      frame.at(x, y) = y == 70 ? (s & 0x00FFFFFFu) : p;
    }
  const rt::Sprite spr = sprite_from("sRunsOverlay", {frame});
  const rt::SpriteData* sd = rt::sprite_data(spr);
  ASSERT_TRUE(sd && !sd->facts.empty());
  ASSERT_FALSE(sd->facts[0].runs.empty()) << "the frame's runs were not kept";

  rt::Image backdrop(320, 180);
  for (int y = 0; y < backdrop.height; ++y)
    for (int x = 0; x < backdrop.width; ++x)
      backdrop.at(x, y) = rgba(x * 255 / 319, y * 255 / 179, (x + y) & 255, 160 + (x & 63));

  rt::Image& img = canvas(320, 180);
  img = backdrop;
  rt::gpu_set_blendmode(c.mode);
  rt::draw_sprite_ext(spr, 0, c.x, c.y, 1, 1, 0, c.tint, c.alpha);
  const rt::gfx::Pipe pipe = rt::gfx::make_pipe(c.tint, c.alpha);
  rt::gpu_set_blendmode(rt::BlendMode::Normal);

  // Every texel blended on its own.
  rt::Image expected = backdrop;
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) {
      const int px = x + static_cast<int>(c.x), py = y + static_cast<int>(c.y);
      if (px < 0 || py < 0 || px >= 320 || py >= 180) continue;
      expected.at(px, py) = rt::gfx::blend_pixel(expected.at(px, py), frame.at(x, y), pipe);
    }
  int differing = 0, drawn = 0;
  for (size_t i = 0; i < img.pixels.size(); ++i) {
    differing += img.pixels[i] != expected.pixels[i];
    drawn += expected.pixels[i] != backdrop.pixels[i];
  }
  EXPECT_EQ(differing, 0) << "pixels unlike blending every texel";
  EXPECT_GT(drawn, 0) << "the case draws nothing to compare";
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawClearRuns, ::testing::ValuesIn(kRunsCases),
                         [](const auto& info) { return std::string(info.param.name); });

class FrameRuns : public test::RasterTest {};

// Runs are kept only where they pay: a small frame, or one with few clear texels, keeps none.
TEST_F(FrameRuns, OnlyBigFramesWithLongClearStretchesKeepRuns) {
  rt::Image small(30, 30, rgba(0, 0, 0, 0));
  small.at(3, 3) = rgba(200, 10, 10, 255);
  rt::Image solid(100, 100, rgba(20, 30, 40, 255));
  for (int x = 0; x < 10; ++x) solid.at(x, 50) = 0;
  const rt::SpriteData* a = rt::sprite_data(sprite_from("sRunsSmall", {small}));
  const rt::SpriteData* b = rt::sprite_data(sprite_from("sRunsSolid", {solid}));
  ASSERT_TRUE(a && b);
  EXPECT_TRUE(a->facts.at(0).runs.empty());
  EXPECT_TRUE(b->facts.at(0).runs.empty());
  EXPECT_FALSE(b->facts.at(0).solid);
}

}  // namespace
