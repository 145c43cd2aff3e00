// The training room: the tutorial's three checks in order, then the bout against the dummy.
#include <gtest/gtest.h>

#include "assets/names.h"
#include "core/platform.h"
#include "fights_fixture.h"
#include "minigames/oGoodJob.h"
#include "minigames/fights/fight_banners.h"
#include "minigames/fights/oCTSTrainingRoom.h"
#include "minigames/fights/oFightCoins.h"
#include "runtime/audio.h"

namespace fighttest {
namespace {

// Drives the training room and a fight room from the tutorial's dodge, punch and block checks
// through to a won or lost bout. pass_tutorial supplies the right inputs and returns once
// oCTSTrainingRoom is gone; the HUD arrives later, so tests wait for it separately before they
// touch the fight. The bout tests watch health inside the condition they hand to until, counting
// its drops to learn how many punches landed. Pointers from instance_first go stale when their
// instance is removed, which decides the order of some checks.
class Training : public FightTest {
 protected:
  oCTSTrainingRoom* tutorial() { return rt::instance_first<oCTSTrainingRoom>(); }

  void dodge(rt::Key k) {
    press(k);
    step(1);
    release(k);
    step(24);
  }
  void punch() {
    tap(rt::Key::Z);
    step(20);
  }

  /// Runs the whole tutorial with the right inputs, up to the START banner.
  void pass_tutorial() {
    // Right on even k, left on odd: four dodges, since three leave the check open.
    for (int k = 0; k < 4; ++k) dodge(k % 2 ? rt::Key::Left : rt::Key::Right);
    // Waits for the punch check to open, because punches thrown during the dodge check are not
    // counted.
    ASSERT_TRUE(until([&] { return tutorial()->state == "PUNCH_CHECK"; }, 100));
    for (int k = 0; k < 4; ++k) punch();
    ASSERT_TRUE(until([&] { return tutorial()->state == "BLOCK_CHECK"; }, 100));
    // Blocking is a hold, not a tap: X stays down until the check ends, since a release sets its
    // count back to 0.
    press(rt::Key::X);
    ASSERT_TRUE(until([&] { return tutorial()->state == "BLOCK_END"; }, 100));
    release(rt::Key::X);
    // From here on tutorial() has no instance to return, so this condition asks for existence and
    // not for a state.
    ASSERT_TRUE(until([] { return !rt::instance_exists<oCTSTrainingRoom>(); }, 300));
  }
};

TEST_F(Training, TheChecksComeInOrder) {
  enter("lvTrainingFight", /*tutorialDone=*/false);
  step(1);
  oCTSTrainingRoom* t = tutorial();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(Controller()->fightControls, 0);
  EXPECT_EQ(t->state, "DODGE_CHECK");
  // A punch during the dodge check does not count as a dodge or a punch.
  punch();
  EXPECT_EQ(t->dodged, 0);
  EXPECT_EQ(t->punched, 0);
  for (int k = 0; k < 3; ++k) dodge(k % 2 ? rt::Key::Left : rt::Key::Right);
  EXPECT_EQ(t->state, "DODGE_CHECK") << "three dodges pass";
  dodge(rt::Key::Left);
  EXPECT_EQ(t->state, "DODGE_END");
  ASSERT_TRUE(until([&] { return t->state == "PUNCH_CHECK"; }, 100));
  for (int k = 0; k < 4; ++k) punch();
  EXPECT_EQ(t->state, "PUNCH_END");
  ASSERT_TRUE(until([&] { return t->state == "BLOCK_CHECK"; }, 100));
  // Letting go for a frame starts the hold again.
  press(rt::Key::X);
  // Sixty frames fall short of the 76 or more that a block needs, so the check is still open when
  // X is let go.
  step(60);
  release(rt::Key::X);
  step(1);
  EXPECT_DOUBLE_EQ(t->blocked, 0);
  press(rt::Key::X);
  // Had the first 60 frames been kept, this hold would end after about 17; needing 76 to 78 shows
  // that it starts from 0.
  const int frames = frames_until([&] { return t->state == "BLOCK_END"; }, 200);
  EXPECT_GE(frames, 76);
  EXPECT_LE(frames, 78);
  release(rt::Key::X);
  EXPECT_FALSE(rt::audio_is_playing(aTraining));
  // The dummy is awaited before the HUD, and the fight music is checked only once the HUD is
  // there.
  ASSERT_TRUE(until([] { return rt::instance_exists<oDummy>(); }, 300));
  EXPECT_EQ(rt::instance_number<oCTSTrainingRoom>(), 0);
  ASSERT_TRUE(until([] { return rt::instance_exists<oFightTrainingHUD>(); }, 400));
  EXPECT_TRUE(rt::audio_is_playing(aFightTraining));
}

// One row of the bout test: whether the dummy must land a punch before the player starts to fight,
// and whether the achievement is then expected.
struct BoutCase {
  const char* name;
  bool takesAHitFirst;
  bool achievement;
};
// googletest finds this by argument-dependent lookup and prints the row's name in place of its raw
// bytes.
void PrintTo(const BoutCase& c, std::ostream* os) { *os << c.name; }
class TrainingBout : public Training, public ::testing::WithParamInterface<BoutCase> {};

TEST_P(TrainingBout, FortyPunchesWinAndOnlyAHitlessBoutUnlocks) {
  const BoutCase& c = GetParam();
  enter("lvTrainingFight", false);
  step(1);
  pass_tutorial();
  ASSERT_TRUE(until([] { return rt::instance_exists<oFightTrainingHUD>(); }, 400));
  oFightTrainingHUD* hud = rt::instance_first<oFightTrainingHUD>();
  if (c.takesAHitFirst) {
    // No Player is passed here, so nothing dodges and the dummy's punch lands.
    ASSERT_TRUE(until([&] { return hud->hit; }, 2000));
  }
  EXPECT_EQ(hud->hit, c.takesAHitFirst);
  // Baseline for the difference checked at the end, so requests made before this point do not
  // count.
  const int requests = AchievementUnlockRequests();
  const Player player{.dodges = true, .punches = true};
  int landed = 0;
  double last = hud->hpEnemy;
  ASSERT_TRUE(until(
      [&] {
        // Each frame in which health fell counts as one punch, whatever the size of the drop; 40
        // drops of 5 make 200 health.
        if (hud->hpEnemy < last) ++landed;
        last = hud->hpEnemy;
        return rt::instance_exists<oDummyDies>();
      },
      6000, player));
  EXPECT_EQ(landed, 40) << "5 damage a punch";
  // The fallen dummy fades the bout out to the training room's next scene.
  const rt::Ref<oDummyDies> dies = rt::instance_first<oDummyDies>();
  ASSERT_TRUE(dies);
  // The reference turns empty if the instance goes, so it is tested before rm is read.
  ASSERT_TRUE(until([&] { return dies && !dies->rm.empty(); }, 200));
  ASSERT_TRUE(dies);
  EXPECT_EQ(dies->rm, "ctsWellTrainingRoom2");
  EXPECT_EQ(rt::instance_number<oFightCoins>(), 0) << "the training bout has no tally";
  ASSERT_TRUE(until([&] { return here() == "ctsWellTrainingRoom2"; }, 300));
  EXPECT_EQ(Controller()->ach[10], c.achievement ? 1 : 0);
  EXPECT_EQ(AchievementUnlockRequests() - requests, c.achievement ? 1 : 0)
      << "the unlock is asked once, not every frame";
}

INSTANTIATE_TEST_SUITE_P(Bout, TrainingBout,
                         ::testing::Values(BoutCase{"Hitless", false, true},
                                           BoutCase{"HitOnce", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Training, TenHitsLoseTheBout) {
  enter("lvTrainingFight", false, /*afterFight=*/true);
  // The well's training room is not in the game yet: an empty one of its name takes the fade.
  if (!rt::room_get_index("lvWellTrainingRoom1").valid()) make_room("lvWellTrainingRoom1");
  step(1);
  pass_tutorial();
  ASSERT_TRUE(until([] { return rt::instance_exists<oFightTrainingHUD>(); }, 400));
  oFightTrainingHUD* hud = rt::instance_first<oFightTrainingHUD>();
  int hits = 0;
  double last = hud->hp;
  ASSERT_TRUE(until(
      [&] {
        // This has to come before hud->hp is read: the losing hit removes the HUD and leaves hud
        // pointing at nothing.
        if (!rt::instance_exists<oFightTrainingHUD>()) return true;
        if (hud->hp < last) ++hits;
        last = hud->hp;
        return false;
      },
      8000));
  // The counter returns before it can see the losing hit's drop, so ten hits are counted as 9.
  EXPECT_EQ(hits, 9) << "the tenth hit removes the HUD in its own frame";
  EXPECT_TRUE(fights::FailureBannerShowing());
  EXPECT_EQ(rt::room_get_name(rt::instance_first<oTooBad>()->rm), "lvWellTrainingRoom1");
  EXPECT_EQ(rt::instance_number<oHandFight>(), 0);
  EXPECT_EQ(rt::instance_first<oDummy>()->state, "NOTHING");
  EXPECT_FALSE(rt::audio_is_playing(aFightTraining));
  EXPECT_TRUE(until([&] { return here() == "lvWellTrainingRoom1"; }, 300)) << "TOO BAD leads back";
}

// A fight room reached before the controls were confirmed runs the tutorial, then the fight.
TEST_F(Training, AFightRoomRunsTheTutorialFirstAndNoDummy) {
  enter("lvFight1", /*tutorialDone=*/false);
  step(1);
  ASSERT_NE(tutorial(), nullptr);
  EXPECT_EQ(Controller()->fightControls, 0);
  pass_tutorial();
  // pass_tutorial returns when the tutorial goes, while the HUD may take up to 400 frames more;
  // the fighter is checked in that gap, where it must stand still.
  EXPECT_EQ(rt::instance_first<oFighter1>()->state, "STOP") << "no attack without a HUD";
  EXPECT_DOUBLE_EQ(rt::instance_first<oFighter1>()->x, 238);
  ASSERT_TRUE(until([] { return FightHUD() != nullptr; }, 400));
  EXPECT_EQ(rt::instance_number<oDummy>(), 0);
  EXPECT_TRUE(rt::instance_exists<oFightCoins>());
  EXPECT_EQ(rt::instance_first<oHandFight>()->state, "IDLE");
}

}  // namespace
}  // namespace fighttest
