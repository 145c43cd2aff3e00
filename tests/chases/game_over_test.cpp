// The game-over screen as the game enters it: the long hold, the question, one press, the end
// animation, the fall and the way back to the checkpoint.
#include <gtest/gtest.h>

#include "assets/names.h"
#include "chases/oGameOver.h"
#include "chase_fixture.h"
#include "core/oSettings.h"

namespace chasetest {
namespace {

// Each test starts one frame into GAMEOVER, while the hold still runs and no oGameOver exists.
class GameOverScreen : public ChaseTest {
 protected:
  void SetUp() override {
    ChaseTest::SetUp();
    // Set before the room is entered, since the way back at the end leads to this room.
    Controller()->deathRoom = rt::room_get_index("lvWoodsLake1");
    enter("GAMEOVER");
  }
};

TEST_F(GameOverScreen, ShowsItsQuestionAndReturnsToTheCheckpoint) {
  tap(rt::Key::Z);  // during the hold: nothing to answer yet
  step(200);
  EXPECT_FALSE(rt::instance_exists<oGameOver>());
  // step_until gives 61 when the limit runs out, so a screen that never comes fails here, before
  // the pointer below is used.
  ASSERT_LT(step_until([] { return rt::instance_exists<oGameOver>(); }, 60), 60);
  oGameOver* over = rt::instance_first<oGameOver>();
  EXPECT_TRUE(playing("aGameOver"));
  EXPECT_EQ(over->sprite_index, sGameOver) << "the press in the hold did nothing";
  // Measured from the current value, so the check holds wherever the fade stands: 10 frames at
  // 0.02 add 0.2.
  const double a0 = over->a;
  step(10);
  EXPECT_NEAR(over->a, a0 + 0.2, 1e-9) << "it fades in by 0.02 a frame";
  EXPECT_DOUBLE_EQ(over->aa, 1);
  EXPECT_FALSE(chases::GameOverEnding());
  press(rt::Key::Z);
  step(1);
  EXPECT_EQ(over->sprite_index, sGameOverEnd);
  EXPECT_TRUE(playing("aGameOverEnd"));
  EXPECT_FALSE(playing("aGameOver"));
  EXPECT_TRUE(chases::GameOverEnding()) << "the screen's light brightens";
  step(30);  // held: counts once
  release(rt::Key::Z);
  EXPECT_DOUBLE_EQ(over->aa, 0) << "the question is gone";
  // With the press frame and the 30 held ones this makes 200 frames; the next one turns the fade
  // round and already takes off the first 0.02.
  step(169);
  EXPECT_TRUE(over->fadein);
  step(1);
  EXPECT_TRUE(over->fadeout);
  EXPECT_NEAR(over->a, 0.98, 1e-9) << "from full, falling by 0.02 a frame";
  const double y0 = over->y;
  step(50);
  EXPECT_GT(over->y, y0 + 100) << "it falls, faster and faster";
  EXPECT_EQ(here(), "GAMEOVER");
  // Only the room is asked for here, as over may not outlive the change.
  ASSERT_LT(step_until([&] { return here() == "lvWoodsLake1"; }, 60), 60);
}

TEST_F(GameOverScreen, APressOnItsFirstFrameStartsTheEndAtOnce) {
  ASSERT_LT(step_until([] { return rt::instance_exists<oGameOver>(); }, 300), 300);
  tap(rt::Key::Z);
  step(1);
  EXPECT_EQ(rt::instance_first<oGameOver>()->sprite_index, sGameOverEnd);
  EXPECT_TRUE(rt::instance_first<oGameOver>()->fadein) << "the fade-in goes on under the end";
}

}  // namespace
}  // namespace chasetest
