// After the third fight: the alert, the cinematic and the Boxers' two pages over it, the wipe,
// and the clash of hands won by the mash or lost to the drift.
#include <gtest/gtest.h>

#include "assets/names.h"
#include "dialogue/scenes/boxers/oTextBoxersRing5.h"
#include "fights_fixture.h"
#include "minigames/oGoodJob.h"
#include "minigames/fights/fight_banners.h"
#include "minigames/fights/oClash.h"
#include "runtime/audio.h"
#include "world/transitions/oFadeIn.h"

namespace fighttest {
namespace {

class Clash : public FightTest {};

TEST_F(Clash, TheAlertTheCinematicAndTheSceneLeadToTheClash) {
  enter("lvFight3End");
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_pitch(aHitRPC4), 1.6);
  ASSERT_TRUE(until([] { return rt::instance_exists<oFighter3EndScene>(); }, 70));
  EXPECT_FALSE(rt::instance_exists<oAlert>());
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_pitch(aHitRPC4), 1);
  ASSERT_TRUE(until([] { return rt::instance_exists<oTextBoxersRing5>(); }, 400));
  oFighter3EndScene* talker = rt::instance_first<oFighter3EndScene>();
  EXPECT_EQ(talker->sprite_index, sFighter3EndSceneTalk);
  EXPECT_TRUE(rt::audio_is_playing(rt::sound_find("aVO_TextBoxersRing5_0")));
  // Each page turned on the first frame it can be; the last turn changes the room at once.
  for (int page = 0; page < 2; ++page) {
    oTextBoxersRing5* s = rt::instance_first<oTextBoxersRing5>();
    ASSERT_NE(s, nullptr) << page;
    EXPECT_EQ(s->page, page);
    ASSERT_TRUE(until([&] { return s->skip; }, 1000));
    EXPECT_EQ(talker->sprite_index, sFighter3EndSceneTalk) << "the scene keeps the cinematic's picture";
    tap(rt::Key::Z);
    step(1);
  }
  EXPECT_EQ(here(), "lvFight3ClashStart");
  ASSERT_TRUE(until([&] { return here() == "lvFight3Clash"; }, 100));
}

// The sound's pitch is its own, so it goes back however the alert goes: here by leaving the room.
TEST_F(Clash, TheAlertsPitchIsRestoredWhenItsRoomIsLeft) {
  enter("lvFight3End");
  step(10);
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_pitch(aHitRPC4), 1.6);
  rt::room_goto(rt::room_get_index("lvFightChoose"));
  step(2);
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_pitch(aHitRPC4), 1);
}

struct ClashCase {
  const char* name;
  int period;  // frames between presses of "interact"; 0 none
  bool won;
};
void PrintTo(const ClashCase& c, std::ostream* os) { *os << c.name; }
class ClashOfHands : public FightTest, public ::testing::WithParamInterface<ClashCase> {};

TEST_P(ClashOfHands, TheMashOrTheDrift) {
  const ClashCase& c = GetParam();
  enter("lvFight3Clash");
  // The room after the win is not in the game yet: an empty one of its name takes the fade.
  if (!rt::room_get_index("qmrBoxers1").valid()) make_room("qmrBoxers1");
  EXPECT_FALSE(rt::instance_exists<oClashHands>());
  tap(rt::Key::Z);  // before the hands exist: nothing to press
  step(2);
  ASSERT_TRUE(until([] { return rt::instance_exists<oClashHands>(); }, 100));
  EXPECT_TRUE(rt::audio_is_playing(aFight3End));
  oClashHands* hands = rt::instance_first<oClashHands>();
  EXPECT_DOUBLE_EQ(hands->meter.run, 220);
  int presses = 0, frames = 0;
  while (frames < 3000 && !rt::instance_exists<oClashEnd>() &&
         !fights::FailureBannerShowing()) {
    if (c.period && frames % c.period == 0) {
      tap(rt::Key::Z);
      ++presses;
    }
    step(1);
    ++frames;
  }
  if (c.won) {
    ASSERT_TRUE(rt::instance_exists<oClashEnd>());
    EXPECT_GE(presses, 34);
    EXPECT_FALSE(rt::audio_is_playing(aFight3End)) << "the win silences the clash music";
    ASSERT_TRUE(until([] { return rt::instance_exists<oGoodJob>(); }, 200));
    auto* banner = rt::instance_first<oGoodJob>();
    EXPECT_FALSE(banner->next);
    EXPECT_EQ(rt::room_get_name(banner->rm), "qmrBoxers1");
    EXPECT_EQ(banner->fadet, 80);
    EXPECT_TRUE(until([&] { return here() == "qmrBoxers1"; }, 400)) << "GOOD JOB leads on";
  } else {
    ASSERT_TRUE(fights::FailureBannerShowing());
    EXPECT_FALSE(rt::audio_is_playing(aFight3End));
    EXPECT_EQ(rt::room_get_name(rt::instance_first<oTooBad>()->rm), "lvFight3ClashStart");
    ASSERT_TRUE(until([&] { return here() == "lvFight3ClashStart"; }, 300));
  }
}

INSTANTIATE_TEST_SUITE_P(Mash, ClashOfHands,
                         ::testing::Values(ClashCase{"QuickMashWins", 4, true},
                                           ClashCase{"SlowMashLoses", 24, false},
                                           ClashCase{"NoMashLoses", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fighttest
