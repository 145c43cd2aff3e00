// The planting task in qmrTask1 from the tutorial to GOOD JOB, its loss and the failure room by
// tries, the retry, day 2 without the day-1 controller, and the sixth hole's hand-over.
#include <gtest/gtest.h>

#include <ostream>

#include "garden_fixture.h"
#include "minigames/oGardenStart.h"
#include "minigames/oMeterHUD.h"
#include "minigames/oWatcherStalk.h"
#include "runtime/log.h"
#include "world/transitions/oFadeIn.h"

namespace gardentest {
namespace {

class GardeningTask : public GardenTest {
 protected:
  /// From the room's start, through the tutorial, to the launch of the shovel and the HUD.
  void through_tutorial_to_launch() {
    ASSERT_TRUE(play_tutorial());
    oGardenStart* banner = nullptr;
    for (int n = 0; n < 60 && !(banner = rt::instance_first<oGardenStart>()); ++n) step(1);
    ASSERT_NE(banner, nullptr) << "the panel's removal brings the START banner";
    EXPECT_FALSE(rt::instance_exists<oShovel>());
    step(299);
    EXPECT_FALSE(rt::instance_exists<oShovel>());
    step(1);
    EXPECT_FALSE(rt::instance_exists<oGardenStart>());
    ASSERT_TRUE(rt::instance_exists<oShovel>());
    ASSERT_TRUE(rt::instance_exists<oMeterHUD>());
    EXPECT_TRUE(playing(aGardening));
  }

  /// Misses the next ring by pressing its key as soon as the ring can be judged (too early).
  bool miss_once() {
    for (int n = 0; n < 300; ++n) {
      if (DialogueOpen()) {  // the host's hint after the first miss
        if (world::exists_named("oTextGardenRidaHit")) {
          // The task holds still under the veil while the host speaks.
          hint_read = true;
          EXPECT_TRUE(tool() && tool()->state == "STOP");
          EXPECT_TRUE(rt::instance_first<oMeterHUD>() && rt::instance_first<oMeterHUD>()->darken);
          EXPECT_FALSE(rt::instance_exists<oButton>());
        }
        read_scene();
      }
      GardeningTool* t = tool();
      const bool pops = rt::instance_exists<oNice>() || rt::instance_exists<oFail>();
      if (t && t->state == "IDLE" && !pops && t->alarm[kTimerToolWalk] < 0) {
        press_now(rt::Key::Z);
        step(1);
        continue;
      }
      oButton* b = rt::instance_first<oButton>();
      if (b && b->sprite_index == b->sprite && b->image_index < 7) {
        press_now(key_of(b->state));
        return rt::instance_exists<oFail>();
      }
      step(1);
    }
    return false;
  }

