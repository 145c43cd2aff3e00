// Grid path planning: routes around walls, none when walled in, no squeezing between corners,
// cells blocked from instances' boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "runtime/assets.h"
#include "runtime/grid.h"
#include "runtime/object.h"
#include "runtime/paths.h"
#include "support/harness.h"

namespace {

class oGridWall : public rt::Instance {
  RT_OBJECT(oGridWall, rt::Instance)
};
RT_DEFINE_OBJECT(oGridWall)

constexpr double kCell = 16;

class GridPath : public test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    start(make_room("rmGridTest"));
  }
  // Checks every step of the route: free cells, neighbours, no corner cut. Returns its length.
  double check_route(const rt::MotionGrid& g, rt::Path p, bool diagonal) {
    double len = 0;
    const int n = rt::path_get_number(p);
    for (int k = 1; k < n; ++k) {
      const double x0 = rt::path_get_point_x(p, k - 1), y0 = rt::path_get_point_y(p, k - 1);
      const double x1 = rt::path_get_point_x(p, k), y1 = rt::path_get_point_y(p, k);
      const int c0 = g.column_of(x0), r0 = g.row_of(y0), c1 = g.column_of(x1), r1 = g.row_of(y1);
      EXPECT_FALSE(g.blocked(c1, r1)) << "point " << k;
      EXPECT_LE(std::abs(c1 - c0), 1) << "point " << k;
      EXPECT_LE(std::abs(r1 - r0), 1) << "point " << k;
      if (c1 != c0 && r1 != r0) {
        EXPECT_TRUE(diagonal) << "point " << k;
        EXPECT_FALSE(g.blocked(c1, r0) || g.blocked(c0, r1)) << "corner cut at point " << k;
      }
      if (k > 1 && k + 1 < n) {  // inner points sit at cell centres
        EXPECT_DOUBLE_EQ(std::fmod(x1, kCell), kCell / 2);
        EXPECT_DOUBLE_EQ(std::fmod(y1, kCell), kCell / 2);
      }
      len += std::hypot(x1 - x0, y1 - y0);
    }
    return len;
  }
};

TEST_F(GridPath, RoutesAroundAWallThroughItsGap) {
  rt::MotionGrid g(0, 0, 10, 10, kCell, kCell);
  for (int r = 0; r < 9; ++r) g.add_cell(5, r);  // a wall down column 5, open at the bottom row
  const rt::Path p = rt::path_add();
  for (bool diagonal : {true, false}) {
    ASSERT_TRUE(rt::find_path(g, p, 20, 20, 140, 20, diagonal)) << diagonal;
    const int n = rt::path_get_number(p);
    EXPECT_DOUBLE_EQ(rt::path_get_point_x(p, 0), 20);
    EXPECT_DOUBLE_EQ(rt::path_get_point_y(p, 0), 20);
    EXPECT_DOUBLE_EQ(rt::path_get_point_x(p, n - 1), 140);
    EXPECT_DOUBLE_EQ(rt::path_get_point_y(p, n - 1), 20);
    bool through_gap = false;
    for (int k = 0; k < n; ++k)
      through_gap |=
          g.column_of(rt::path_get_point_x(p, k)) == 5 && g.row_of(rt::path_get_point_y(p, k)) == 9;
    EXPECT_TRUE(through_gap) << diagonal;
    check_route(g, p, diagonal);
    EXPECT_FALSE(rt::path_get_closed(p));
    EXPECT_FALSE(rt::path_get_kind(p));
    // One point per cell visited. Four ways: 8 down, 7 across, 8 up. Eight ways: 8 steps to the
    // cell before the gap, the gap itself only from the side (the cell above it is wall), 8 up.
    EXPECT_EQ(n, diagonal ? 19 : 24) << diagonal;
  }
}

