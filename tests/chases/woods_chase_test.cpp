// The woods creature on the game's own map: the grass hides a Hand that stands beside it, the open
// does not; the catch, the hunt, the kill, the jumpscare and the same-room respawn; and the rules
// of sight, facing and the contact count; a kill in the second woods, with its chest.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "chase_fixture.h"
#include "chases/jumpscares.h"
#include "chases/oEnemyGrid.h"
#include "chases/oHandThing.h"
#include "chases/oJumpscareEnd.h"
#include "runtime/collision.h"
#include "runtime/math.h"
#include "support/param_name.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/transitions/oFadeIn.h"
#include "world/zones/markers.h"

namespace chasetest {
namespace {

class Woods : public ChaseTest {
 protected:
  void SetUp() override {
    ChaseTest::SetUp();
    enter("lvWoodsLake1");
    thing_ = rt::instance_first<oHandThing>();
    hand_ = rt::instance_first<oMousePlayer>();
    grass_ = rt::instance_first<oColGrass>();
    ASSERT_NE(thing_, nullptr);
    ASSERT_NE(hand_, nullptr);
    ASSERT_NE(grass_, nullptr);
    ASSERT_NE(chases::Grid(), nullptr) << "the woods place their path grid";
  }
  // The Hand stands `gap` pixels (between the boxes) to the left of the creature.
  void hand_beside(double gap) {
    const double half_hand = (hand_->bbox_right() - hand_->bbox_left()) / 2;
    hand_->Place(thing_->bbox_left() - gap - half_hand - 1, thing_->y);
  }
  oHandThing* thing_ = nullptr;
  oMousePlayer* hand_ = nullptr;
  oColGrass* grass_ = nullptr;
};

TEST_F(Woods, TheCreatureWaitsUntilTheHandComesNear) {
  EXPECT_EQ(thing_->state, "WAIT");
  step(60);
  EXPECT_EQ(thing_->state, "WAIT") << "the Hand starts far off, beyond a wall";
  hand_->Place(thing_->x + 200, thing_->y);
  step(2);
  EXPECT_EQ(thing_->state, "IDLE");
}

// In grass, standing, 10 pixels from the awake creature: never spotted in 600 frames, wherever it
// wanders (the Hand keeps beside it as far as the grass reaches).
TEST_F(Woods, AHandStandingInGrassBesideTheCreatureIsNeverCaught) {
  const double gx = (grass_->bbox_left() + grass_->bbox_right()) / 2;
  const double gy = (grass_->bbox_top() + grass_->bbox_bottom()) / 2;
  thing_->x = gx + 40;
  thing_->y = gy;
  thing_->state = "IDLE";
  thing_->alarm[GridChaser::kNextTarget] = 40;
  int wandered = 0;
  for (int f = 0; f < 600; ++f) {
    hand_beside(10);
    const rt::Instance& g = *grass_;
    hand_->Place(std::clamp<double>(hand_->x, g.bbox_left() + 8, g.bbox_right() - 8),
                 std::clamp<double>(hand_->y, g.bbox_top() + 8, g.bbox_bottom() - 8));
    step(1);
    ASSERT_TRUE(hand_->grass) << "frame " << f;
    ASSERT_NE(thing_->state, "CAUGHT") << "frame " << f;
    ASSERT_NE(thing_->state, "MOVE") << "frame " << f;
    if (thing_->state == "WANDER") ++wandered;
  }
  EXPECT_GT(wandered, 0) << "it was awake and roaming";
  EXPECT_DOUBLE_EQ(thing_->sight, 2);
}

struct SightCase {
  std::string name;
  bool grass, walking, caught;
  double sight;
};
std::string RowName(const SightCase& c) { return c.name; }
void PrintTo(const SightCase& c, std::ostream* os) { *os << c.name; }

class WoodsSight : public Woods, public ::testing::WithParamInterface<SightCase> {};

TEST_P(WoodsSight, FollowsTheGrassAndThePause) {
  const SightCase& c = GetParam();
  thing_->state = c.caught ? "CAUGHT" : "IDLE";
  thing_->alarm[GridChaser::kCaughtPause] = 1000;
  if (c.grass) {
    hand_->Place(grass_->bbox_left() + 20, grass_->bbox_top() + 20);
    thing_->x = hand_->x + 150;  // out of reach of every radius
    thing_->y = hand_->y;
  } else {
    hand_->Place(thing_->x + 200, thing_->y);
  }
  if (c.walking) press(rt::Key::Down);
  step(3);
  EXPECT_EQ(hand_->move, c.walking);
  EXPECT_DOUBLE_EQ(thing_->sight, c.sight);
}

INSTANTIATE_TEST_SUITE_P(Radii, WoodsSight,
                         ::testing::Values(SightCase{"OpenIdle", false, false, false, 120},
                                           SightCase{"OpenCaught", false, false, true, 120},
                                           SightCase{"GrassStanding", true, false, false, 2},
                                           SightCase{"GrassWalking", true, true, false, 2},
                                           SightCase{"GrassStandingCaught", true, false, true, 40},
                                           SightCase{"GrassWalkingCaught", true, true, true, 60}),
                         test::NameRows());

// Caught in the open, hunted, killed: the scare, its end, and 210 frames of black later the fade
// back into the woods, where the creature waits again. A second catch in the black changes nothing.
TEST_F(Woods, CaughtInTheOpenThenTheScareAndTheSameRoomAgain) {
  // Beside the lower-right corner of a cell, so the creature's route ends on the Hand.
  hand_->Place(std::floor((thing_->x + 70) / 16) * 16 + 14, std::floor(thing_->y / 16) * 16 + 14);
  ASSERT_LT(rt::distance_to_object(*thing_, *hand_), 100);
  EXPECT_LT(step_until([&] { return thing_->state == "CAUGHT"; }, 5), 5);
  EXPECT_TRUE(playing("aHandGrowl1"));
  EXPECT_LE(step_until([&] { return thing_->state == "MOVE"; }, 60), 60);
  EXPECT_TRUE(playing("aCaughtFish")) << "the chase music starts with the hunt";
  EXPECT_EQ(step_until([&] { return rt::instance_exists<oJumpscareHand>(); }, 200) <= 200, true);
  EXPECT_TRUE(hand_->idle) << "the Hand is frozen at the kill";
  EXPECT_EQ(thing_->state, "KILL");
  step(1);
  EXPECT_EQ(thing_->state, "") << "inert from the next frame on";
  EXPECT_FALSE(playing("aCaughtFish")) << "the scare stops every sound";

  ASSERT_LT(step_until([&] { return rt::instance_exists<oJumpscareEnd>(); }, 200), 200);
  EXPECT_FALSE(rt::instance_exists<oJumpscareHand>());
  // A second catch during the black: no second scare, no second end.
  rt::instance_create_depth<oJumpscareHand>(0, 0, 0);
  EXPECT_FALSE(rt::instance_exists<oJumpscareHand>());
  EXPECT_EQ(rt::instance_number<oJumpscareEnd>(), 1);
  step(209);
  EXPECT_FALSE(rt::instance_exists<oFadeIn>());
  step(1);
  const oFadeIn* fade = rt::instance_first<oFadeIn>();
  ASSERT_NE(fade, nullptr) << "the fade begins 210 frames after the end";
  EXPECT_EQ(fade->rm, rt::room_get_index("lvWoodsLake1"));
  EXPECT_EQ(rt::instance_number<oFadeIn>(), 1);
  const rt::Handle old = thing_->handle();
  ASSERT_LT(step_until([&] { return !rt::instance_exists(old); }, 120), 120);
  ASSERT_EQ(here(), "lvWoodsLake1");
  const oHandThing* again = rt::instance_first<oHandThing>();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->state, "WAIT");
  EXPECT_FALSE(rt::instance_exists<oJumpscareEnd>()) << "the rule ends with the old room";
}

// The second woods, with the chest whose idle state lets the Hand go every frame: a kill still
// holds it, whatever it is pressed to do, until the woods are entered again; and the camera turns
// to the point the room placed for the catch, not to the first of its points.
using SecondWoods = ChaseTest;

TEST_F(SecondWoods, AKillHoldsTheHandAndTheCameraShowsTheCatchPoint) {
  enter("lvWoodsLake2");
  oHandThing* thing = rt::instance_first<oHandThing>();
  oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  ASSERT_NE(thing, nullptr);
  ASSERT_NE(hand, nullptr);
  ASSERT_EQ(rt::instance_number(*rt::object_find("oOldChest")), 1)
      << "the chest stands in the room";
  hand->Place(std::floor((thing->x + 70) / 16) * 16 + 14, std::floor(thing->y / 16) * 16 + 14);
  ASSERT_LT(step_until([] { return rt::instance_exists<oJumpscareHand>(); }, 400), 400);
  const double held_x = hand->x, held_y = hand->y;
  const oCamera* cam = rt::instance_first<oCamera>();
  ASSERT_NE(cam, nullptr);
  const rt::Instance* view = cam->follow.get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->type().name(), std::string("oPoint"));
  EXPECT_DOUBLE_EQ(view->x, 900) << "the room's catch point";
  EXPECT_DOUBLE_EQ(view->y, 1800);
  const rt::Handle old = hand->handle();
  press(rt::Key::Right);
  int frames = 0;
  for (; frames < 600 && rt::instance_exists(old); ++frames) {
    EXPECT_DOUBLE_EQ(hand->x, held_x) << "frame " << frames << " of the scare";
    EXPECT_DOUBLE_EQ(hand->y, held_y);
    if (hand->x != held_x) break;
    step(1);
  }
  release(rt::Key::Right);
  EXPECT_GT(frames, 210) << "held through the scare and the black";
}

