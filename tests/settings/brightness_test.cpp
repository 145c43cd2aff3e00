// The brightness screen: thirty steps from 1 reach either bound and stop there, the first ten
// frames are deaf, leaving saves the value, and the value's text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/globals.h"
#include "settings/oBrightnessMenu.h"
#include "settings_fixture.h"
#include "support/param_name.h"

namespace settingstest {
namespace {

// One direction of travel: the key held, the value it must end on, and the key that leaves the
// screen, so the two rows cover both leaving keys.
struct BoundCase {
  const char* name;
  rt::Key key;
  double bound;
  rt::Key leave;
};
std::string RowName(const BoundCase& c) { return c.name; }
// GoogleTest finds this by argument lookup and prints the row's name instead of its raw bytes.
void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

class Brightness : public SettingsTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(Brightness, ThirtyStepsReachTheBoundAndTheValueStopsThere) {
  const BoundCase& c = GetParam();
  to_menu();
  oSettingsMenu* hub = open_hub_from_menu();
  ASSERT_NE(hub, nullptr);
  // One row below language is brightness.
  down(1);
  tap_then(kInteract, 1);
  oBrightnessMenu* b = rt::instance_first<oBrightnessMenu>();
  ASSERT_NE(b, nullptr);
  // A press in the first ten frames is not read.
  tap_then(rt::Key::Down, 2);
  // Had either press been read, gamma would have moved or the screen would have closed.
  tap_then(kInteract, 2);
  EXPECT_TRUE(rt::instance_exists<oBrightnessMenu>());
  EXPECT_DOUBLE_EQ(global.gamma, 1);
  step(8);
  ASSERT_TRUE(b->accept);

  press(c.key);
  // Counts the frames in which the value changed, not the frames held. The key stays down long
  // after the bound, so a step past it would fail the check inside the loop.
  int steps = 0;
  double last = global.gamma;
  for (int f = 0; f < 400; ++f) {
    step(1);
    if (global.gamma != last) ++steps;
    last = global.gamma;
    ASSERT_LE(std::abs(global.gamma - 1), 0.3 + 1e-9) << "frame " << f;
  }
  release(c.key);
  // From 1 to either bound is 0.3, which in steps of 0.01 makes 30.
  EXPECT_EQ(steps, 30);
  EXPECT_NEAR(global.gamma, c.bound, 1e-9);
  EXPECT_EQ(BrightnessText(global.gamma), c.bound > 1 ? "1.30" : "0.70");

  step(10);
  tap_then(c.leave, 1);
  EXPECT_FALSE(rt::instance_exists<oBrightnessMenu>());
  // The fallback of 0.0 is far from both bounds, so a missing key fails too.
  EXPECT_NEAR(settings_file().value("gamma", 0.0), c.bound, 1e-9);
  // The hub listens again on the tenth frame after the screen closes, not on the ninth.
  step(9);
  EXPECT_FALSE(hub->accept);
  step(1);
  EXPECT_TRUE(hub->accept);
}

INSTANTIATE_TEST_SUITE_P(Bounds, Brightness,
                         ::testing::Values(BoundCase{"UpToTheTop", rt::Key::Up, 1.3, kInteract},
                                           BoundCase{"DownToTheBottom", rt::Key::Down, 0.7,
                                                     kAction}),
                         test::NameRows());

// The inputs just off a hundredth stand for sums with rounding error: a hair under 1.3 must read
// 1.30, where cutting off digits would give 1.29.
TEST(BrightnessText, TwoDecimalsButAWholeNumberWithoutAny) {
  EXPECT_EQ(BrightnessText(1), "1");
  EXPECT_EQ(BrightnessText(0.7 + 1e-12), "0.70");
  EXPECT_EQ(BrightnessText(1.05), "1.05");
  EXPECT_EQ(BrightnessText(1 + 0.01 * 30 - 1e-12), "1.30");
}

}  // namespace
}  // namespace settingstest
