// The Hand: walking speeds and facings, running, exhaustion, scripted motion, freezing, walls.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/hand_view.h"
#include "minigames/lake/oCTSTrainingFish.h"
#include "runtime/input.h"
#include "stand_ins.h"
#include "support/param_name.h"
#include "world/shared/still_to_come.h"
#include "world/avatar/oCollision.h"
#include "world/avatar/oHandEffects.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

using rt::Key;

// Drives the Hand as a player or a script would and checks how far it moves in each frame. A test
// places it with hand_at, holds keys or sets state, idle or an alarm, then steps and compares
// position, speed and facing. A speed chosen in one frame moves the Hand in the next, so many
// tests run a few frames first and measure afterwards. The state string decides whether keys steer
// the Hand, a target draws it, it swims or it stands still.
class Hand : public WorldTest {};

struct WalkCase {
  const char* what;
  std::vector<Key> keys;
  double dx1, dy1;  // first step (the speed at creation)
  double dx2, dy2;  // second step (the walking speed of the new facing)
  int face;
};

std::string RowName(const WalkCase& c) {
  return c.what;
}

// GoogleTest finds this overload through the argument's namespace and prints the row's name in a
// failure instead of its raw bytes.
void PrintTo(const WalkCase& c, std::ostream* os) {
  *os << RowName(c);
}

class HandWalk : public Hand, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(HandWalk, FirstStepIsTwoThenWalkingSpeed) {
  const WalkCase& c = GetParam();
  start_in({"lvTest"});
  oMousePlayer* h = hand_at(200, 200);
  for (Key k : c.keys) press(k);
  step(1);
  EXPECT_NEAR(h->x - 200, c.dx1, 1e-3) << c.what;
  EXPECT_NEAR(h->y - 200, c.dy1, 1e-3) << c.what;
  // The second step is measured from here, so the faster first step does not count in it.
  const double x1 = h->x, y1 = h->y;
  step(1);
  EXPECT_NEAR(h->x - x1, c.dx2, 1e-3) << c.what;
  EXPECT_NEAR(h->y - y1, c.dy2, 1e-3) << c.what;
  EXPECT_EQ(h->face, c.face) << c.what;
}

// Each axis gets the speed divided by the root of 2, about 1.414 and 0.919, so the whole diagonal
// step is 2 and then 1.3 long. A diagonal walk is thus faster than a straight one, which goes at
// 1.
const double kD2 = 2 / std::sqrt(2.0), kD13 = 1.3 / std::sqrt(2.0);

// Room y grows downwards, so up is a negative dy while its facing is 90. Keys that cancel out give
// no movement, and the facing expected then is 90.
INSTANTIATE_TEST_SUITE_P(
    Directions, HandWalk,
    ::testing::Values(WalkCase{"right", {Key::Right}, 2, 0, 1, 0, 0},
                      WalkCase{"left", {Key::Left}, -2, 0, -1, 0, 180},
                      WalkCase{"up", {Key::Up}, 0, -2, 0, -1, 90},
                      WalkCase{"down", {Key::Down}, 0, 2, 0, 1, 270},
                      WalkCase{"up-right", {Key::Up, Key::Right}, kD2, -kD2, kD13, -kD13, 45},
                      WalkCase{"down-left", {Key::Down, Key::Left}, -kD2, kD2, -kD13, kD13, 225},
                      WalkCase{"down-right", {Key::Down, Key::Right}, kD2, kD2, kD13, kD13, 315},
                      WalkCase{"up-left", {Key::Up, Key::Left}, -kD2, -kD2, -kD13, -kD13, 135},
                      WalkCase{"opposites cancel", {Key::Left, Key::Right}, 0, 0, 0, 0, 90},
                      WalkCase{
                          "all four", {Key::Left, Key::Right, Key::Up, Key::Down}, 0, 0, 0, 0, 90}),
    test::NameRows());

TEST_F(Hand, RunStartsTheFrameAfterMovingAndUsesTheSpeedFromTheNextFrame) {
  start_in({"lvTest"});
  oMousePlayer* h = hand_at(100, 200);
  press(Key::Right);
  press(Key::LShift);
  std::vector<double> steps;
  double last = h->x;
  for (int i = 0; i < 4; ++i) {
    step(1);
    steps.push_back(h->x - last);
    last = h->x;
  }
  // Frame 1 walks (not moving before), frame 2 runs at the walk speed set in frame 1.
  EXPECT_NEAR(steps[0], 2, 1e-3);
  EXPECT_NEAR(steps[1], 1, 1e-3);
  // Running, recognised in frame 2, first shows in the distance covered in frame 3.
  EXPECT_NEAR(steps[2], 1.8, 1e-3);
  EXPECT_NEAR(steps[3], 1.8, 1e-3);
  EXPECT_TRUE(h->run);
  EXPECT_DOUBLE_EQ(h->image_speed, 1.25);
}

