// The coin tally's payout after the knock-out, and the knock-out's hand-over without a tally.
#include <gtest/gtest.h>

#include "assets/names.h"
#include "fights_fixture.h"
#include "minigames/oGoodJob.h"
#include "minigames/fights/fight_banners.h"
#include "minigames/fights/oFightCoins.h"
#include "runtime/audio.h"

namespace fighttest {
namespace {

// Drives a running fight straight to its knock-out so that the tests can watch what follows: the
// tally's payout, the banner with its next room, and the achievement.
class Tally : public FightTest {
 protected:
  // Knocks the boxer out at once and throws the final punch.
  oFighterEnd* knocked_out(oFightHUD* hud) {
    // Both values are set before the step, so the fight sees them in the same frame. The result is
    // null if no oFighterEnd appears. The wait for PUNCH is not checked here: if it runs out, the
    // key is tapped all the same.
    hud->tries = 2;
    hud->hpEnemy = 0;
    step(1);
    oFighterEnd* end = rt::instance_first<oFighterEnd>();
    if (!end) return nullptr;
    until([&] { return end->state == "PUNCH"; }, 300);
    tap(rt::Key::Z);
    step(2);
    return end;
  }
};

struct PayCase {
  const char* name;
  int total;
  int paid;
};
void PrintTo(const PayCase& c, std::ostream* os) { *os << c.name; }
class TallyPays : public Tally, public ::testing::WithParamInterface<PayCase> {};

TEST_P(TallyPays, WhatTheTallyHoldsGoesIntoThePurse) {
  const PayCase& c = GetParam();
  oFightHUD* hud = fight_running(1);
  ASSERT_NE(hud, nullptr);
  oFightCoins* tally = rt::instance_first<oFightCoins>();
  ASSERT_NE(tally, nullptr);
  // Set before the knock-out, so the payout works from this total and not from what the fight
  // earned.
  tally->total = c.total;
  oSettings* s = Controller();
  s->coins = 1000;
  oFighterEnd* end = knocked_out(hud);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->state, "") << "the final punch";
  ASSERT_TRUE(until([&] { return tally->state == 3; }, 200));
  // By state 3 the total already holds what will be paid, so the row of -45 reads 100 here.
  EXPECT_EQ(tally->total, c.paid);
  const int counted = frames_until([&] { return tally->state == 4; }, 100);
  // Zero passes from state 3 to 4 in a single frame. A payout of 100 takes 21 frames to count and
  // one more to change state, and the negative row is held to the same 22.
  if (c.paid == 0) {
    EXPECT_EQ(counted, 1) << "no count-up";
  }
  if (c.paid == 100) {
    EXPECT_EQ(counted, 22) << "a hundred counts up in 21 frames";
  }
  // The purse starts at 1000, so a total of 57 gives 1057 and one of -45 gives 1100.
  EXPECT_EQ(s->coins, 1000 + c.paid);
  ASSERT_TRUE(until([] { return rt::instance_exists<oGoodJob>(); }, 200));
  EXPECT_EQ(rt::instance_number<oFightCoins>(), 0);
  EXPECT_EQ(rt::room_get_name(rt::instance_first<oGoodJob>()->rm), "lvFightBoxers1");
}

INSTANTIATE_TEST_SUITE_P(Totals, TallyPays,
                         ::testing::Values(PayCase{"Zero", 0, 0}, PayCase{"Some", 57, 57},
                                           PayCase{"Hundred", 100, 100},
                                           // A tally below zero pays 100, as the design has it.
                                           PayCase{"Negative", -45, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a tally the knock-out would wait for ever; it hands over by itself.
TEST_F(Tally, AKnockOutWithoutATallyStillShowsTheBanner) {
  oFightHUD* hud = fight_running(2, /*afterFight=*/true);
  ASSERT_NE(hud, nullptr);
  // The tally has to go before the knock-out, or it would take over the ending as usual.
  rt::instance_destroy_all<oFightCoins>();
  ASSERT_NE(knocked_out(hud), nullptr);
  ASSERT_TRUE(until([] { return rt::instance_exists<oGoodJob>(); }, 300));
  EXPECT_EQ(rt::room_get_name(rt::instance_first<oGoodJob>()->rm), "lvFightChoose");
  // The slot depends on the fight: fight 2 sets ach[8], while the next test looks at ach[7] for
  // fight 1.
  EXPECT_EQ(Controller()->ach[8], 1) << "won without a knock-down of the Hand";
}

TEST_F(Tally, AKnockOutAfterBeingFlooredGrantsNoAchievement) {
  oFightHUD* hud = fight_running(1);
  ASSERT_NE(hud, nullptr);
  // A single try lost by the player before the knock-out is enough to withhold the achievement.
  hud->triesPlayer = 1;
  ASSERT_NE(knocked_out(hud), nullptr);
  step(5);
  EXPECT_EQ(Controller()->ach[7], 0);
}

}  // namespace
}  // namespace fighttest
