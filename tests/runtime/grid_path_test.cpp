// Grid path planning: routes around walls, none when walled in, no squeezing between corners,
// cells blocked from instances' boxes, the tie rule between equal routes, and routes as short as
// a plain search's on many grids (four ways, the same route).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "runtime/assets.h"
#include "runtime/grid.h"
#include "runtime/object.h"
#include "runtime/paths.h"
#include "support/grid_reference.h"
#include "support/harness.h"
#include "support/param_name.h"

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

// The tie rule between equal routes, eight ways: in the open a route goes diagonally as far as it
// must, then straight, whichever way the goal lies.
struct OpenAsk {
  const char* what;
  int dc, dr;  // the goal's cell from the start's, (10, 10) in a 21 x 21 open grid
};
std::string RowName(const OpenAsk& c) {
  return c.what;
}
void PrintTo(const OpenAsk& c, std::ostream* os) {
  *os << RowName(c);
}

class GridTieRule : public GridPath, public ::testing::WithParamInterface<OpenAsk> {};

TEST_P(GridTieRule, InTheOpenIsDiagonalFirstThenStraight) {
  const OpenAsk& ask = GetParam();
  rt::MotionGrid g(0, 0, 21, 21, kCell, kCell);
  const rt::Path p = rt::path_add();
  const double x1 = 10 * kCell + 8, y1 = 10 * kCell + 8;
  const double x2 = (10 + ask.dc) * kCell + 8, y2 = (10 + ask.dr) * kCell + 8;
  ASSERT_TRUE(rt::find_path(g, p, x1, y1, x2, y2, true));
  const int diagonals = std::min(std::abs(ask.dc), std::abs(ask.dr));
  const int straights = std::max(std::abs(ask.dc), std::abs(ask.dr)) - diagonals;
  ASSERT_EQ(rt::path_get_number(p), diagonals + straights + 1);
  for (int k = 1; k < rt::path_get_number(p); ++k) {
    const int dc =
        g.column_of(rt::path_get_point_x(p, k)) - g.column_of(rt::path_get_point_x(p, k - 1));
    const int dr = g.row_of(rt::path_get_point_y(p, k)) - g.row_of(rt::path_get_point_y(p, k - 1));
    if (k <= diagonals) {
      EXPECT_TRUE(dc != 0 && dr != 0) << "step " << k << " should be diagonal";
    } else {
      EXPECT_TRUE((dc == 0) != (dr == 0)) << "step " << k << " should be straight";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Asks, GridTieRule,
                         ::testing::Values(OpenAsk{"right and a little down", 7, 2},
                                           OpenAsk{"down and a little left", -3, 9},
                                           OpenAsk{"left and a little up", -8, -1},
                                           OpenAsk{"up and a little right", 4, -10},
                                           OpenAsk{"straight right", 6, 0},
                                           OpenAsk{"straight up", 0, -5},
                                           OpenAsk{"exactly diagonal", -6, 6},
                                           OpenAsk{"one cell across", 1, -1}),
                         test::NameRows());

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

// The planner keeps its working memory in the grid and reuses it from route to route. Its routes
// must be as short as the plain search's on grids of every kind, after the grid changes between
// routes too; four ways they are the plain search's, point for point, tie for tie; eight ways
// they are the ones the planner finds on a copy of the grid, which remembers nothing.
struct SeededGrids {
  const char* what;
  int columns, rows;
  double walls;  // share of blocked cells
  double left, top, cell_w, cell_h;
  bool
      equal_routes;  // whether routes of equal length are there for the four-way tie rule to choose
};
std::string RowName(const SeededGrids& c) { return c.what; }
void PrintTo(const SeededGrids& c, std::ostream* os) { *os << RowName(c); }

test::RoutePoints PathPoints(rt::Path p) {
  test::RoutePoints out;
  for (int n = 0; n < rt::path_get_number(p); ++n)
    out.emplace_back(rt::path_get_point_x(p, n), rt::path_get_point_y(p, n));
  return out;
}

class GridRoutes : public GridPath, public ::testing::WithParamInterface<SeededGrids> {
 protected:
  static test::RoutePoints points(rt::Path p) { return PathPoints(p); }
};

TEST_P(GridRoutes, AreAsShortAsThePlainSearchsAndFourWaysTieForTie) {
  const SeededGrids& row = GetParam();
  constexpr int kSeeds = 12, kRoutesPerSeed = 40;
  int found = 0, found_four_ways = 0, none = 0, ties_decided = 0;
  const rt::Path p = rt::path_add();
  for (unsigned seed = 1; seed <= kSeeds; ++seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    rt::MotionGrid g(row.left, row.top, row.columns, row.rows, row.cell_w, row.cell_h);
    for (int r = 0; r < row.rows; ++r)
      for (int c = 0; c < row.columns; ++c)
        if (unit(rng) < row.walls) g.add_cell(c, r);
    // Points anywhere over the grid and a cell beyond each edge, so some ends are off it.
    const auto any_x = [&] {
      return row.left + (unit(rng) * (row.columns + 2) - 1) * row.cell_w;
    };
    const auto any_y = [&] { return row.top + (unit(rng) * (row.rows + 2) - 1) * row.cell_h; };
    for (int k = 0; k < kRoutesPerSeed; ++k) {
      if (k % 10 == 9) {  // the grid changes between routes: a few cells walled, a few opened
        for (int m = 0; m < 4; ++m) {
          const int c = static_cast<int>(unit(rng) * row.columns);
          const int r = static_cast<int>(unit(rng) * row.rows);
          if (m % 2 == 0)
            g.add_cell(c, r);
          else
            g.clear_cell(c, r);
        }
        if (k == 19) g.add_rectangle(any_x(), any_y(), any_x(), any_y());
        if (k == 29) g.clear_rectangle(any_x(), any_y(), any_x(), any_y());
      }
      const double x1 = any_x(), y1 = any_y(), x2 = any_x(), y2 = any_y();
      const bool diagonal = k % 3 != 0;
      const auto want = test::ReferenceRoute(g, x1, y1, x2, y2, diagonal);
      const test::RoutePoints before = points(p);
      const bool got = rt::find_path(g, p, x1, y1, x2, y2, diagonal);
      ASSERT_EQ(got, want.has_value()) << "seed " << seed << " route " << k;
      if (got && diagonal) {
        ++found;
        ASSERT_EQ(test::StepsOf(g, points(p)), test::StepsOf(g, *want))
            << "seed " << seed << " route " << k;
        ASSERT_EQ(points(p), test::FreshRoute(g, x1, y1, x2, y2, true))
            << "seed " << seed << " route " << k;
      } else if (got) {
        ++found;
        ++found_four_ways;
        ASSERT_EQ(points(p), *want) << "seed " << seed << " route " << k;
        const auto other = test::ReferenceRoute(g, x1, y1, x2, y2, diagonal,
                                                test::GridTies::LastOpened);
        if (other != want) ++ties_decided;
      } else {
        ++none;
        ASSERT_EQ(points(p), before) << "no route leaves the path as it was";
      }
    }
  }
  // Each row must hold both answers, and where it can, equal four-way routes whose choice the
  // tie rule makes: a planner that took the last opened of equal cells would fail above.
  EXPECT_GE(found, 15);
  EXPECT_GT(none, 0);
  if (row.equal_routes) {
    EXPECT_GT(ties_decided, found_four_ways / 4);
  }
}

// A grid marks the cells of each route as its own instead of clearing them, and the marks run out
// after some thousands of routes of each kind (four ways, eight ways) and start over; what the
// search reads of the cells is made again after each kind of change, one kind at a time. The routes stay the plain search's length (four
// ways its very route) and the ones found from scratch throughout.
TEST_F(GridRoutes, StayRightOverThousandsOfRoutesAndChangesOnOneGrid) {
  rt::MotionGrid g(0, 0, 12, 9, kCell, kCell);
  for (int r = 1; r < 8; ++r) g.add_cell(6, r);
  const rt::Path p = rt::path_add();
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> column(0, 11), row(0, 8);
  const auto any_x = [&] { return column(rng) * kCell + 3; };
  const auto any_y = [&] { return row(rng) * kCell + 5; };
  int found = 0;
  for (int k = 0; k < 20000; ++k) {
    if (k % 50 == 25) {  // one change of one kind between two routes
      switch (k / 50 % 5) {
        case 0: g.add_cell(column(rng), row(rng)); break;
        case 1: g.clear_cell(column(rng), row(rng)); break;
        case 2: g.add_rectangle(any_x(), any_y(), any_x(), any_y()); break;
        case 3: g.clear_rectangle(any_x(), any_y(), any_x(), any_y()); break;
        default: g.clear_all(); break;
      }
    }
    const double x1 = any_x(), y1 = any_y(), x2 = any_x() + 5, y2 = any_y() + 3;
    const bool diagonal = k % 4 != 0;
    const auto want = test::ReferenceRoute(g, x1, y1, x2, y2, diagonal);
    ASSERT_EQ(rt::find_path(g, p, x1, y1, x2, y2, diagonal), want.has_value()) << "route " << k;
    if (!want) continue;
    ++found;
    if (diagonal) {
      ASSERT_EQ(test::StepsOf(g, points(p)), test::StepsOf(g, *want)) << "route " << k;
      ASSERT_EQ(points(p), test::FreshRoute(g, x1, y1, x2, y2, true)) << "route " << k;
    } else {
      ASSERT_EQ(points(p), *want) << "route " << k;
    }
  }
  EXPECT_GT(found, 10000);
}

// A grid gives a route asked again from its memory; every change of the cells must make the next
// ask a search on the changed grid. Each row asks once, changes the grid in a way that changes
// the answer, and asks again between the same points.
struct GridChange {
  const char* what;
  void (*change)(rt::MotionGrid&);
};
std::string RowName(const GridChange& c) { return c.what; }
void PrintTo(const GridChange& c, std::ostream* os) { *os << RowName(c); }

class RememberedRoutes : public GridPath {
 protected:
  static test::RoutePoints points(rt::Path p) { return PathPoints(p); }
};
class RememberedRoutesAfterAChange : public RememberedRoutes,
                                     public ::testing::WithParamInterface<GridChange> {};

// A wall down column 6 with its one gap in the top row; the route from the left half to the right
// goes up through the gap.
void WallWithAGapAtTheTop(rt::MotionGrid& g) {
  for (int r = 1; r < 9; ++r) g.add_cell(6, r);
}
constexpr double kLeftX = 1 * kCell + 3, kRightX = 10 * kCell + 9, kMiddleY = 4 * kCell + 7;

TEST_P(RememberedRoutesAfterAChange, IsSearchedAgainOnTheChangedGrid) {
  rt::SpriteDef def;
  def.name = "sGridGapTest";
  def.width = 16;
  def.height = 16;
  rt::instance_create_layer<oGridWall>(6 * kCell, 0, "Instances")->sprite_index =
      rt::sprite_add(def);
  rt::MotionGrid g(0, 0, 12, 9, kCell, kCell);
  WallWithAGapAtTheTop(g);
  const rt::Path p = rt::path_add();
  ASSERT_TRUE(rt::find_path(g, p, kLeftX, kMiddleY, kRightX, kMiddleY, true));
  const test::RoutePoints first = points(p);
  ASSERT_EQ(first, test::FreshRoute(g, kLeftX, kMiddleY, kRightX, kMiddleY, true));
  GetParam().change(g);
  const auto want = test::FreshRoute(g, kLeftX, kMiddleY, kRightX, kMiddleY, true);
  ASSERT_TRUE(!want || *want != first) << "the change must change the answer";
  ASSERT_EQ(rt::find_path(g, p, kLeftX, kMiddleY, kRightX, kMiddleY, true), want.has_value());
  if (want) {
    EXPECT_EQ(points(p), *want);
  }
  // And a route between the same cells whose earlier answer was none is searched again too.
  g.clear_all();
  WallWithAGapAtTheTop(g);
  g.add_cell(6, 0);
  ASSERT_FALSE(rt::find_path(g, p, kLeftX, kMiddleY, kRightX, kMiddleY, true));
  g.clear_cell(6, 0);
  EXPECT_TRUE(rt::find_path(g, p, kLeftX, kMiddleY, kRightX, kMiddleY, true));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RememberedRoutesAfterAChange,
    ::testing::Values(
        GridChange{"the gap walled", [](rt::MotionGrid& g) { g.add_cell(6, 0); }},
        GridChange{"a hole opened in the wall", [](rt::MotionGrid& g) { g.clear_cell(6, 4); }},
        GridChange{"a box over the gap",
                   [](rt::MotionGrid& g) { g.add_rectangle(6 * kCell + 2, 2, 6 * kCell + 9, 9); }},
        GridChange{"a box cleared from the wall",
                   [](rt::MotionGrid& g) {
                     g.clear_rectangle(6 * kCell, 3 * kCell, 6 * kCell + 15, 5 * kCell + 15);
                   }},
        GridChange{"every cell freed", [](rt::MotionGrid& g) { g.clear_all(); }},
        GridChange{"an instance standing in the gap",
                   [](rt::MotionGrid& g) { g.add_instances<oGridWall>(); }}),
    test::NameRows());

// With the cells unchanged, an ask is answered from memory only when it is the same ask: the same
// two cells and the same choice of diagonals; the end points are always the ones asked with.
TEST_F(RememberedRoutes, AreGivenOnlyForTheSameAskWithItsOwnEndPoints) {
  rt::MotionGrid g(0, 0, 12, 9, kCell, kCell);
  WallWithAGapAtTheTop(g);
  const rt::Path p = rt::path_add();
  struct Ask {
    const char* what;
    double x1, y1, x2, y2;
    bool diagonal;
  };
  const Ask asks[] = {
      {"the first ask", kLeftX, kMiddleY, kRightX, kMiddleY, true},
      {"other points in the same cells", kLeftX + 10, kMiddleY - 6, kRightX - 8, kMiddleY + 8,
       true},
      {"four ways instead of eight", kLeftX, kMiddleY, kRightX, kMiddleY, false},
      {"the same ask once more", kLeftX, kMiddleY, kRightX, kMiddleY, true},
      {"another goal cell", kLeftX, kMiddleY, kRightX, kMiddleY + kCell, true},
      {"the ends swapped", kRightX, kMiddleY, kLeftX, kMiddleY, true},
  };
  for (int round = 0; round < 3; ++round) {  // more asks than are kept, so some are forgotten
    for (const Ask& a : asks) {
      const auto want = test::FreshRoute(g, a.x1, a.y1, a.x2, a.y2, a.diagonal);
      ASSERT_TRUE(want) << a.what;
      ASSERT_TRUE(rt::find_path(g, p, a.x1, a.y1, a.x2, a.y2, a.diagonal)) << a.what;
      EXPECT_EQ(points(p), *want) << a.what << ", round " << round;
    }
  }
}

// A grid given another's cells by assignment plans over those cells, even when both grids have
// changed as often.
TEST_F(RememberedRoutes, FollowTheCellsAGridIsAssigned) {
  rt::MotionGrid a(0, 0, 12, 9, kCell, kCell), b(0, 0, 12, 9, kCell, kCell);
  WallWithAGapAtTheTop(a);
  a.add_cell(6, 0);  // walled through: no route
  WallWithAGapAtTheTop(b);
  b.add_cell(6, 8);  // the gap stays at the top
  const rt::Path p = rt::path_add();
  ASSERT_FALSE(rt::find_path(a, p, kLeftX, kMiddleY, kRightX, kMiddleY, true));
  a = b;
  const auto want = test::FreshRoute(b, kLeftX, kMiddleY, kRightX, kMiddleY, true);
  ASSERT_TRUE(want);
  ASSERT_TRUE(rt::find_path(a, p, kLeftX, kMiddleY, kRightX, kMiddleY, true));
  EXPECT_EQ(points(p), *want);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, GridRoutes,
    ::testing::Values(SeededGrids{"open field", 24, 18, 0.0, 0, 0, kCell, kCell, true},
                      SeededGrids{"scattered walls", 40, 30, 0.15, 0, 0, kCell, kCell, true},
                      SeededGrids{"dense walls", 40, 30, 0.35, 0, 0, kCell, kCell, true},
                      SeededGrids{"one row", 30, 1, 0.05, 0, 0, kCell, kCell, false},
                      SeededGrids{"one column", 1, 30, 0.05, 0, 0, kCell, kCell, false},
                      SeededGrids{"wide cells off the origin", 33, 21, 0.2, 40, -24, 20, 12,
                                  true}),
    test::NameRows());

}  // namespace