  bool hint_read = false;  // the host's hint scene opened during a miss and was read through
};

TEST_F(GardeningTask, WonWithoutAMissPaysNineHundredAndReturnsToTheShow) {
  enter("qmrTask1");
  oSettings* s = Controller();
  ASSERT_NE(s, nullptr);
  s->coins = 50;
  ASSERT_NE(GardeningController(), nullptr);
  EXPECT_EQ(GardeningController()->tries, 0);
  through_tutorial_to_launch();
  EXPECT_FALSE(GardeningController()->motion) << "the motion chooser passes itself over";
  EXPECT_EQ(GardeningController()->coins, 0) << "the tutorial's hits pay nothing";

  const Played p = play_task();
  ASSERT_TRUE(rt::instance_exists<oGoodJob>()) << "frames played: " << p.frames;
  EXPECT_EQ(p.hits, 30);
  EXPECT_EQ(p.pats, 6);
  EXPECT_FALSE(p.caught) << "every finished turn re-armed the Watcher before its catch";
  EXPECT_FALSE(rt::instance_exists<oWatcherStalk>()) << "GOOD JOB takes the Watcher away";
  EXPECT_FALSE(rt::instance_exists<oMeterHUD>());
  EXPECT_EQ(GardeningController()->coins, 900);
  EXPECT_EQ(s->coins, 950);

  ASSERT_TRUE(leave_room("qmrTask1"));
  EXPECT_EQ(here(), "qmrRida2");
  // The host's closing scene, paged through, starts the quests afresh and leads to the garden
  // day.
  s->q[2] = 1;
  ASSERT_TRUE(leave_room("qmrRida2"));
  EXPECT_EQ(here(), "lvGardenDay1");
  EXPECT_EQ(s->q[2], 0);
  EXPECT_EQ(GardeningController(), nullptr);
}

TEST_F(GardeningTask, SevenMissesLoseTheTaskAndTheTally) {
  enter("qmrTask1");
  through_tutorial_to_launch();
  oMeterHUD* hud = rt::instance_first<oMeterHUD>();
  GardeningController()->coins = 40;
  for (int m = 1; m <= 6; ++m) {
    ASSERT_TRUE(miss_once()) << "miss " << m;
    EXPECT_NEAR(hud->hp, 7 - 1.1 * m, 1e-9);
    for (int n = 0; n < 60 && rt::instance_exists<oFail>(); ++n) step(1);
  }
  EXPECT_EQ(GardeningController()->coins, 0) << "each miss takes 10, never below 0";
  EXPECT_TRUE(hint_read) << "the host's hint after the first miss of try 0";
  ASSERT_TRUE(miss_once());
  step(1);
  EXPECT_FALSE(rt::instance_exists<oMeterHUD>());
  oTooBad* bad = rt::instance_first<oTooBad>();
  ASSERT_NE(bad, nullptr);
  EXPECT_FALSE(bad->next);
  EXPECT_EQ(rt::room_get_name(bad->rm), "qmrRidaGameOver");
  EXPECT_FALSE(Controller()->pausing);
  EXPECT_FALSE(rt::instance_exists<oShovel>());
  EXPECT_FALSE(rt::instance_exists<oHands>());
  EXPECT_EQ(GardeningController()->tries, 1);
  EXPECT_EQ(GardeningController()->coins, 0);
  step(1);
  EXPECT_FALSE(rt::instance_exists<oWateringCan>()) << "the can the chain left is taken away";
  ASSERT_TRUE(leave_room("qmrTask1"));
  ASSERT_EQ(here(), "qmrRidaGameOver");
  // The first try's game-over scene leads back to the task, where no tutorial runs.
  ASSERT_TRUE(leave_room("qmrRidaGameOver"));
  ASSERT_EQ(here(), "qmrTask1");
  step(2);
  EXPECT_FALSE(rt::instance_exists<oTutorialTry>());
  EXPECT_FALSE(rt::instance_exists<oButtonTutorial>());
  EXPECT_FALSE(playing(aGardeningStart));
  ASSERT_TRUE(rt::instance_exists<oGardenStart>()) << "the START banner comes at once";
  step(300);
  ASSERT_NE(rt::instance_first<oMeterHUD>(), nullptr);
  EXPECT_DOUBLE_EQ(rt::instance_first<oMeterHUD>()->hp, 7);
}

struct GameOverCase {
  const char* name;
  int tries;
  const char* piece;  // what the failure room asks for
  int frames_back;    // frames until the fade back to the task is on its way
};
// A failing row reads as its name in the test output.
void PrintTo(const GameOverCase& c, std::ostream* os) { *os << c.name; }

class GameOverScenes : public GardeningTask, public ::testing::WithParamInterface<GameOverCase> {};

TEST_P(GameOverScenes, TheFailureRoomAnswersTheTriesAndReturnsToTheTask) {
  const GameOverCase& c = GetParam();
  enter("qmrRida2");
  GardeningController()->tries = c.tries;
  rt::log_clear();
  rt::room_goto(rt::room_get_index("qmrRidaGameOver"));
  step(1);
  ASSERT_EQ(here(), "qmrRidaGameOver");
  step(1);
  EXPECT_FALSE(GardeningController()->accept);
  if (c.piece[0]) {
    EXPECT_TRUE(asked_for(c.piece)) << c.piece;
  }
  if (c.frames_back > 0) {
    step(c.frames_back - 1);
    EXPECT_FALSE(rt::instance_exists<oFadeIn>());
    step(1);
    EXPECT_TRUE(rt::instance_exists<oFadeIn>());
  }
  ASSERT_TRUE(leave_room("qmrRidaGameOver"));
  EXPECT_EQ(here(), "qmrTask1");
}

INSTANTIATE_TEST_SUITE_P(Tries, GameOverScenes,
                         ::testing::Values(GameOverCase{"First", 1, "oTextGardenRidaGameOver", 0},
                                           GameOverCase{"Second", 2, "oTextGardenRidaGameOver1", 0},
                                           GameOverCase{"Third", 3, "oTextGardenRidaGameOver2", 0},
                                           GameOverCase{"FarHost", 4, "oGardenRidaFar", 0},
                                           GameOverCase{"WavingHandpal", 5, "oHandpalFar", 0},
                                           GameOverCase{"NoSceneAtSix", 6, "", 240},
                                           GameOverCase{"NoSceneAtNine", 9, "", 240}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GardeningTask, SixthTryOnHidesTheHandsAndPlaysTheTune) {
  enter("qmrRida2");
  GardeningController()->tries = 6;
  rt::room_goto(rt::room_get_index("qmrRidaGameOver"));
  step(2);
  EXPECT_FALSE(rt::layer_get_visible("Hands"));
  EXPECT_FALSE(rt::layer_get_visible("Hands_1"));
  EXPECT_TRUE(playing(aGarden1));
}

struct Day2Case {
  const char* name;
  int tries;
  const char* scene;
};
// A failing row reads as its name in the test output.
void PrintTo(const Day2Case& c, std::ostream* os) { *os << c.name; }

class Day2GameOver : public GardeningTask, public ::testing::WithParamInterface<Day2Case> {};

TEST_P(Day2GameOver, TheSceneFollowsTheTriesOfDayTwo) {
  const Day2Case& c = GetParam();
  enter("qmrTask2");
  rt::instance_first<oCTSGardeningDay2>()->tries = c.tries;
  rt::log_clear();
  rt::room_goto(rt::room_get_index("qmrRidaGameOverDay2"));
  step(2);
  EXPECT_TRUE(asked_for(c.scene)) << c.scene;
  ASSERT_TRUE(leave_room("qmrRidaGameOverDay2"));
  EXPECT_EQ(here(), "qmrTask2");
}

INSTANTIATE_TEST_SUITE_P(Tries, Day2GameOver,
                         ::testing::Values(Day2Case{"First", 1, "oTextGardenRidaDay2GameOver"},
                                           Day2Case{"Second", 2, "oTextGardenRidaDay2GameOver1"},
                                           Day2Case{"Third", 3, "oTextGardenRidaDay2GameOver1"},
                                           Day2Case{"Fourth", 4, "oTextGardenRidaDay2GameOver2"},
                                           Day2Case{"Seventh", 7, "oTextGardenRidaDay2GameOver2"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Day 2 entered without the day-1 controller keeps no tally: misses and the win change nothing
// and nothing reaches for a controller that is not there.
TEST_F(GardeningTask, DayTwoWithoutTheDayOneControllerHasAnEmptyTally) {
  enter("qmrTask2");
  ASSERT_EQ(GardeningController(), nullptr);
  oSettings* s = Controller();
  s->coins = 10;
  step(300);
  ASSERT_TRUE(rt::instance_exists<oShovel>());
  EXPECT_TRUE(playing(aGardening1));
  ASSERT_TRUE(miss_once());
  EXPECT_NEAR(rt::instance_first<oMeterHUD>()->hp, 5.9, 1e-9);
  for (int n = 0; n < 60 && rt::instance_exists<oFail>(); ++n) step(1);
  const Played p = play_task();
  ASSERT_TRUE(rt::instance_exists<oGoodJob>());
  EXPECT_EQ(p.hits, 30);
  EXPECT_EQ(s->coins, 10);
  (void)screen();  // the HUD draws a tally of 0 without a controller
}

// A NICE pop that outlasts the shovel's wait after the sixth hole must not strand the task.
TEST_F(GardeningTask, SixthHoleHandsOverEvenAfterALongPop) {
  enter("qmrTask2");
  GardenTest::step(300);
  oShovel* shovel = rt::instance_first<oShovel>();
  ASSERT_NE(shovel, nullptr);
  shovel->turn = 5;
  // The last hole's third dig: its NICE pop runs at a fifth of its speed.
  for (int dig = 0; dig < 3; ++dig) {
    for (int n = 0; n < 200 && shovel->state != "IDLE"; ++n) step(1);
    for (int n = 0; n < 200 && (rt::instance_exists<oNice>() || shovel->alarm[kTimerToolWalk] >= 0);
         ++n)
      step(1);
    press_now(rt::Key::Z);
    oButton* b = nullptr;
    for (int n = 0; n < 30 && !(b = rt::instance_first<oButton>()); ++n) step(1);
    ASSERT_NE(b, nullptr);
    const rt::Ref<oButton> ring = b;
    ASSERT_TRUE(wait_for_window(ring));
    press_now(rt::Key::Up);
    ASSERT_TRUE(ring);
    ASSERT_EQ(ring->done, 2);
    if (dig == 2) rt::instance_first<oNice>()->image_speed = 0.2;
  }
  step(1);
  EXPECT_EQ(shovel->turn, 6);
  for (int n = 0; n < 300 && rt::instance_exists<oShovel>(); ++n) step(1);
  EXPECT_FALSE(rt::instance_exists<oShovel>());
  EXPECT_TRUE(rt::instance_exists<oHands>());
}

// The Watcher's reset relaunches the task with a START banner while the old HUD is still there.
TEST_F(GardeningTask, ARelaunchReplacesTheHud) {
  enter("qmrTask2");
  step(300);
  oMeterHUD* old = rt::instance_first<oMeterHUD>();
  ASSERT_NE(old, nullptr);
  old->hp = 2;
  rt::instance_create_depth<oGardenStart>(160, 90, 0);
  EXPECT_FALSE(rt::instance_exists<oShovel>());
  EXPECT_TRUE(rt::instance_exists<oWateringCan>()) << "one fresh can is left to the reset";
  EXPECT_EQ(rt::instance_first<oWateringCan>()->turn, 0);
  rt::instance_destroy_all<oWateringCan>();
  step(300);
  EXPECT_EQ(rt::instance_number<oMeterHUD>(), 1);
  EXPECT_DOUBLE_EQ(rt::instance_first<oMeterHUD>()->hp, 7);
}

}  // namespace
}  // namespace gardentest
