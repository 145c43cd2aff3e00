// Paths: following at a speed to the end (each end action), absolute and relative, speed changes,
// position jumps, smooth corners and the manifest.
#include <gtest/gtest.h>

#include <fstream>

#include "runtime/object.h"
#include "runtime/paths.h"
#include "runtime/runtime.h"
#include "runtime/src/paths/paths_system.h"
#include "support/harness.h"

namespace {

// Notes where it stands in its step and end step, to show when following moves it.
class oPathWalker : public rt::Instance {
  RT_OBJECT(oPathWalker, rt::Instance)
 public:
  double step_x = -1, end_step_x = -1;
  void on_step() override { step_x = x; }
  void on_end_step() override { end_step_x = x; }
};
RT_DEFINE_OBJECT(oPathWalker)

class PathFollow : public test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    start(make_room("rmPathTest"));
  }
  void TearDown() override {
    rt::paths_system_shutdown();
    RuntimeTest::TearDown();
  }
  // A straight line from (0, 0) to (100, 0).
  rt::Path line() {
    const rt::Path p = rt::path_add();
    rt::path_add_point(p, 0, 0);
    rt::path_add_point(p, 100, 0);
    return p;
  }
};

TEST_F(PathFollow, EndActionsAfterRunningOffTheEnd) {
  struct Case {
    const char* name;
    rt::PathEnd end;
    double x_after_12;  // 10 px per frame along a 100 px line
    double speed_after;
    bool at_end, following;
  };
  const Case cases[] = {
      {"stop", rt::PathEnd::Stop, 100, 10, true, false},
      {"restart", rt::PathEnd::Restart, 20, 10, false, true},
      {"continue", rt::PathEnd::Continue, 120, 10, false, true},
      {"reverse", rt::PathEnd::Reverse, 80, -10, false, true},
  };
  for (const Case& c : cases) {
    auto* w = rt::instance_create_layer<oPathWalker>(5, 5, "Instances");
    rt::path_start(*w, line(), 10, c.end, true);
    EXPECT_DOUBLE_EQ(w->x, 0) << c.name;  // absolute: at the path's start at once
    EXPECT_DOUBLE_EQ(w->y, 0) << c.name;
    step(5);
    EXPECT_NEAR(w->x, 50, 1e-9) << c.name;
    EXPECT_NEAR(rt::path_position(*w), 0.5, 1e-9) << c.name;
    step(7);
    EXPECT_NEAR(w->x, c.x_after_12, 1e-9) << c.name;
    EXPECT_DOUBLE_EQ(rt::path_speed(*w), c.speed_after) << c.name;
    EXPECT_EQ(rt::path_at_end(*w), c.at_end) << c.name;
    EXPECT_EQ(rt::path_is_following(*w), c.following) << c.name;
    rt::instance_destroy(w);
  }
}

TEST_F(PathFollow, StopHoldsAtTheEndAndReportsPositionOne) {
  auto* w = rt::instance_create_layer<oPathWalker>(0, 0, "Instances");
  const rt::Path p = line();
  rt::path_start(*w, p, 3, rt::PathEnd::Stop, true);
  step(33);
  EXPECT_FALSE(rt::path_at_end(*w));
  step(1);  // 102 px: the end
  EXPECT_TRUE(rt::path_at_end(*w));
  EXPECT_DOUBLE_EQ(rt::path_position(*w), 1);
  EXPECT_DOUBLE_EQ(w->x, 100);
  EXPECT_EQ(rt::path_index(*w), p);
  w->x = 40;  // a stopped follower no longer holds the instance
  step(3);
  EXPECT_DOUBLE_EQ(w->x, 40);
  rt::path_end(*w);
  EXPECT_FALSE(rt::path_index(*w).valid());
  EXPECT_DOUBLE_EQ(rt::path_position(*w), 0);
}

