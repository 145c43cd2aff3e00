// Overlays, one-shot effects, vortex rings and speed lines: the masks the camera opens, the bars,
// the name card's timing, the sparkle's sound, rings that renew or fade, lines that shrink away.
#include <gtest/gtest.h>

#include <ostream>

#include "runtime/audio.h"
#include "runtime/src/audio/audio_system.h"
#include "world/effects/overlays.h"
#include "world/effects/rings.h"
#include "world/camera/oCamera.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

// Counts the voices playing one sound, where audio_is_playing could only tell whether there are
// any. The state is const, so operator[] cannot add a missing key: the dump has to hold "voices",
// and each voice a "sound".
int voices_of(const std::string& sound) {
  int n = 0;
  const nlohmann::json state = rt::audio_dump_state();
  for (const auto& v : state["voices"])
    if (v["sound"] == sound) ++n;
  return n;
}

TEST_F(WorldTest, ACameraInsideTwoMasksOpensBothAndTheOthersClose) {
  start_in({"lvDark"});
  auto* cam = rt::instance_create_layer<oCamera>(100, 100, "Instances");
  auto* a = rt::instance_create_layer<oBlack>(80, 80, "Instances");
  auto* b = rt::instance_create_layer<oBlack>(90, 90, "Instances");
  auto* far = rt::instance_create_layer<oBlack>(400, 300, "Instances");
  // Both masks near the camera start shut, so reaching 0 within 15 frames shows them opening. They
  // overlap the same camera on purpose: opening only one of them would fail.
  a->a = b->a = 1;
  step(15);
  EXPECT_LE(a->a, 0);
  EXPECT_LE(b->a, 0);
  EXPECT_GE(far->a, 1);
  (void)cam;
}

TEST_F(WorldTest, BarsSwitchToClosingAtOnceAndGoAtItsEnd) {
  start_in({"lvScene"});
  auto* bars = rt::instance_create_depth<oBorder>(0, 0, -1e9);
  const rt::Handle bars_id = bars->handle();
  step(1);
  // Asks for the close through the flag after a single frame, while the opening is still playing,
  // so the switch to END may not wait for the opening to finish. The handle, not the pointer, is
  // used afterwards to ask whether the bars are gone.
  bars->destroy = true;
  step(1);
  EXPECT_EQ(bars->state, "END");
  EXPECT_EQ(rt::sprite_get_name(bars->sprite_index), "sBlackBorderEnd");
  step(3);
  EXPECT_FALSE(rt::instance_exists(bars_id));
}

TEST_F(WorldTest, OpenBarsHoldOnTheirThirdFrame) {
  start_in({"lvScene"});
  auto* bars = rt::instance_create_depth<oBorder>(0, 0, -1e9);
  step(10);
  // Image indexes count from 0, so 2 is the third frame; a speed of 0 keeps the animation from
  // running on past it.
  EXPECT_DOUBLE_EQ(bars->image_index, 2);
  EXPECT_DOUBLE_EQ(bars->image_speed, 0);
}

TEST_F(WorldTest, TheNameCardFadesInHoldsAndFadesOut) {
  start_in({"lvDunmere"});
  auto* card = rt::instance_create_depth<oWorldText>(0, 0, -1000);
  const rt::Handle card_id = card->handle();
  // At 0.008 a frame a full fade takes 1 / 0.008 = 125 frames. Frame 300 has already taken the
  // first step down, so 124 more bring the alpha to 0 at frame 424, with the card still there. The
  // near comparisons allow for rounding that builds up over repeated additions.
  step(125);
  EXPECT_NEAR(card->a, 1, 1e-9);
  step(175);
  EXPECT_FALSE(card->fade);
  EXPECT_NEAR(card->a, 1 - 0.008, 1e-9);  // back to full at frame 300, then on its way out
  step(124);
  EXPECT_NEAR(card->a, 0, 1e-6);
  EXPECT_TRUE(rt::instance_exists(card_id));
}

TEST_F(WorldTest, ALoopingSparklePlaysAtEveryLoopAndAOneShotOnce) {
  start_in({"lvShiny"});
  auto* loop = rt::instance_create_layer<oShine>(50, 50, "Instances");
  step(1);
  // One play shows up as two voices, so the counts here go up in twos: 4 means the second play has
  // started while the first one's voices are still listed.
  EXPECT_EQ(voices_of("aShine"), 2);
  step(6);  // six frames of sShine: the second play starts
  EXPECT_EQ(voices_of("aShine"), 4);
  rt::instance_destroy(loop);
  // Clears the looping sparkle's voices, so that the 2 counted at the end belong to the one-shot
  // alone.
  rt::audio_stop_sound(rt::sound_find("aShine"));
  auto* once = rt::instance_create_layer<oShine>(50, 50, "Instances");
  const rt::Handle once_id = once->handle();
  // Set before the first step, this makes the sparkle leave at the end of its first pass. Seven
  // steps run past the six-frame animation, where a looping one would have played again.
  once->destroy = true;
  step(7);
  EXPECT_FALSE(rt::instance_exists(once_id));
  EXPECT_EQ(voices_of("aShine"), 2);
}

