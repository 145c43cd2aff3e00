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

// The overlays drawn over the world and the screen: pixels read from the finished picture.
#include "flashlight/oPlayer.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/view.h"
#include "world/avatar/oMousePlayer.h"
#include "world/transitions/oWarpRoom.h"
#include "world/scenery/trees.h"
#include "world/zones/markers.h"

namespace coretest {
namespace {

// A flat grey floor behind everything, so darkening shows.
constexpr rt::Colour kFloor = 0xC8C8C8;
class oHudFloor : public rt::Instance {
  RT_OBJECT(oHudFloor, rt::Instance)

 public:
  void on_draw() override {
    rt::draw_set_colour(kFloor);
    rt::draw_rectangle(-1000, -1000, 2000, 2000, false);
    rt::draw_set_colour(rt::c_white);
  }
};
RT_DEFINE_OBJECT(oHudFloor)

class HudPicture : public Hud {
 protected:
  oSettings* begin_with_floor() {
    load_asset_manifests();
    oSettings* s = begin();
    rt::instance_create_depth<oHudFloor>(0, 0, 100000);
    return s;
  }
  // The finished picture's colour where a room point lands.
  rt::Colour at_room(double rx, double ry) const {
    double sx = 0, sy = 0;
    rt::room_to_screen(rx, ry, sx, sy);
    return test::colour_at(screen(), static_cast<int>(sx), static_cast<int>(sy));
  }
  // True when the two pictures agree over the screen rectangle (inclusive).
  static bool same_area(const rt::Image& a, const rt::Image& b, int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (test::colour_at(a, x, y) != test::colour_at(b, x, y)) return false;
    return true;
  }
};

TEST_F(HudPicture, GrassTintsTheHandBlueOnlyWhileItTouchesGrass) {
  begin_with_floor();
  SetHandViewProvider({});  // back to the world's own view of the Hand
  oMousePlayer* h = rt::instance_create_layer<oMousePlayer>(100, 100, "Instances");
  ASSERT_NE(h, nullptr);
  oColGrass* grass = rt::instance_create_depth<oColGrass>(300, 20, 0);
  // The middle of the Hand's picture: its palm.
  const double px = 100, py = 100;
  step(2);
  ASSERT_TRUE(CurrentHand().has_value());
  EXPECT_FALSE(CurrentHand()->grass);
  const rt::Colour bare = at_room(px, py);
  grass->x = 100;
  grass->y = 100;
  step(1);
  EXPECT_TRUE(CurrentHand()->grass);
  const rt::Colour tinted = at_room(px, py);
  // Blue over the picture at 0.3: red and green lose about a quarter, blue stays.
  EXPECT_LT(rt::colour_get_red(tinted), rt::colour_get_red(bare) * 0.85);
  EXPECT_LT(rt::colour_get_green(tinted), rt::colour_get_green(bare) * 0.85);
  EXPECT_NEAR(rt::colour_get_blue(tinted), rt::colour_get_blue(bare), 12);
  grass->x = 300;
  grass->y = 20;
  step(1);
  EXPECT_EQ(at_room(px, py), bare);
}

TEST_F(HudPicture, TreeTopsAreShadedByTheLight) {
  struct Case {
    rt::Colour light, shade;
  };
  for (const Case c : {Case{5910055, 5910055}, Case{rt::c_white, 9467766}}) {
    SCOPED_TRACE(c.light);
    begin_with_floor();
    global.color = c.light;
    // Only the controller's pass over the tree is looked at here, not the trunk's own picture.
    rt::instance_create_depth<oTree>(160, 120, 0)->visible = false;
    step(1);
    // A fill pixel of frame 1 near its bottom-left corner, over the grey floor.
    const rt::Sprite tree = rt::sprite_find("sTree");
    const rt::Pixel s = rt::sprite_data(tree)->frames[1].at(3, 60);
    const double as = rt::pixel_alpha(s) / 255.0;
    const rt::Colour got = at_room(160 - 24 + 3, 120 - 64 + 60);
    auto channel = [&](int (*get)(rt::Colour)) {
      const double src = get(rt::pixel_colour(s)), floor = get(kFloor);
      const double once = src * as + floor * (1 - as);
      const double tint = src * get(c.shade) / 255.0;
      return tint * as * 0.9 + once * (1 - as * 0.9);
    };
    EXPECT_NEAR(rt::colour_get_red(got), channel(rt::colour_get_red), 3);
    EXPECT_NEAR(rt::colour_get_green(got), channel(rt::colour_get_green), 3);
    EXPECT_NEAR(rt::colour_get_blue(got), channel(rt::colour_get_blue), 3);
    TearDown();
    SetUp();
  }
}

TEST_F(HudPicture, TheWarpFadeDarkensTheScreenByItsAlpha) {
  begin_with_floor();
  step(1);
  EXPECT_EQ(test::colour_at(screen(), 160, 60), kFloor);
  oWarpRoom* w = rt::instance_create_depth<oWarpRoom>(-500, -500, 0);
  for (double aa : {0.5, 1.0, 0.0}) {
    SCOPED_TRACE(aa);
    w->aa = aa + 0.03;  // the zone fades back by 0.03 in its step, before the picture
    step(1);
    ASSERT_NEAR(w->aa, aa, 1e-9);
    const int grey = rt::colour_get_red(test::colour_at(screen(), 160, 60));
    EXPECT_NEAR(grey, 0xC8 * (1 - aa), 2);
  }
}

TEST_F(HudPicture, ItemIconsShowOnlyWhileTheHandMovesFreely) {
  oSettings* s = begin_with_floor();
  step(1);
  const rt::Image none = screen();
  struct Case {
    bool idle;
    const char* state;
    int shovel;
    bool lantern;
    bool shown;
  };
  const Case cases[] = {
      {false, "MOVE", 1, false, true},  {false, "MOVE", 0, true, true},
      {true, "MOVE", 1, true, false},   {false, "IDLE", 1, true, false},
      {false, "SWIM", 1, false, false}, {false, "MOVE", 2, false, false},
  };
  rt::Image shovel_only, lantern_only;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " shovel " + std::to_string(c.shovel));
    hand.idle = c.idle;
    hand.state = c.state;
    hand.lantern = c.lantern;
    s->handShovel = c.shovel;
    step(1);
    EXPECT_EQ(!same_area(screen(), none, 0, 156, 47, 179), c.shown);
    if (c.shown && c.shovel == 1) shovel_only = screen();
    if (c.shown && c.lantern) lantern_only = screen();
  }
  // The shovel and the lantern are different frames of the sheet.
  EXPECT_FALSE(same_area(shovel_only, lantern_only, 0, 156, 47, 179));
}

