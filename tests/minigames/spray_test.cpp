// Spray tracing on the game's own qmrSpray: each stage of the guide is done by releasing a stroke
// that stayed on its boxes and covered them all; a finger strokes as the key does.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <utility>
#include <vector>

#include "cursor/oMouse.h"
#include "garden_fixture.h"
#include "minigames/spray/oSpray.h"
#include "world/zones/markers.h"

namespace gardentest {
namespace {

enum class Hold { Key, Finger };
using Path = std::vector<std::pair<double, double>>;

// The guide's first stage is a ring of twelve boxes about (160, 90), 28 px out, one every 30
// degrees, each overlapping the next: the path goes round in steps of 5 degrees and stops 10
// degrees short of the last box's centre, well clear of the box after it.
Path Ring(int boxes_covered) {
  Path p;
  const int steps = (boxes_covered - 1) * 6 - 2;
  for (int k = 0; k <= steps; ++k) {
    const double a = 2 * M_PI * k / 72.0;
    p.emplace_back(160 + 28 * std::cos(a), 90 + 28 * std::sin(a));
  }
  return p;
}
// A box's coverage takes a few frames of the stroke to be seen.
Path Dot() { return Path(8, {160, 90}); }
Path Star() { return Path(8, {230, 40}); }
Path Line() {
  Path p;
  for (double x = 66; x <= 112; x += 4) p.emplace_back(x, 148);
  for (int k = 0; k < 4; ++k) p.emplace_back(112, 148);
  return p;
}

class Spray : public GardenTest {
 protected:
  void SetUp() override {
    GardenTest::SetUp();
    enter("qmrSpray");
    step(12);
    guide = rt::instance_first<oSprayBase>();
    ASSERT_NE(guide, nullptr);
    ASSERT_EQ(rt::instance_number<oCollisionB>(), 18);
  }

  /// One stroke along the path, held the given way, then released.
  void stroke(const Path& path, Hold how) {
    oMouse* m = rt::instance_first<oMousePaint>();
    ASSERT_NE(m, nullptr);
    if (how == Hold::Key) press(rt::Key::Z);
    for (const auto& [x, y] : path) {
      if (how == Hold::Finger) {
        touch(0, true, x, y);
      } else {
        m->x = x;
        m->y = y;
      }
      step(1);
    }
    if (how == Hold::Key)
      release(rt::Key::Z);
    else
      touch(0, false, path.back().first, path.back().second);
    step(3);
  }

  oSprayBase* guide = nullptr;
};

struct HoldCase {
  const char* name;
  Hold how;
};
void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }

class SprayStrokes : public Spray, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(SprayStrokes, FourReleasedStrokesFinishTheFigure) {
  const Hold how = GetParam().how;
  stroke(Ring(11), how);
  EXPECT_EQ(guide->state, "CIRCLE_0") << "11 of the 12 boxes finish nothing";
  stroke(Ring(12), how);
  EXPECT_EQ(guide->state, "CIRCLE_1");
  EXPECT_TRUE(logged("FINISHED"));
  EXPECT_EQ(rt::instance_number<oCollisionB>(), 6);
  EXPECT_EQ(rt::instance_number<oSpray>(), 0) << "the stroke goes with its release";
  stroke(Dot(), how);
  EXPECT_EQ(guide->state, "CIRCLE_2");
  stroke(Star(), how);
  EXPECT_EQ(guide->state, "CIRCLE_3");
  stroke(Line(), how);
  EXPECT_EQ(guide->state, "CIRCLE_DONE");
  EXPECT_FALSE(rt::instance_exists<oMousePaint>());
  EXPECT_EQ(rt::instance_number<oCollisionB>(), 0);
  step(2);
  EXPECT_EQ(static_cast<int>(guide->image_index), 4);
}

INSTANTIATE_TEST_SUITE_P(Hands, SprayStrokes,
                         ::testing::Values(HoldCase{"InteractHeld", Hold::Key},
                                           HoldCase{"Finger", Hold::Finger}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Spray, AStrokeThatLeavesTheGuideIsWiped) {
  Path p = Ring(12);
  p.insert(p.begin() + 30, {{10, 10}, {10, 10}});  // off the guide half-way round
  stroke(p, Hold::Key);
  EXPECT_EQ(guide->state, "CIRCLE_0");
}

TEST_F(Spray, HoldingOverEveryBoxFinishesNothingUntilReleased) {
  oMouse* m = rt::instance_first<oMousePaint>();
  press(rt::Key::Z);
  for (const auto& [x, y] : Ring(12)) {
    m->x = x;
    m->y = y;
    step(1);
  }
  step(20);
  EXPECT_EQ(guide->state, "CIRCLE_0");
  release(rt::Key::Z);
  step(2);
  EXPECT_EQ(guide->state, "CIRCLE_1");
}

}  // namespace
}  // namespace gardentest
