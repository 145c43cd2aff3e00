// The camera's rules by room: parallax layers off the view's edges, pulls toward the room's anchors
// and the scripted drifts, which stop while the game is paused.
#include <gtest/gtest.h>

#include <string>

#include "cursor/oMouse.h"
#include "flashlight/directors/oCTSTunnel.h"
#include "flashlight/oPlayer.h"
#include "minigames/oShovel.h"
#include "runtime/view.h"
#include "support/param_name.h"
#include "world/camera/oCamera.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

// Each test opens a bare 2000 by 2000 room under the name of one of the game's rooms, because the
// camera picks its rules by room name. A frame or more is then stepped and the camera, the view or
// a layer compared with figures worked out from the starting position.
class CameraRules : public WorldTest {
 protected:
  // A big room with the given layers and a camera that follows no one, standing so that the
  // view's top-left corner is (left, top).
  oCamera* camera_in(const std::string& name, std::vector<test::LayerSpec> layers, double left,
                     double top) {
    // The controller comes up with lvStart and is unpaused by hand, since drifts stand still while
    // it is paused. "Instances" must be among the layers before the room is made: the camera and
    // the tests' own objects are created on it.
    oSettings* s = start_in({"lvStart"});
    s->paused = 0;
    layers.push_back({"Instances", 0});
    make_room(name, layers, 2000, 2000);
    go(name);
    // Half of the 320 by 180 view is added to the wanted corner, so left 290 puts the camera at x
    // 450 and the view's edge back at 290. The empty target leaves the room's own rule as the
    // thing that moves the camera.
    auto* c = rt::instance_create_layer<oCamera>(left + 160, top + 90, "Instances");
    c->follow = CameraTarget();
    return c;
  }
};

// One layer's position on one axis: with the view's corner at (left, top), the layer must stand at
// expected, in room pixels. vertical picks y instead of x.
struct LayerCase {
  const char* room;
  const char* layer;
  bool vertical;
  double left, top;
  double expected;
};

std::string RowName(const LayerCase& c) {
  // The axis is part of the name because lvGardenDay2's Trees has a row for x and another for y,
  // and gtest needs distinct names within a suite.
  return std::string(c.room) + "_" + c.layer + (c.vertical ? "_y" : "_x");
}

// gtest finds this by argument type when it prints a row; without it a failure would show the
// struct's raw bytes.
void PrintTo(const LayerCase& c, std::ostream* os) {
  *os << RowName(c);
}

class CameraLayers : public CameraRules, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(CameraLayers, LayerHangsOffTheViewEdge) {
  const LayerCase& c = GetParam();
  camera_in(c.room, {{c.layer, 100}}, c.left, c.top);
  step(1);
  // The expected figures hold for this corner alone, so a camera that was moved or a view that was
  // clamped ends the test here instead of showing up as a wrong layer.
  ASSERT_DOUBLE_EQ(rt::view_x(), c.left);
  ASSERT_DOUBLE_EQ(rt::view_y(), c.top);
  const rt::Layer* l = rt::layer_get(c.layer);
  ASSERT_NE(l, nullptr);
  EXPECT_NEAR(c.vertical ? l->y : l->x, c.expected, 1e-9) << c.room << " " << c.layer;
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, CameraLayers,
    ::testing::Values(LayerCase{"CHAPTERSELECT", "BG3", false, 290, 0, 0.15 * 200},
                      LayerCase{"CHAPTERSELECT", "BG", false, 290, 0, 0},
                      LayerCase{"qmrTask2", "BGFence2", false, 100, 0, 35},
                      LayerCase{"qmrHoopin", "BG_1", false, 100, 0, 45},
                      LayerCase{"qmrRockPaperScissors", "Bushes", false, 100, 0, 15},
                      LayerCase{"lvGardenDay2", "Trees", false, 100, 100, 800},
                      LayerCase{"lvGardenDay2", "Trees", true, 100, 100, 0.1 * 18770},
                      LayerCase{"lvGardenWellHallway", "Pipes", true, 0, 50, 5},
                      LayerCase{"lvGardenLakeBelow1", "BG1", false, 100, 0, 0.74 * 300},
                      LayerCase{"lvGardenLakeBelow2", "BG2", true, 0, 20, 0.6 * 250},
                      LayerCase{"lvGardenLakeBelow", "WaterTopBG1", true, 0, 200, 0.65 * 200},
                      LayerCase{"ctsWoodsDeath5", "BG", false, 40, 0, 14}),
    test::NameRows());

