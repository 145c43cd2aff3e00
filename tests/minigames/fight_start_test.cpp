// The garden games' START banner in a boxing ring: it holds the Hand through the count, then the
// fights take over (tally, HUD, the Hand free, the boxer's first attack 20 frames on).
#include <gtest/gtest.h>

#include "fights_fixture.h"
#include "minigames/fights/oFightCoins.h"
#include "minigames/oGardenStart.h"

namespace fighttest {
namespace {

class FightStart : public FightTest {};

TEST_F(FightStart, TheCountHoldsTheHandThenTheRingTakesOver) {
  enter("lvFight1");
  step(1);
  ASSERT_TRUE(rt::instance_exists<oGardenStart>()) << "the ring opens with the START banner";
  oHandFight* hand = rt::instance_first<oHandFight>();
  ASSERT_NE(hand, nullptr);
  int frames = 0;
  while (rt::instance_exists<oGardenStart>() && frames < 400) {
    EXPECT_TRUE(hand->Held()) << "frame " << frames;
    step(1);
    ++frames;
  }
  EXPECT_FALSE(rt::instance_exists<oGardenStart>());
  EXPECT_GE(frames, 290);
  EXPECT_TRUE(rt::instance_exists<oFightCoins>());
  EXPECT_NE(FightHUD(), nullptr);
  EXPECT_EQ(hand->state, "IDLE");
  const oBoxer* boxer = rt::instance_first<oBoxer>();
  ASSERT_NE(boxer, nullptr);
  EXPECT_GT(boxer->alarm[1], 0);
  EXPECT_LE(boxer->alarm[1], 20);
}

}  // namespace
}  // namespace fighttest
