// The path grid: cells blocked by the walls' boxes, goals snapped to a cell's lower-right corner,
// no route to a goal off the grid, no diagonal step past a blocked corner, and one route among
// equal ones, always the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/startup.h"
#include "chases/oEnemyGrid.h"
#include "runtime/paths.h"
#include "support/harness.h"
#include "support/param_name.h"
#include "world/avatar/oCollision.h"

namespace chasetest {
namespace {

class PathGrid : public test::RuntimeTest {
 protected:
  // A room of 20 x 10 cells plus a strip of 8 pixels at the right and bottom.
  void SetUp() override {
    test::RuntimeTest::SetUp();
    // The game's own paths first: a path made here must not take the place of one of them.
    ASSERT_TRUE(app::load_game_assets());
    start(make_room("rmGrid", {{"Instances", 0}}, 20 * 16 + 8, 10 * 16 + 8));
  }
  void wall(double x, double y, double w, double h) {
    auto* c = rt::instance_create_layer<oCollision>(x, y, "Instances");
    c->image_xscale = w / 16;
    c->image_yscale = h / 16;
  }
  rt::Instance* walker(double x, double y) {
    return rt::instance_create_layer<oEnemyGrid>(x, y, "Instances");  // any instance stands in
  }
  std::vector<std::pair<double, double>> points(rt::Path p) {
    std::vector<std::pair<double, double>> out;
    for (int n = 0; n < rt::path_get_number(p); ++n)
      out.emplace_back(rt::path_get_point_x(p, n), rt::path_get_point_y(p, n));
    return out;
  }
};

TEST_F(PathGrid, IsBuiltOnceFromTheWallsThatStandWhenItIsMade) {
  wall(32, 32, 16, 16);  // one cell: (2, 2)
  rt::instance_create_layer<oEnemyGrid>(0, 0, "Instances");
  wall(80, 80, 16, 16);  // after the grid: not in it
  const rt::MotionGrid* g = chases::Grid();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->columns(), 20) << "the strip narrower than a cell is outside";
  EXPECT_EQ(g->rows(), 10);
  EXPECT_TRUE(g->blocked(2, 2));
  EXPECT_FALSE(g->blocked(1, 2));
  EXPECT_FALSE(g->blocked(3, 2)) << "a 16-pixel box at a cell's edge stays in its cell";
  EXPECT_FALSE(g->blocked(5, 5));
}

TEST_F(PathGrid, GoesWithItsRoom) {
  rt::instance_create_layer<oEnemyGrid>(0, 0, "Instances");
  ASSERT_NE(chases::Grid(), nullptr);
  rt::room_goto(make_room("rmOther"));
  step(1);
  EXPECT_EQ(chases::Grid(), nullptr);
}

TEST(SnapToGrid, TakesTheLowerRightCornerOfTheCellThatHoldsTheValue) {
  EXPECT_EQ(chases::SnapToGrid(0), 16);
  EXPECT_EQ(chases::SnapToGrid(15.9), 16);
  EXPECT_EQ(chases::SnapToGrid(16), 32);
  EXPECT_EQ(chases::SnapToGrid(-1), 0);
}

struct GoalCase {
  std::string name;
  double gx, gy;
  bool route;
};
std::string RowName(const GoalCase& c) { return c.name; }
void PrintTo(const GoalCase& c, std::ostream* os) { *os << c.name; }

class PathGridGoal : public PathGrid, public ::testing::WithParamInterface<GoalCase> {};

// A goal snapped past the grid's edge is "no route", never a read outside the grid.
TEST_P(PathGridGoal, OffTheGridIsNoRoute) {
  rt::instance_create_layer<oEnemyGrid>(0, 0, "Instances");
  rt::Instance* self = walker(24, 24);
  const rt::Path p = rt::path_add();
  rt::path_add_point(p, 1, 1);
  EXPECT_EQ(chases::PlanTo(*self, p, GetParam().gx, GetParam().gy), GetParam().route);
  if (!GetParam().route) {
    EXPECT_EQ(rt::path_get_number(p), 1) << "the old route is kept";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Goals, PathGridGoal,
    ::testing::Values(GoalCase{"InsideTheGrid", 100, 100, true},
                      GoalCase{"LastColumnSnapsPastTheRightEdge", 19 * 16 + 2, 50, false},
                      GoalCase{"LastRowSnapsPastTheBottomEdge", 50, 9 * 16 + 2, false},
                      GoalCase{"InTheStripOutsideTheGrid", 20 * 16 + 4, 50, false},
                      GoalCase{"LeftOfTheRoom", -40, 50, false},
                      GoalCase{"FarBeyondTheRoom", 5000, 5000, false},
                      GoalCase{"FarAboveTheRoom", 50, -5000, false}),
    test::NameRows());

TEST_F(PathGrid, NoDiagonalStepPastABlockedCorner) {
  // The start cell (1, 1) and the goal cell (2, 2) touch at a corner; (2, 1) is walled.
  wall(32, 16, 16, 16);
  rt::instance_create_layer<oEnemyGrid>(0, 0, "Instances");
  rt::Instance* self = walker(24, 24);
  const rt::Path p = rt::path_add();
  ASSERT_TRUE(chases::PlanTo(*self, p, 32 + 4, 32 + 4 - 16));  // snaps to (48, 32): cell (3, 2)
  for (const auto& [px, py] : points(p))
    EXPECT_FALSE(chases::Grid()->blocked(chases::Grid()->column_of(px),
                                         chases::Grid()->row_of(py)));
  // Around the corner: through (1, 2), never straight from (1, 1) to (2, 2).
  const auto pts = points(p);
  ASSERT_GE(pts.size(), 3u);
  EXPECT_EQ(chases::Grid()->column_of(pts[1].first), 1);
  EXPECT_EQ(chases::Grid()->row_of(pts[1].second), 2);
}

TEST_F(PathGrid, AmongEqualRoutesAlwaysTheSameOne) {
  rt::instance_create_layer<oEnemyGrid>(0, 0, "Instances");
  rt::Instance* self = walker(24, 24);
  const rt::Path a = rt::path_add(), b = rt::path_add();
  ASSERT_TRUE(chases::PlanTo(*self, a, 150, 90));
  ASSERT_TRUE(chases::PlanTo(*self, b, 150, 90));
  EXPECT_EQ(points(a), points(b));
  EXPECT_EQ(points(a).front(), std::make_pair(24.0, 24.0)) << "from where it stands";
  EXPECT_EQ(points(a).back(), std::make_pair(160.0, 96.0)) << "to the snapped goal";
}

TEST_F(PathGrid, AWalledInGoalIsNoRoute) {
  wall(96, 96, 48, 48);  // cells (6..8, 6..8)
  rt::instance_create_layer<oEnemyGrid>(0, 0, "Instances");
  rt::Instance* self = walker(24, 24);
  const rt::Path p = rt::path_add();
  EXPECT_FALSE(chases::PlanTo(*self, p, 100, 100));  // snaps into the wall
}

}  // namespace
}  // namespace chasetest
