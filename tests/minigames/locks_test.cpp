// The dial locks on the game's own maps: the old chest of the night woods, whose lock reads the
// trapped creature's code, and the basement's cell lock with its fixed code.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "chases/oHandThingTrap.h"
#include "dialogue/oItemCollected.h"
#include "lock_driver.h"
#include "dialogue/directors/oCTSBasementPoint.h"
#include "minigames/locks/oLockBasement.h"
#include "world/camera/oCamera.h"
#include "minigames/locks/oLockWoods.h"
#include "minigames/locks/oOldChest.h"
#include "support/param_name.h"
#include "world/camera/oCamera.h"
#include "world/shared/still_to_come.h"

namespace gardentest {
namespace {

// The symbols sit at indexes 1 to 6, and entry 0 is a filler that enter_code never turns. The last
// symbol is left, so WrongLast makes it right and keeps the other five.
constexpr DialCode kTrapCode{0,          kDialRight, kDialLeft, kDialLeft,
                             kDialRight, kDialRight, kDialLeft};
// Counted from the frame in which the chest is seen OPEN: the test spends one frame on reaching
// OPENED and the other 59 waiting for the popup.
constexpr int kKeyPopupFrames = 60;


struct ChestCase {
  const char* name;
  LockInput input;
  bool trapped;  // the creature has been caught and its code is known
  bool wrong;
};
// Three rows are called "Right", so the input is appended to tell them apart: RightKeys, RightPad,
// RightTouch.
std::string RowName(const ChestCase& c) {
  return std::string(c.name) + InputName(c.input);
}
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ChestCase; without it a failing row is printed as raw bytes.
void PrintTo(const ChestCase& c, std::ostream* os) {
  *os << RowName(c);
}

// The pointers are looked up after the map is entered and has run 25 frames. A failed assert in
// SetUp keeps the test body from running, so the body uses both without checking them again.
class Chest : public LockTest, public ::testing::WithParamInterface<ChestCase> {
 protected:
  void SetUp() override {
    LockTest::SetUp();
    enter("lvWoodsLake2");
    step(25);
    hand = rt::instance_first<oMousePlayer>();
    chest = rt::instance_first<oOldChest>();
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(chest, nullptr);
  }
  oMousePlayer* hand = nullptr;
  oOldChest* chest = nullptr;
};

TEST_P(Chest, TheChestOpensOnTheTrapsCodeAndGivesTheKey) {
  const ChestCase& c = GetParam();
  oHandThingTrap* trap = rt::instance_first<oHandThingTrap>();  // the map's own trap
  ASSERT_NE(trap, nullptr);
  if (c.trapped) {
    trap->state = "TRAPPED";
    // The trap's code counts from 0 and kTrapCode from 1, hence the shift: entries 1 to 6 land in
    // 0 to 5.
    for (size_t k = 1; k < kTrapCode.size(); ++k) trap->code[k - 1] = kTrapCode[k];
  }
  EXPECT_EQ(chest->state, "IDLE");
  hand->Place(chest->x, chest->y - 4);
  step(2);
  press_now(rt::Key::Z);
  ASSERT_EQ(chest->state, "LOCK");
  ASSERT_TRUE(rt::instance_exists<oLockWoods>());
  EXPECT_TRUE(playing(aOpen));
  enter_code(c.wrong ? WrongLast(kTrapCode) : kTrapCode, c.input);
  // The right symbols are not enough: the BeforeTheTrap row enters kTrapCode unchanged, but the
  // trap was never given it, so the lock must stay.
  const bool opens = c.trapped && !c.wrong;
  EXPECT_EQ(rt::instance_exists<oLockWoods>(), !opens);
  if (!opens) {
    // enter_code ends as the sixth symbol goes in; the refused row is cleared one frame later, so
    // addl is read after this step.
    step(1);
    EXPECT_EQ(rt::instance_first<oLockWoods>()->addl, 0) << "the wrong entry is wiped";
    EXPECT_EQ(chest->state, "LOCK");
    press_now(rt::Key::X);
    step(1);
    EXPECT_EQ(chest->state, "IDLE") << "leaving the lock frees the Hand";
    EXPECT_FALSE(Controller()->handWoodsKey);
    return;
  }
  EXPECT_EQ(chest->state, "OPEN");
  // The cast drops the fraction of an animated index, so 1.4 would still count as picture 1.
  EXPECT_EQ(static_cast<int>(chest->image_index), 1);
  EXPECT_TRUE(playing(aOpenChest));
  step(1);
  EXPECT_EQ(chest->state, "OPENED") << "no popup yet";
  EXPECT_TRUE(chest->opened()) << "what the chained gate reads";
  EXPECT_TRUE(hand->idle);
  step(kKeyPopupFrames - 1);
  const oItemCollected* popup = rt::instance_first<oItemCollected>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->sprite, sRustyKeyItem);
  EXPECT_EQ(popup->item, Text("itemRustyKey"));
  EXPECT_TRUE(Controller()->handWoodsKey);
}

INSTANTIATE_TEST_SUITE_P(Woods, Chest,
                         ::testing::Values(ChestCase{"Right", LockInput::Keyboard, true, false},
                                           ChestCase{"Right", LockInput::Pad, true, false},
                                           ChestCase{"Right", LockInput::Touch, true, false},
                                           ChestCase{"Wrong", LockInput::Keyboard, true, true},
                                           ChestCase{"BeforeTheTrap", LockInput::Pad, false,
                                                     false}),
                         test::NameRows{});

TEST_F(LockTest, TheChestStandsOpenOnceTheKeyIsTaken) {
  enter("lvWoodsLake2");
  step(25);
  Controller()->handWoodsKey = true;
  // The key flag is set before the room is reset and entered again, so the chest made by the new
  // visit starts with the key already taken. The chest and the Hand are looked up afterwards,
  // because instances of the first visit are no use here.
  rt::room_reset(rt::room_get_index("lvWoodsLake2"));
  rt::room_goto(rt::room_get_index("lvWoodsLake2"));
  step(12);
  oOldChest* chest = rt::instance_first<oOldChest>();
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->state, "OPENED");
  oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  hand->Place(chest->x, chest->y - 4);
  step(2);
  press_now(rt::Key::Z);
  EXPECT_FALSE(rt::instance_exists<oLockWoods>()) << "an open chest never offers the lock";
}

