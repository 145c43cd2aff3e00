// The garden games' START banner in a boxing ring: it holds the Hand through the count, then the
// fights take over (tally, HUD, the Hand free, the boxer's first attack 20 frames on).
#include <gtest/gtest.h>

#include "fights_fixture.h"
#include "minigames/fights/oFightCoins.h"
#include "minigames/oGardenStart.h"
#include "support/param_name.h"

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

// The HUD's frame and the knock-down marks are drawn over the health bars: both bars show, green
// while full, at their places (the Hand's on the left, the boxer's on the right).
TEST_F(FightStart, BothHealthBarsShowUnderTheHudsFrame) {
  ASSERT_NE(fight_running(1), nullptr);
  step(30);  // the HUD has slid in
  for (const auto& [x, y] : {std::pair{100, 21}, std::pair{220, 22}}) {
    const rt::Colour c = test::colour_at(screen(), x, y);
    SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
    EXPECT_GT(rt::colour_get_green(c), 200);
    EXPECT_LT(rt::colour_get_red(c), 60);
  }
}

struct BarsCase {
  const char* name;
  int fight;
};
std::string RowName(const BarsCase& c) { return c.name; }
void PrintTo(const BarsCase& c, std::ostream* os) { *os << RowName(c); }

class LaterFightsBars : public FightStart, public ::testing::WithParamInterface<BarsCase> {};

// The later rings show the same two bars under the same frame once their HUD has slid in.
TEST_P(LaterFightsBars, BothHealthBarsShowUnderTheHudsFrame) {
  ASSERT_NE(fight_running(GetParam().fight), nullptr);
  step(30);
  for (const auto& [x, y] : {std::pair{100, 21}, std::pair{220, 22}}) {
    const rt::Colour c = test::colour_at(screen(), x, y);
    SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
    EXPECT_GT(rt::colour_get_green(c), 200);
    EXPECT_LT(rt::colour_get_red(c), 60);
  }
}

INSTANTIATE_TEST_SUITE_P(Rings, LaterFightsBars,
                         ::testing::Values(BarsCase{"SecondFight", 2}, BarsCase{"ThirdFight", 3}),
                         test::NameRows());

}  // namespace
}  // namespace fighttest
