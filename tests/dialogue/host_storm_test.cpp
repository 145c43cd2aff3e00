// The garden show's host: the storm chain through its twelve steps, the refusal scare, the far
// host after the fourth failed task, and the overlays.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/names.h"
#include "core/oSettings.h"
#include "core/platform.h"
#include "cutscene_fixture.h"
#include "dialogue/actors/oGardenRida.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"

namespace dialoguetest {
namespace {

class Host : public CutsceneTest {
 protected:
  void SetUp() override {
    CutsceneTest::SetUp();
  }
  void show_room(const char* name) {
    start_in({"lvQuiet"}, 320, 180);
    make_room(name, {{"Instances", 0},
                     {"Thunder", 20},
                     {"Thunder1", 21},
                     {"Shake", -5},
                     {"Hands", 30},
                     {"Hands_1", 31},
                     {"Zoom", -30},
                     {"Jumpscare", -40},
                     {"Text", -20}});
    go(name);
    for (const char* l : {"Thunder", "Thunder1", "Shake", "Hands_1", "Zoom"})
      rt::layer_set_visible(l, false);
  }
};

TEST_F(Host, TheStormRunsItsTwelveStepsToTheCabin) {
  show_room("qmrRida4");
  auto* host = rt::instance_create_layer<oGardenRida>(175, 147, "Instances");
  EXPECT_DOUBLE_EQ(host->y, 149);  // 2 px down at its creation
  EXPECT_DOUBLE_EQ(host->image_speed, 0);
  // 1. The storm-opening scene's end.
  host->StormBox();
  EXPECT_DOUBLE_EQ(host->depth, -100);
  EXPECT_DOUBLE_EQ(host->x, 0);
  EXPECT_EQ(host->sprite_index, sGardenRidaBox);
  // 2. 210 frames on.
  step(209);
  EXPECT_EQ(host->sprite_index, sGardenRidaBox);
  step(1);
  EXPECT_EQ(host->sprite_index, sGardenRidaBox1);
  EXPECT_TRUE(playing("aHorror"));
  // 3, 4. The groan and the box held; then the host back at its place and the second scene.
  ASSERT_LE(step_until([&] { return host->sprite_index == sGardenRidaBox2; }, 300), 300);
  EXPECT_TRUE(playing("aGardenerGroan"));
  ASSERT_LE(step_until([] { return open("oTextGardenRida3_1"); }, 150), 150);
  EXPECT_DOUBLE_EQ(host->depth, 500);
  EXPECT_DOUBLE_EQ(host->x, 175);
  EXPECT_DOUBLE_EQ(host->y, 147);
  // The scene puts the host's talk picture on at once, over the resting one the host came back to.
  EXPECT_EQ(host->sprite_index, sGardenRidaTalk_TextGardenRida3_2);
  // 5. The drop; its sounds on frame 13, each once per pass.
  ASSERT_TRUE(read_out("oTextGardenRida3_1"));
  ASSERT_LE(step_until([&] { return std::floor(host->image_index) == 13; }, 30), 30);
  step(1);
  EXPECT_TRUE(playing("aRainDrop"));
  EXPECT_TRUE(playing("aGardenerHuh"));
  // 6, 7. The lightning for exactly 15 frames, the rain and its loop.
  const std::size_t before = rumbles.requests.size();
  const int lit = step_until([] { return rt::layer_get_visible("Thunder"); }, 300);
  ASSERT_LE(lit, 300);
  EXPECT_TRUE(rt::layer_get_visible("Thunder1"));
  EXPECT_TRUE(playing("aLightningStrike"));
  EXPECT_TRUE(playing("aRainInside"));
  EXPECT_TRUE(rt::instance_exists<oGardenRain>());
  EXPECT_DOUBLE_EQ(rt::instance_first<oGardenRain>()->depth, 100);
  ASSERT_EQ(rumbles.requests.size(), before + 1);
  EXPECT_EQ(rumbles.requests.back().kind, rt::VibrationRequest::Kind::Pulse);
  EXPECT_EQ(rumbles.requests.back().pulses, 4);
  EXPECT_EQ(rumbles.requests.back().period, 14);
  const int dark = step_until([] { return !rt::layer_get_visible("Thunder"); }, 30);
  EXPECT_GE(dark, 14);
  EXPECT_LE(dark, 15);
  EXPECT_FALSE(rt::layer_get_visible("Thunder1"));
  // 8. The rain scene, 130 frames after the lightning.
  const int rain = step_until([] { return open("oTextGardenRidaRain"); }, 200);
  EXPECT_GE(dark + rain, 128);
  EXPECT_LE(dark + rain, 130);
  // 9, 10. The sad host whistles on frame 30; at its end the shock, with 10 frames of shake.
  ASSERT_TRUE(read_out("oTextGardenRidaRain"));
  ASSERT_LE(step_until([&] { return playing("aWhistle"); }, 40), 40);
  ASSERT_LE(step_until([&] { return host->sprite_index == sGardenRidaShocked; }, 60), 60);
  EXPECT_TRUE(playing("aCowbell"));
  EXPECT_TRUE(rt::layer_get_visible("Shake"));
  const int shaken = step_until([] { return !rt::layer_get_visible("Shake"); }, 20);
  EXPECT_GE(shaken, 9);
  EXPECT_LE(shaken, 10);
  // 11. The last scene, 380 frames after the sad host began.
  ASSERT_LE(step_until([] { return open("oTextGardenRidaRain1"); }, 380), 380);
}

// The fifth refusal: the show's music stays paused for the scare's 60 frames whatever resumes
// it, then the acceptance scene opens, the music resumes and CH1GARDEN_NO is granted.
TEST_F(Host, TheGlitchScareHoldsTheMusicThenAccepts) {
  show_room("qmrRida");
  rt::audio_play_sound(aGarden, 0, true);
  rt::layer_set_visible("Zoom", true);
  auto* scare = rt::instance_create_layer<oGardenJumpscare>(200, 0, "Jumpscare");
  const rt::Handle scare_handle = scare->handle();
  EXPECT_TRUE(playing("aGlitch"));
  for (int k = 1; k < 60; ++k) {
    step(1);
    ASSERT_TRUE(rt::audio_is_paused(aGarden)) << "frame " << k;
    if (k == 30) rt::audio_resume_sound(aGarden);  // something resumes it: the scare holds on
  }
  EXPECT_EQ(Controller()->ach[1], 0);
  step(1);
  EXPECT_FALSE(rt::instance_exists(scare_handle));
  EXPECT_TRUE(open("oTextGardenRidaYes"));
  EXPECT_FALSE(rt::audio_is_paused(aGarden));
  EXPECT_FALSE(playing("aGlitch"));
  EXPECT_FALSE(rt::layer_get_visible("Zoom"));
  EXPECT_EQ(Controller()->ach[1], 1);
}

// Every far host grants CH1GARDEN_TIRED again; it swaps the hands' layers, and at the end of its
// walk opens its scene with its shadow on.
TEST_F(Host, TheFarHostGrantsItsAchievementEveryTimeAndOpensItsScene) {
  show_room("qmrRidaGameOver");
  const int requests = AchievementUnlockRequests();
  auto* far = rt::instance_create_layer<oGardenRidaFar>(163, 132, "Instances");
  EXPECT_EQ(Controller()->ach[2], 1);
  EXPECT_EQ(AchievementUnlockRequests(), requests + 1);
  EXPECT_FALSE(rt::layer_get_visible("Hands"));
  EXPECT_TRUE(rt::layer_get_visible("Hands_1"));
  rt::instance_destroy(far);
  step(1);
  // The store is asked once per sign-in; the game's own flag is written by every far host.
  Controller()->ach[2] = 0;
  far = rt::instance_create_layer<oGardenRidaFar>(163, 132, "Instances");
  EXPECT_EQ(Controller()->ach[2], 1);
  step(160);
  EXPECT_EQ(far->sprite_index, sGardenRidaFarMadEnd);
  ASSERT_LE(step_until([] { return open("oTextGardenRidaGameOver3"); }, 20), 20);
  EXPECT_TRUE(far->shadow);
  EXPECT_FALSE(far->detect);
  step(10);
  EXPECT_TRUE(far->detect);
}

// Standing at the light's spot whites the screen out over 200 frames; stepping away clears it.
TEST_F(Host, TheGardenLightWhitesOutWhileTheHandStandsAtIt) {
  show_room("qmrRida5");
  auto* light = rt::instance_create_layer<oGardenLight>(100, 100, "Instances");
  oMousePlayer* h = hand_at(105, 100);
  step(100);
  EXPECT_NEAR(light->image_alpha, 0.5, 1e-9);
  step(150);
  EXPECT_DOUBLE_EQ(light->image_alpha, 1);
  h->Place(200, 100);
  step(2);
  EXPECT_LT(light->image_alpha, 1);
}

}  // namespace
}  // namespace dialoguetest
