// The paint program in its own room: every tool and colour leaves its dabs (a golden picture of a
// small drawing), the eraser takes them, red waits for the click sound, the clear and exit cells,
// and a brush held for a long time keeps the number of dabs and the canvas flat.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "cursor/oMouse.h"
#include "cursor/paint.h"
#include "pc_fixture.h"
#include "runtime/collision.h"
#include "support/golden.h"
#include "support/param_name.h"
#include "world/shared/world_util.h"

namespace pctest {
namespace {

namespace fs = std::filesystem;

// Cell centres of the paint screen's layout.
double colour_x(int c) {
  return 64 + 24 * c + 10;
}
constexpr double kColourY = 14;
constexpr double kToolX = 14, kBrushY = 50, kEraserY = 74, kBigBrushY = 98, kClearY = 160;
constexpr double kExitX = 306, kExitY = 14;
constexpr double kDrawingTop = 30;

const std::vector<std::string> kDabClasses = {
    "oPaintRed",       "oPaintOrange",    "oPaintYellow",    "oPaintGreen",    "oPaintBlue",
    "oPaintPurple",    "oPaintBlack",     "oPaintRedBig",    "oPaintOrangeBig", "oPaintYellowBig",
    "oPaintGreenBig",  "oPaintBlueBig",   "oPaintPurpleBig", "oPaintBlackBig", "oPaintRainbow"};

class Paint : public PcTest {
 protected:
  void open_paint() {
    enter("PCPAINT");
    step(25);  // past the red brush's wait
  }
  // A stroke with the pointer held, one dab a frame.
  void stroke(double x0, double y0, double x1, double y1, int frames) {
    mouse_button(1, true, x0, y0);
    step(1);
    for (int n = 1; n <= frames; ++n) {
      mouse_move(x0 + (x1 - x0) * n / frames, y0 + (y1 - y0) * n / frames);
      step(1);
    }
    mouse_button(1, false, x1, y1);
    step(1);
  }
  static int dabs_of(const std::string& cls) {
    return rt::instance_number(*rt::object_find(cls));
  }
  // Dabs of the drawing (below the palette's row) lying across the vertical line x.
  static int dabs_near_line(double x) {
    int n = 0;
    rt::with<oPaintDab>([&](oPaintDab& d) {
      if (d.bbox_left() <= x && d.bbox_right() >= x && d.y > kDrawingTop) ++n;
    });
    return n;
  }
};

TEST_F(Paint, EveryToolAndColourLeavesItsDabsAndTheEraserTakesThem) {
  open_paint();
  for (int c = 0; c < 8; ++c) {
    click_at(colour_x(c), kColourY);
    stroke(40, 40 + c * 16, 140, 40 + c * 16, 10);
  }
  click_at(kToolX, kBigBrushY);
  for (int c = 0; c < 8; ++c) {
    click_at(colour_x(c), kColourY);
    stroke(180, 40 + c * 16, 280, 40 + c * 16, 10);
  }
  for (const std::string& cls : kDabClasses) EXPECT_GT(dabs_of(cls), 0) << cls;

  click_at(kToolX, kEraserY);
  const int before = paint::LiveDabs();
  ASSERT_GT(dabs_near_line(100), 0);
  stroke(100, 34, 100, 166, 44);
  EXPECT_EQ(dabs_near_line(100), 0);
  EXPECT_LT(paint::LiveDabs(), before);
  EXPECT_GT(dabs_near_line(60), 0) << "the eraser took more than its stroke";

  mouse_move(300, 170);  // the cursor out of the picture's way
  step(2);
  EXPECT_TRUE(test::MatchesGolden(screen(), "pc_paint_drawing", 2, 0.002));
  ASSERT_TRUE(rt::screen_save(fs::path(GAME_BUILD_DIR) / "pc_paint.png"));
}

struct WaitCase {
  const char* name;
  int colour;  // picked by the very first press
  bool waits;
};
std::string RowName(const WaitCase& c) {
  return c.name;
}
void PrintTo(const WaitCase& c, std::ostream* os) {
  *os << RowName(c);
}

class PaintStart : public Paint, public ::testing::WithParamInterface<WaitCase> {};

// A finger still down from opening the app leaves no red mark; the other colours paint at once.
TEST_P(PaintStart, OnlyRedWaitsTwentyFrames) {
  const WaitCase& c = GetParam();
  enter("PCPAINT");
  const double x = c.colour == 0 ? 160 : colour_x(c.colour);
  const double y = c.colour == 0 ? 100 : kColourY;
  mouse_button(1, true, x, y);
  step(1);
  EXPECT_EQ(paint::LiveDabs() > 0, !c.waits) << "the first frame";
  step(17);
  EXPECT_EQ(paint::LiveDabs() > 0, !c.waits) << "frame 18";
  step(4);
  EXPECT_GT(paint::LiveDabs(), 0) << "frame 22";
}

INSTANTIATE_TEST_SUITE_P(Colours, PaintStart,
                         ::testing::Values(WaitCase{"Red", 0, true}, WaitCase{"Orange", 1, false},
                                           WaitCase{"Rainbow", 7, false}),
                         test::NameRows());

TEST_F(Paint, ClearTakesEveryDabEvenTheOneOfItsOwnPress) {
  open_paint();
  stroke(100, 100, 200, 100, 20);
  ASSERT_GT(paint::LiveDabs(), 0);
  click_at(kToolX, kClearY);
  EXPECT_EQ(paint::LiveDabs(), 0);
}

TEST_F(Paint, BigBrushWithRainbowPaintsTheRainbowDab) {
  open_paint();
  click_at(kToolX, kBigBrushY);
  click_at(colour_x(7), kColourY);
  click_at(kToolX, kClearY);  // the dabs the presses on the cells laid
  ASSERT_EQ(paint::LiveDabs(), 0);
  stroke(100, 100, 150, 100, 5);
  EXPECT_GT(dabs_of("oPaintRainbow"), 0);
  EXPECT_EQ(paint::LiveDabs(), dabs_of("oPaintRainbow"));
}

TEST_F(Paint, ExitCellGoesBackToTheDesktop) {
  open_paint();
  click_at(kExitX, kExitY);
  EXPECT_EQ(here(), "PCINTRO");
  EXPECT_FALSE(rt::instance_exists<oMousePaint>());
}

// A brush held still lays one dab, not one a frame.
TEST_F(Paint, ABrushHeldStillLaysOneDab) {
  open_paint();
  mouse_button(1, true, 150, 100);
  step(2000);
  EXPECT_EQ(paint::LiveDabs(), 1);
}

// A brush held and moving for long: the live dabs stop at the cap, the rest is in the canvas, and
// neither the instances nor the canvas grow from then on.
TEST_F(Paint, ABrushHeldForLongKeepsInstancesAndTheCanvasFlat) {
  open_paint();
  mouse_button(1, true, 160, 100);
  auto circle = [&](int frames, int from) {
    for (int n = from; n < from + frames; ++n) {
      const double a = n * 0.37;
      mouse_move(std::round(170 + 60 * std::cos(a)), std::round(100 + 50 * std::sin(a)));
      step(1);
    }
  };
  circle(1200, 0);
  const int dabs = paint::LiveDabs();
  const int all = rt::instance_number<rt::Instance>();
  const long canvas = paint::Canvas().Bytes();
  EXPECT_LE(dabs, paint::kLiveDabCap);
  EXPECT_EQ(canvas, 320L * 180 * 4);
  circle(1200, 1200);
  EXPECT_EQ(paint::LiveDabs(), dabs);
  EXPECT_EQ(rt::instance_number<rt::Instance>(), all);
  EXPECT_EQ(paint::Canvas().Bytes(), canvas);
  // The stamped paint is still there to see.
  mouse_button(1, false, 0, 0);
  step(1);
}

// Paint past the cap lives on in the canvas, and the eraser and the clear cell take it there too.
TEST_F(Paint, StampedPaintIsErasedAndClearedLikeTheLiveDabs) {
  open_paint();
  // Rows of dabs far more than the cap: the first row ends up in the canvas.
  for (int row = 0; row < 6; ++row) stroke(40, 40 + row * 20, 290, 40 + row * 20, 125);
  ASSERT_EQ(paint::LiveDabs(), paint::kLiveDabCap);
  const oPaintCanvas* canvas = rt::instance_first<oPaintCanvas>();
  ASSERT_NE(canvas, nullptr);
  ASSERT_NE(canvas->Pixels(), nullptr);
  auto alpha_at = [&](int x, int y) { return rt::pixel_alpha(canvas->Pixels()->at(x, y)); };
  EXPECT_EQ(alpha_at(100, 40), 255) << "the first row is in the canvas";
  EXPECT_EQ(alpha_at(200, 40), 255);

  click_at(kToolX, kEraserY);
  stroke(100, 30, 100, 50, 10);
  EXPECT_EQ(alpha_at(100, 40), 0) << "erased";
  EXPECT_EQ(alpha_at(200, 40), 255) << "beyond the eraser";
  click_at(kToolX, kClearY);
  EXPECT_EQ(alpha_at(200, 40), 0) << "cleared";
  EXPECT_EQ(paint::LiveDabs(), 0);
}

}  // namespace
}  // namespace pctest
