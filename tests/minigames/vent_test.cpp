// The vent puzzle on the game's own rooms: one persistent controller across the choice, the
// junction and the dead end; four good picks in a row lead out, two dead ends bring the hint;
// picks by mouse, finger, keys or pad on the desktop, by a double tap on mobile.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "core/build_platform.h"
#include "cursor/oMouse.h"
#include "garden_fixture.h"
#include "minigames/vent/oZizVent.h"
#include "minigames/vent/oZizVentTutorial.h"
#include "runtime/rng.h"
#include "support/param_name.h"
#include "world/light/lights.h"
#include "world/transitions/oFadeIn.h"
#include "world/zones/oColButton.h"
#include "runtime/room.h"
#include "runtime/view.h"

namespace gardentest {
namespace {

constexpr double kLeftVentX = 80, kRightVentX = 240, kVentY = 90;
constexpr double kWayOnX = 160, kWayOnY = 90;
// Clear of the touch controls' pause button in the top-left corner.
constexpr double kHintX = 242, kHintY = 16;
constexpr int kNewDrawFrames = 100;
constexpr int kCursorStepPx = 4;

enum class Way { Mouse, Touch, Keys, Pad };
const char* WayName(Way w) {
  switch (w) {
    case Way::Mouse:
      return "Mouse";
    case Way::Touch:
      return "Touch";
    case Way::Keys:
      return "Keys";
    case Way::Pad:
      return "Pad";
  }
  return "";
}

class Vent : public GardenTest {
 protected:
  void SetUp() override {
    GardenTest::SetUp();
    rt::random_set_seed(34);
    // The game's controller comes along from the first room, so it steps before the puzzle.
    start(add_room(test::controller_room_def("rmVentStart", false)));
    step(11);
    rt::room_goto(rt::room_get_index("lvZizVentStart"));
    step(10);
    ASSERT_EQ(here(), "lvZizVentStart");
    ASSERT_EQ(rt::instance_number<oZizVent>(), 1);
    ctl = rt::instance_first<oZizVent>();
  }
  void TearDown() override {
    PlatformSetForTests(kBuildPlatform);
    GardenTest::TearDown();
  }

  /// Moves the cursor onto (x, y) and presses there, as the player of that device does.
  void click_at(double x, double y, Way way) {
    oMouse* m = nullptr;
    for (int n = 0; n < 5 && !(m = rt::instance_first<oMouse>()); ++n) step(1);
    ASSERT_NE(m, nullptr);
    switch (way) {
      case Way::Mouse:
        mouse_move(x, y);
        step(1);
        mouse_button(1, true, x, y);
        step(1);
        mouse_button(1, false, x, y);
        break;
      case Way::Touch:
        touch(0, true, x, y);
        step(1);
        touch(0, false, x, y);
        break;
      case Way::Keys:
      case Way::Pad:
        steer(m, x, y, way);
        if (way == Way::Keys) {
          tap(rt::Key::Z);
        } else {
          pad_button(rt::PadButton::A, true);
          step(1);
          pad_button(rt::PadButton::A, false);
        }
        step(1);
        break;
    }
  }

  /// The arrows (or the pad's cross) held one frame at a time until the cursor stands there.
  void steer(oMouse* m, double x, double y, Way way) {
    for (int n = 0; n < 200; ++n) {
      const double dx = x - m->x, dy = y - m->y;
      if (std::abs(dx) <= kCursorStepPx && std::abs(dy) <= kCursorStepPx) return;
      const bool horizontal = std::abs(dx) > kCursorStepPx;
      if (way == Way::Keys) {
        const rt::Key k = horizontal ? (dx > 0 ? rt::Key::Right : rt::Key::Left)
                                     : (dy > 0 ? rt::Key::Down : rt::Key::Up);
        press(k);
        step(1);
        release(k);
      } else {
        const rt::PadButton b = horizontal
                                    ? (dx > 0 ? rt::PadButton::DpadRight : rt::PadButton::DpadLeft)
                                    : (dy > 0 ? rt::PadButton::DpadDown : rt::PadButton::DpadUp);
        pad_button(b, true);
        step(1);
        pad_button(b, false);
      }
    }
  }

  double good_x() const { return ctl->side == 1 ? kLeftVentX : kRightVentX; }
  double wrong_x() const { return ctl->side == 1 ? kRightVentX : kLeftVentX; }

  bool arrive(const std::string& room, int limit = 120) {
    for (int n = 0; n < limit && here() != room; ++n) step(1);
    step(2);
    return here() == room;
  }

