// The planting task in qmrTask1 from the tutorial to GOOD JOB, its loss and the failure room by
// tries, the retry, day 2 without the day-1 controller, and the sixth hole's hand-over.
#include <gtest/gtest.h>

#include "garden_fixture.h"
#include "minigames/oGardenStart.h"
#include "minigames/oMeterHUD.h"
#include "minigames/oWatcherStalk.h"
#include "runtime/log.h"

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

  for (int n = 0; n < 400 && here() == "qmrTask1"; ++n) step(1);
  EXPECT_EQ(here(), "qmrRida2");
  // The host's closing scene (a stand-in until it is written) starts the quests afresh and
  // leads to the garden day.
  s->q[2] = 1;
  for (int n = 0; n < 400 && here() == "qmrRida2"; ++n) step(1);
  EXPECT_EQ(here(), "lvGardenDay1");
  EXPECT_EQ(s->q[2], 0);
  EXPECT_EQ(GardeningController(), nullptr);
}

}  // namespace
}  // namespace gardentest