TEST_F(HudPicture, TheHandsTalkPopUpWaitsForTheDialogueToClose) {
  begin_with_floor();
  step(1);
  const rt::Image none = screen();
  struct Case {
    bool question, talk, dialogue, shown;
  };
  const Case cases[] = {
      {false, true, false, true},
      {false, true, true, false},
      {true, false, true, true},  // the question mark shows through a dialogue
      {false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.question) + std::to_string(c.talk) + std::to_string(c.dialogue));
    hand.question = c.question;
    hand.talk = c.talk;
    oText* box = c.dialogue ? rt::instance_create_depth<oText>(0, 0, 0) : nullptr;
    step(1);
    // The pop-ups hang 17 px below the Hand at (100, 100), origin at their bottom middle.
    double sx = 0, sy = 0;
    rt::room_to_screen(96, 109, sx, sy);
    const int x = static_cast<int>(sx), y = static_cast<int>(sy);
    EXPECT_EQ(!same_area(screen(), none, x, y, x + 7, y + 7), c.shown);
    if (box) {
      rt::instance_destroy(box);
      step(1);
    }
  }
}

TEST_F(Hud, RidasRingRefillsFadesAndChimesAtOnePointShort) {
  load_asset_manifests();
  oSettings* s = begin();
  hand.idle = true;  // only Rida's ring runs
  oPlayer* rida = rt::instance_create_depth<oPlayer>(0, 0, 0);
  s->stamina = 197;
  s->a = 0.5;
  step(1);
  EXPECT_EQ(s->circolor, 8612159u);
  EXPECT_EQ(s->stamina, 198);
  EXPECT_EQ(s->a, 0.5);  // only a full ring fades
  step(1);
  EXPECT_FALSE(rt::audio_is_playing(rt::sound_find("aStamina")));
  step(1);  // drawn at exactly 199
  EXPECT_TRUE(rt::audio_is_playing(rt::sound_find("aStamina")));
  EXPECT_EQ(s->stamina, 200);
  step(1);
  EXPECT_EQ(s->circolor, 16777215u);
  EXPECT_NEAR(s->a, 0.44, 1e-9);
  step(10);
  EXPECT_EQ(s->a, 0);
  EXPECT_EQ(s->stamina, 200);
  // A frozen Rida keeps her ring as it is.
  rida->idle = true;
  s->stamina = 100;
  step(5);
  EXPECT_EQ(s->stamina, 100);
}

TEST_F(Hud, RidasRingWhileRunningAndExhausted) {
  oSettings* s = begin();
  hand.idle = true;
  rt::instance_create_depth<oPlayer>(0, 0, 0);
  s->stamina = 100;
  press(rt::Key::LShift);
  step(1);
  EXPECT_EQ(s->circolor, 6619025u);
  EXPECT_EQ(s->a, 1);
  EXPECT_EQ(s->stamina, 99);
  step(2);  // the press costs 10 on top, two frames later
  EXPECT_EQ(s->stamina, 100 - 3 - 10);
  s->stamina = 1;
  step(2);
  EXPECT_TRUE(s->hit0);
  EXPECT_EQ(s->circolor, 1250223u);
  // Exhausted, holding run refills her and the faint red ring pulses between 0 and maxa.
  const double low = s->stamina;
  for (int f = 0; f < 60; ++f) {
    step(1);
    ASSERT_GE(s->a, 0);
    ASSERT_LE(s->a, s->maxa + 1e-9);
  }
  EXPECT_EQ(s->stamina, low + 60);
  EXPECT_TRUE(s->hit0);
  int frames = 0;
  while (s->hit0 && frames < 300) {
    step(1);
    ++frames;
  }
  EXPECT_EQ(frames, 200 - (low + 60));  // exhaustion ends the frame the ring is full
  EXPECT_EQ(s->stamina, 200);
  step(1);
  EXPECT_EQ(s->circolor, 6619025u);  // still held: running again
  EXPECT_EQ(s->stamina, 199);
}

}  // namespace
}  // namespace coretest
