// The other fades and sprite transitions: the loading fade, the room-placed uncovering, the white
// fades, the warp dip, the cut to the next room, the close-up exit, the circle and the wipe down.
#include <gtest/gtest.h>

#include <functional>

#include "assets/names.h"
#include "core/save_progress.h"
#include "core/transitions.h"
#include "runtime/files.h"
#include "world/transitions/oFadeIn.h"
#include "world/transitions/oFadeInLoad.h"
#include "world/transitions/oFadeOut.h"
#include "world/transitions/oFadeOutPC.h"
#include "world/transitions/oFadeWarp.h"
#include "world/transitions/oFadeWhite.h"
#include "world/transitions/oTransition.h"
#include "world/transitions/oTransitionVerticalDown.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

// Puts fades and sprite transitions into small test rooms, one test per kind, and steps the game
// frame by frame to pin down when each changes room, holds, uncovers or removes itself. start_in
// comes first in a test, because the rooms looked up by name and the instances made need a running
// room. Fields such as rm, timer and spd are set between creation and the next step. Besides the
// instances, the tests read state that outlives a fade: the settings object, the progress file and
// global.exitRoom.
class FadeFamily : public WorldTest {
 protected:
  // Counts from 1, so the result is the number of the step in which the room changed. If the room
  // is still `from` after max steps it gives -1, which fails the caller's comparison instead of
  // looping on.
  int frames_until_left(const std::string& from, int max = 300) {
    for (int n = 1; n <= max; ++n) {
      step(1);
      if (here() != from) return n;
    }
    return -1;
  }
};

TEST_F(FadeFamily, CoreRoomChangesGoThroughTheBlackFade) {
  start_in({"lvA", "lvB"});
  FadeToRoom(rt::room_get_index("lvB"), -100);
  oFadeIn* f = rt::instance_first<oFadeIn>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->rm, rt::room_get_index("lvB"));
  step(5);
  // A second request while the first is on its way is dropped: the room changes once.
  FadeToRoom(rt::room_get_index("lvA"), -100);
  // The whole way takes 44 frames and 5 have run, so 39 remain. A second request that restarted
  // the fade would make this number larger.
  EXPECT_EQ(frames_until_left("lvA"), 44 - 5);
  EXPECT_EQ(rt::instance_number<oFadeOut>(), 1);
  step(60);
  EXPECT_EQ(here(), "lvB");
}

TEST_F(FadeFamily, LoadFadeWithoutProgressGoesToItsRoomLikeTheBlackFade) {
  start_in({"lvA", "lvB"});
  ASSERT_FALSE(rt::file_exists(kProgressFile));
  auto* f = rt::instance_create_layer<oFadeInLoad>(0, 0, "Text");
  f->rm = rt::room_get_index("lvB");
  EXPECT_EQ(frames_until_left("lvA"), 44);  // counted as oFadeIn counts
  step(1);
  EXPECT_EQ(rt::instance_number<oFadeInLoad>(), 0);
  // It leaves the uncovering to the room it reaches.
  EXPECT_EQ(rt::instance_number<oFadeOut>(), 0);
}

TEST_F(FadeFamily, LoadFadeWithProgressLoadsItAndGoesToItsCheckpointNotItsRoom) {
  // The checkpoint is one the game writes: a stored name of any other room is damage.
  oSettings* s = start_in({"lvA", "lvB", "lvGardenDay2"});
  // The save is made with this checkpoint and the shovel, then both live values are changed.
  // Finding the saved ones again at the end therefore proves that they came from the file.
  s->deathRoom = rt::room_get_index("lvGardenDay2");
  s->handShovel = 1;
  ASSERT_TRUE(SaveGame());
  s->deathRoom = rt::room_get_index("lvA");
  s->handShovel = 0;
  auto* f = rt::instance_create_layer<oFadeInLoad>(0, 0, "Text");
  // lvB is a decoy: with progress on disk the fade must pass over rm.
  f->rm = rt::room_get_index("lvB");
  f->timer = 0;
  step(30);
  EXPECT_EQ(here(), "lvGardenDay2");
  EXPECT_EQ(rt::instance_number<oFadeInLoad>(), 0);
  EXPECT_EQ(s->handShovel, 1);
  EXPECT_EQ(s->CheckpointName(), "lvGardenDay2");
}

TEST_F(FadeFamily, RoomPlacedUncoveringPlaysAtOnceExceptOnTheGameOverScreen) {
  start_in({"lvA", "GAMEOVER"});
  auto* out = rt::instance_create_layer<oFadeOutPC>(0, 0, "Instances");
  EXPECT_DOUBLE_EQ(out->image_speed, 1);
  step(1);
  EXPECT_GT(out->image_index, 0);
  // With the step above this makes one frame more than the animation has images, enough to play it
  // out at speed 1.
  step(out->image_number());
  EXPECT_EQ(rt::instance_number<oFadeOutPC>(), 0);

  go("GAMEOVER");
  out = rt::instance_create_layer<oFadeOutPC>(0, 0, "Instances");
  // The speed is asked for now but must not take effect yet: the image stays at 0 through 249
  // steps, and image_speed becomes 2 on the 250th.
  out->spd = 2;
  step(249);
  EXPECT_DOUBLE_EQ(out->image_index, 0);
  step(1);
  EXPECT_DOUBLE_EQ(out->image_speed, 2);
}