TEST_F(WorldTest, ThePulsingRingRenewsItselfEveryTwentySixFramesQuietly) {
  start_in({"lvWatcher"});
  // Empties the log first, so the check for "DEAD" at the end covers only what the ring and its
  // successors write.
  rt::log_clear();
  auto* ring = rt::instance_create_depth<oRingTransition>(160, 99, 600);
  const rt::Handle ring_id = ring->handle();
  step(25);
  EXPECT_TRUE(rt::instance_exists(ring_id));
  step(1);
  EXPECT_FALSE(rt::instance_exists(ring_id));
  ASSERT_EQ(rt::instance_number<oRingTransition>(), 1);
  // The successor has to take over the depth of the ring it replaces, or the effect would change
  // its drawing order at the first renewal.
  EXPECT_DOUBLE_EQ(rt::instance_first<oRingTransition>()->depth, 600);
  // Five more renewals: still exactly one ring means that they neither pile up nor die out.
  step(26 * 5);
  EXPECT_EQ(rt::instance_number<oRingTransition>(), 1);
  EXPECT_FALSE(logged("DEAD"));
}

TEST_F(WorldTest, ATunnelRingLivesAboutSeventySevenFrames) {
  start_in({"lvIntro"});
  auto* ring = rt::instance_create_depth<oRingTransition1>(0, 0, 0);
  const rt::Handle ring_id = ring->handle();
  int frames = 0;
  // The cap of 200 ends the loop for a ring that never goes, which then fails the upper bound
  // instead of hanging the run.
  while (rt::instance_exists(ring_id) && frames < 200) {
    step(1);
    ++frames;
  }
  EXPECT_GE(frames, 75);
  EXPECT_LE(frames, 78);
}

TEST_F(WorldTest, TheTunnelWalksItsEightPointsAtTheManagersDepth) {
  start_in({"lvIntro"});
  auto* manager = rt::instance_create_depth<oRingManager>(0, 0, 42);
  // The first ring comes with the manager's creation, before any step; the second is there after
  // 26 frames.
  EXPECT_EQ(rt::instance_number<oRingTransition1>(), 1);
  step(26);
  ASSERT_EQ(rt::instance_number<oRingTransition1>(), 2);
  // instance_find counts from 0, so 1 is the second ring. Its depth of 42 can be told from a
  // default and must come from the manager.
  const auto* second = rt::instance_find<oRingTransition1>(1);
  EXPECT_DOUBLE_EQ(second->x, 167);
  EXPECT_DOUBLE_EQ(second->y, 81);
  EXPECT_DOUBLE_EQ(second->depth, 42);
  // The background tunnel gives way to it.
  auto* bg = rt::instance_create_depth<oRingManagerBG>(0, 0, 0);
  const rt::Handle bg_id = bg->handle();
  step(1);
  EXPECT_FALSE(rt::instance_exists(bg_id));
  (void)manager;
}

TEST_F(WorldTest, TheEndRingOutsideItsRoomsTurnsSlowlyAndItsWhiteFadesOutTwiceAsFast) {
  start_in({"lvSomewhere"});
  auto* ring = rt::instance_create_depth<oRingLabyrinthEnd>(160, 90, 0);
  EXPECT_DOUBLE_EQ(ring->spdMax, 13);
  EXPECT_FALSE(ring->speedUp);
  EXPECT_LE(ring->spd, 1);
  // The starting speed is only bounded by 1, not fixed, so it is stored and compared with itself
  // ten frames later.
  const double spd = ring->spd;
  step(10);
  EXPECT_DOUBLE_EQ(ring->spd, spd);
  ring->white = true;
  step(100);
  // 0.25 after 100 frames is 0.0025 a frame going up; losing it all in 50 frames is 0.005 a frame
  // coming down.
  EXPECT_NEAR(ring->awhite, 0.25, 1e-9);
  ring->white = false;
  step(50);
  EXPECT_NEAR(ring->awhite, 0, 1e-9);
}

struct LineCase {
  const char* name;
  double spd;
  int frames;  // until the line is gone
};
// A failing row reads as its name in the test output.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class SpeedLine : public WorldTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(SpeedLine, ShrinksAwayWithoutAnAvatar) {
  start_in({"lvRift"});
  auto* line = rt::instance_create_depth<oSpeedLine>(160, 90, 0);
  const rt::Handle line_id = line->handle();
  // Replaces the speed the line was created with, before its first step. The checks around the
  // last step pin the lifetime to the exact frame.
  line->spd = GetParam().spd;
  step(GetParam().frames - 1);
  EXPECT_TRUE(rt::instance_exists(line_id));
  step(1);
  EXPECT_FALSE(rt::instance_exists(line_id));
}

INSTANTIATE_TEST_SUITE_P(Speeds, SpeedLine,
                         ::testing::Values(LineCase{"Portal", 0.7, 22}, LineCase{"Card", 1, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldTest, SpeedLinesTakeTheirSourcesDriftAndColour) {
  start_in({"lvRift"});
  auto* lines = rt::instance_create_depth<oSpeedLines>(0, 0, 0);
  lines->c = rt::c_red;
  lines->xx = 3;
  step(1);
  // The count comes first because the block below runs once per line, and with no lines it would
  // check nothing.
  EXPECT_EQ(rt::instance_number<oSpeedLine>(), 5);
  rt::with<oSpeedLine>([](oSpeedLine& l) {
    EXPECT_EQ(l.c, rt::c_red);
    EXPECT_DOUBLE_EQ(l.xx, 3);
    // Only the colour and xx are set by this test; the vertical drift of 0.6 is there without it.
    EXPECT_DOUBLE_EQ(l.yy, 0.6);
  });
}

}  // namespace
}  // namespace worldtest