TEST_F(GridPath, NoneWhenTheGoalIsWalledInOrBlocked) {
  rt::MotionGrid g(0, 0, 10, 10, kCell, kCell);
  for (int c = 3; c <= 5; ++c)
    for (int r = 3; r <= 5; ++r)
      if (c != 4 || r != 4) g.add_cell(c, r);
  const rt::Path p = rt::path_add();
  rt::path_add_point(p, 1, 2);
  struct Case {
    const char* name;
    double x1, y1, x2, y2;
  };
  const Case cases[] = {
      {"walled in", 8, 8, 4 * kCell + 8, 4 * kCell + 8},
      {"goal blocked", 8, 8, 3 * kCell + 1, 3 * kCell + 1},
      {"start blocked", 5 * kCell, 5 * kCell, 8, 8},
      {"goal outside", 8, 8, 200, 8},
      {"start outside", -1, 8, 8, 8},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(rt::find_path(g, p, c.x1, c.y1, c.x2, c.y2, true)) << c.name;
    // The path is left as it was.
    EXPECT_EQ(rt::path_get_number(p), 1) << c.name;
  }
}

TEST_F(GridPath, DiagonalNeverSqueezesBetweenTwoBlockedCells) {
  rt::MotionGrid g(0, 0, 4, 4, kCell, kCell);
  g.add_cell(1, 0);
  g.add_cell(0, 1);
  const rt::Path p = rt::path_add();
  // (0,0) to (1,1) touch only at a corner between two walls: no way through.
  EXPECT_FALSE(rt::find_path(g, p, 8, 8, 24, 24, true));
  // With one side open the route takes it, two steps instead of a diagonal.
  g.clear_cell(1, 0);
  ASSERT_TRUE(rt::find_path(g, p, 8, 8, 24, 24, true));
  EXPECT_EQ(rt::path_get_number(p), 3);
  EXPECT_DOUBLE_EQ(rt::path_get_point_x(p, 1), 24);
  EXPECT_DOUBLE_EQ(rt::path_get_point_y(p, 1), 8);
  check_route(g, p, true);
  // In the open a diagonal goes straight.
  g.clear_all();
  ASSERT_TRUE(rt::find_path(g, p, 8, 8, 56, 56, true));
  EXPECT_EQ(rt::path_get_number(p), 4);
  EXPECT_NEAR(rt::path_get_length(p), 48 * std::sqrt(2.0), 1e-9);
}

TEST_F(GridPath, InstancesBlockTheCellsUnderTheirBoxes) {
  rt::SpriteDef def;
  def.name = "sGridWallTest";
  def.width = 16;
  def.height = 16;
  const rt::Sprite s = rt::sprite_add(def);
  auto* a = rt::instance_create_layer<oGridWall>(32, 32, "Instances");
  a->sprite_index = s;
  auto* b = rt::instance_create_layer<oGridWall>(72, 8, "Instances");  // straddles two columns
  b->sprite_index = s;
  rt::instance_create_layer<oGridWall>(120, 120, "Instances");  // no mask: blocks nothing
  rt::MotionGrid g(0, 0, 10, 10, kCell, kCell);
  g.add_instances<oGridWall>();
  EXPECT_TRUE(g.blocked(2, 2));
  EXPECT_FALSE(g.blocked(3, 2));  // the box's right edge is pixel 47, still column 2
  EXPECT_FALSE(g.blocked(2, 3));
  EXPECT_TRUE(g.blocked(4, 0));
  EXPECT_TRUE(g.blocked(5, 0));
  EXPECT_TRUE(g.blocked(4, 1));
  EXPECT_TRUE(g.blocked(5, 1));
  EXPECT_FALSE(g.blocked(7, 7));
  EXPECT_TRUE(g.blocked(-1, 0));  // outside counts as blocked
  EXPECT_TRUE(g.blocked(10, 0));
  // A grid placed away from the origin maps the same boxes to its own cells.
  rt::MotionGrid off(16, 16, 4, 4, kCell, kCell);
  off.add_instances<oGridWall>();
  EXPECT_TRUE(off.blocked(1, 1));
  EXPECT_FALSE(off.blocked(0, 0));
}

}  // namespace