TEST_F(FadeFamily, AFadeIntoTheGameOverScreenHoldsThereForItsLongWait) {
  start_in({"lvA", "GAMEOVER"});
  FadeToRoom(rt::room_get_index("GAMEOVER"), -100);
  while (here() != "GAMEOVER") step(1);
  auto* out = rt::instance_first<oFadeOut>();
  ASSERT_NE(out, nullptr);
  step(200);  // far past the usual 5-frame hold
  EXPECT_DOUBLE_EQ(out->image_speed, 0);
  // 260 steps after the change in all, so the long wait has to end somewhere between 200 and 260.
  step(60);
  EXPECT_GT(out->image_speed, 0);
}

struct WhiteCase {
  const char* name;
  // The pointer leads into the instance itself, so it is valid just as long as the fade exists.
  // These fades do not remove themselves, which lets the test read through it after stepping.
  std::function<double*()> make;  // creates the fade, returns its alpha
  double after_ten;
};

TEST_F(FadeFamily, WhiteFadesMoveTwoHundredthsAFrameAndNeverEnd) {
  start_in({"lvA"});
  const WhiteCase cases[] = {
      {"in", [] { return &rt::instance_create_layer<oFadeInWhite>(0, 0, "Text")->a; }, 0.2},
      {"out", [] { return &rt::instance_create_layer<oFadeOutWhite>(0, 0, "Text")->a; }, 0.8},
  };
  for (const WhiteCase& c : cases) {
    SCOPED_TRACE(c.name);
    double* a = c.make();
    // Ten frames of 0.02 move alpha by 0.2: from 0 up to 0.2, or from 1 down to 0.8.
    step(10);
    EXPECT_NEAR(*a, c.after_ten, 1e-9);
    step(100);  // past 0 and past 1 alike: still there
  }
  // The first fade was still there while the second ran, so one of each must be left after the
  // loop.
  EXPECT_EQ(rt::instance_number<oFadeInWhite>(), 1);
  EXPECT_EQ(rt::instance_number<oFadeOutWhite>(), 1);
}

TEST_F(FadeFamily, WhiteFadeWashesTheScreenOut) {
  start_in({"lvA"});
  rt::instance_create_layer<oFadeInWhite>(0, 0, "Text");
  // 60 frames of 0.02 come to 1.2, past full alpha, so the middle of the 320 x 180 screen must be
  // pure white.
  step(60);
  EXPECT_EQ(test::colour_at(screen(), 160, 90) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(FadeFamily, WarpDipDarkensHoldsAndClears) {
  start_in({"lvA"});
  auto* f = rt::instance_create_layer<oFadeWarp>(0, 0, "Instances");
  EXPECT_DOUBLE_EQ(f->depth, -900);
  step(99);
  EXPECT_EQ(f->state, 0);
  // The change of state is bracketed, not pinned to a frame: still 0 after 99 steps, 1 after 102.
  // The end is bracketed likewise, between 147 and 157 steps.
  step(3);
  EXPECT_EQ(f->state, 1);
  EXPECT_LE(f->a, 1);
  step(45);
  EXPECT_TRUE(rt::instance_exists<oFadeWarp>());
  step(10);
  EXPECT_FALSE(rt::instance_exists<oFadeWarp>());
}

TEST_F(FadeFamily, CutGoesToTheNextRoomAfterSixtyFramesAndTravelsWithIt) {
  start_in({"lvA", "lvB"});
  auto* t = rt::instance_create_layer<oTransition>(0, 0, "Text");
  step(1);
  EXPECT_TRUE(t->persistent);
  // One step has already run, so 59 more make the sixty.
  EXPECT_EQ(frames_until_left("lvA"), 59);
  EXPECT_EQ(here(), "lvB");
  EXPECT_TRUE(rt::instance_exists<oTransition>());
}

TEST_F(FadeFamily, CloseUpExitAsksToLeaveOnceCoveredAndClearsTheAskAtItsEnd) {
  start_in({"lvA"});
  auto* t = rt::instance_create_layer<oTransition1>(0, 0, "Instances");
  t->sprite_index = sFadeIn;  // any animation: the frame number is what counts
  step(10);
  EXPECT_FALSE(global.exitRoom);
  step(2);
  EXPECT_TRUE(global.exitRoom);
  // The length is read before the steps run. Together with the 12 frames already played it takes
  // the animation past its end, after which t must not be used, as the instance is gone.
  step(t->image_number());
  EXPECT_FALSE(global.exitRoom);
  EXPECT_FALSE(rt::instance_exists<oTransition1>());
}

TEST_F(FadeFamily, CircleEndsWithItsAnimation) {
  start_in({"lvA"});
  auto* c = rt::instance_create_layer<oTransitionCircle>(0, 0, "Instances");
  c->sprite_index = sFadeIn;
  // Stops one frame short of the animation's length, so the next step alone decides whether the
  // circle goes on time.
  step(c->image_number() - 1);
  EXPECT_TRUE(rt::instance_exists<oTransitionCircle>());
  step(1);
  EXPECT_FALSE(rt::instance_exists<oTransitionCircle>());
}

TEST_F(FadeFamily, WipeDownMovesDownOncePerDrawnFrameAndGoesAfterTwoHundred) {
  start_in({"lvA"});
  auto* w = rt::instance_create_layer<oTransitionVerticalDown>(0, 0, "Instances");
  EXPECT_DOUBLE_EQ(w->yy, 681);
  step(3);
  // Three drawn frames of 20 pixels each: 681 + 60 = 741.
  EXPECT_DOUBLE_EQ(w->yy, 681 + 3 * 20);
  step(197);
  EXPECT_FALSE(rt::instance_exists<oTransitionVerticalDown>());
}

}  // namespace
}  // namespace worldtest
