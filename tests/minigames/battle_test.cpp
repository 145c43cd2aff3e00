// The legacy battle in lvBattle, as far as its own rules carry it: the spawner's carrots, the end
// once the spawner gives up, and the way back.
#include <gtest/gtest.h>

#include "fights_fixture.h"
#include "minigames/fights/oBattleHUD.h"
#include "world/zones/oColButton.h"

namespace fighttest {
namespace {

class Battle : public FightTest {};

TEST_F(Battle, CarrotsComeAndTheBattleEndsBackInThePreviousRoom) {
  enter("lvBattle");
  oSettings* s = Controller();
  s->previousRoom = rt::room_get_index("lvFightBoxers");
  int buttons[4] = {};
  rt::with<oColButton>([&](oColButton& z) { ++buttons[z.button]; });
  EXPECT_EQ(buttons[0], 2);
  EXPECT_EQ(buttons[1], 1);
  EXPECT_EQ(buttons[2], 1);
  EXPECT_EQ(buttons[3], 1);
  oBattleHUD* hud = rt::instance_first<oBattleHUD>();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->state, "FIGHT");
  EXPECT_TRUE(rt::instance_exists<oCrosshair>());
  ASSERT_TRUE(until([] { return rt::instance_number<oCarrot>() == 3; }, 320));
  // Nothing can hit a carrot, and the spawner waits for oEnemies, which never come.
  ASSERT_TRUE(until([] { return rt::instance_exists<oBattleEnd>(); }, 10));
  EXPECT_TRUE(until([&] { return here() == "lvFightBoxers"; }, 260));
  EXPECT_GE(s->recovery, 0) << "the way back protects Rida for 60 frames";
}

TEST_F(Battle, RunningAwayOnTheSelectScreen) {
  enter("lvBattle");
  oBattleHUD* hud = rt::instance_first<oBattleHUD>();
  ASSERT_NE(hud, nullptr);
  step(1);
  hud->state = "SELECT";
  hud->image_index = 1;
  tap(rt::Key::Z);
  step(2);
  EXPECT_EQ(hud->state, "RUN");
  EXPECT_FALSE(hud->visible);
}

}  // namespace
}  // namespace fighttest
