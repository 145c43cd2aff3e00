// The exchanges of a fight, one frame at a time: the Hand's controls, what each boxer's attack
// costs against each defence, and the count's timings by room and knock-down.
#include <gtest/gtest.h>

#include "assets/names.h"
#include "fights_fixture.h"
#include "minigames/fights/oFightCoins.h"
#include "runtime/audio.h"

namespace fighttest {
namespace {

// A running fight with the boxer standing guard and no attack coming by itself.
class Exchange : public FightTest {
 protected:
  oBoxer* calm_fight(int fight) {
    if (!fight_running(fight)) return nullptr;
    oBoxer* b = rt::instance_first<oBoxer>();
    b->NoMoreAttacks();
    b->state = "IDLE";
    step(1);
    return b;
  }
  oHandFight* hand() { return rt::instance_first<oHandFight>(); }
};

struct ControlCase {
  const char* name;
  std::vector<rt::Key> held;  // down for this frame (and held on)
  const char* state;
  rt::Sprite picture;
};
void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.name; }
class Controls : public Exchange, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(Controls, TheLastControlOnDecides) {
  const ControlCase& c = GetParam();
  ASSERT_NE(calm_fight(1), nullptr);
  ASSERT_EQ(hand()->state, "IDLE");
  for (rt::Key k : c.held) press(k);
  step(1);
  EXPECT_EQ(hand()->state, c.state);
  if (c.picture != rt::no_sprite) {
    EXPECT_EQ(hand()->sprite_index, c.picture);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Hand, Controls,
    ::testing::Values(
        ControlCase{"Uppercut", {rt::Key::Up}, "PUNCH", sHandFightPunch2},
        ControlCase{"Block", {rt::Key::X}, "BLOCK", sHandFightBlocking},
        ControlCase{"DodgeRight", {rt::Key::Right}, "DODGE", sHandFightDodgeR},
        ControlCase{"PunchWhileHoldingADirectionDodges", {rt::Key::Z, rt::Key::Left}, "DODGE",
                    sHandFightDodgeL},
        ControlCase{"DodgeLeftOverRight", {rt::Key::Right, rt::Key::Left}, "DODGE",
                    sHandFightDodgeL},
        ControlCase{"BlockOverPunch", {rt::Key::Z, rt::Key::X}, "BLOCK", sHandFightBlocking}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Exchange, ALatePunchInADodgeComesOutAtOnceAndABlockEndsOnRelease) {
  ASSERT_NE(calm_fight(1), nullptr);
  press(rt::Key::Right);
  step(1);
  release(rt::Key::Right);
  ASSERT_EQ(hand()->state, "DODGE");
  tap(rt::Key::Z);  // too early: frame 0 of the dodge
  step(2);
  EXPECT_EQ(hand()->state, "DODGE");
  ASSERT_TRUE(until([&] { return hand()->image_index > 3; }, 30));
  tap(rt::Key::Z);
  step(1);
  EXPECT_EQ(hand()->state, "PUNCH");
  EXPECT_GE(hand()->image_index, 1);
  ASSERT_TRUE(until([&] { return hand()->state == "IDLE"; }, 60));
  press(rt::Key::X);
  step(30);
  EXPECT_EQ(hand()->state, "BLOCK") << "held, the block stays";
  release(rt::Key::X);
  step(1);
  EXPECT_EQ(hand()->state, "IDLE") << "released, the block ends in that frame";
}

// What an attack costs: the boxer's attack is started by hand and the Hand defends from the
// wind-up on; hp and tally are read when the attack is over. The attack begins at the wind-up's
// end (after the step) and timer 2 ends it before the step ten frames later, so it is judged in
// nine steps; the attack picture shows its frame 1 in two of them.
enum class Defence { None, DodgeLeft, DodgeRight, Block };
struct AttackCase {
  const char* name;
  int fight;
  bool left;   // the attack's side
  bool dark;   // fight 2's dark stage
  Defence defence;
  double hpLost;
  int tally;  // coins the exchange adds to the tally
};
void PrintTo(const AttackCase& c, std::ostream* os) { *os << c.name; }
class Attacks : public Exchange, public ::testing::WithParamInterface<AttackCase> {};

TEST_P(Attacks, CostAsTheTableSays) {
  const AttackCase& c = GetParam();
  oBoxer* b = calm_fight(c.fight);
  ASSERT_NE(b, nullptr);
  b->i = c.dark;
  b->flip = false;  // no follow-up
  oFightHUD* hud = FightHUD();
  oFightCoins* tally = rt::instance_first<oFightCoins>();
  const BoxerPictures& p = b->Pictures();
  b->state = "PREPARE";
  b->sprite_index = c.left ? p.prepL : p.prepR;
  b->image_index = 6;
  switch (c.defence) {
    case Defence::DodgeLeft:
      press(rt::Key::Left);
      break;
    case Defence::DodgeRight:
      press(rt::Key::Right);
      break;
    case Defence::Block:
      press(rt::Key::X);
      break;
    case Defence::None:
      break;
  }
  step(1);
  release(rt::Key::Left);
  release(rt::Key::Right);
  ASSERT_TRUE(until([&] { return b->state == "ATTACK"; }, 40));
  ASSERT_TRUE(until([&] { return b->state != "ATTACK"; }, 40));
  release(rt::Key::X);
  step(1);
  EXPECT_NEAR(100 - hud->hp, c.hpLost, 1e-9);
  EXPECT_EQ(tally->total, c.tally);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Attacks,
    ::testing::Values(
        AttackCase{"Fight1LeftLands", 1, true, false, Defence::None, 13, -15},
        AttackCase{"Fight1LeftDodgedRight", 1, true, false, Defence::DodgeRight, 0, 10},
        AttackCase{"Fight1LeftNotAvoidedByALeftDodge", 1, true, false, Defence::DodgeLeft, 13,
                   -15},
        AttackCase{"Fight1RightDodgedLeft", 1, false, false, Defence::DodgeLeft, 0, 10},
        AttackCase{"Fight1BlockedWholeAttack", 1, true, false, Defence::Block, 9 * 0.2, 0},
        AttackCase{"Fight2BlockDrainsMore", 2, true, false, Defence::Block, 9 * 0.5, 0},
        AttackCase{"Fight2DarkHitsForTwenty", 2, true, true, Defence::None, 20, -15},
        AttackCase{"Fight3HitsForTwenty", 3, false, false, Defence::None, 20, -15},
        // Fight 3 pays a dodge pop-up for every frame of the attack the dodge holds.
        AttackCase{"Fight3DodgePaysEveryFrame", 3, true, false, Defence::DodgeRight, 0, 9 * 5}),
    [](const auto& info) { return std::string(info.param.name); });

// A punch counts only while the boxer stands guard.
TEST_F(Exchange, PunchesLandOnlyOnTheIdleBoxer) {
  oBoxer* b = calm_fight(1);
  ASSERT_NE(b, nullptr);
  oFightHUD* hud = FightHUD();
  b->state = "PREPARE";
  b->sprite_index = b->Pictures().prepL;
  b->image_index = 0;
  b->image_speed = 0;
  tap(rt::Key::Z);
  step(10);
  EXPECT_DOUBLE_EQ(hud->hpEnemy, 200) << "a punch during the wind-up";
  b->state = "IDLE";
  b->image_speed = 1;
  step(1);
  EXPECT_TRUE(b->state == "HIT" || b->state == "DODGE") << b->state;
}

// The count's wait before the get-up, by room and knock-down.
struct CountCase {
  const char* name;
  int fight;
  int tries;  // the knock-down
  int frames;
};
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }
class CountTimes : public Exchange, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountTimes, TheGetUpComesAfterTheRoomsWait) {
  const CountCase& c = GetParam();
  oFightHUD* hud = fight_running(c.fight);
  ASSERT_NE(hud, nullptr);
  hud->tries = c.tries - 1;
  hud->hpEnemy = 0;
  ASSERT_TRUE(until([] { return rt::instance_exists<oBoxersCount>(); }, 100));
  const int up = frames_until(
      [] { return rt::instance_exists<oFighter1Up>() || rt::instance_exists<oFighter2Up>(); },
      500);
  EXPECT_EQ(up, c.frames);
  ASSERT_TRUE(until([] { return rt::instance_exists<oBoxer>(); }, 100));
  EXPECT_DOUBLE_EQ(hud->hpEnemy, 200);
  EXPECT_TRUE(hud->visible);
}

INSTANTIATE_TEST_SUITE_P(Rooms, CountTimes,
                         ::testing::Values(CountCase{"Fight1First", 1, 1, 200},
                                           CountCase{"Fight1Second", 1, 2, 400},
                                           CountCase{"Fight2First", 2, 1, 100},
                                           CountCase{"Fight2Second", 2, 2, 300}),
                         [](const auto& info) { return std::string(info.param.name); });

// The HUD drops 20 pixels into place over its first 20 frames.
TEST_F(Exchange, TheHUDSlidesIn) {
  oFightHUD* hud = fight_running(3);
  ASSERT_NE(hud, nullptr);
  EXPECT_LT(hud->yy, -15);
  step(18);
  EXPECT_LT(hud->yy, 0);
  step(1);
  EXPECT_DOUBLE_EQ(hud->percent, 1);
  EXPECT_DOUBLE_EQ(hud->yy, 0);
  EXPECT_DOUBLE_EQ(hud->hpEnemy, 260);
  EXPECT_TRUE(rt::audio_is_playing(aFight3));
  EXPECT_FALSE(rt::audio_is_playing(aFightClaps)) << "fight 3 has no crowd";
}

// Fights 1 and 2 restart the crowd rather than layering a second copy of it.
TEST_F(Exchange, TheCrowdIsRestartedNotDoubled) {
  ASSERT_NE(fight_running(1), nullptr);
  ASSERT_TRUE(rt::audio_is_playing(aFightClaps));
  const int voices = rt::audio_voice_count();
  CreateFightHUD(1);
  EXPECT_EQ(rt::audio_voice_count(), voices + 1) << "one more voice: the fight's music";
  EXPECT_TRUE(rt::audio_is_playing(aFightClaps));
}

// The first attack of every boxer instance is a left followed by a right.
TEST_F(Exchange, TheFirstAttackIsALeftRightPair) {
  ASSERT_NE(fight_running(1), nullptr);
  oBoxer* b = rt::instance_first<oBoxer>();
  ASSERT_TRUE(until([&] { return b->state == "PREPARE"; }, 100));
  EXPECT_EQ(b->sprite_index, sFighter1AttackLPrepare);
  ASSERT_TRUE(until([&] { return b->state == "ATTACK_END"; }, 100));
  // The recovery takes its 20 frames, though timer 2's handler arms it.
  EXPECT_EQ(frames_until([&] { return b->state != "ATTACK_END"; }, 100), 20);
  EXPECT_EQ(b->state, "PREPARE");
  EXPECT_EQ(b->sprite_index, sFighter1AttackRPrepare);
}

}  // namespace
}  // namespace fighttest