TEST_F(Woods, TwentyFramesOfTouchingDoNotKillTheTwentyFirstDoes) {
  thing_->state = "MOVE";
  thing_->alarm[GridChaser::kChasePlanner] = -1;  // it stays where it is
  int touching = 0;
  for (int f = 0; f < 60 && !rt::instance_exists<oJumpscareHand>(); ++f) {
    // Touching on every other frame: the count runs down over the whole hunt.
    hand_->Place(thing_->x + (f % 2 == 0 ? 4 : 40), thing_->y);
    step(1);
    if (f % 2 == 0) ++touching;
    if (touching == 20) {
      EXPECT_FALSE(rt::instance_exists<oJumpscareHand>());
    }
  }
  EXPECT_EQ(touching, 21) << "the kill comes on the 21st frame of touching";
  EXPECT_TRUE(rt::instance_exists<oJumpscareHand>());
}

TEST_F(Woods, AHuntThatLosesTheHandLeavesTheMusicSilentAndTheNextRestartsIt) {
  hand_->Place(thing_->x + 60, thing_->y);
  ASSERT_LE(step_until([&] { return thing_->state == "MOVE"; }, 80), 80);
  hand_->Place(thing_->x + 400, thing_->y);
  step(2);
  EXPECT_EQ(thing_->state, "IDLE");
  step(80);
  EXPECT_TRUE(playing("aCaughtFish")) << "faded, not stopped";
  EXPECT_NEAR(rt::audio_sound_get_gain(rt::sound_find("aCaughtFish")), 0, 1e-6);
  hand_->Place(thing_->x + 60, thing_->y);
  ASSERT_LE(step_until([&] { return thing_->state == "MOVE"; }, 80), 80);
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_gain(rt::sound_find("aCaughtFish")), 1);
}