TEST_F(PathFollow, RelativePathStartsWhereTheInstanceStands) {
  const rt::Path p = rt::path_add();
  rt::path_add_point(p, 10, 20);
  rt::path_add_point(p, 10, 80);  // 60 px down
  auto* w = rt::instance_create_layer<oPathWalker>(200, 100, "Instances");
  rt::path_start(*w, p, 6, rt::PathEnd::Stop, false);
  EXPECT_DOUBLE_EQ(w->x, 200);
  EXPECT_DOUBLE_EQ(w->y, 100);
  step(5);
  EXPECT_NEAR(w->x, 200, 1e-9);
  EXPECT_NEAR(w->y, 130, 1e-9);
  EXPECT_NEAR(rt::path_get_direction(*w), 270, 1e-9);
  step(5);
  EXPECT_NEAR(w->y, 160, 1e-9);
  EXPECT_TRUE(rt::path_at_end(*w));
}

TEST_F(PathFollow, MovesAfterTheStepAndBeforeTheEndStep) {
  auto* w = rt::instance_create_layer<oPathWalker>(0, 0, "Instances");
  rt::path_start(*w, line(), 4, rt::PathEnd::Stop, true);
  step(1);
  EXPECT_DOUBLE_EQ(w->step_x, 0);
  EXPECT_DOUBLE_EQ(w->end_step_x, 4);
}

TEST_F(PathFollow, SpeedChangesPositionJumpsAndPointSpeeds) {
  auto* w = rt::instance_create_layer<oPathWalker>(0, 0, "Instances");
  rt::path_start(*w, line(), 10, rt::PathEnd::Stop, true);
  step(2);
  rt::path_set_speed(*w, 5);
  step(2);
  EXPECT_NEAR(w->x, 30, 1e-9);
  rt::path_set_position(*w, 0.75);
  EXPECT_NEAR(w->x, 75, 1e-9);  // at once
  rt::path_follow_reverse(*w);
  step(1);
  EXPECT_NEAR(w->x, 70, 1e-9);
  // Backwards from the start of a Stop path: at the start end, sent forward again, it goes on.
  step(20);
  EXPECT_TRUE(rt::path_at_end(*w));
  EXPECT_DOUBLE_EQ(rt::path_position(*w), 0);
  rt::path_set_speed(*w, 10);
  step(1);
  EXPECT_NEAR(w->x, 10, 1e-9);

  // Point speeds are percentages of the follower's speed.
  const rt::Path slow = rt::path_add();
  rt::path_add_point(slow, 0, 0, 50);
  rt::path_add_point(slow, 100, 0, 50);
  rt::path_start(*w, slow, 10, rt::PathEnd::Stop, true);
  step(4);
  EXPECT_NEAR(w->x, 20, 1e-9);
  // Negative speed starts from the far end.
  rt::path_start(*w, line(), -25, rt::PathEnd::Stop, true);
  EXPECT_DOUBLE_EQ(w->x, 100);
  step(1);
  EXPECT_NEAR(w->x, 75, 1e-9);
}

TEST_F(PathFollow, OrientationAndScaleTurnThePathAboutItsStart) {
  auto* w = rt::instance_create_layer<oPathWalker>(50, 50, "Instances");
  rt::path_start(*w, line(), 10, rt::PathEnd::Stop, false);
  rt::path_set_orientation(*w, 90);  // the line now points up
  rt::path_set_scale(*w, 2);         // and is 200 px long
  step(5);
  EXPECT_NEAR(w->x, 50, 1e-9);
  EXPECT_NEAR(w->y, 0, 1e-9);
  EXPECT_NEAR(rt::path_position(*w), 0.25, 1e-9);
}

TEST_F(PathFollow, FollowerOfAFreedInstanceIsForgotten) {
  auto* w = rt::instance_create_layer<oPathWalker>(0, 0, "Instances");
  rt::path_start(*w, line(), 10, rt::PathEnd::Restart, true);
  step(1);
  rt::instance_destroy(w);
  step(2);
  // A new instance (likely in the freed slot) is on no path.
  auto* n = rt::instance_create_layer<oPathWalker>(7, 7, "Instances");
  step(2);
  EXPECT_DOUBLE_EQ(n->x, 7);
  EXPECT_FALSE(rt::path_is_following(*n));
  EXPECT_FALSE(rt::path_index(*n).valid());
}

