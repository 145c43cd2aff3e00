// The shaking anchor: screenshake reaches it under the camera's rule (each judged by its own
// remaining shake), its shake dies out like the camera's, it eases after the encounter's director,
// and in the yard it hands the camera to the street scene.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "flashlight/directors/oCTSAragor.h"
#include "flashlight/directors/oStreetCTS.h"
#include "support/param_name.h"
#include "world/camera/oCamera.h"
#include "world/camera/oPointHTML.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

class PointHTML : public WorldTest {
 protected:
  oPointHTML* anchor(double x, double y) {
    return rt::instance_create_layer<oPointHTML>(x, y, "Instances");
  }
  // Gives the camera a default-made target in place of whatever its creation set, so a test that
  // reads `follow` later sees only what was assigned after this.
  oCamera* still_camera(double x, double y) {
    auto* c = rt::instance_create_layer<oCamera>(x, y, "Instances");
    c->follow = CameraTarget();
    return c;
  }
};

// One row of the restart rule: what each shaker still has left, and which of the two the request
// should take over.
struct ShakeCase {
  const char* what;
  double camera_remain, anchor_remain;  // shakes already running
  bool camera_restarts, anchor_restarts;
};

std::string RowName(const ShakeCase& c) {
  return c.what;
}

// GoogleTest finds this overload through the namespace of `ShakeCase` and prints the row's text in
// a failure; without it the row would show as raw bytes.
void PrintTo(const ShakeCase& c, std::ostream* os) {
  *os << RowName(c);
}

class PointHTMLShake : public PointHTML, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(PointHTMLShake, AStrongerRequestRestartsEachShakerOnItsOwn) {
  const ShakeCase& c = GetParam();
  start_in({"lvTest"});
  oCamera* cam = still_camera(100, 100);
  oPointHTML* p = anchor(200, 200);
  // Magnitude starts equal to the remaining shake, so one number of the row serves both checks
  // when a request is ignored.
  cam->shakeRemain = cam->shakeMagnitude = c.camera_remain;
  p->shakeRemain = p->shakeMagnitude = c.anchor_remain;
  // 50 differs from the 12 asked for below, so the length alone shows whether a shaker restarted.
  cam->shakeLength = p->shakeLength = 50;
  screenshake(4, 12);
  EXPECT_DOUBLE_EQ(cam->shakeRemain, c.camera_restarts ? 4 : c.camera_remain) << c.what;
  EXPECT_DOUBLE_EQ(cam->shakeLength, c.camera_restarts ? 12 : 50) << c.what;
  EXPECT_DOUBLE_EQ(p->shakeRemain, c.anchor_restarts ? 4 : c.anchor_remain) << c.what;
  EXPECT_DOUBLE_EQ(p->shakeMagnitude, c.anchor_restarts ? 4 : c.anchor_remain) << c.what;
  EXPECT_DOUBLE_EQ(p->shakeLength, c.anchor_restarts ? 12 : 50) << c.what;
}

// The request has strength 4 and must exceed what remains: against 3.9 and 1 both restart, against
// 4 neither does and the lengths stay 50. The two rows with a 6 on one side only would fail if one
// shaker's state decided for both.
INSTANTIATE_TEST_SUITE_P(Requests, PointHTMLShake,
                         ::testing::Values(ShakeCase{"both still", 0, 0, true, true},
                                           ShakeCase{"anchor shaking harder", 0, 6, true, false},
                                           ShakeCase{"camera shaking harder", 6, 0, false, true},
                                           ShakeCase{"equal to what remains is ignored", 4, 4,
                                                     false, false},
                                           ShakeCase{"both weaker", 3.9, 1, true, true}),
                         test::NameRows());

