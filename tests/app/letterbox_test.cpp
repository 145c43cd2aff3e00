// Where the 320x180 picture lands in a window, and how the pointer maps back through the bars.
#include "runtime/src/sdl/letterbox.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct BoxCase {
  int win_w, win_h;
  int x, y, w, h;
};

TEST(Letterbox, WholeScaleWhenItFitsElseAspectCorrect) {
  const std::vector<BoxCase> cases = {
      {320, 180, 0, 0, 320, 180},       // 1x exactly
      {1280, 720, 0, 0, 1280, 720},     // 4x exactly
      {1920, 1080, 0, 0, 1920, 1080},   // 6x
      {1366, 768, 43, 24, 1280, 720},   // 4x with bars on all sides
      {1920, 1200, 0, 60, 1920, 1080},  // bars above and below
      {1000, 1000, 20, 230, 960, 540},  // tall window: 3x, bars mostly above and below
      {639, 359, 159, 89, 320, 180},    // just short of 2x: stays 1x, centred
      {160, 90, 0, 0, 160, 90},         // smaller than 1x: half size
      {200, 180, 0, 34, 200, 112},      // smaller and narrower: fit the width
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.win_w << "x" << c.win_h);
    const rt::sdl::Letterbox b = rt::sdl::letterbox_for(c.win_w, c.win_h);
    EXPECT_EQ(b.x, c.x);
    EXPECT_EQ(b.y, c.y);
    EXPECT_EQ(b.w, c.w);
    EXPECT_EQ(b.h, c.h);
    // The picture always keeps its shape to within a pixel.
    EXPECT_NEAR(static_cast<double>(b.w) / b.h, 16.0 / 9.0, 0.02);
  }
}

TEST(Letterbox, PointerMapsThroughTheBars) {
  const rt::sdl::Letterbox b = rt::sdl::letterbox_for(1366, 768);  // 4x at (43, 24)
  double sx = 0, sy = 0;
  rt::sdl::window_to_screen(b, 43, 24, sx, sy);
  EXPECT_DOUBLE_EQ(sx, 0);
  EXPECT_DOUBLE_EQ(sy, 0);
  rt::sdl::window_to_screen(b, 43 + 640, 24 + 360, sx, sy);
  EXPECT_DOUBLE_EQ(sx, 160);
  EXPECT_DOUBLE_EQ(sy, 90);
  rt::sdl::window_to_screen(b, 43 + 1280, 24 + 720, sx, sy);
  EXPECT_DOUBLE_EQ(sx, 320);
  EXPECT_DOUBLE_EQ(sy, 180);
  // Over the left bar the pointer is off the picture, not clamped onto its edge.
  rt::sdl::window_to_screen(b, 3, 4, sx, sy);
  EXPECT_DOUBLE_EQ(sx, -10);
  EXPECT_DOUBLE_EQ(sy, -5);
}

TEST(Letterbox, DegenerateWindowKeepsTheNativeSize) {
  const rt::sdl::Letterbox b = rt::sdl::letterbox_for(0, 0);
  EXPECT_EQ(b.w, 320);
  EXPECT_EQ(b.h, 180);
}

}  // namespace
