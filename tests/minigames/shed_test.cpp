// The garden shed of day 1 on the game's own map: its code and the flowers that show it, the dial
// lock it opens with, the opening show, and whether it stands open or shut by the dig's clue.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "lock_driver.h"
#include "minigames/locks/oLockWoods.h"
#include "minigames/shed/oFlowerCode.h"
#include "minigames/shed/oGardenShed.h"
#include "runtime/rng.h"
#include "support/param_name.h"
#include "world/camera/oCamera.h"
#include "world/zones/markers.h"

namespace gardentest {
namespace {

// Both counts are compared exactly, so a change to the timing of the opening show has to be made
// here too. This one runs from the right code to OPEN, the next from OPEN to OPENED.
constexpr int kOpenAfterCodeFrames = 20;
constexpr int kOpenedAfterOpenFrames = 260;

// Enters the garden with a fixed random seed and finds the Hand and the shed. The lock and flower
// tests then compare what they see with shed->code and never with a written-out code.
class Shed : public LockTest {
 protected:
  void SetUp() override {
    LockTest::SetUp();
    // Seeded before the room is entered, so whatever the room draws at random as it starts comes
    // out the same on every run.
    rt::random_set_seed(34);
    enter("lvGardenDay1");
    step(25);  // past the controller's loading of the settings file
    hand = rt::instance_first<oMousePlayer>();
    shed = rt::instance_first<oGardenShed>();
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(shed, nullptr);
    ASSERT_NE(shed->Zone(), nullptr);
  }

  /// Walks the Hand into the shed's zone and presses "interact" there.
  void ask_at(rt::Instance* zone) {
    // The 8 pixels on each axis move the Hand off the zone's own origin and into it.
    hand->Place(zone->x + 8, zone->y + 8);
    step(2);
    press_now(rt::Key::Z);
  }