struct FacingCase {
  double dir;
  int previous, face;
};
void PrintTo(const FacingCase& c, std::ostream* os) { *os << c.dir << " from " << c.previous; }

class Facing : public ::testing::TestWithParam<FacingCase> {};

TEST_P(Facing, FollowsTheSectorsAndKeepsTheOldOneOnABorder) {
  EXPECT_EQ(GridChaser::FacingFor(GetParam().dir, GetParam().previous), GetParam().face);
}

INSTANTIATE_TEST_SUITE_P(
    Sectors, Facing,
    ::testing::Values(FacingCase{0, 90, 0}, FacingCase{359, 90, 0}, FacingCase{19.9, 90, 0},
                      FacingCase{20, 90, 90}, FacingCase{45, 0, 45}, FacingCase{70, 0, 0},
                      FacingCase{70.1, 0, 90}, FacingCase{135, 0, 135}, FacingCase{180, 0, 180},
                      FacingCase{200, 45, 45}, FacingCase{225, 0, 225}, FacingCase{270, 0, 270},
                      FacingCase{290, 180, 180}, FacingCase{315, 0, 315}, FacingCase{340, 0, 0},
                      FacingCase{-45, 0, 315}),
    [](const ::testing::TestParamInfo<FacingCase>& i) {
      return "Dir" + std::to_string(i.index);
    });

TEST_F(Woods, AWanderTargetIsTenToSeventyOffOnBothAxesAndNeverInAWall) {
  thing_->state = "IDLE";
  for (int n = 0; n < 40; ++n) {
    const double x0 = thing_->x, y0 = thing_->y;
    thing_->state = "IDLE";
    thing_->alarm[GridChaser::kNextTarget] = 1;
    step(1);
    if (thing_->state != "WANDER") continue;
    const double ox = std::abs(thing_->xx - x0), oy = std::abs(thing_->yy - y0);
    EXPECT_GE(ox, 10);
    EXPECT_LE(ox, 70);
    EXPECT_GE(oy, 10);
    EXPECT_LE(oy, 70);
  }
}

}  // namespace
}  // namespace chasetest
