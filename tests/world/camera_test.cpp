// The camera: easing toward its target, fixed axes, offsets, zoom, the view kept in the room,
// shakes; and the controller keeping itself on the Hand and the listener on the camera.
#include <gtest/gtest.h>

#include "runtime/audio.h"
#include "runtime/view.h"
#include "world/camera/oCamera.h"
#include "world/camera/oColCamera.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

// Fixture for the camera's general behaviour, in rooms with neutral names so that no room's rule
// adds to the figures.
class Camera : public WorldTest {
 protected:
  // Puts the camera at (x, y) with a target it has not yet moved toward, so the first step shows a
  // single frame of easing. Tests that want no target pass null and then assign an empty
  // CameraTarget.
  oCamera* cam_following(rt::Instance* target, double x = 0, double y = 0) {
    auto* c = rt::instance_create_layer<oCamera>(x, y, "Instances");
    c->follow = target;
    return c;
  }
};

TEST_F(Camera, EasesATenthOfTheWayTowardItsTargetLessTheOffsets) {
  start_in({"lvTest"});
  oMousePlayer* h = hand_at(200, 100);
  oCamera* c = cam_following(h);
  step(1);
  // A tenth of 200 is 20; on y the aim is 100 - 10 = 90, giving 9. The camera's own position may
  // lie this near the room's corner, as only the view is kept inside.
  EXPECT_NEAR(c->x, 20, 1e-9);
  EXPECT_NEAR(c->y, 9, 1e-9);  // toward y - offsety (10)
  c->offsetx = 30;
  // Long enough for the easing to die away, leaving the camera at 200 - 30 = 170 and 100 - 10 =
  // 90.
  step(300);
  EXPECT_NEAR(c->x, 170, 1e-3);
  EXPECT_NEAR(c->y, 90, 1e-3);
}

TEST_F(Camera, FixedAxisEasesAtItsOwnSpeedWhileTheOtherFollows) {
  start_in({"lvTest"});
  oMousePlayer* h = hand_at(200, 100);
  oCamera* c = cam_following(h);
  c->xTo = 300;
  step(1);
  // A fixed axis closes 6% of the gap per frame, not 10%: 300 * 0.06 = 18. The offset is taken off
  // a fixed point too, hence 280 at the end.
  EXPECT_NEAR(c->x, 300 * 0.06, 1e-9);
  EXPECT_NEAR(c->y, 9, 1e-9);
  c->offsetx = 20;
  step(400);
  EXPECT_NEAR(c->x, 280, 1e-3);
  EXPECT_NEAR(c->y, 90, 1e-3);
}

// With a target, xTo 300 would move x by 15 in the first frame, 6% of 250. The missing target must
// stop both axes before the fixed point counts.
TEST_F(Camera, NoOneToFollowFreezesEvenWithAFixedPoint) {
  start_in({"lvTest"});
  oCamera* c = cam_following(nullptr, 50, 60);
  c->follow = CameraTarget();
  c->xTo = 300;
  c->yTo = 200;
  step(10);
  EXPECT_DOUBLE_EQ(c->x, 50);
  EXPECT_DOUBLE_EQ(c->y, 60);
}

TEST_F(Camera, FollowingAnObjectMeansItsFirstInstance) {
  start_in({"lvTest"});
  oCamera* c = cam_following(nullptr);
  // The target is a type, not an instance, and is looked up anew as frames pass: the Hand created
  // after this line is still found.
  c->follow = CameraTarget(oMousePlayer::object_type());
  step(1);
  EXPECT_DOUBLE_EQ(c->x, 0);  // no Hand yet
  hand_at(100, 110);
  step(1);
  EXPECT_NEAR(c->x, 10, 1e-9);
  EXPECT_NEAR(c->y, 10, 1e-9);
}

