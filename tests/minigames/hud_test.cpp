// The task's HUD: its stages by health, the dimming while the host interrupts, and the labels.
#include <gtest/gtest.h>

#include "cursor/oMouse.h"
#include "garden_fixture.h"
#include "minigames/oMeterHUD.h"
#include "minigames/oWatcherTalk.h"

namespace gardentest {
namespace {

// Each test builds its own object in a hand-made room, sets its fields and counts frames with
// step.
class Hud : public GardenTest {
 protected:
  // Layers need these names: the Watcher test creates its objects on "Instances" and "Mouse".
  void in_room(const std::string& name) {
    const rt::Room first = add_room(test::controller_room_def("rmStart", false));
    make_room(name, {{"Instances", 0}, {"Mouse", -10}, {"Text", -20}}, 640, 360);
    start(first);
    go(name);
  }
};

TEST_F(Hud, StageFollowsHealthAndKeepsItAtTheBounds) {
  in_room("qmrTask2");
  auto* hud = rt::instance_create_depth<oMeterHUD>(0, 0, 0);
  struct Row {
    double hp;
    int stage;
  };
  // One HUD takes the rows in order, so each bound follows the stage before it: hp 1 keeps stage 2
  // after 1.5 but stage 3 after 0.5.
  for (const Row r : {Row{7, 0}, Row{3, 0}, Row{2.5, 1}, Row{2, 1}, Row{1.5, 2}, Row{1, 2},
                      Row{0.5, 3}, Row{1, 3}, Row{3.5, 0}}) {
    hud->hp = r.hp;
    step(1);
    EXPECT_EQ(hud->stage, r.stage) << "hp " << r.hp;
  }
}

TEST_F(Hud, DimmingRisesToHalfWhileTheHostSpeaksAndFallsAfter) {
  in_room("qmrTask2");
  auto* hud = rt::instance_create_depth<oMeterHUD>(0, 0, 0);
  hud->darken = true;
  // Nine frames at 0.05 give 0.45; five more would give 0.7, so the exact 0.5 shows the cap.
  step(9);
  EXPECT_NEAR(hud->aa, 0.45, 1e-9);
  step(5);
  EXPECT_DOUBLE_EQ(hud->aa, 0.5);
  hud->darken = false;
  step(4);
  EXPECT_NEAR(hud->aa, 0.3, 1e-9);
  step(20);
  EXPECT_DOUBLE_EQ(hud->aa, 0);
}

TEST_F(Hud, ALabelShowsFiftyFramesThenFadesOverFifty) {
  in_room("qmrTask2");
  auto* hud = rt::instance_create_depth<oMeterHUD>(0, 0, 0);
  hud->a1 = 2;
  // The value drops 0.02 a frame: 2 to 1 in these fifty frames, 1 to 0 in the next fifty.
  step(50);
  EXPECT_NEAR(hud->a1, 1, 1e-9);
  step(50);
  EXPECT_LE(hud->a1, 1e-9);
  step(5);
  EXPECT_LE(hud->a1, 1e-9) << "it rests once faded";
}

// The title screen's Watcher rises after 3500 frames; a click on it opens the glitch screen.
TEST_F(Hud, TheTitleWatcherAnswersAClickOnlyWhileRisen) {
  in_room("qmrTitle");
  make_room("qmrGlitch");
  auto* w = rt::instance_create_layer<oWatcherBG>(160, 90, "Instances");
  auto* cursor = rt::instance_create_layer<oMouse>(160, 90, "Mouse");
  cursor->sprite_index = sPoint;  // the cursor's own picture gives its hot spot a mask
  rt::audio_play_sound(aGardenTitle, 0, true);
  step(3400);
  cursor->x = w->x;
  cursor->y = w->y;
  press_now(rt::Key::Z);
  EXPECT_EQ(w->state, "DOWN");
  EXPECT_EQ(here(), "qmrTitle");
  step(100);
  EXPECT_EQ(w->state, "UP");
  // The position is read again because the Watcher may have moved while rising.
  cursor->x = w->x;
  cursor->y = w->y;
  press_now(rt::Key::Z);
  EXPECT_EQ(here(), "qmrGlitch");
  EXPECT_FALSE(playing(aGardenTitle));
}

}  // namespace
}  // namespace gardentest
