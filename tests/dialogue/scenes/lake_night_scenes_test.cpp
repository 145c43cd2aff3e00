// Rida's rage in her canoe and the voice of the night woods, on the game's own rooms.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/globals.h"
#include "dialogue/DialogueScene.h"
#include "runtime/room.h"
#include "runtime/vibration.h"
#include "../cutscene_fixture.h"
#include "world/light/lights.h"

namespace {

using dialoguetest::CutsceneTest;
using Kind = rt::VibrationRequest::Kind;

class LakeNightScenes : public CutsceneTest {
 protected:
  DialogueScene* open_scene(const std::string& name) {
    auto* s = dynamic_cast<DialogueScene*>(cts::OpenScene(name));
    EXPECT_NE(s, nullptr) << name;
    return s;
  }
  // Every page turned on the first frame it can be; `each` sees every frame. Returns the pages.
  int play(DialogueScene* s, const std::function<void(DialogueScene&)>& each = {}) {
    if (!s) return 0;
    const rt::Handle h = s->handle();
    int pages = 0, last = -1;
    bool tapped = false;
    for (int n = 0; n < 5000; ++n) {
      auto* d = dynamic_cast<DialogueScene*>(rt::resolve(h));
      if (!d) return pages;
      if (d->page != last) last = d->page, ++pages;
      if (each) each(*d);
      tapped = d->skip && !tapped;
      if (tapped) tap(rt::Key::Z);
      step(1);
    }
    ADD_FAILURE() << "the scene never ended";
    return pages;
  }
  std::string here() const { return rt::room_get_name(rt::room()); }
};

class Rage : public LakeNightScenes, public ::testing::WithParamInterface<bool> {};

TEST_P(Rage, SevenPicturesTwoStompsAndTheColdLantern) {
  const bool vibration = GetParam();
  start_in_game_room("lvGardenLake2");
  cts::DestroyAll("oTextLake5");  // the dusk talk placed there; this test's presses are the rage's
  global.vibration = vibration;
  rumbles.requests.clear();
  DialogueScene* s = open_scene("oTextLake9");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->name, "CUTSCENE");
  int stomp0 = 0, stomp1 = 0;
  bool was0 = false, was1 = false;
  std::string pictures;
  EXPECT_EQ(play(s,
                 [&](DialogueScene& d) {
                   const bool now0 = playing("aStompHandyPal_0"), now1 = playing("aStompHandyPal_1");
                   stomp0 += now0 && !was0;
                   stomp1 += now1 && !was1;
                   was0 = now0, was1 = now1;
                   const std::string p = rt::sprite_get_name(d.sprite_index);
                   if (pictures.find(p) == std::string::npos) pictures += p + ";";
                 }),
            7);
  for (int n = 0; n < 7; ++n)
    EXPECT_NE(pictures.find("sCTSFishRidaRage_TextLake9_" + std::to_string(n)), std::string::npos);
  EXPECT_EQ(stomp0, 1);
  EXPECT_EQ(stomp1, 1);
  int constant = 0;
  for (const auto& r : rumbles.requests) {
    if (r.kind != Kind::Constant) continue;
    ++constant;
    EXPECT_DOUBLE_EQ(r.strength, 0.6);
    EXPECT_DOUBLE_EQ(r.pan, 0);
    EXPECT_EQ(r.frames, 10);
  }
  EXPECT_EQ(constant, vibration ? 2 : 0);
  if (!vibration) {
    EXPECT_TRUE(rumbles.requests.empty());
  }
  // The lake lit again, cold, the light riding with the camera.
  int lanterns = 0;
  rt::with<oLightLantern>([&](oLightLantern& l) {
    ++lanterns;
    EXPECT_EQ(l.c, 16776960);
    EXPECT_DOUBLE_EQ(l.a, 0.35);
    EXPECT_DOUBLE_EQ(l.image_xscale, 2.7);
    EXPECT_DOUBLE_EQ(l.offsety, -55);
  });
  EXPECT_GE(lanterns, 1);
  EXPECT_TRUE(playing("aJumpscareLow2"));
}

INSTANTIATE_TEST_SUITE_P(Vibration, Rage, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

TEST_F(LakeNightScenes, TheNightVoiceWipesToTheDeathSceneWithItsAmbienceStillRising) {
  start_in_game_room("lvWoodsLake2CTS");
  DialogueScene* s = open_scene("oTextWoodsNight");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->name, "???");
  EXPECT_TRUE(playing("aAmbienceScary3"));
  EXPECT_EQ(play(s), 2);
  EXPECT_LE(step_until([&] { return here() == "ctsWoodsDeath"; }, 120), 120);
  EXPECT_EQ(here(), "ctsWoodsDeath");
  EXPECT_TRUE(playing("aAmbienceScary3")) << "it plays on into the death scene";
  EXPECT_FALSE(logged("no usable map"));
}

// The shore talk: page 3 turns by itself once typed and heard; a press in that very frame turns
// no further, so page 4's line is never skipped unseen; the end fades to the lake 100 frames on.
TEST_F(LakeNightScenes, TheShorePageTurnsItselfAndAPressInThatFrameSkipsNothing) {
  start_in_game_room("lvWoodsLake");
  DialogueScene* s = open_scene("oTextLake");
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(playing("aGarden1"));
  const rt::Handle h = s->handle();
  bool tapped = false;
  while (s->page < 3) {
    tapped = s->skip && !tapped;
    if (tapped) tap(rt::Key::Z);
    step(1);
  }
  ASSERT_EQ(s->page, 3);
  step(2);
  // Typed while its line is still heard: it waits for the line.
  step_until([&] { return s->skip; }, 400);
  ASSERT_TRUE(s->skip);
  EXPECT_TRUE(playing("aVO_TextLake_3"));
  step(5);
  EXPECT_EQ(s->page, 3) << "no press, the line still heard";
  // The line ends; the player presses in the frame the page turns by itself.
  rt::audio_stop_sound(s->voice);
  tap(rt::Key::Z);
  step(1);
  EXPECT_EQ(s->page, 4);
  EXPECT_FALSE(s->skip);
  EXPECT_TRUE(playing("aVO_TextLake_4"));
  EXPECT_TRUE(playing("aCowbell"));
  step(3);
  EXPECT_EQ(s->page, 4) << "the press turned one page only";
  // On to the end, then the fade.
  tapped = false;
  for (int n = 0; n < 5000 && rt::resolve(h); ++n) {
    tapped = s->skip && !tapped;
    if (tapped) tap(rt::Key::Z);
    step(1);
  }
  ASSERT_EQ(rt::resolve(h), nullptr);
  EXPECT_FALSE(playing("aGarden1"));
  const int frames = step_until([&] { return here() == "lvGardenLake"; }, 400);
  EXPECT_GE(frames, 100);
  EXPECT_LE(frames, 400);
}

}  // namespace