  oMousePlayer* hand = nullptr;
  oGardenShed* shed = nullptr;
};

// Codes are indexed from 1: flower n shows code[n], for n from 1 to kDialSymbols. Only flower 1
// has cts set, which is how the tour test finds its start.
TEST_F(Shed, TheCodeKeepsItsFixedPositionsAndTheFlowersShowIt) {
  EXPECT_EQ(shed->code[2], kShedFixedSymbol2);
  EXPECT_EQ(shed->code[4], kShedFixedSymbol4);
  int flowers = 0;
  rt::with<oFlowerCode>([&](oFlowerCode& f) {
    ++flowers;
    EXPECT_EQ(f.i, shed->code[static_cast<size_t>(f.n)]) << "flower " << f.n;
    EXPECT_EQ(f.cts, f.n == 1);
    EXPECT_EQ(f.sprite_index, f.i == kDialRight ? sFlowerCode1 : sFlowerCode);
  });
  EXPECT_EQ(flowers, kDialSymbols);
}

TEST_F(Shed, TheTourVisitsTheFlowersInCodeOrderAndCanBeWatchedAgain) {
  oFlowerCode* first = nullptr;
  rt::with<oFlowerCode>([&](oFlowerCode& f) {
    if (f.cts) first = &f;
  });
  ASSERT_NE(first, nullptr);
  oColQuestion* zone = rt::instance_nearest<oColQuestion>(first->x, first->y);
  // If the nearest zone were the shed's, the press would bring up the lock instead of the tour.
  ASSERT_NE(zone, shed->Zone());
  ask_at(zone);
  EXPECT_EQ(first->state, "SHOW");
  EXPECT_TRUE(hand->idle);
  const oCamera* cam = rt::instance_first<oCamera>();
  // Flower k is shown 10 + 70 (k - 1) frames after the frame of the press.
  int frame = 0;
  for (int k = 1; k <= kDialSymbols; ++k) {
    const int at = 10 + 70 * (k - 1);
    // The formula gives frames counted from the press, so only the difference is stepped: flower 1
    // is due at 10, flower 2 at 80, and the second pass steps 70.
    step(at - frame);
    frame = at;
    const rt::Instance* seen = cam->follow.get();
    ASSERT_NE(seen, nullptr);
    // Checked first because the static_cast below is valid only for an oFlowerCode.
    ASSERT_TRUE(seen->is<oFlowerCode>());
    EXPECT_EQ(static_cast<const oFlowerCode*>(seen)->n, k);
  }
  // With six symbols the last flower is seen at frame 360, so this steps its 70 frames to the end,
  // when the camera is back on the Hand.
  step(430 - frame);
  EXPECT_TRUE(cam->follow.is(oMousePlayer::object_type()));
  EXPECT_TRUE(world::exists_named("oTextHandpalFlowerCode"));
  read_scene();
  step(12);
  EXPECT_EQ(first->state, "IDLE");
  EXPECT_TRUE(first->accept) << "the tour can be watched again";
}

struct CodeCase {
  const char* name;
  LockInput input;
  bool wrong_last;
};
// "Right" stands in three rows and "WrongSixth" in two, and GoogleTest needs unique names, so the
// input is part of the name.
std::string RowName(const CodeCase& c) {
  return std::string(c.name) + InputName(c.input);
}
void PrintTo(const CodeCase& c, std::ostream* os) {
  *os << RowName(c);
}

class ShedCode : public Shed, public ::testing::WithParamInterface<CodeCase> {};

// A wrong row ends early, after proving that the lock stays and starts over. A right row follows
// the whole course: the lock goes, the shed opens, the Hand is freed, and the shovel is taken.
TEST_P(ShedCode, TheRightCodeOpensTheShedAndAWrongSixthSymbolWipesTheRow) {
  const CodeCase& c = GetParam();
  ask_at(shed->Zone());
  ASSERT_EQ(shed->state, "SHOW");
  oLockWoods* lock = rt::instance_first<oLockWoods>();
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(lock->sprite_index, sLockNormal);
  EXPECT_TRUE(hand->idle);
  const DialCode code = c.wrong_last ? WrongLast(shed->code) : shed->code;
  if (c.wrong_last) {
    enter_code(code, c.input);
    ASSERT_EQ(rt::instance_first<oLockWoods>(), lock) << "a wrong code keeps the lock";
    // The full wrong row stands for one frame before it is cleared, so it has to be checked before
    // the next step.
    EXPECT_EQ(lock->addl, kDialSymbols);
    for (int k = 1; k <= kDialSymbols; ++k)
      EXPECT_EQ(lock->in[static_cast<size_t>(k)], code[static_cast<size_t>(k)]);
    step(1);
    EXPECT_EQ(lock->addl, 0) << "the row empties the next frame";
    EXPECT_EQ(lock->in, DialCode{});
    EXPECT_TRUE(playing(aStop));
    EXPECT_EQ(shed->state, "SHOW");
    return;
  }
  enter_code(code, c.input);
  EXPECT_FALSE(rt::instance_exists<oLockWoods>());
  EXPECT_EQ(shed->state, "");
  int frames = 0;
  // The shed's state is empty between the lock closing and OPEN. The limit only ends a run that
  // never opens, which the exact count below then reports.
  while (shed->state != "OPEN" && frames < 100) {
    step(1);
    ++frames;
  }
  EXPECT_EQ(frames, kOpenAfterCodeFrames);
  EXPECT_TRUE(shed->open);
  EXPECT_EQ(shed->sprite_index, sGardenShedOpen);
  EXPECT_TRUE(playing(aOpenChest));
  // The Hand stays held for the whole opening show and is freed only at OPENED.
  EXPECT_TRUE(hand->idle);
  frames = 0;
  while (shed->state != "OPENED" && frames < 400) {
    step(1);
    ++frames;
  }
  EXPECT_EQ(frames, kOpenedAfterOpenFrames);
  EXPECT_FALSE(hand->idle);
  EXPECT_EQ(hand->state, "MOVE");
  step(11);
  press_now(rt::Key::Z);
  EXPECT_TRUE(world::exists_named("oTextHandpalShovel")) << "the open shed offers the shovel";
  // Yes: the Hand takes the shovel, and the shed's zone is out of play for good.
  const double zx = shed->Zone()->x, zy = shed->Zone()->y;
  // The zone's place was copied above because taking the shovel moves the zone to x 0. The Hand
  // goes back to the old spot below to show that nothing answers there.
  read_scene();
  EXPECT_EQ(Controller()->handShovel, 1);
  EXPECT_TRUE(hand->shovel);
  EXPECT_EQ(shed->Zone()->x, 0);
  hand->Place(zx + 8, zy + 8);
  step(12);
  press_now(rt::Key::Z);
  EXPECT_FALSE(DialogueOpen()) << "it never asks again";
}

INSTANTIATE_TEST_SUITE_P(Lock, ShedCode,
                         ::testing::Values(CodeCase{"Right", LockInput::Keyboard, false},
                                           CodeCase{"Right", LockInput::Pad, false},
                                           CodeCase{"Right", LockInput::Touch, false},
                                           CodeCase{"WrongSixth", LockInput::Keyboard, true},
                                           CodeCase{"WrongSixth", LockInput::Pad, true}),
                         test::NameRows{});

TEST_F(Shed, LeavingTheLockFreesTheHandAndTheShedAsksAgainWithTheSameCode) {
  const DialCode code = shed->code;
  ask_at(shed->Zone());
  // Only one symbol is entered before leaving, so the lock has something to forget.
  turn_symbol(code[1], LockInput::Keyboard);
  press_now(rt::Key::X);
  EXPECT_FALSE(rt::instance_exists<oLockWoods>());
  step(1);
  EXPECT_FALSE(hand->idle);
  EXPECT_EQ(shed->state, "");
  step(10);
  EXPECT_EQ(shed->state, "IDLE");
  EXPECT_EQ(shed->code, code);
  // The Hand has not moved since the first visit, so the press alone is enough to ask again.
  press_now(rt::Key::Z);
  const oLockWoods* again = rt::instance_first<oLockWoods>();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->addl, 0) << "the entry is not kept";
}

// Open or shut by the dig's clue alone: the achievement outlives a cleared collection.
struct StartCase {
  // The expected opened follows c00 alone, whatever a04 says. A shut shed shows its lock unless
  // shovel is 1: with 2, as in HoleDugClueCleared, it still does. The lock_opens of an open shed
  // is not read, since the test returns before it.
  const char* name;
  int a04, c00, shovel;
  bool opened, lock_opens;
};
std::string RowName(const StartCase& c) {
  return c.name;
}
void PrintTo(const StartCase& c, std::ostream* os) {
  *os << c.name;
}

// Built on LockTest and not on Shed because the flags have to be set between two entries of the
// garden, and pointers taken at the first would be of no use after the second.
class ShedStart : public LockTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(ShedStart, TheShedStandsOpenOnlyOnceTheClueIsFound) {
  const StartCase& c = GetParam();
  rt::random_set_seed(34);
  enter("lvGardenDay1");
  step(25);
  oSettings* s = Controller();
  s->ach[4] = c.a04;
  s->c[0] = c.c00;
  s->handShovel = c.shovel;
  // The garden entered afresh (it is a kept room) with the flags as they stand.
  rt::room_reset(rt::room_get_index("lvGardenDay1"));
  rt::room_goto(rt::room_get_index("lvGardenDay1"));
  step(15);
  s->handShovel = c.shovel;  // the room's start puts the shovel down; this Hand carries it
  oGardenShed* shed = rt::instance_first<oGardenShed>();
  oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  ASSERT_NE(shed, nullptr);
  EXPECT_EQ(shed->state == "OPENED", c.opened);
  EXPECT_EQ(shed->open, c.opened);
  if (c.opened) {
    EXPECT_EQ(shed->Zone()->x, 0) << "the zone is out of play";
    return;
  }
  rt::Instance* zone = shed->Zone();
  hand->Place(zone->x + 8, zone->y + 8);
  step(2);
  press_now(rt::Key::Z);
  EXPECT_EQ(rt::instance_exists<oLockWoods>(), c.lock_opens);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, ShedStart,
    ::testing::Values(StartCase{"NewGame", 0, 0, 0, false, true},
                      StartCase{"DugBefore", 1, 1, 0, true, false},
                      StartCase{"AchievementWithoutClue", 1, 0, 0, false, true},
                      StartCase{"ClueWithoutAchievement", 0, 1, 0, true, false},
                      StartCase{"HoleDugClueCleared", 1, 0, 2, false, true},
                      StartCase{"CarryingTheShovel", 0, 0, 1, false, false}),
    test::NameRows{});

}  // namespace
}  // namespace gardentest