struct DriftCase {
  const char* room;
  double dy;  // per frame
};

std::string RowName(const DriftCase& c) {
  return c.room;
}

void PrintTo(const DriftCase& c, std::ostream* os) {
  *os << RowName(c);
}

class CameraDrift : public CameraRules, public ::testing::WithParamInterface<DriftCase> {};

TEST_P(CameraDrift, DriftsWhileNotPausedAndStopsWhenPaused) {
  // Starting at y 890 keeps the view far from the room's edges. Four frames give a drift of 2 for
  // lvHouseIntro, 12 for ctsSlide and -20 for lvHouse.
  oCamera* c = camera_in(GetParam().room, {}, 800, 800);
  const double y0 = c->y;
  step(4);
  EXPECT_NEAR(c->y, y0 + 4 * GetParam().dy, 1e-9);
  // Pausing comes after the drift has been seen, so standing still afterwards is due to the pause
  // and not to a rule that never ran.
  Controller()->paused = 1;
  const double y1 = c->y;
  step(4);
  EXPECT_DOUBLE_EQ(c->y, y1);
}

INSTANTIATE_TEST_SUITE_P(Rooms, CameraDrift,
                         ::testing::Values(DriftCase{"lvHouseIntro", 0.5}, DriftCase{"ctsSlide", 3},
                                           DriftCase{"lvHouse", -5}),
                         test::NameRows());

// Whatever a room's rule does to the camera in a frame is on the screen in that frame.
struct ViewCase {
  // Used unchanged as the gtest name of the row, so it may hold only letters, digits and
  // underscores.
  const char* name;
  const char* room;
  // Makes the anchor the camera's target before the frame; the street's lead is measured from a
  // target, while the other rows run without one.
  bool follows_anchor;
};

void PrintTo(const ViewCase& c, std::ostream* os) {
  *os << c.name;
}

class CameraView : public CameraRules, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(CameraView, TheViewIsPlacedAfterTheRoomsRules) {
  const ViewCase& c = GetParam();
  oCamera* cam = camera_in(c.room, {}, 800, 800);
  auto* anchor = rt::instance_create_layer<oPoint>(cam->x + 100, cam->y + 110, "Instances");
  if (c.follows_anchor) cam->follow = CameraTarget(anchor);
  const double x0 = cam->x, y0 = cam->y;
  step(1);
  // A camera that stayed put would satisfy the view checks even if the view were placed before the
  // rules, so movement is required first.
  ASSERT_TRUE(cam->x != x0 || cam->y != y0) << "the rule moved nothing";
  EXPECT_DOUBLE_EQ(rt::view_x(), cam->x - rt::view_w() / 2);
  EXPECT_DOUBLE_EQ(rt::view_y(), cam->y - rt::view_h() / 2);
}

INSTANTIATE_TEST_SUITE_P(Rules, CameraView,
                         ::testing::Values(ViewCase{"AnchorPull", "qmrRockPaperScissors", false},
                                           ViewCase{"StreetLead", "lvStreet", true},
                                           ViewCase{"HouseDrift", "lvHouseIntro", false},
                                           ViewCase{"SlideDrift", "ctsSlide", false}),
                         [](const ::testing::TestParamInfo<ViewCase>& info) {
                           return std::string(info.param.name);
                         });

// The pull is a tenth of the distance per frame: the anchor is 100 to the right and, less its 10,
// 100 below, so the camera goes from (960, 890) to (970, 900).
TEST_F(CameraRules, RockPaperScissorsLeansTowardItsAnchor) {
  oCamera* c = camera_in("qmrRockPaperScissors", {}, 800, 800);
  rt::instance_create_layer<oPoint>(c->x + 100, c->y + 110, "Instances");
  const double x0 = c->x, y0 = c->y;
  step(1);
  EXPECT_NEAR(c->x, x0 + 10, 1e-9);
  EXPECT_NEAR(c->y, y0 + 10, 1e-9);  // toward the anchor's y - 10
}