TEST_F(PathFollow, ClosedAndSmoothShapes) {
  const rt::Path sq = rt::path_add();
  for (auto [x, y] : {std::pair{0, 0}, {100, 0}, {100, 100}, {0, 100}})
    rt::path_add_point(sq, x, y);
  EXPECT_DOUBLE_EQ(rt::path_get_length(sq), 300);
  rt::path_set_closed(sq, true);
  EXPECT_DOUBLE_EQ(rt::path_get_length(sq), 400);
  EXPECT_DOUBLE_EQ(rt::path_get_x(sq, 0.25), 100);
  EXPECT_DOUBLE_EQ(rt::path_get_y(sq, 0.5), 100);

  // An open smooth corner keeps its ends and cuts the corner.
  const rt::Path bend = rt::path_add();
  rt::path_add_point(bend, 0, 0);
  rt::path_add_point(bend, 100, 0);
  rt::path_add_point(bend, 100, 100);
  rt::path_set_kind(bend, true);
  rt::path_set_precision(bend, 6);
  EXPECT_DOUBLE_EQ(rt::path_get_x(bend, 0), 0);
  EXPECT_DOUBLE_EQ(rt::path_get_x(bend, 1), 100);
  EXPECT_DOUBLE_EQ(rt::path_get_y(bend, 1), 100);
  EXPECT_LT(rt::path_get_length(bend), 200);
  EXPECT_GT(rt::path_get_length(bend), 100 * std::sqrt(2.0));
  // Halfway along, by symmetry, on the diagonal and well inside the corner.
  EXPECT_NEAR(rt::path_get_x(bend, 0.5) + rt::path_get_y(bend, 0.5), 100, 0.5);
  EXPECT_LT(rt::path_get_x(bend, 0.5), 90);

  // A closed smooth square stays inside the square and never reaches its corners.
  rt::path_set_kind(sq, true);
  for (int k = 0; k <= 20; ++k) {
    const double x = rt::path_get_x(sq, k / 20.0), y = rt::path_get_y(sq, k / 20.0);
    EXPECT_GE(x, 0);
    EXPECT_LE(x, 100);
    EXPECT_GE(y, 0);
    EXPECT_LE(y, 100);
    EXPECT_FALSE(x > 99 && y > 99);
  }
}

TEST_F(PathFollow, ManifestAddsPathsInNameOrder) {
  const auto file = save_dir() / "paths.json";
  std::ofstream(file) << R"({
    "pWalkB": {"points": [[0, 0, 100], [50, 0, 100]], "closed": false, "smooth": false},
    "pWalkA": {"points": [[10, 10], [10, 90, 50], [90, 90]], "closed": true, "smooth": true, "precision": 3},
    "pWalkC": {"points": [[1, 2, 3, 4]]}
  })";
  const int base = rt::path_count();
  EXPECT_FALSE(rt::path_manifest_load(file));
  EXPECT_TRUE(logged("pWalkC"));
  // Appended after the paths already there, in name order.
  ASSERT_EQ(rt::path_count(), base + 3);
  const rt::Path a{base}, b{base + 1};
  EXPECT_EQ(rt::path_get_name(a), "pWalkA");
  EXPECT_EQ(rt::path_get_name(b), "pWalkB");
  EXPECT_EQ(rt::path_get_name(rt::Path{base + 2}), "pWalkC");
  EXPECT_EQ(rt::path_get_number(a), 3);
  EXPECT_TRUE(rt::path_get_closed(a));
  EXPECT_TRUE(rt::path_get_kind(a));
  EXPECT_EQ(rt::path_get_precision(a), 3);
  EXPECT_DOUBLE_EQ(rt::path_get_point_speed(a, 1), 50);
  EXPECT_DOUBLE_EQ(rt::path_get_point_speed(a, 0), 100);
  EXPECT_DOUBLE_EQ(rt::path_get_length(b), 50);
  EXPECT_FALSE(rt::path_manifest_load(save_dir() / "nothing.json"));
}

}  // namespace
