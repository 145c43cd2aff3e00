// The controller's HUD: the Hand's stamina, the save icon, the brightness bar's fill, key
// pictures, the touch controls and the vibration setting.
#include <gtest/gtest.h>

#include "core/CheckKeyImage.h"
#include "core/hand_view.h"
#include "core/oControllerAudio.h"
#include "core/oSaveGame.h"
#include "core/oTouchControls.h"
#include "core/rumble.h"
#include "core/save_progress.h"
#include "core_fixture.h"
#include "dialogue/oText.h"
#include "dialogue/oYesNo.h"
#include "runtime/verbs.h"
#include "runtime/vibration.h"

namespace coretest {
namespace {

class Hud : public CoreTest {
 protected:
  HandView hand;
  void SetUp() override {
    CoreTest::SetUp();
    hand.x = 100;
    hand.y = 100;
    hand.move = true;
    SetHandViewProvider([this] { return std::optional<HandView>(hand); });
  }
  void TearDown() override {
    SetHandViewProvider({});
    CoreTest::TearDown();
  }
  oSettings* begin() {
    oSettings* s = start_game();
    step(21);
    return s;
  }
};

TEST_F(Hud, RunningUsesStaminaAndARunPressCostsTenTwoFramesLater) {
  oSettings* s = begin();
  press(rt::Key::LShift);
  step(1);
  // The ring was waiting (nobody ran since start-up): the first frame only wakes it.
  EXPECT_EQ(s->staminaState, "USE");
  EXPECT_EQ(s->stamina, 200);
  step(2);
  EXPECT_NEAR(s->stamina, 200 - 2 * 0.6 - 10, 1e-9);
  EXPECT_EQ(s->circolor, 6619025);
  EXPECT_EQ(s->a, 1);
}

TEST_F(Hud, StoppingWaitsFortyFramesThenRefills) {
  oSettings* s = begin();
  press(rt::Key::LShift);
  step(20);
  release(rt::Key::LShift);
  step(1);
  EXPECT_EQ(s->staminaState, "WAIT");
  const double low = s->stamina;
  step(39);
  EXPECT_EQ(s->staminaState, "WAIT");
  EXPECT_EQ(s->stamina, low);
  step(2);
  EXPECT_EQ(s->staminaState, "FILL_UP");
  EXPECT_GT(s->stamina, low);
  step(200);
  EXPECT_EQ(s->stamina, 200);
}

TEST_F(Hud, ExhaustionHoldsUntilTheRingIsFull) {
  oSettings* s = begin();
  s->stamina = 1;
  press(rt::Key::LShift);
  step(4);
  EXPECT_TRUE(s->hit0);
  EXPECT_EQ(s->circolor, 1250223);
  // Held while exhausted: the state flips every frame and nothing refills.
  const double at_zero = s->stamina;
  step(60);
  EXPECT_EQ(s->stamina, at_zero);
  EXPECT_TRUE(s->hit0);
  EXPECT_GE(s->a, 0);
  EXPECT_LE(s->a, s->maxa + 1e-9);
  release(rt::Key::LShift);
  step(45);
  EXPECT_EQ(s->staminaState, "FILL_UP");
  EXPECT_TRUE(s->hit0);
  step(140);
  EXPECT_EQ(s->stamina, 200);
  EXPECT_FALSE(s->hit0);
}

TEST_F(Hud, NoHandOrAFrozenHandLeavesStaminaAlone) {
  oSettings* s = begin();
  hand.idle = true;
  press(rt::Key::LShift);
  step(10);
  EXPECT_EQ(s->stamina, 200);
  SetHandViewProvider({});
  hand.idle = false;
  step(10);
  EXPECT_EQ(s->stamina, 200);
}

TEST_F(Hud, TheSaveIconFadesInHoldsAndGoes) {
  begin();
  ASSERT_TRUE(SaveGame());
  SaveIconShow();
  EXPECT_EQ(rt::instance_number<oSaveGame>(), 1);
  oSaveGame* icon = rt::instance_first<oSaveGame>();
  step(34);
  EXPECT_GE(icon->image_alpha, 1);
  step(50);
  EXPECT_GE(icon->image_alpha, 1);  // drawn fully until about frame 85
  int frames = 84;
  while (rt::instance_exists<oSaveGame>() && frames < 200) {
    step(1);
    ++frames;
  }
  EXPECT_GE(frames, 115);
  EXPECT_LE(frames, 125);
}

TEST_F(Hud, BrightnessBarFill) {
  begin();
  for (auto [g, percent] : {std::pair{0.7, 0}, {1.0, 22}, {1.3, 45}}) {
    global.gamma = g;
    EXPECT_EQ(BrightnessBarPercent(), percent) << g;
  }
}

TEST_F(Hud, KeyImagesForTheDefaultsAndAfterARebind) {
  begin();
  KeyImageFrames f;
  CheckKeyImage(f);
  EXPECT_EQ(f.upF, 45);
  EXPECT_EQ(f.downF, 44);
  EXPECT_EQ(f.leftF, 46);
  EXPECT_EQ(f.rightF, 47);
  EXPECT_EQ(f.interactF, 26);
  EXPECT_EQ(f.actionF, 24);
  EXPECT_EQ(f.runF, 37);
  EXPECT_EQ(f.gInteractF, 52);
  EXPECT_EQ(f.gActionF, 51);
  EXPECT_EQ(f.gRunF, 56);
  rt::Binding q;
  q.kind = rt::Binding::Kind::Key;
  q.code = static_cast<int>(rt::Key::Q);
  ASSERT_TRUE(rt::verb_binding_set("interact", rt::Profile::KeyboardMouse, 0, q));
  step(1);
  CheckKeyImage(f);
  EXPECT_EQ(f.interactF, 17);
  // A name the sheet has no picture for keeps the frame it had.
  Controller()->run = "alt";
  CheckKeyImage(f);
  EXPECT_EQ(f.runF, 37);
  Controller()->run = "";
  CheckKeyImage(f);
  EXPECT_EQ(f.runF, 0);
}

TEST_F(Hud, TouchControlsHideForADialogueAndReturnFifteenFramesAfter) {
  begin();
  oTouchControls* tc = rt::instance_first<oTouchControls>();
  ASSERT_NE(tc, nullptr);
  EXPECT_TRUE(tc->touch_visible);
  oText* box = rt::instance_create_depth<oText>(0, 0, 0);
  step(1);
  EXPECT_FALSE(tc->touch_visible);
  EXPECT_FALSE(rt::virtual_button_active(tc->vb_interact));
  EXPECT_TRUE(rt::virtual_button_active(tc->vb_pause));
  rt::instance_destroy(box);
  step(15);
  EXPECT_FALSE(tc->touch_visible);
  step(1);
  EXPECT_TRUE(tc->touch_visible);
  EXPECT_TRUE(rt::virtual_button_active(tc->vb_interact));
}

TEST_F(Hud, AQuestionBoxEndsTheHidingWhileTheSceneStays) {
  begin();
  oTouchControls* tc = rt::instance_first<oTouchControls>();
  rt::instance_create_depth<oText>(0, 0, 0);
  step(5);
  EXPECT_FALSE(tc->touch_visible);
  rt::instance_create_depth<oYesNo>(0, 0, 0);
  step(15);
  EXPECT_FALSE(tc->touch_visible);
  step(1);
  EXPECT_TRUE(tc->touch_visible);
}

TEST_F(Hud, TouchingTheInteractButtonPressesTheVerb) {
  begin();
  touch(0, true, 248, 144);
  step(1);
  EXPECT_TRUE(rt::verb_check("interact"));
  touch(0, false, 248, 144);
  step(1);
  EXPECT_FALSE(rt::verb_check("interact"));
}

TEST_F(Hud, VibrationIsRequestedOnlyWhileTheSettingIsOn) {
  begin();
  rt::VibrationRecorder rec;
  rt::vibration_set_sink(&rec);
  global.vibration = false;
  RumbleConstant(0.1, 0, 3);
  RumblePulse(0.5, 0, 2, 4);
  RumbleEnvelope(1, 0.4, 0, 0, 30, 60, 60);
  EXPECT_TRUE(rec.requests.empty());
  // The settings menu's feedback when vibration is switched on goes through regardless.
  RumbleEnvelopeAlways(1, 0.4, 0, 0, 10, 20, 40);
  EXPECT_EQ(rec.requests.size(), 1u);
  global.vibration = true;
  RumbleConstant(0.4, 0, 15);
  ASSERT_EQ(rec.requests.size(), 2u);
  EXPECT_EQ(rec.requests[1].kind, rt::VibrationRequest::Kind::Constant);
  EXPECT_EQ(rec.requests[1].frames, 15);
  rt::vibration_set_sink(nullptr);
}

}  // namespace
}  // namespace coretest

namespace coretest {
namespace {

TEST_F(Hud, SpeakerCallsLogWhyNothingPlays) {
  begin();
  const rt::Sound s = rt::sound_find("aJingle");
  playControllerAudioAndVibration(s, {}, 0);
  EXPECT_TRUE(logged("Controller Audio Manager NOT FOUND!"));
  oControllerAudio* m = rt::instance_create_depth<oControllerAudio>(0, 0, 0);
  for (int pad : {4, -1}) {
    playControllerAudioAndVibration(s, {}, pad);
    EXPECT_TRUE(logged("Invalid playerIndex: " + std::to_string(pad)));
  }
  playControllerAudio(*m, s, 0);
  EXPECT_TRUE(logged("Controller 1 NOT READY YET!"));
  // No speaker listener turns up, so the search goes on and no pad becomes ready.
  step(5);
  EXPECT_EQ(m->controllerReady, (std::array<bool, kSpeakerPads>{}));
  EXPECT_GE(m->alarm[0], 0);
}

}  // namespace
}  // namespace coretest