TEST_F(CameraRules, HoopinFramesTheFirstAnchorWithoutABall) {
  oCamera* c = camera_in("qmrHoopin", {}, 800, 800);
  rt::instance_create_layer<oPoint>(c->x + 50, c->y + 10, "Instances");
  // A decoy, created second: had the camera gone by this anchor, x would have fallen instead of
  // rising by 5, a tenth of the 50 to the first. The first anchor's 10 down is cancelled by the
  // same 10 taken off its y, so y stays.
  rt::instance_create_layer<oPoint>(c->x - 500, c->y - 500, "Instances");
  const double x0 = c->x, y0 = c->y;
  step(1);
  EXPECT_NEAR(c->x, x0 + 5, 1e-9);
  EXPECT_NEAR(c->y, y0, 1e-9);
}

TEST_F(CameraRules, BedGoesWithTheCursor) {
  oCamera* c = camera_in("lvBed", {}, 800, 800);
  auto* m = rt::instance_create_layer<oMouse>(1234, 900, "Instances");
  step(1);
  // Compared with where the cursor is after the frame, not with 1234, and exactly: here the camera
  // is set on the cursor's x, with no easing.
  EXPECT_DOUBLE_EQ(c->x, m->x);
}

TEST_F(CameraRules, SinkLooksAtItsAnchorWhileTheCursorIsOut) {
  oCamera* c = camera_in("lvSink", {}, 800, 800);
  // Another cursor is made only when the room has none, so that the test runs with one cursor.
  if (!rt::instance_exists<oMouse>()) rt::instance_create_layer<oMouse>(900, 900, "Instances");
  // Shows that the target is empty beforehand, so the one found after the frame was chosen by the
  // room's rule.
  EXPECT_FALSE(c->follow.is(oPoint::object_type()));
  step(1);
  EXPECT_TRUE(c->follow.is(oPoint::object_type()));
}

TEST_F(CameraRules, AnchorsOfTheRockPaperScissorsRoomStandByTheChoice) {
  camera_in("qmrRockPaperScissors", {}, 800, 800);
  auto* p = rt::instance_create_layer<oPoint>(0, 0, "Instances");
  step(1);
  // The anchor was created at x 0, so 80 can only come from the room's rule moving it within the
  // frame.
  EXPECT_DOUBLE_EQ(p->x, 80);
}

// Whom the camera takes as its target by room, and where it leans from that target.
TEST_F(CameraRules, TheYardFollowsRidaAndTheTunnelItsFilm) {
  struct Case {
    const char* room;
    const rt::ObjectType* target;
  };
  for (const Case c : {Case{"lvHouseOutside", &oPlayer::object_type()},
                       Case{"lvPlaygroundTunnel", &oCTSTunnel::object_type()}}) {
    SCOPED_TRACE(c.room);
    oCamera* cam = camera_in(c.room, {}, 800, 800);
    // Created from its type at run time, so one loop serves both rooms. The camera is not told
    // about it and must pick it as target by itself.
    rt::instance_create_layer(900, 900, "Instances", *c.target);
    step(1);
    EXPECT_TRUE(cam->follow.is(*c.target));
  }
}

TEST_F(CameraRules, TheStreetLeadsLeftOfItsTargetAndTheToolsRightOfThem) {
  struct Case {
    const char* room;
    const rt::ObjectType* target;
    // Its sign gives the side: -80 is left of the target, 180 right of it.
    double lead;  // the point the camera leans toward, relative to the target's x
  };
  for (const Case c : {Case{"lvStreet", &oPoint::object_type(), -80},
                       Case{"lvGardenDay1", &oShovel::object_type(), 180}}) {
    SCOPED_TRACE(c.room);
    oCamera* cam = camera_in(c.room, {}, 800, 800);
    rt::Instance* t = rt::instance_create_layer(1000, 900, "Instances", *c.target);
    cam->follow = CameraTarget(t);
    // Two pulls act each frame, one to the target and one to the lead point, so the camera nears a
    // balance between them; 200 frames bring it there.
    step(200);
    // It settles between its target, which it follows, and the point it leans toward.
    const double lean = (cam->x - t->x) / c.lead;
    // Dividing by the signed lead makes one range fit both rooms. A street camera resting at 960
    // with its target at 1000 would give -40 / -80 = 0.5; a lean to the wrong side comes out
    // negative and fails.
    EXPECT_GT(lean, 0.2);
    EXPECT_LT(lean, 1);
    const double x = cam->x;
    step(10);
    // Ten more frames must change nothing, which shows that the lean above was a resting place and
    // not a point passed on the way.
    EXPECT_NEAR(cam->x, x, 1e-6);
  }
}

}  // namespace
}  // namespace worldtest