TEST_F(Camera, ViewIsCentredOnTheCameraAndKeptInsideTheRoom) {
  start_in({"lvTest"}, 640, 360);
  oCamera* c = cam_following(nullptr, 300, 200);
  c->follow = CameraTarget();
  step(1);
  // 300 - 160 = 140 and 200 - 90 = 110. For (10, 350) the same sum gives -150 and 260, which are
  // held to 0 and to 360 - 180 = 180.
  EXPECT_DOUBLE_EQ(rt::view_x(), 140);
  EXPECT_DOUBLE_EQ(rt::view_y(), 110);
  c->x = 10;
  c->y = 350;
  step(1);
  EXPECT_DOUBLE_EQ(rt::view_x(), 0);
  EXPECT_DOUBLE_EQ(rt::view_y(), 180);
}

TEST_F(Camera, ZoomEasesTheViewSize) {
  start_in({"lvTest"}, 1280, 720);
  oCamera* c = cam_following(nullptr, 640, 360);
  c->follow = CameraTarget();
  c->zoom_level = 2;
  step(1);
  // Level 2 aims at 640 by 360, and each frame covers 0.4 of what is left: the first gives 448 by
  // 252. The room is large enough for the full size, so clamping does not shift the centre.
  EXPECT_NEAR(rt::view_w(), 320 + 320 * 0.4, 1e-9);
  EXPECT_NEAR(rt::view_h(), 180 + 180 * 0.4, 1e-9);
  step(100);
  EXPECT_NEAR(rt::view_w(), 640, 1e-6);
  EXPECT_NEAR(rt::view_centre_x(), 640, 1e-6);
}

TEST_F(Camera, ShakeDiesOutLinearlyOverItsLength) {
  start_in({"lvTest"});
  oCamera* c = cam_following(nullptr, 100, 100);
  c->follow = CameraTarget();
  screenshake(4, 20);
  EXPECT_DOUBLE_EQ(c->shakeRemain, 4);
  step(1);
  // The loss per frame is magnitude over length, 4 / 20 = 0.2, so the nineteen frames stepped next
  // bring it to zero.
  EXPECT_NEAR(c->shakeRemain, 3.8, 1e-9);
  EXPECT_LE(std::abs(c->x - 100), 4);
  step(19);
  EXPECT_NEAR(c->shakeRemain, 0, 1e-9);
  const double x = c->x, y = c->y;
  step(5);
  EXPECT_DOUBLE_EQ(c->x, x);  // over: nothing moves (and nothing pulls it back without follow)
  EXPECT_DOUBLE_EQ(c->y, y);
}

TEST_F(Camera, WeakerShakeIsIgnoredStrongerRestarts) {
  start_in({"lvTest"});
  oCamera* c = cam_following(nullptr, 100, 100);
  c->follow = CameraTarget();
  screenshake(5, 10);
  screenshake(3, 10);
  EXPECT_DOUBLE_EQ(c->shakeMagnitude, 5);
  EXPECT_DOUBLE_EQ(c->shakeLength, 10);
  step(2);
  // Two frames at 5 / 10 = 0.5 each leave 4, which sets up the equal case that follows.
  EXPECT_NEAR(c->shakeRemain, 4, 1e-9);
  screenshake(4, 99);  // equal to what remains: still ignored
  EXPECT_DOUBLE_EQ(c->shakeLength, 10);
  screenshake(6, 30);
  EXPECT_DOUBLE_EQ(c->shakeRemain, 6);
  EXPECT_DOUBLE_EQ(c->shakeLength, 30);
}

TEST_F(Camera, RoomStartJumpsToTheTarget) {
  start_in({"lvTest", "lvOther"});
  // Works on a copy of the room's definition, which must be registered again before the room is
  // entered for the placed objects to appear.
  rt::RoomDef def = *rt::room_def(rt::room_get_index("lvOther"));
  rt::PlacedInstance hand;
  hand.object = "oMousePlayer";
  hand.layer = "Instances";
  hand.x = 400;
  hand.y = 300;
  rt::PlacedInstance cam;
  cam.object = "oCamera";
  cam.layer = "Instances";
  def.instances = {hand, cam};
  add_room(def);
  go("lvOther");
  oCamera* c = rt::instance_first<oCamera>();
  ASSERT_NE(c, nullptr);
  // Placed cameras look for Rida until room code points them at the Hand.
  c->follow = CameraTarget(oMousePlayer::object_type());
  // Called again by hand because the target has only now been set. The jump lands on the Hand
  // itself, without the offset of 10 that easing takes off y.
  c->on_room_start();
  EXPECT_DOUBLE_EQ(c->x, 400);
  EXPECT_DOUBLE_EQ(c->y, 300);
}