struct BasementCase {
  const char* name;
  LockInput input;
  bool wrong;
};
std::string RowName(const BasementCase& c) {
  return std::string(c.name) + InputName(c.input);
}
void PrintTo(const BasementCase& c, std::ostream* os) {
  *os << RowName(c);
}

class Basement : public LockTest, public ::testing::WithParamInterface<BasementCase> {};

TEST_P(Basement, TheCellLockOpensOnItsCodeAndLetsTheHandOut) {
  const BasementCase& c = GetParam();
  enter("lvRidaBasement1");
  step(25);
  oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  ASSERT_NE(hand, nullptr);
  // The cell door's lock object of the basement makes the dial in front of everything.
  auto* lock = rt::instance_create_depth<oLockBasement>(hand->x, hand->y, world::kTopDepth);
  // No frame has run since the lock was made, so the Hand must be idle as soon as the lock exists.
  EXPECT_TRUE(hand->idle);
  // Kept from before the code is entered, to measure the 5 px the Hand has moved once the lock is
  // gone.
  const double x0 = hand->x;
  enter_code(c.wrong ? WrongLast(kBasementCode) : kBasementCode, c.input);
  if (c.wrong) {
    step(1);
    ASSERT_TRUE(rt::instance_exists<oLockBasement>());
    EXPECT_EQ(lock->addl, 0);
    EXPECT_TRUE(playing(aStop));
    return;
  }
  ASSERT_TRUE(rt::instance_exists<oLockBasement>()) << "it waits two frames";
  EXPECT_FALSE(lock->visible);
  EXPECT_TRUE(playing(aOpenChest));
  EXPECT_TRUE(playing(aJingleFast));
  step(1);
  EXPECT_EQ(lock->addl, 0) << "the row is wiped like any full row";
  // The second of the two waiting frames removes the lock, so `lock` must not be read after this
  // step; its last reading is the addl check above.
  step(1);
  EXPECT_FALSE(rt::instance_exists<oLockBasement>());
  EXPECT_FALSE(playing(aStop)) << "the wipe's stop is cut";
  EXPECT_NEAR(hand->x, x0 + 5, 0.5);
  // The open lock's director rests the camera on the cell, then gives the Hand back.
  ASSERT_TRUE(rt::instance_exists<oCTSBasementPoint>());
  // Stops ten frames short of the full hold to show that the Hand is still kept idle. The loop
  // below then allows 12 more, so the director has to go by kHoldFrames + 2, and it stops on the
  // very frame that happens, where the Hand must already be free.
  step(oCTSBasementPoint::kHoldFrames - 10);
  EXPECT_TRUE(hand->idle);
  EXPECT_TRUE(rt::instance_exists<oCTSBasementPoint>());
  for (int n = 0; n < 12 && rt::instance_exists<oCTSBasementPoint>(); ++n) step(1);
  EXPECT_FALSE(rt::instance_exists<oCTSBasementPoint>());
  EXPECT_FALSE(hand->idle);
  EXPECT_EQ(rt::instance_first<oCamera>()->follow.get(), hand);
}

