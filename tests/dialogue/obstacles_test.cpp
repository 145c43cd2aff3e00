// The small obstacles on the game's own rooms: the basement's cell door and its lock, the boulder
// on the woods path, and the labyrinth's holes.
#include <gtest/gtest.h>

#include <string>

#include "app/startup.h"
#include "assets/names.h"
#include "cutscene_fixture.h"
#include "dialogue/actors/oBoulderWoods.h"
#include "dialogue/actors/oCellDoorLock.h"
#include "dialogue/directors/oCTSHandpalWoodsCheck.h"
#include "dialogue/directors/oCTSLabyrinthHole.h"
#include "runtime/audio.h"
#include "minigames/locks/DialLock.h"
#include "runtime/collision.h"
#include "runtime/room.h"
#include "support/param_name.h"
#include "world/avatar/oMousePlayer.h"
#include "world/transitions/oFadeIn.h"
#include "world/zones/oColButton.h"

namespace dialoguetest {
namespace {

class Obstacles : public CutsceneTest {
 protected:
  void enter(const char* room) {
    start_in_game_room(room);
    ASSERT_EQ(here(), room);
  }
  // The Hand stands on the instance, free.
  static oMousePlayer* onto(const rt::Instance& i) {
    oMousePlayer* h = cts::Hand();
    h->idle = false;
    h->Place((i.bbox_left() + i.bbox_right()) / 2, (i.bbox_top() + i.bbox_bottom()) / 2);
    return h;
  }
};

// --- The cell door -----------------------------------------------------------------------------

// Interact at the door brings up the lock and holds the Hand; leaving the lock closes the door
// with its sound and gives the Hand back, once.
TEST_F(Obstacles, TheCellDoorHoldsTheHandWhileItsLockIsUp) {
  enter("lvRidaBasement1");
  oCellDoorLock* door = rt::instance_first<oCellDoorLock>();
  ASSERT_NE(door, nullptr);
  oMousePlayer* h = onto(*door);
  step(1);
  interact();
  step(1);
  EXPECT_EQ(door->state, "LOCK");
  EXPECT_TRUE(world::exists_named("oLockBasement"));
  EXPECT_TRUE(playing("aOpen"));
  step(5);
  EXPECT_TRUE(h->idle);
  // The lock is left as a player leaves it: up to its leave choice once it takes choices, then
  // interact.
  const auto* lock = dynamic_cast<const DialLock*>(world::first_named("oLockBasement"));
  ASSERT_NE(lock, nullptr);
  ASSERT_LE(step_until([&] { return lock->choosing; }, 300), 300);
  tap(rt::Key::Up);
  step(1);
  interact();
  ASSERT_FALSE(world::exists_named("oLockBasement"));
  step(1);
  EXPECT_EQ(door->state, "IDLE");
  EXPECT_TRUE(playing("aClose"));
  EXPECT_FALSE(h->idle);
}

// Back at rest, the door leaves other holds alone: the black before Ziz shows himself keeps the
// Hand still for its 60 frames.
TEST_F(Obstacles, TheCellDoorAtRestLeavesOtherHoldsAlone) {
  enter("lvRidaBasement1");
  oColButton* black = nullptr;
  rt::with<oColButton>([&](oColButton& z) {
    if (z.button == 1) black = &z;
  });
  ASSERT_NE(black, nullptr);
  oMousePlayer* h = onto(*black);
  step(2);
  ASSERT_TRUE(rt::instance_exists<oFadeIn>());
  for (int n = 0; n < 50; ++n) {
    step(1);
    ASSERT_TRUE(h->idle) << "frame " << n;
  }
}

// --- The boulder -------------------------------------------------------------------------------

class Boulder : public Obstacles {
 protected:
  void SetUp() override {
    Obstacles::SetUp();
    enter("lvWoodsLake");
    boulder = rt::instance_first<oBoulderWoods>();
    ASSERT_NE(boulder, nullptr);
    rt::instance_first<oCTSHandpalWoodsCheck>()->check = 2;  // both Handpal scenes are over
    h = onto(*rt::instance_first<oBoulderWoodsHand>());
    step(1);
    ASSERT_TRUE(h->question);
    interact();
    step(1);
    ASSERT_TRUE(boulder->push);
    ASSERT_TRUE(h->idle);
  }
  // A press, and the next `gap` frames after it.
  void press_and_wait(int gap) {
    interact();
    step(gap - 1);
  }
  oBoulderWoods* boulder = nullptr;
  oMousePlayer* h = nullptr;
};

struct PressCase {
  const char* name;
  int gap;    // frames between presses
  int taken;  // of six
};
std::string RowName(const PressCase& c) {
  return c.name;
}
void PrintTo(const PressCase& c, std::ostream* os) {
  *os << RowName(c);
}

class BoulderPresses : public Boulder, public ::testing::WithParamInterface<PressCase> {};

// Presses sooner than 30 frames after the last taken one are not taken; each taken press slides
// the boulder 9 px.
TEST_P(BoulderPresses, OnlyPressesThirtyFramesApartAreTaken) {
  const PressCase& c = GetParam();
  const double x0 = boulder->x;
  for (int n = 0; n < 6; ++n) press_and_wait(c.gap);
  EXPECT_EQ(boulder->tries, c.taken);
  EXPECT_NEAR(x0 - boulder->x, c.taken * 9.0, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Gaps, BoulderPresses,
                         ::testing::Values(PressCase{"TenApart", 10, 2},
                                           PressCase{"OneShort", 29, 3},
                                           PressCase{"ThirtyApart", 30, 6},
                                           PressCase{"Slower", 45, 6}),
                         test::NameRows());

// Ten taken presses slide the boulder aside; after the black the Hand stands beyond it at (1370,
// 1258) and the woods' ambience, paused while the boulder went, plays again.
TEST_F(Boulder, TenPressesPutTheHandBeyondAndTheWoodsSoundOn) {
  rt::audio_play_sound(aAmbienceWoods, 10, true);
  for (int n = 0; n < 10; ++n) press_and_wait(31);
  EXPECT_EQ(boulder->tries, 10);
  EXPECT_FALSE(boulder->push1);
  EXPECT_TRUE(rt::audio_is_paused(aAmbienceWoods));
  ASSERT_LE(step_until([&] { return !boulder->push; }, 300), 300);
  EXPECT_NEAR(h->x, 1370, 0.5);
  EXPECT_NEAR(h->y, 1258, 0.5);
  EXPECT_FALSE(h->idle);
  EXPECT_TRUE(h->show);
  EXPECT_FALSE(rt::instance_exists<oBoulderWoodsHand>());
  EXPECT_FALSE(rt::audio_is_paused(aAmbienceWoods));
  EXPECT_TRUE(rt::audio_is_playing(aAmbienceWoods));
  interact();
  step(40);
  EXPECT_EQ(boulder->tries, 10) << "nothing more to push";
}

// --- The labyrinth's holes ---------------------------------------------------------------------

// The hole's black covers the drop, the Hand is put down where the hole leads at frame 100, and
// it is let go once, when the black has cleared: a hold taken while it clears stays.
TEST_F(Obstacles, AHoleDropsTheHandAndLetsItGoOnceTheBlackHasCleared) {
  enter("lvLabyrinth");
  oMousePlayer* h = cts::Hand();
  ASSERT_NE(h, nullptr);
  h->idle = true;
  auto* hole = rt::instance_create_depth<oCTSLabyrinthHole>(0, 0, -1e60);
  hole->xx = 2601;
  hole->yy = 4129;
  step(100);
  EXPECT_NEAR(h->x, 2601, 0.5);
  EXPECT_NEAR(h->y, 4129, 0.5);
  step(50);
  EXPECT_TRUE(h->idle) << "still black";
  h->idle = true;  // a chaser's hold while the black clears
  step(40);
  EXPECT_TRUE(h->idle);
  ASSERT_LE(step_until([] { return !rt::instance_exists<oCTSLabyrinthHole>(); }, 20), 20);
  EXPECT_FALSE(h->idle);
  EXPECT_DOUBLE_EQ(h->dir, 270);
}

// A hole used when no Hand is left ends at its drop without moving anything.
TEST_F(Obstacles, AHoleWithNoHandEndsAtItsDrop) {
  enter("lvLabyrinth");
  rt::instance_destroy_all<oMousePlayer>();
  auto* hole = rt::instance_create_depth<oCTSLabyrinthHole>(0, 0, -1e60);
  hole->xx = 297;
  hole->yy = 4255;
  step(99);
  EXPECT_TRUE(rt::instance_exists<oCTSLabyrinthHole>());
  step(1);
  EXPECT_FALSE(rt::instance_exists<oCTSLabyrinthHole>());
}

}  // namespace
}  // namespace dialoguetest