  /// What the dead end's scene does at its end: one dead end more, and the fade back.
  void dead_end_scene_ends() {
    ctl->DeadEndCounted();
    rt::instance_create_depth<oFadeIn>(0, 0, world::kTopDepth)->rm =
        rt::room_get_index("lvZizVentStart");
    ASSERT_TRUE(arrive("lvZizVentStart"));
  }

  oZizVent* ctl = nullptr;
};

class VentRoad : public Vent, public ::testing::WithParamInterface<Way> {};

TEST_P(VentRoad, FourGoodPicksInARowLeadToTheEnd) {
  const Way way = GetParam();
  for (int pick = 0; pick < 4; ++pick) {
    SCOPED_TRACE(pick);
    step(kNewDrawFrames + 10);  // the side drawn anew for this visit
    EXPECT_EQ(ctl->vent, pick);
    rt::with<oLightVent>([&](oLightVent& l) { EXPECT_EQ(l.state, l.side == ctl->side ? 1 : 0); });
    click_at(good_x(), kVentY, way);
    EXPECT_TRUE(logged("RIGHT"));
    if (pick == 3) {
      ASSERT_TRUE(arrive("lvZizVentEnd"));
      break;
    }
    ASSERT_TRUE(arrive("lvZizVentEnter"));
    click_at(kWayOnX, kWayOnY, way);
    ASSERT_TRUE(arrive("lvZizVentStart"));
    EXPECT_EQ(rt::instance_number<oZizVent>(), 1) << "one controller however often it is entered";
    EXPECT_EQ(rt::instance_first<oZizVent>(), ctl);
  }
  EXPECT_EQ(here(), "lvZizVentEnd");
  EXPECT_EQ(ctl->vent, 3);
  EXPECT_EQ(rt::instance_number<oZizVent>(), 1);
}

INSTANTIATE_TEST_SUITE_P(Desktop, VentRoad,
                         ::testing::Values(Way::Mouse, Way::Touch, Way::Keys, Way::Pad),
                         [](const ::testing::TestParamInfo<Way>& i) { return WayName(i.param); });

// The choice as it shows on arrival: its two vents drawn where their zones are, the cursor in
// the middle of the view (between the vents, below the count), and the light by the good vent
// already showing while the other one draws nothing.
TEST_F(Vent, TheChoiceShowsItsVentsItsCursorAndItsLightOnArrival) {
  const oMouse* m = rt::instance_first<oMouse>();
  ASSERT_NE(m, nullptr);
  EXPECT_NEAR(m->x, rt::view_x() + 160, 1) << "the cursor starts across the view's middle";
  EXPECT_GT(m->y, rt::view_y() + 100) << "below the count";
  EXPECT_LT(m->y, rt::view_y() + 160);
  for (const char* grate : {"ventLeftGrate", "ventRightGrate"}) {
    const rt::LayerSprite* g = rt::layer_sprite_get("Vents", grate);
    ASSERT_NE(g, nullptr) << grate;
    bool on_a_zone = false;
    rt::with<oColButton>([&](oColButton& z) { on_a_zone |= z.x == g->x && z.y == g->y; });
    EXPECT_TRUE(on_a_zone) << grate << " stands on a vent's zone";
  }
  // Ten frames in, the side is drawn and its light breathes from its brightest.
  const oLightVent* lit = nullptr;
  const oLightVent* dark = nullptr;
  rt::with<oLightVent>([&](oLightVent& l) { (l.state == 1 ? lit : dark) = &l; });
  ASSERT_NE(lit, nullptr);
  ASSERT_NE(dark, nullptr);
  EXPECT_EQ(lit->side, ctl->side);
  EXPECT_GT(lit->a, 0.15);
  // On the screen: a strip under each vent's caption, the lit one brighter.
  const auto brightness = [this](const oLightVent& l) {
    double sum = 0;
    for (int y = 6; y < 10; ++y)
      for (int x = -8; x < 8; ++x) {
        const rt::Colour c = test::colour_at(screen(), static_cast<int>(l.x - rt::view_x()) + x,
                                             static_cast<int>(l.y - rt::view_y()) + y);
        sum += (c & 0xff) + ((c >> 8) & 0xff) + ((c >> 16) & 0xff);
      }
    return sum / (4 * 16 * 3);
  };
  EXPECT_GT(brightness(*lit), brightness(*dark) + 8) << "the good vent's light shows";
}

TEST_F(Vent, TwoDeadEndsCountAndBringTheHintWhichASinglePressOpens) {
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    step(kNewDrawFrames + 10);
    click_at(wrong_x(), kVentY, Way::Mouse);
    EXPECT_TRUE(logged("WRONG"));
    ASSERT_TRUE(arrive("lvZizVentDeadEnd"));
    EXPECT_EQ(ctl->vent, 0);
    dead_end_scene_ends();
    EXPECT_EQ(ctl->gameOvers, n);
    step(1);
    oZizVentTutorial* hint = rt::instance_first<oZizVentTutorial>();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->state, n == 1 ? -1 : 0) << "the hint shows after the second dead end";
  }
  oZizVentTutorial* hint = rt::instance_first<oZizVentTutorial>();
  for (int n = 0; n < 10 && !rt::instance_exists<oMouse>(); ++n) step(1);
  ASSERT_TRUE(rt::instance_exists<oMouse>()) << "the fade back brings a cursor";
  touch(0, true, kHintX, kHintY);
  step(1);
  touch(0, false, kHintX, kHintY);
  step(1);
  // The touch that brought the cursor over it was its press: a single tap opens the hint.
  if (hint->state == 1) {
    touch(0, true, kHintX, kHintY);
    step(1);
    touch(0, false, kHintX, kHintY);
  }
  EXPECT_EQ(hint->state, 2);
  EXPECT_TRUE(world::exists_named("oTextHandpalCantListen"));
  EXPECT_TRUE(rt::instance_first<oMouse>()->idle);
  read_scene();
  EXPECT_EQ(hint->state, 0);
  EXPECT_FALSE(rt::instance_first<oMouse>()->idle);
}