TEST_F(Camera, ControllerStandsOnTheHandAndHearsFromTheCamera) {
  oSettings* s = start_in({"lvTest"});
  oMousePlayer* h = hand_at(123, 77);
  oCamera* c = cam_following(h, 50, 40);
  step(1);
  EXPECT_DOUBLE_EQ(s->x, 123);
  EXPECT_DOUBLE_EQ(s->y, 77);
  // The controller steps first: the listener is where the camera stood before its own step.
  EXPECT_DOUBLE_EQ(rt::audio_listener_x(), 50);
  // Taken between the two frames: the camera has eased to about (57.3, 42.7), and the listener
  // must reach that point one frame late.
  const double cx = c->x, cy = c->y;
  step(1);
  EXPECT_DOUBLE_EQ(rt::audio_listener_x(), cx);
  EXPECT_DOUBLE_EQ(rt::audio_listener_y(), cy);
}

}  // namespace
}  // namespace worldtest


namespace worldtest {
namespace {

class CameraZone : public WorldTest {};

// Leaving takes effect in stages: the first frame outside only turns the state to START with the
// push still on, and two frames later the fixed point is cleared and offsety is back at its usual
// 10.
TEST_F(CameraZone, PushesWhileTheHandIsInsideAndGivesBackTwoFramesAfterItLeaves) {
  start_in({"lvTest"});
  oMousePlayer* h = hand_at(110, 110);
  auto* cam = rt::instance_create_layer<oCamera>(0, 0, "Instances");
  cam->follow = h;
  auto* z = rt::instance_create_layer<oColCamera>(100, 100, "Instances");
  z->image_xscale = z->image_yscale = 2;
  z->xTo = 300;
  z->offsety = 40;
  step(1);
  EXPECT_EQ(z->state, "IDLE");
  EXPECT_DOUBLE_EQ(cam->xTo, 300);
  EXPECT_DOUBLE_EQ(cam->yTo, 0);  // a zero axis keeps following
  EXPECT_DOUBLE_EQ(cam->offsety, 40);
  h->Place(400, 300);
  step(1);
  EXPECT_EQ(z->state, "START");
  EXPECT_DOUBLE_EQ(cam->xTo, 300);
  step(2);
  EXPECT_DOUBLE_EQ(cam->xTo, 0);
  EXPECT_DOUBLE_EQ(cam->offsety, 10);
  EXPECT_TRUE(cam->follow.is(oMousePlayer::object_type()));
}

TEST_F(CameraZone, ADialogueInsideGivesTheCameraBackUntilTheHandIsFree) {
  start_in({"lvTest"});
  oMousePlayer* h = hand_at(110, 110);
  auto* cam = rt::instance_create_layer<oCamera>(0, 0, "Instances");
  auto* z = rt::instance_create_layer<oColCamera>(100, 100, "Instances");
  z->image_xscale = z->image_yscale = 2;
  z->xTo = 300;
  step(1);
  // idle marks the Hand as held, as in a dialogue. Unlike leaving the zone, this gives the camera
  // back within one frame, though the Hand still stands inside.
  h->idle = true;
  step(1);
  EXPECT_EQ(z->state, "WAIT");
  EXPECT_DOUBLE_EQ(cam->xTo, 0);
  h->idle = false;
  step(2);
  EXPECT_EQ(z->state, "IDLE");
  EXPECT_DOUBLE_EQ(cam->xTo, 300);
}

}  // namespace
}  // namespace worldtest