TEST_F(Hand, DiagonalRunIsTwoPointThree) {
  start_in({"lvTest"});
  oMousePlayer* h = hand_at(100, 200);
  press(Key::Down);
  press(Key::Right);
  press(Key::LShift);
  // Three frames bring the Hand up to running speed; the fourth is the one measured.
  step(3);
  const double x = h->x, y = h->y;
  step(1);
  EXPECT_NEAR(std::hypot(h->x - x, h->y - y), 2.3, 1e-3);
}

TEST_F(Hand, RunningDrainsStaminaUntilTheExhaustedHandCanOnlyWalk) {
  // The room is wide enough that its edge cannot end the run: 1000 frames at 1.8 from x = 20 reach
  // about 1820 of 3000.
  oSettings* s = start_in({"lvTest"}, 3000, 360);
  oMousePlayer* h = hand_at(20, 200);
  press(rt::Key::Right);
  press(rt::Key::LShift);
  int frames = 0;
  while (!s->hit0 && frames < 1000) {
    step(1);
    ++frames;
  }
  ASSERT_TRUE(s->hit0) << "the stamina ring never ran empty";
  EXPECT_LT(s->stamina, 200);
  // Exhausted: the run verb is still held, but the Hand walks.
  step(1);
  // Measured one frame after exhaustion is noticed, since that frame may still use the running
  // speed.
  const double x = h->x;
  step(1);
  EXPECT_NEAR(h->x - x, 1, 1e-3);
  EXPECT_FALSE(h->run);
}

TEST_F(Hand, RunPressWhileMovingMakesOneDustOfTheFacing) {
  start_in({"lvTest"});
  oMousePlayer* h = hand_at(100, 200);
  press(Key::Right);
  // The Hand has to be moving already when the run key goes down.
  step(2);
  press(Key::LShift);
  step(1);
  EXPECT_EQ(rt::instance_number<oHandRightDust>(), 1);
  release(Key::LShift);
  step(1);
  press(Key::LShift);
  step(1);
  // A second press soon after must not leave two dusts at once. Fewer is accepted, as the first
  // may have ended.
  EXPECT_LE(rt::instance_number<oHandRightDust>(), 1);
  EXPECT_EQ(h->face, 0);
}

TEST_F(Hand, MoveToClosesSevenPercentPerFrameAndNeverArrives) {
  start_in({"lvTest"});
  oMousePlayer* h = hand_at(100, 100);
  h->state = "MOVE_TO";
  h->targetx = 200;
  h->targety = 50;
  step(1);
  // 7% of the 100 pixels to go is 7, and 7% of the 50 upwards is 3.5, giving 107 and 96.5. Every
  // frame takes its share of what is left, so the gap shrinks without closing.
  EXPECT_NEAR(h->x, 107, 1e-3);
  EXPECT_NEAR(h->y, 96.5, 1e-3);
  press(Key::Left);  // input does not steer it
  step(200);
  EXPECT_NEAR(h->x, 200, 0.01);
  EXPECT_EQ(h->state, "MOVE_TO");
}

TEST_F(Hand, IdleStopsAtOnceKeepingFacingSpeedAndMove) {
  start_in({"lvTest"});
  oMousePlayer* h = hand_at(100, 200);
  press(Key::Up);
  step(3);
  h->idle = true;
  const double x = h->x, y = h->y;
  release(Key::Up);
  press(Key::Right);
  step(5);
  EXPECT_DOUBLE_EQ(h->x, x);
  EXPECT_DOUBLE_EQ(h->y, y);
  EXPECT_EQ(h->face, 90);
  // Speed and move keep their last values while idle, so move being true does not mean that the
  // Hand is going anywhere.
  EXPECT_DOUBLE_EQ(h->spd, 1);
  EXPECT_TRUE(h->move);
}

TEST_F(Hand, TimerOneReleasesTheHand) {
  start_in({"lvTest"});
  oMousePlayer* h = hand_at(100, 200);
  h->idle = true;
  h->alarm[1] = 10;
  step(9);
  EXPECT_TRUE(h->idle);
  step(1);
  EXPECT_FALSE(h->idle);
}

