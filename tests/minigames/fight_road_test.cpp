// A fight from its room's start to the room after: won by a player who dodges and punches, lost by
// one who does nothing, with the get-up mashed or not.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "fights_fixture.h"
#include "minigames/fights/fight_banners.h"
#include "minigames/fights/oFightCoins.h"
#include "runtime/codec.h"
#include "runtime/files.h"
#include "world/oFadeIn.h"

namespace fighttest {
namespace {

struct WinCase {
  const char* name;
  int fight;
  const char* after;  // the room the success banner leads to
  int achievement;    // its flag
};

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
    ::testing::Values(WinCase{"Fight1", 1, "lvFightBoxers1", 7},
                      WinCase{"Fight2", 2, "lvFightBoxers2", 8},
                      WinCase{"Fight3", 3, "lvFight3End", 9}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fighttest
