// The searchlights' sweep on the game's labyrinth: every light of each arc swings to and fro over
// exactly its arc at 0.75 degrees a frame, flipping at the arc's ends (an arc-1 light first swings
// from 0 down, an arc-2 light flips at once and first swings up).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chase_fixture.h"
#include "chases/labyrinth/oFlowerEyeLight.h"
#include "support/param_name.h"

namespace chasetest {
namespace {

struct ArcCase {
  std::string name;
  int angle;
  double lo, hi;
  const char* first;  // the first sweep state ("": it flips at once)
  const char* down;   // the state that lowers dir
  const char* up;     // the state that raises it
};
std::string RowName(const ArcCase& c) { return c.name; }
void PrintTo(const ArcCase& c, std::ostream* os) { *os << c.name; }

class Sweep : public ChaseTest, public ::testing::WithParamInterface<ArcCase> {};

TEST_P(Sweep, EveryLightOfTheArcSwingsOverExactlyItsArc) {
  const ArcCase& c = GetParam();
  enter("lvLabyrinth");
  std::vector<oFlowerEyeLight*> lights;
  rt::with<oFlowerEyeLight>([&](oFlowerEyeLight& l) {
    if (l.angle == c.angle) lights.push_back(&l);
  });
  ASSERT_FALSE(lights.empty()) << "the labyrinth places lights of this arc";
  step(5);
  if (*c.first) {
    for (const oFlowerEyeLight* l : lights) EXPECT_EQ(l->state, c.first);
  }
  // Past the first swing from 0, the beam stays inside its arc and reaches both ends.
  step(200);
  std::vector<double> lo(lights.size(), 1e9), hi(lights.size(), -1e9);
  std::vector<int> flips(lights.size(), 0);
  std::vector<std::string> was(lights.size());
  for (size_t k = 0; k < lights.size(); ++k) was[k] = lights[k]->state;
  for (int n = 0; n < 600; ++n) {
    std::vector<double> before(lights.size());
    for (size_t k = 0; k < lights.size(); ++k) before[k] = lights[k]->dir;
    step(1);
    for (size_t k = 0; k < lights.size(); ++k) {
      const oFlowerEyeLight& l = *lights[k];
      ASSERT_TRUE(l.state == c.down || l.state == c.up) << l.state;
      const double moved = l.dir - before[k];
      if (l.state == was[k]) {
        EXPECT_NEAR(std::abs(moved), 0.75, 1e-9) << "light " << k << " frame " << n;
        EXPECT_EQ(moved < 0, l.state == std::string(c.down)) << "light " << k;
      } else {
        ++flips[k];
        was[k] = l.state;
      }
      lo[k] = std::min(lo[k], l.dir);
      hi[k] = std::max(hi[k], l.dir);
    }
  }
  for (size_t k = 0; k < lights.size(); ++k) {
    EXPECT_NEAR(lo[k], c.lo, 0.76) << "light " << k;
    EXPECT_NEAR(hi[k], c.hi, 0.76) << "light " << k;
    EXPECT_GE(flips[k], 2) << "light " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Arcs, Sweep,
                         ::testing::Values(ArcCase{"down", 0, -60, 60, "RIGHT", "RIGHT", "LEFT"},
                                           ArcCase{"left", 1, -125, -25, "UP_L", "UP_L", "DOWN_L"},
                                           ArcCase{"right", 2, 50, 120, "", "UP_R",
                                                   "DOWN_R"}),
                         test::NameRows());

}  // namespace
}  // namespace chasetest
