// The lake's canoe scenes on the game's own rooms, as a player reaches them: the chain of the evil
// lake from Rida's turn to the dive, the canoe starts and the fishing spots, the boat film, the
// shore talk by Dazoro's cabin and the scream at the contest's end.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/globals.h"
#include "dialogue/DialogueScene.h"
#include "dialogue/actors/oCanoeDazoro.h"
#include "dialogue/actors/oCanoeRida.h"
#include "dialogue/actors/oCanoeRidaTop.h"
#include "dialogue/scenes/lake/canoe_start_talk.h"
#include "dialogue/scenes/lake/oLakeMonsterClaw.h"
#include "minigames/lake/oWaterTransition.h"
#include "runtime/assets.h"
#include "runtime/room.h"
#include "../cutscene_fixture.h"
#include "world/camera/oCamera.h"
#include "world/light/lights.h"
#include "world/shared/world_util.h"
#include "world/transitions/oFadeIn.h"

namespace {

using dialoguetest::CutsceneTest;

class LakeCanoes : public CutsceneTest {
 protected:
  std::string here() const { return rt::room_get_name(rt::room()); }
  DialogueScene* scene(const char* name) {
    return dynamic_cast<DialogueScene*>(world::first_named(name));
  }
  // Turns every page of the named scene on the first frame it can be turned; returns the pages
  // shown, and the frames it stood open in `frames`.
  int play(const char* name, int* frames = nullptr, const std::function<void(DialogueScene&)>& each = {}) {
    DialogueScene* s = scene(name);
    EXPECT_NE(s, nullptr) << name << " is not open";
    if (!s) return 0;
    const rt::Handle h = s->handle();
    int pages = 0, last = -1, n = 0;
    for (; n < 8000; ++n) {
      auto* d = dynamic_cast<DialogueScene*>(rt::resolve(h));
      if (!d) break;
      if (d->page != last) last = d->page, ++pages;
      if (each) each(*d);
      if (d->skip) tap(rt::Key::Z);
      step(1);
    }
    if (frames) *frames = n;
    EXPECT_LT(n, 8000) << name << " never ended";
    return pages;
  }
  // Frames stepped until `name` stands (limit + 1 when it never does).
  int frames_until_open(const char* name, int limit) {
    return step_until([&] { return world::exists_named(name); }, limit);
  }
  static std::string sprite_of(const rt::Instance* i) { return i ? rt::sprite_get_name(i->sprite_index) : ""; }
};

// In the evil lake: Rida turns 80 frames in, the claws rise 20 frames apart, she speaks again
// 300 frames after her talk ends, the jump picture stares 200 frames, and the long talk ends in
// Dazoro's cast and the dive into the second contest room.
TEST_F(LakeCanoes, TheEvilLakeRunsFromRidasTurnToTheDive) {
  start_in_game_room("lvGardenLake3");
  ASSERT_NE(rt::instance_first<oCanoeRida>(), nullptr);
  ASSERT_EQ(rt::instance_number<oLakeMonsterClaw>(), 6) << "the room places six claws";
  EXPECT_EQ(frames_until_open("oTextLake6", 200), 80);
  ASSERT_NE(scene("oTextLake6"), nullptr);
  EXPECT_EQ(scene("oTextLake6")->name, "Rida");
  EXPECT_EQ(play("oTextLake6"), 5);
  // Page 1 put the eyes in the water, unlit.
  const oLightEyes* eyes = rt::instance_first<oLightEyes>();
  ASSERT_NE(eyes, nullptr);
  EXPECT_FALSE(eyes->start);
  EXPECT_TRUE(world::exists_named("oCTSLakeMonsterClaw"));
  // The claws: each hidden until its turn, then shown and moving, one every 20 frames.
  int risen_at[6] = {0};
  int frames = 0;
  for (; frames < 400 && !world::exists_named("oTextLake6End"); ++frames) {
    step(1);
    for (int k = 0; k < 6; ++k) {
      auto* c = static_cast<oLakeMonsterClaw*>(rt::instance_find(oLakeMonsterClaw::object_type(), k));
      if (c && c->start && risen_at[k] == 0) risen_at[k] = frames + 1;
    }
  }
  for (int k = 0; k < 6; ++k) EXPECT_EQ(risen_at[k], 20 * (k + 1)) << "claw " << k;
  EXPECT_EQ(frames, 300) << "the talk after the claws";
  for (int k = 0; k < 6; ++k) {
    const rt::Instance* c = rt::instance_find(oLakeMonsterClaw::object_type(), k);
    EXPECT_TRUE(c->visible);
  }
  // Her eyes open on the second page, the top of her canoe and the eyes in the water with them.
  bool opened = false;
  EXPECT_EQ(play("oTextLake6End", nullptr,
                 [&](DialogueScene& d) {
                   if (d.page == 1) opened = opened || playing("aGardener_OpenEyes");
                 }),
            2);
  EXPECT_TRUE(opened);
  ASSERT_NE(rt::instance_first<oCanoeRidaTop>(), nullptr);
  EXPECT_TRUE(rt::instance_first<oCanoeRidaTop>()->start);
  EXPECT_TRUE(rt::instance_first<oLightEyes>()->start);
  // The jump picture, then the long talk 200 frames on.
  ASSERT_TRUE(world::exists_named("oLakeSceneBoat3"));
  EXPECT_TRUE(playing("aJumpscareLow3"));
  EXPECT_EQ(frames_until_open("oTextLake7", 400), 200);
  EXPECT_FALSE(world::exists_named("oLakeSceneBoat3"));
  EXPECT_TRUE(playing("aAmbienceScary1"));
  EXPECT_EQ(play("oTextLake7"), 16);
  EXPECT_FALSE(playing("aAmbienceScary1")) << "no loop left playing silently under the dive";
  ASSERT_TRUE(world::exists_named("oCTSDazoroFish"));
  // The cast at 50 frames, the splash and the dive at 150, the room below some frames later.
  const int to_cast = step_until([] {
    const oCanoeDazoro* d = rt::instance_first<oCanoeDazoro>();
    return d && rt::sprite_get_name(d->sprite_index) == "sCanoePlayerDownFish";
  }, 100);
  EXPECT_EQ(to_cast, 50);
  EXPECT_EQ(step_until([] { return rt::instance_exists<oWaterTransition>(); }, 200), 100);
  EXPECT_LE(step_until([&] { return here() == "lvGardenLakeBelow2"; }, 200), 200);
  EXPECT_EQ(here(), "lvGardenLakeBelow2");
  EXPECT_FALSE(logged("not built yet"));
}

// The first canoe start: 280 frames in, the talk on Dazoro's point, the mouths following who
// speaks, then the fade out to the first fishing spot, whose talk ends in a dive to the contest.
TEST_F(LakeCanoes, TheFirstCanoeStartLeadsToTheFishingSpotAndItsDive) {
  start_in_game_room("lvGardenLakeStart");
  EXPECT_EQ(frames_until_open("oTextLake2", 400), 280);
  auto* talk = dynamic_cast<CanoeStartTalk*>(scene("oTextLake2"));
  ASSERT_NE(talk, nullptr);
  oCanoeRida* rida = rt::instance_first<oCanoeRida>();
  ASSERT_NE(rida, nullptr);
  bool rida_looked = false, rida_quiet_on_4 = true;
  int last = -1, on_page = 0;
  EXPECT_EQ(play("oTextLake2", nullptr,
                 [&](DialogueScene& d) {
                   on_page = d.page == last ? on_page + 1 : 0;
                   last = d.page;
                   if (on_page == 0) return;  // the turn's own frame still ran the old page
                   if (d.page == 2) rida_looked = rida_looked || rida->look;
                   if (d.page == 4) rida_quiet_on_4 = rida_quiet_on_4 && !rida->talk && !rida->look;
                   if (d.page == 0) {
                     EXPECT_EQ(camera_target(), cts::NamedRole("lakeDazoroPoint"));
                   }
                 }),
            8);
  EXPECT_TRUE(rida_looked);
  EXPECT_TRUE(rida_quiet_on_4);
  EXPECT_TRUE(playing("aTextFinished"));
  EXPECT_LE(step_until([&] { return here() == "lvGardenLake1"; }, 200), 200);
  ASSERT_EQ(here(), "lvGardenLake1");
  ASSERT_NE(scene("oTextLake3"), nullptr) << "placed in the fishing spot";
  EXPECT_EQ(play("oTextLake3"), 3);
  EXPECT_LE(step_until([&] { return here() == "lvGardenLakeBelow1"; }, 400), 400);
  EXPECT_EQ(here(), "lvGardenLakeBelow1");
}

// The second canoe start opens its talk after 100 frames and fades to the lake at dusk, where
// Dazoro's two lines cut straight into the boat film, which plays through to the evil lake.
TEST_F(LakeCanoes, DuskCutsToTheBoatFilmAndTheFilmToTheEvilLake) {
  start_in_game_room("lvGardenLakeStart1");
  EXPECT_EQ(frames_until_open("oTextLake4", 200), 100);
  EXPECT_EQ(play("oTextLake4"), 5);
  EXPECT_LE(step_until([&] { return here() == "lvGardenLake2"; }, 200), 200);
  ASSERT_EQ(here(), "lvGardenLake2");
  EXPECT_EQ(play("oTextLake5"), 2);
  step(1);
  EXPECT_EQ(here(), "ctsLakeScene") << "no fade";
  EXPECT_TRUE(playing("aJumpscareLow4")) << "the low note carries across the cut";
  EXPECT_LE(step_until([&] { return here() == "ctsLakeScene1"; }, 1000), 1000);
  ASSERT_EQ(here(), "ctsLakeScene1");
  const int drift = step_until([&] { return here() == "lvGardenLake3"; }, 400);
  EXPECT_EQ(drift, 260) << "the drifting boat hands on after 260 frames";
  EXPECT_FALSE(logged("no usable map"));
}

// The boat film's first picture: still for 90 frames, Rida sick over the side once, a double
// knock on every frame the boat rocks and a long one as it cuts away; with vibration off the
// pad stays still and the film plays the same.
class BoatFilm : public LakeCanoes, public ::testing::WithParamInterface<bool> {};

TEST_P(BoatFilm, RocksSicksOnceAndCutsToTheSecondPicture) {
  start_in_game_room("ctsLakeScene");
  global.vibration = GetParam();
  rumbles.requests.clear();
  const rt::Instance* boat = world::first_named("oLakeSceneBoat1");
  ASSERT_NE(boat, nullptr);
  step(89);
  EXPECT_DOUBLE_EQ(boat->image_index, 0) << "still for 90 frames";
  int sick = 0;
  bool was = false;
  const int frames = step_until([&] {
    const bool now = playing("aGardenerVomit");
    sick += now && !was;
    was = now;
    return here() == "ctsLakeScene1";
  }, 1000);
  EXPECT_LE(frames, 1000);
  EXPECT_EQ(sick, 1);
  const int pulses = rumble_count(rt::VibrationRequest::Kind::Pulse);
  if (!GetParam()) {
    EXPECT_TRUE(rumbles.requests.empty());
    return;
  }
  ASSERT_GE(pulses, 2);
  const rt::VibrationRequest& last = rumbles.requests.back();
  EXPECT_DOUBLE_EQ(last.strength, 0.2);
  EXPECT_EQ(last.pulses, 8);
  EXPECT_EQ(last.period, 30);
  EXPECT_EQ(rumbles.requests.front().pulses, 2);
  EXPECT_EQ(rumbles.requests.front().period, 12);
}

INSTANTIATE_TEST_SUITE_P(Vibration, BoatFilm, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

// After the contest: Dazoro's talk, Rida's three beats, the room darkening to black over 100
// frames, purple at 195, the scream at 200, the Handpals' fright at 390 and her rage at 490.
TEST_F(LakeCanoes, TheScreamAfterTheContestRunsOnRidasTimers) {
  start_in_game_room("lvGardenLakeEnd");
  global.vibration = true;
  ASSERT_NE(scene("oTextLake8"), nullptr) << "placed at the contest's end";
  EXPECT_EQ(play("oTextLake8"), 7);
  oCanoeRida* rida = rt::instance_first<oCanoeRida>();
  ASSERT_NE(rida, nullptr);
  EXPECT_TRUE(rida->fade);
  step(100);
  EXPECT_NEAR(rida->a, 1, 0.011);
  EXPECT_EQ(rida->c, 0u);
  step(95);
  EXPECT_EQ(rida->c, 8388736u) << "purple at 195";
  step(5);
  EXPECT_EQ(sprite_of(rida), "sFishRidaCanoeScream");
  EXPECT_FALSE(rida->fade);
  EXPECT_DOUBLE_EQ(rida->a, 0);
  EXPECT_TRUE(rt::layer_get_visible("Shake"));
  ASSERT_NE(rt::instance_first<oCanoeRidaTop>(), nullptr);
  EXPECT_DOUBLE_EQ(rt::instance_first<oCanoeRidaTop>()->a, 1);
  const rt::LayerSprite* pal1 = rt::layer_sprite_get("Hands", "graphichandpal1");
  ASSERT_NE(pal1, nullptr);
  EXPECT_EQ(rt::sprite_get_name(pal1->sprite), "sHandpalDown");
  step(190);
  EXPECT_FALSE(rt::layer_get_visible("Shake"));
  EXPECT_EQ(rt::sprite_get_name(rt::layer_sprite_get("Hands", "graphichandpal1")->sprite), "sHandpalScared1");
  EXPECT_EQ(rt::sprite_get_name(rt::layer_sprite_get("Hands", "graphichandpal2")->sprite), "sHandpalScared");
  EXPECT_TRUE(playing("aAmbienceScary3"));
  EXPECT_FALSE(world::exists_named("oTextLake9"));
  step(100);
  EXPECT_TRUE(world::exists_named("oTextLake9"));
  EXPECT_EQ(play("oTextLake9"), 7);
  // The rage's end scares Dazoro; 150 frames later the fish takes the boat.
  EXPECT_EQ(frames_until_open("oLakeEvilFishEat", 200), 150);
  rt::with<oLightLantern>([](oLightLantern& l) {
    EXPECT_DOUBLE_EQ(l.image_xscale, 100);
    EXPECT_EQ(l.c, rt::c_white);
  });
}

// By Dazoro's cabin, as the yes at his door leads out: the shore talk stands in the room, its
// page 3 turns by itself once heard, and its end fades to the lake shore after 100 frames.
TEST_F(LakeCanoes, TheShoreTalkTurnsItsThirdPageItselfAndFadesToTheLake) {
  start_in_game_room("lvGardenLakeCabin1");
  DialogueScene* s = scene("oTextLake");
  ASSERT_NE(s, nullptr) << "placed by the cabin";
  ASSERT_TRUE(world::exists_named("oDazoro"));
  const rt::Handle h = s->handle();
  while (rt::resolve(h) && s->page < 3) {
    if (s->skip) tap(rt::Key::Z);
    step(1);
  }
  ASSERT_EQ(s->page, 3);
  step_until([&] { return s->skip; }, 400);
  // Typed, never pressed: it turns when its line ends.
  const int heard = step_until([&] { return s->page == 4; }, 600);
  EXPECT_LE(heard, 600);
  EXPECT_FALSE(playing("aVO_TextLake_3"));
  EXPECT_TRUE(playing("aVO_TextLake_4"));
  int frames = 0;
  play("oTextLake", &frames);
  ASSERT_EQ(rt::resolve(h), nullptr);
  const int fade = step_until([&] { return here() == "lvGardenLake"; }, 400);
  EXPECT_GE(fade, 100);
  EXPECT_LE(fade, 140);
  EXPECT_EQ(here(), "lvGardenLake");
}

}  // namespace