INSTANTIATE_TEST_SUITE_P(Cell, Basement,
                         ::testing::Values(BasementCase{"Right", LockInput::Keyboard, false},
                                           BasementCase{"Right", LockInput::Pad, false},
                                           BasementCase{"Right", LockInput::Touch, false},
                                           BasementCase{"Wrong", LockInput::Keyboard, true}),
                         test::NameRows{});

// Traces one dial by frame counts: letting go at 45 keeps the progress without entering a symbol,
// and the opposite turn has to work that off before its own 46 frames count.
TEST_F(LockTest, HoldingATurnEntersASymbolOnlyPastFortyFiveDegrees) {
  enter("lvRidaBasement1");
  step(25);
  auto* lock = rt::instance_create_depth<oLockBasement>(0, 0, world::kTopDepth);
  press(rt::Key::Left);
  step(45);
  release(rt::Key::Left);
  step(3);
  EXPECT_EQ(lock->addl, 0) << "45 frames enter nothing";
  // Turning back undoes the left progress first: 45 to come back, 46 more for a right symbol.
  press(rt::Key::Right);
  // After these 90 frames the dial stands 45 to the right, one short of a symbol. The 91st frame
  // completes the turn, and with the two-frame delay the symbol is due at the 93rd, so at 92 the
  // count is still 0.
  step(45 + 45);
  step(2);
  EXPECT_EQ(lock->addl, 0);
  // Reaches the 93rd frame; two more are run with the key still down, which is far too few for a
  // second symbol, so the count must be exactly 1.
  step(1);
  step(2);
  release(rt::Key::Right);
  EXPECT_EQ(lock->addl, 1);
  // Entered symbols are stored from index 1, as in DialCode, so the first one is not at 0.
  EXPECT_EQ(lock->in[1], kDialRight);
  // "interact" does nothing while the back button is off; "action" always leaves.
  press_now(rt::Key::Down);
  press_now(rt::Key::Z);
  EXPECT_TRUE(rt::instance_exists<oLockBasement>());
  press_now(rt::Key::X);
  EXPECT_FALSE(rt::instance_exists<oLockBasement>());
}

}  // namespace
}  // namespace gardentest