TEST_F(Hand, OtherStatesStandStill) {
  start_in({"lvTest"});
  oMousePlayer* h = hand_at(100, 200);
  // The key stays held through both rows, so it is the state that keeps the Hand in place.
  press(Key::Right);
  for (const char* st : {"IDLE", ""}) {
    h->state = st;
    const double x = h->x;
    step(3);
    EXPECT_DOUBLE_EQ(h->x, x) << st;
    EXPECT_DOUBLE_EQ(h->image_speed, 0.6) << st;
  }
}

TEST_F(Hand, SwimDragAndSinking) {
  start_in({"lvTest"});
  oMousePlayer* h = hand_at(100, 100);
  h->state = "SWIM";
  h->spd = 4.5;
  step(1);
  // One frame of drag takes 0.11 from 4.5.
  EXPECT_NEAR(h->spd, 4.39, 1e-9);
  EXPECT_FALSE(h->shadow);
  const double y = h->y;
  step(1);  // nothing held: it sinks
  EXPECT_NEAR(h->y - y, 0.25, 1e-3);
  step(60);
  // Drag has to stop by itself: 34 frames of 0.11 bring 4.5 down to 0.76, and one more would give
  // 0.65, under the lower bound.
  EXPECT_LE(h->spd, 0.8);
  EXPECT_GT(h->spd, 0.68);
}

// The dive tutorial counts each dash the swimming Hand makes, not the presses while it recharges.
TEST_F(Hand, SwimDashCountsForTheDiveTutorial) {
  start_in({"lvTest"});
  auto* tutorial = rt::instance_create_depth<oCTSTrainingFish>(0, 0, 0);
  oMousePlayer* h = hand_at(100, 100);
  h->state = "SWIM";
  press(Key::Right);
  step(1);
  tap(Key::X);
  step(1);
  EXPECT_EQ(tutorial->dodged, 1);
  // The dash sets the speed to 4.5 and the same frame's drag already takes 0.11 off.
  EXPECT_DOUBLE_EQ(h->spd, 4.5 - 0.11);
  step(5);
  tap(Key::X);  // still recharging: no dash
  step(1);
  EXPECT_EQ(tutorial->dodged, 1);
  // The third tap is handled 42 frames after the first, the refused one 6 frames after it, so the
  // recharge must last longer than 6 frames and be over by 42.
  step(35);
  tap(Key::X);
  step(1);
  EXPECT_EQ(tutorial->dodged, 2);
}

TEST_F(Hand, WallsStopTheHand) {
  start_in({"lvTest"});
  auto* wall = rt::instance_create_layer<oCollision>(150, 150, "Instances");
  wall->image_yscale = 8;  // 16 x 128
  oMousePlayer* h = hand_at(100, 200);
  press(Key::Right);
  // Unhindered, 90 frames would carry the Hand from 100 to about 191, well beyond the wall.
  step(90);
  // The Hand presses against the wall's left side and goes no further.
  EXPECT_LT(h->bbox_right(), wall->bbox_left() + 1.5);
  // Shows that the Hand really walked up to the wall; one that never moved would pass the check
  // above too.
  EXPECT_GT(h->x, 130);
  // Going along the wall is free.
  release(Key::Right);
  press(Key::Down);
  const double y = h->y;
  step(10);
  // Ten frames at speed 1 make about 10 pixels, so touching the wall may not cost even one whole
  // frame of movement.
  EXPECT_GT(h->y, y + 9);
}

}  // namespace
}  // namespace worldtest

namespace worldtest {
namespace {

TEST_F(Hand, ControllerHudSeesTheHand) {
  start_in({"lvTest"});
  // Without a Hand in the room the view is empty, so a caller has to test it before reading.
  EXPECT_FALSE(CurrentHand().has_value());
  oMousePlayer* h = hand_at(100, 120);
  h->face = 180;
  h->lantern = true;
  const std::optional<HandView> v = CurrentHand();
  ASSERT_TRUE(v.has_value());
  EXPECT_DOUBLE_EQ(v->x, 100);
  EXPECT_DOUBLE_EQ(v->y, 120);
  EXPECT_EQ(v->face, 180);
  EXPECT_TRUE(v->lantern);
  // The test does not set this one: it is the state a Hand from hand_at is in, and the one in
  // which keys steer it.
  EXPECT_EQ(v->state, "MOVE");
}

}  // namespace
}  // namespace worldtest