TEST_F(Vent, ThreeGoodPicksThenAWrongOneStartTheCountAgain) {
  for (int pick = 0; pick < 3; ++pick) {
    step(kNewDrawFrames + 10);
    click_at(good_x(), kVentY, Way::Mouse);
    ASSERT_TRUE(arrive("lvZizVentEnter"));
    click_at(kWayOnX, kWayOnY, Way::Mouse);
    ASSERT_TRUE(arrive("lvZizVentStart"));
  }
  EXPECT_EQ(ctl->vent, 3);
  // Before the new draw the good vent is still the last visit's.
  const int side = ctl->side;
  EXPECT_LT(ctl->alarm[0], kNewDrawFrames);
  EXPECT_GT(ctl->alarm[0], 0);
  EXPECT_EQ(ctl->side, side);
  step(kNewDrawFrames + 10);
  click_at(wrong_x(), kVentY, Way::Mouse);
  ASSERT_TRUE(arrive("lvZizVentDeadEnd"));
  EXPECT_EQ(ctl->vent, 0);
}

TEST_F(Vent, AFreshChoiceRoomKeepsTheOneController) {
  rt::room_reset(rt::room_get_index("lvZizVentStart"));
  rt::room_goto(rt::room_get_index("lvZizVentStart"));
  step(2);
  EXPECT_EQ(rt::instance_number<oZizVent>(), 1);
  EXPECT_EQ(rt::instance_first<oZizVent>(), ctl);
}

// On mobile a pick is a double tap: the second tap 1 to 14 frames after the first. A tap comes as
// "interact" and the pointer's press in one frame, and counts once.
struct TapCase {
  const char* name;
  int taps;
  int gap;  // frames from one tap to the next
  bool picks;
};
std::string RowName(const TapCase& c) {
  return c.name;
}
void PrintTo(const TapCase& c, std::ostream* os) {
  *os << c.name;
}

class VentTaps : public Vent, public ::testing::WithParamInterface<TapCase> {};

TEST_P(VentTaps, OnlyASecondTapInTimePicks) {
  const TapCase& c = GetParam();
  PlatformSetForTests(BuildPlatform::Mobile);
  oMouse* m = rt::instance_first<oMouse>();
  ASSERT_NE(m, nullptr);
  m->state = "TOUCH";  // as a cursor made on a phone starts
  step(kNewDrawFrames + 10);
  const double x = good_x();
  for (int t = 0; t < c.taps; ++t) {
    if (t > 0) step(c.gap - 1);
    touch(0, true, x, kVentY);
    step(1);
    touch(0, false, x, kVentY);
  }
  EXPECT_EQ(rt::instance_exists<oFadeIn>(), c.picks);
  EXPECT_EQ(logged("RIGHT"), c.picks);
}

INSTANTIATE_TEST_SUITE_P(Mobile, VentTaps,
                         ::testing::Values(TapCase{"OneTap", 1, 0, false},
                                           TapCase{"SecondTapTwoFramesOn", 2, 2, true},
                                           TapCase{"SecondTapAfterFourteen", 2, 14, true},
                                           TapCase{"SecondTapAfterFifteen", 2, 15, false}),
                         test::NameRows{});

}  // namespace
}  // namespace gardentest