TEST_F(PointHTML, ShakesWithoutACameraAndDiesOutOverTheLength) {
  start_in({"lvTest"});
  oPointHTML* p = anchor(200, 200);
  step(3);
  EXPECT_DOUBLE_EQ(p->x, 200);  // never shaken: nothing moves
  EXPECT_DOUBLE_EQ(p->y, 200);
  screenshake(4, 20);
  EXPECT_DOUBLE_EQ(p->shakeRemain, 4);
  // The shake loses 4 / 20 = 0.2 a frame, so one frame leaves 3.8.
  step(1);
  EXPECT_NEAR(p->shakeRemain, 3.8, 1e-9);
  EXPECT_LE(std::abs(p->x - 200), 4);
  EXPECT_LE(std::abs(p->y - 200), 4);
  // One axis may happen to stay put, but not both.
  EXPECT_TRUE(p->x != 200 || p->y != 200);
  // With the frame above this makes 20, and 20 x 0.2 uses up the whole 4; the tolerance absorbs
  // rounding.
  step(19);
  EXPECT_NEAR(p->shakeRemain, 0, 1e-9);
  // Taken after the shake has ended, since the anchor may come to rest away from 200.
  const double x = p->x, y = p->y;
  step(5);
  EXPECT_DOUBLE_EQ(p->x, x);  // spent, and with no one to follow nothing pulls it back
  EXPECT_DOUBLE_EQ(p->y, y);
}

TEST_F(PointHTML, EasesATenthOfTheWayTowardTheDirectorAndKeepsItsLastTarget) {
  start_in({"lvTest"});
  oPointHTML* p = anchor(0, 0);
  step(1);
  EXPECT_EQ(p->follow.get(), nullptr);
  auto* director = rt::instance_create_layer<oCTSAragor>(100, 210, "Instances");
  step(1);
  EXPECT_EQ(p->follow.get(), director);
  // A tenth of the 100 to go is 10; in y the goal is 210 - 10 = 200, so the first step is 20.
  EXPECT_NEAR(p->x, 10, 1e-9);
  EXPECT_NEAR(p->y, 20, 1e-9);  // toward 10 above it
  // Each frame leaves nine tenths of the distance, and 0.9 to the 200th is under 1e-9, well inside
  // the tolerance.
  step(200);
  EXPECT_NEAR(p->x, 100, 1e-6);
  EXPECT_NEAR(p->y, 200, 1e-6);
  // Once the director is gone there is no one to follow: the anchor stays where it got to.
  rt::instance_destroy(director);
  // One frame passes before x is sampled, so the comparison covers only frames that begin without
  // the director.
  step(1);
  const double x = p->x;
  step(3);
  EXPECT_DOUBLE_EQ(p->x, x);
}

TEST_F(PointHTML, FollowsWhateverARoomGaveItWhileNoDirectorExists) {
  start_in({"lvTest"});
  oPointHTML* p = anchor(0, 0);
  oMousePlayer* h = hand_at(50, 60);
  // Set by hand as a room would do it; the frame must keep this target. From 0 the first step is
  // 50 / 10 in x and (60 - 10) / 10 in y, 5 each.
  p->follow = h;
  step(1);
  EXPECT_NEAR(p->x, 5, 1e-6);
  EXPECT_NEAR(p->y, 5, 1e-6);
}

struct YardCase {
  const char* room;
  bool hands_over;
};

std::string RowName(const YardCase& c) {
  return c.room;
}

void PrintTo(const YardCase& c, std::ostream* os) {
  *os << RowName(c);
}

class PointHTMLYard : public PointHTML, public ::testing::WithParamInterface<YardCase> {};

TEST_P(PointHTMLYard, InTheYardTheCameraIsGivenToTheStreetScene) {
  const YardCase& c = GetParam();
  start_in({c.room});
  oCamera* cam = still_camera(0, 0);
  anchor(0, 0);
  step(1);
  // The target is compared with an object type, not an instance: the test itself creates no street
  // scene.
  EXPECT_EQ(cam->follow.is(oStreetCTS::object_type()), c.hands_over) << c.room;
}

// The second room is the control: a handover made in every room would pass the first row alone.
INSTANTIATE_TEST_SUITE_P(Rooms, PointHTMLYard,
                         ::testing::Values(YardCase{"lvHouseOutside", true},
                                           YardCase{"lvTest", false}),
                         test::NameRows());

}  // namespace
}  // namespace worldtest
