// The gardening tutorial of the first try: its buttons, misses and prompts, and its skip on
// later tries.
#include <gtest/gtest.h>

#include "garden_fixture.h"
#include "minigames/oGardenStart.h"
#include "minigames/oMeterHUD.h"

namespace gardentest {
namespace {

// Steps through the first gardening try and checks when its ring buttons come, what a hit or a
// miss does, and what remains once the panel closes. Entering qmrTask1 brings a chooser that gives
// way to oTutorialTry in the first frame, so the wait for a button is counted from there. Buttons
// then follow one another until the third hit ends the panel.
class Tutorial : public GardenTest {};

TEST_F(Tutorial, TheFirstButtonComesSixtyFramesInAndIsHeldAtItsRow) {
  enter("qmrTask1");
  step(1);  // the chooser passes itself over in its first frame
  ASSERT_TRUE(rt::instance_exists<oTutorialTry>());
  EXPECT_FALSE(rt::instance_exists<oTutorialTry_Motion>());
  step(59);
  EXPECT_FALSE(rt::instance_exists<oButtonTutorial>());
  // 1 + 59 + 1: the 61st frame in the room is the 60th after the chooser's.
  step(1);
  const oButtonTutorial* b = rt::instance_first<oButtonTutorial>();
  ASSERT_NE(b, nullptr);
  EXPECT_DOUBLE_EQ(b->x, 162);
  step(1);
  EXPECT_DOUBLE_EQ(b->y, 100);
  // A speed above zero with y still at 100 is what shows the row being held.
  EXPECT_GE(b->speed, 0.8);
  EXPECT_LT(b->speed, 2.0);
  EXPECT_TRUE(playing(aGardeningStart));
}

TEST_F(Tutorial, AnotherKeyDoesNothingAndARingLeftAloneIsAMiss) {
  enter("qmrTask1");
  step(61);
  const rt::Ref<oButtonTutorial> first = rt::instance_first<oButtonTutorial>();
  ASSERT_TRUE(first);
  // The wrong key is pressed inside the window, so the key and not the timing is why nothing
  // happens.
  ASSERT_TRUE(wait_for_window(first));
  press_now(rt::Key::Down);  // the prompt wants up
  ASSERT_TRUE(first);
  EXPECT_EQ(first->done, 0);
  for (int n = 0; n < 200 && first; ++n) step(1);
  EXPECT_FALSE(first);
  EXPECT_TRUE(rt::instance_exists<oFailTutorial>()) << "a ring that ends unpressed is a miss";
  EXPECT_EQ(rt::instance_first<oTutorialTry>()->prompt(), 0) << "a miss never moves the prompt";
  for (int n = 0; n < 60 && rt::instance_exists<oFailTutorial>(); ++n) step(1);
  EXPECT_TRUE(rt::instance_exists<oButtonTutorial>()) << "the next button follows the pop";
}

TEST_F(Tutorial, ThreeHitsEndThePanelWithoutCoinsOrHealth) {
  enter("qmrTask1");
  ASSERT_TRUE(play_tutorial());
  EXPECT_TRUE(playing(aCatch3));
  EXPECT_EQ(GardeningController()->coins, 0);
  EXPECT_FALSE(rt::instance_exists<oMeterHUD>());
  for (int n = 0; n < 60 && rt::instance_exists<oTutorialTry>(); ++n) step(1);
  EXPECT_FALSE(rt::instance_exists<oTutorialTry>());
  EXPECT_FALSE(rt::layer_get_visible("BG"));
  EXPECT_FALSE(rt::layer_get_visible("Blur"));
  EXPECT_TRUE(rt::instance_exists<oGardenStart>());
  // Twice the 60 frames the first button took, so a late one would have shown.
  step(120);
  EXPECT_FALSE(rt::instance_exists<oButtonTutorial>()) << "no button after the third hit";
}

TEST_F(Tutorial, InItalianTheTextStartsFurtherLeft) {
  enter("qmrTask1");
  // Set before the first frame runs, so that frame already sees the new locale.
  set_locale(4);
  step(1);
  ASSERT_NE(rt::instance_first<oTutorialTry>(), nullptr);
  EXPECT_DOUBLE_EQ(rt::instance_first<oTutorialTry>()->x1, 30);
}

}  // namespace
}  // namespace gardentest
