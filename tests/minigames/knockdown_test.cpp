// The Hand floored: when the HUD floors it, the count and the get-up mash, the losing knock-down.
#include <gtest/gtest.h>

#include "fights_fixture.h"
#include "minigames/oGoodJob.h"
#include "minigames/fights/fight_banners.h"
#include "runtime/audio.h"
#include "assets/names.h"

namespace fighttest {
namespace {

using fights::FailureBannerShowing;

class KnockDown : public FightTest {};

// hp below 1 floors the Hand; exactly 1 does not (block drains leave fractions).
struct HpCase {
  const char* name;
  double hp;
  bool floored;
};
void PrintTo(const HpCase& c, std::ostream* os) { *os << c.name; }
class KnockDownAt : public FightTest, public ::testing::WithParamInterface<HpCase> {};

TEST_P(KnockDownAt, HealthBelowOneFloorsTheHand) {
  oFightHUD* hud = fight_running(1);
  ASSERT_NE(hud, nullptr);
  hud->hp = GetParam().hp;
  step(1);
  EXPECT_EQ(rt::instance_number<oHandFightDown>(), GetParam().floored ? 1 : 0);
  EXPECT_EQ(hud->triesPlayer, GetParam().floored ? 1 : 0);
  EXPECT_EQ(hud->state, GetParam().floored ? "WAIT" : "IDLE");
  if (GetParam().floored) {
    EXPECT_FALSE(hud->visible);
    EXPECT_FALSE(rt::instance_first<oHandFight>()->visible);
    step(5);
    EXPECT_EQ(rt::instance_number<oHandFightDown>(), 1) << "one knock-down object per knock-down";
  }
}

INSTANTIATE_TEST_SUITE_P(Health, KnockDownAt,
                         ::testing::Values(HpCase{"ExactlyOne", 1, false},
                                           HpCase{"BlockLeftPointEight", 0.8, true},
                                           HpCase{"Zero", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The get-up: presses during the fall do nothing; quick presses raise the Hand, a slow rhythm
// never does and the count runs out 454 frames after it started.
struct MashCase {
  const char* name;
  int period;  // frames between presses once the count runs; 0: none
  bool getsUp;
};
void PrintTo(const MashCase& c, std::ostream* os) { *os << c.name; }
class GetUp : public FightTest, public ::testing::WithParamInterface<MashCase> {};

TEST_P(GetUp, TheMeterDecides) {
  const MashCase& c = GetParam();
  oFightHUD* hud = fight_running(1);
  ASSERT_NE(hud, nullptr);
  hud->hp = 0.5;
  step(1);
  oHandFightDown* down = rt::instance_first<oHandFightDown>();
  ASSERT_NE(down, nullptr);
  for (int k = 0; k < 20; ++k) {  // through the fall
    tap(rt::Key::Z);
    step(2);
  }
  EXPECT_FALSE(down->start);
  EXPECT_DOUBLE_EQ(down->meter.run, 60) << "a press during the fall counted";
  ASSERT_TRUE(until([&] { return down->start; }, 100));
  int presses = 0, frames = 0;
  rt::Handle h = down->handle();
  while (frames < 700 && rt::resolve(h) && down->start) {
    if (c.period > 0 && frames % c.period == 0) {
      tap(rt::Key::Z);
      ++presses;
    }
    step(1);
    ++frames;
  }
  if (c.getsUp) {
    EXPECT_LT(down->meter.run, 0);
    EXPECT_GE(presses, 10);
    EXPECT_LE(presses, 11);
    EXPECT_FALSE(FailureBannerShowing());
    step(150);
    EXPECT_EQ(rt::instance_number<oHandFightDown>(), 0);
    EXPECT_DOUBLE_EQ(hud->hp, 100);
    EXPECT_EQ(hud->state, "IDLE");
    EXPECT_TRUE(hud->visible);
    EXPECT_EQ(hud->triesPlayer, 1) << "a get-up keeps the knock-down counted";
    EXPECT_EQ(rt::instance_first<oHandFight>()->state, "IDLE");
    EXPECT_EQ(rt::instance_first<oFighter1>()->state, "IDLE");
  } else {
    EXPECT_TRUE(FailureBannerShowing());
    // The count ran in the frame it started too: it passes 68 in its 454th frame.
    EXPECT_EQ(frames + 1, 454);
    auto* banner = rt::instance_first<oTooBad>();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(rt::room_get_name(banner->rm), "lvFightStart1");
    EXPECT_FALSE(rt::audio_is_playing(aFight1));
    EXPECT_TRUE(until([&] { return here() == "lvFightStart1"; }, 300));
  }
}

INSTANTIATE_TEST_SUITE_P(Mash, GetUp,
                         ::testing::Values(MashCase{"EveryOtherFrame", 2, true},
                                           MashCase{"SlowRhythm", 22, false},
                                           MashCase{"NoPress", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The fourth knock-down loses at once: only the fall, aBodyHit after 40 frames and the banner.
TEST_F(KnockDown, TheFourthLosesWithoutACount) {
  oFightHUD* hud = fight_running(2, /*afterFight=*/true);
  ASSERT_NE(hud, nullptr);
  hud->triesPlayer = 3;
  hud->hp = 0;
  step(1);
  oHandFightDown* down = rt::instance_first<oHandFightDown>();
  ASSERT_NE(down, nullptr);
  EXPECT_TRUE(down->lose);
  EXPECT_EQ(hud->triesPlayer, 4);
  const int at = frames_until([] { return FailureBannerShowing(); }, 100);
  EXPECT_EQ(at, 40);
  EXPECT_FALSE(down->start);
  step(60);
  EXPECT_FALSE(down->start) << "no count on the losing knock-down";
  EXPECT_FALSE(rt::audio_is_playing(aBoxersCount1));
  ASSERT_TRUE(rt::instance_exists<oTooBad>());
  EXPECT_EQ(rt::room_get_name(rt::instance_first<oTooBad>()->rm), "lvFightChoose");
}

}  // namespace
}  // namespace fighttest
