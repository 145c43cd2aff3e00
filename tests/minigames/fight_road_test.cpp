// A fight from its room's start to the room after: won by a player who dodges and punches, lost by
// one who does nothing, with the get-up mashed or not.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "fights_fixture.h"
#include "minigames/fights/fight_banners.h"
#include "minigames/fights/oFightCoins.h"
#include "runtime/codec.h"
#include "runtime/files.h"
#include "world/transitions/oFadeIn.h"

namespace fighttest {
namespace {

struct WinCase {
  const char* name;
  int fight;
  const char* after;  // the room the success banner leads to
  int achievement;    // its flag
};
void PrintTo(const WinCase& c, std::ostream* os) { *os << c.name; }
const WinCase kWins[] = {{"Fight1", 1, "lvFightBoxers1", 7},
                         {"Fight2", 2, "lvFightBoxers2", 8},
                         {"Fight3", 3, "lvFight3End", 9}};

class FightWon : public FightTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(FightWon, ThreeKnockDownsTheTallyPaidAndTheRoomAfter) {
  const WinCase& c = GetParam();
  const std::string room = "lvFight" + std::to_string(c.fight);
  enter(room);
  oSettings* s = Controller();
  const Player player{.dodges = true, .punches = true, .getsUp = true, .breaksFree = true};
  ASSERT_TRUE(until([] { return FightHUD() != nullptr; }, 400, player));
  oFightHUD* hud = FightHUD();
  s->coins = 7;  // after the settings load of the controller's start
  EXPECT_TRUE(rt::instance_exists<oFightCoins>());
  EXPECT_EQ(rt::instance_first<oHandFight>()->state, "IDLE");
  // Knock-downs one and two, then the knock-out.
  for (int k = 1; k <= 3; ++k) {
    ASSERT_TRUE(until([&] { return hud->tries == k; }, 4000, player)) << "knock-down " << k;
  }
  ASSERT_TRUE(until([] { return rt::instance_exists<oFighterEnd>(); }, 10, player));
  int total = -1;
  ASSERT_TRUE(until(
      [&] {
        const oFightCoins* t = rt::instance_first<oFightCoins>();
        if (t && t->state >= 3) total = t->total;
        return total >= 0 && !t;
      },
      1200, player));
  EXPECT_EQ(hud->triesPlayer, 0) << "the scripted player was floored";
  EXPECT_EQ(s->coins, 7 + total);
  EXPECT_GT(total, 0);
  EXPECT_EQ(s->ach[c.achievement], 1);
  ASSERT_TRUE(until([&] { return here() == c.after; }, 400, player));
  // The purse goes into the settings file with the next save; the fight room saved its checkpoint.
  EXPECT_NE(rt::file_text_read_all("save.txt").value_or("").find("lvFightStart"),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Fights, FightWon,
    ::testing::ValuesIn(kWins),
    [](const auto& info) { return std::string(info.param.name); });


// A fight won after the player was floored once is won all the same, tally and room after, but
// its achievement is for a fight won without a knock-down: it stays unearned.
class FightWonAfterAKnockDown : public FightTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(FightWonAfterAKnockDown, EarnsNoAchievement) {
  const WinCase& c = GetParam();
  enter("lvFight" + std::to_string(c.fight));
  oSettings* s = Controller();
  const Player stands{.getsUp = true, .breaksFree = true};
  const Player boxes{.dodges = true, .punches = true, .getsUp = true, .breaksFree = true};
  ASSERT_TRUE(until([] { return FightHUD() != nullptr; }, 400, stands));
  oFightHUD* hud = FightHUD();
  ASSERT_TRUE(until([&] { return hud->triesPlayer == 1; }, 4000, stands)) << "never floored";
  ASSERT_TRUE(until([] { return rt::instance_exists<oFighterEnd>(); }, 12000, boxes))
      << "the fight was not won after the knock-down";
  EXPECT_EQ(hud->triesPlayer, 1);
  EXPECT_EQ(s->ach[c.achievement], 0);
  ASSERT_TRUE(until([&] { return here() == c.after; }, 1600, boxes));
  EXPECT_EQ(s->ach[c.achievement], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fights, FightWonAfterAKnockDown,
    ::testing::ValuesIn(kWins),
    [](const auto& info) { return std::string(info.param.name); });

// A player who does nothing is floored and, not mashing, loses by the count; one who only gets up
// loses at the fourth knock-down, with no count.
struct LossCase {
  const char* name;
  int fight;
  bool getsUp;
  int triesPlayer;  // at the loss
};
void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }
class FightLost : public FightTest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(FightLost, FlooredTheFailureBannerAndBackToTheIntro) {
  const LossCase& c = GetParam();
  oFightHUD* hud = fight_running(c.fight);
  ASSERT_NE(hud, nullptr);
  const Player player{.getsUp = c.getsUp};
  ASSERT_TRUE(until([] { return fights::FailureBannerShowing(); }, 20000, player));
  EXPECT_EQ(hud->triesPlayer, c.triesPlayer);
  EXPECT_EQ(hud->tries, 0);
  oHandFightDown* down = rt::instance_first<oHandFightDown>();
  ASSERT_NE(down, nullptr);
  EXPECT_EQ(down->lose, c.triesPlayer == 4);
  const oFightCoins* tally = rt::instance_first<oFightCoins>();
  ASSERT_NE(tally, nullptr);
  EXPECT_EQ(tally->state, 0) << "a lost fight pays nothing";
  const int coins = Controller()->coins;
  const std::string intro = "lvFightStart" + std::to_string(c.fight);
  ASSERT_TRUE(until([&] { return here() == intro; }, 400));
  EXPECT_EQ(Controller()->coins, coins);
}

INSTANTIATE_TEST_SUITE_P(Fights, FightLost,
                         ::testing::Values(LossCase{"Fight1DoesNothing", 1, false, 1},
                                           LossCase{"Fight2GetsUpThrice", 2, true, 4},
                                           LossCase{"Fight3GetsUpThrice", 3, true, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fighttest
