// The lake's evil fish on the game's lake rooms: a grabber holds the Hand until 21 new presses
// (held frames for the second kind) free it, then every grabber rests and the Hand sprints off;
// a grab that runs out shows the failure banner back into the same room, for both kinds; a
// toucher's touch is the lake jumpscare and the room again; a removed fish comes back near the
// Hand, in free water; the eaten scene, the eye and the drifting fish.
#include <gtest/gtest.h>

#include <string>

#include "chase_fixture.h"
#include "chases/jumpscares.h"
#include "chases/lake/oEvilFish.h"
#include "chases/oJumpscareEnd.h"
#include "minigames/oGoodJob.h"
#include "runtime/collision.h"
#include "runtime/math.h"
#include "runtime/room.h"
#include "support/param_name.h"
#include "world/avatar/oCollision.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/zones/markers.h"

namespace chasetest {
namespace {

class Lake : public ChaseTest {
 protected:
  oMousePlayer* hand() { return rt::instance_first<oMousePlayer>(); }
  // The fish of the kind beside the Hand, chasing already.
  template <class T>
  T* chasing_beside_hand() {
    T* f = rt::instance_first<T>();
    if (!f) return nullptr;
    f->x = hand()->x + 1;
    f->y = hand()->y;
    f->state = "FLEE";
    return f;
  }
  void tap_dir(rt::Key k) {
    press(k);
    step(1);
    release(k);
    step(1);
  }
};

TEST_F(Lake, AGrabberHoldsTheHandUntilTwentyOnePressesFreeIt) {
  enter("lvGardenLakeBelow1");
  step(2);
  auto* fish = chasing_beside_hand<oLakeEvilFish>();
  ASSERT_NE(fish, nullptr) << "the contest room places a grabber";
  step(1);
  ASSERT_EQ(fish->state, "CAUGHT");
  step(1);  // the hold begins
  EXPECT_FALSE(hand()->show);
  EXPECT_TRUE(hand()->idle);
  EXPECT_TRUE(playing("aCaughtFish"));
  EXPECT_EQ(rt::instance_first<oCamera>()->follow.get(), fish);
  // Two directions in one frame count once.
  press(rt::Key::Left);
  press(rt::Key::Up);
  step(1);
  release(rt::Key::Left);
  release(rt::Key::Up);
  step(1);
  EXPECT_DOUBLE_EQ(fish->meter, 95);
  for (int n = 0; n < 19; ++n) tap_dir(n % 2 ? rt::Key::Right : rt::Key::Down);
  EXPECT_DOUBLE_EQ(fish->meter, 0);
  EXPECT_EQ(fish->state, "CAUGHT") << "not below 0 yet";
  tap_dir(rt::Key::Left);
  EXPECT_EQ(fish->state, "RECOVER");
  EXPECT_TRUE(hand()->show);
  EXPECT_FALSE(hand()->idle);
  EXPECT_FALSE(hand()->boost);
  EXPECT_GT(hand()->alarm[2], 40) << "the dash comes back 50 frames on";
  EXPECT_FALSE(playing("aCaughtFish"));
  EXPECT_EQ(rt::instance_first<oCamera>()->follow.get(), hand());
  EXPECT_GT(fish->alarm[oEvilFish::kRestTimer], 190);
  // No grab while it rests, even beside the Hand.
  fish->x = hand()->x + 1;
  fish->y = hand()->y;
  step(100);
  EXPECT_NE(fish->state, "CAUGHT");
}

TEST_F(Lake, TheSecondGrabberTakesHeldFramesAndFreesInTheSameFrame) {
  enter("lvGardenLakeBelow2");
  step(2);
  auto* fish = chasing_beside_hand<oLakeEvilFish3>();
  ASSERT_NE(fish, nullptr);
  step(1);
  ASSERT_EQ(fish->state, "CAUGHT");
  press(rt::Key::Right);
  step(20);
  EXPECT_EQ(fish->state, "CAUGHT");
  step(1);
  EXPECT_EQ(fish->state, "RECOVER") << "the 21st held frame frees it at once";
  release(rt::Key::Right);
}

struct TimeOutCase {
  std::string name;
  const char* room;
  std::function<oEvilFish*(Lake&)> grab;
};
std::string RowName(const TimeOutCase& c) { return c.name; }
void PrintTo(const TimeOutCase& c, std::ostream* os) { *os << c.name; }

class LakeTimeOut : public Lake, public ::testing::WithParamInterface<TimeOutCase> {
 public:
  using Lake::chasing_beside_hand;
};

// Both grabbers: 500 frames, the black, the banner, and the same room again (never the next).
TEST_P(LakeTimeOut, ATimedOutGrabReturnsToTheSameRoom) {
  const TimeOutCase& c = GetParam();
  enter(c.room);
  step(2);
  oEvilFish* fish = c.grab(*this);
  ASSERT_NE(fish, nullptr);
  step(1);
  ASSERT_EQ(fish->state, "CAUGHT");
  step(351);
  EXPECT_TRUE(playing("aWarning1")) << "the warning in the last 150 frames";
  const int toKill = step_until([fish] { return fish->state == "KILL"; }, 200);
  EXPECT_NEAR(toKill, 149, 2) << "500 frames of the hold";
  const oTooBad* banner = rt::instance_first<oTooBad>();
  ASSERT_NE(banner, nullptr);
  EXPECT_FALSE(banner->next);
  EXPECT_EQ(banner->rm, rt::room_get_index(c.room));
  const int frames = step_until([this, &c] { return here() != c.room || !rt::instance_exists<oTooBad>(); }, 900);
  ASSERT_LE(frames, 900);
  step_until([&c, this] { return here() == c.room && rt::instance_exists<oMousePlayer>() &&
                                 !rt::instance_exists<oTooBad>(); }, 600);
  EXPECT_EQ(here(), c.room);
  EXPECT_TRUE(hand()->show) << "the room starts afresh";
}

INSTANTIATE_TEST_SUITE_P(
    Grabbers, LakeTimeOut,
    ::testing::Values(
        TimeOutCase{"first kind", "lvGardenLakeBelow1",
                    [](Lake& t) -> oEvilFish* {
                      return static_cast<LakeTimeOut&>(t).chasing_beside_hand<oLakeEvilFish>();
                    }},
        TimeOutCase{"second kind", "lvGardenLakeBelow2",
                    [](Lake& t) -> oEvilFish* {
                      return static_cast<LakeTimeOut&>(t).chasing_beside_hand<oLakeEvilFish3>();
                    }}),
    test::NameRows());

TEST_F(Lake, AToucherStartsTheLakeScareAndTheRoomBegins) {
  enter("lvGardenLakeBelow2");
  step(2);
  auto* fish = chasing_beside_hand<oLakeEvilFish1>();
  ASSERT_NE(fish, nullptr);
  step(1);
  EXPECT_EQ(fish->state, "CAUGHT");
  ASSERT_TRUE(rt::instance_exists<oJumpscareFish>());
  EXPECT_TRUE(rt::instance_first<oLakeEvilFish3>()->state.empty()) << "the scare freezes grabbers";
  step_until([] { return rt::instance_exists<oJumpscareEnd>(); }, 600);
  const int back = step_until([this] { return here() == "lvGardenLakeBelow2" &&
                                              !rt::instance_exists<oJumpscareEnd>(); }, 600);
  EXPECT_LE(back, 600);
  EXPECT_EQ(rt::instance_first<oLakeEvilFish1>()->state, "") << "a fresh fish waits";
}

// While a grabber holds the Hand, a wandering toucher creeps in at 0.3 and ends it in the scare.
TEST_F(Lake, AWanderingToucherCreepsInOnAHeldHand) {
  enter("lvGardenLakeBelow2");
  step(2);
  auto* grab = chasing_beside_hand<oLakeEvilFish3>();
  auto* touch = rt::instance_first<oLakeEvilFish1>();
  touch->x = hand()->x + 500;  // far beyond its notice
  touch->y = hand()->y;
  touch->state = "WANDER";
  touch->alarm[oEvilFish::kWanderTimer] = 1000;
  step(1);
  ASSERT_EQ(grab->state, "CAUGHT");
  ASSERT_LE(step_until([touch] { return touch->state == "FLEE"; }, 5), 5)
      << "the hidden Hand draws the wandering toucher from anywhere";
  step(1);
  EXPECT_DOUBLE_EQ(touch->spd, 0.3);
  const double before = touch->x;
  step(10);
  EXPECT_NEAR(before - touch->x, 3, 1e-3) << "0.3 a frame";
  touch->x = hand()->x + 20;
  step_until([] { return rt::instance_exists<oJumpscareFish>(); }, 300);
  EXPECT_TRUE(rt::instance_exists<oJumpscareFish>());
}

// A removed fish comes back near the Hand in free water, and stays (no removal every frame).
TEST_F(Lake, ARemovedFishIsReplacedInFreeWater) {
  enter("lvGardenLakeBelow1");
  step(2);
  // The Hand in a corner: most offsets from it fall outside the room or in its walls.
  hand()->Place(60, 60);
  step(1);
  const int before = rt::instance_number<oLakeEvilFish>();
  rt::instance_destroy(rt::instance_first<oLakeEvilFish>());
  step(1);
  ASSERT_EQ(rt::instance_number<oLakeEvilFish>(), before);
  const oLakeEvilFish* fresh = rt::instance_first<oLakeEvilFish>();
  EXPECT_FALSE(rt::place_meeting<oCollision>(*fresh, fresh->x, fresh->y));
  EXPECT_FALSE(rt::place_meeting<oCollisionB>(*fresh, fresh->x, fresh->y));
  EXPECT_TRUE(fresh->state.empty());
  EXPECT_DOUBLE_EQ(fresh->a, 0.03) << "it fades in";
  const rt::Handle h = fresh->handle();
  step(10);
  EXPECT_TRUE(rt::instance_exists(h)) << "no churn";
  // Leaving the room makes no fish.
  enter("lvDunmere");
  EXPECT_EQ(rt::instance_number<oEvilFish>(), 0);
}

TEST_F(Lake, TheEatenSceneGoesBlackAndOnToTheCabin) {
  enter("lvGardenLake3");
  rt::Instance* eat = rt::instance_create_depth(807, 385, 0, *rt::object_find("oLakeEvilFishEat"));
  const int frames = step_until([this] { return here() != "lvGardenLake3"; }, 500);
  EXPECT_EQ(frames, 420);
  EXPECT_EQ(here(), "lvGardenLakeCabin2");
  (void)eat;
}

TEST_F(Lake, TheEyeWatchesTheHandAndTheSmallFishDrift) {
  enter("lvGardenLakeBelow2");
  step(2);
  rt::Instance* eye = rt::instance_find(*rt::object_find("oLakeEye"), 0);
  ASSERT_NE(eye, nullptr);
  EXPECT_NEAR(eye->image_angle, rt::point_direction(eye->x, eye->y, hand()->x, hand()->y) + 90,
              1e-6);
  const rt::ObjectType& drift = *rt::object_find("oFishUnderwater");
  ASSERT_EQ(rt::instance_number(drift), 2);
  rt::Instance* f = rt::instance_find(drift, 0);
  EXPECT_GE(f->x, 629);
  EXPECT_LE(f->x, 1460 + 2);
  f->y = 999;
  step(3);
  EXPECT_EQ(rt::instance_number(drift), 2) << "one goes below, a new one starts above";
}

}  // namespace
}  // namespace chasetest
