// Rida's talks in the woods and at Dazoro's cabin, and the gun scene between them, on the game's
// own rooms: the woods' lake, the call through the woods, the walk up to Dazoro's cabin, and the
// cabin's confrontation through the gun to the wipe into the fishing game. Every page turns on
// the first frame it can.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../cutscene_fixture.h"
#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "dialogue/DialogueScene.h"
#include "dialogue/actors/oFishRidaWoods.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "runtime/vibration.h"
#include "world/avatar/oMousePlayer.h"
#include "world/transitions/oFadeIn.h"
#include "world/zones/oColButton.h"

namespace {

using dialoguetest::CutsceneTest;
using Kind = rt::VibrationRequest::Kind;

class RidaWoods : public CutsceneTest {
 protected:
  DialogueScene* scene(const char* name) {
    return dynamic_cast<DialogueScene*>(world::first_named(name));
  }
  // Every page turned on the first frame it can be; `each` sees every frame. Returns the pages.
  int play(const char* name, const std::function<void(DialogueScene&)>& each = {}) {
    DialogueScene* s = scene(name);
    if (!s) {
      ADD_FAILURE() << name << " is not open";
      return 0;
    }
    const rt::Handle h = s->handle();
    int pages = 0, last = -1;
    bool tapped = false;
    for (int n = 0; n < 8000; ++n) {
      auto* d = dynamic_cast<DialogueScene*>(rt::resolve(h));
      if (!d) return pages;
      if (d->page != last) last = d->page, ++pages;
      if (each) each(*d);
      tapped = d->skip && !tapped;
      if (tapped) tap(rt::Key::Z);
      step(1);
    }
    ADD_FAILURE() << name << " never ended";
    return pages;
  }
  static oColButton* zone(int button) {
    oColButton* found = nullptr;
    rt::with<oColButton>([&](oColButton& z) {
      if (!found && z.button == button) found = &z;
    });
    return found;
  }
  static oMousePlayer* onto(const rt::Instance& i) {
    oMousePlayer* h = cts::Hand();
    h->idle = false;
    h->Place((i.bbox_left() + i.bbox_right()) / 2, (i.bbox_top() + i.bbox_bottom()) / 2);
    return h;
  }
  static oFishRidaWoods* rida() { return rt::instance_first<oFishRidaWoods>(); }
};

// By the lake: the director opens Rida's first talk; she moves only while a line is heard (page 1
// has none), the camera stays on the lake, and her end lets the woods be heard once and frees the
// Hand.
TEST_F(RidaWoods, RidaFishingByTheLakeTalksAndGivesTheHandBack) {
  start_in_game_room("lvWoodsLake");
  ASSERT_LE(step_until([] { return open("oTextGardenerWoods"); }, 90), 90);
  oMousePlayer* h = cts::Hand();
  EXPECT_EQ(h->state, "IDLE");
  EXPECT_EQ(h->sprite_index, sHandUp);
  rt::Instance* lake = cts::Role("lake", 0);
  std::vector<std::string> sprites;
  bool moved_on_silent_page = false, moved_while_heard = false, first_frame_of_page = false;
  int seen_page = -1;
  EXPECT_EQ(play("oTextGardenerWoods",
                 [&](DialogueScene& d) {
                   const rt::Instance* r = rida();
                   if (!r) return;
                   first_frame_of_page = d.page != seen_page;
                   seen_page = d.page;
                   const std::string s = rt::sprite_get_name(r->sprite_index);
                   if (sprites.empty() || sprites.back() != s) sprites.push_back(s);
                   // The turn changes only the clips: the talker stills from the next step.
                   if (d.page == 1 && !first_frame_of_page && r->image_speed != 0)
                     moved_on_silent_page = true;
                   if (d.page == 2 && d.voice.valid() && rt::audio_is_playing(d.voice) &&
                       r->image_speed == 1)
                     moved_while_heard = true;
                   if (d.timer < 5) {
                     EXPECT_EQ(camera_target(), lake);
                   }
                 }),
            5);
  EXPECT_FALSE(moved_on_silent_page);
  EXPECT_TRUE(moved_while_heard);
  EXPECT_NE(std::find(sprites.begin(), sprites.end(), "sFishRidaDownTalk1"), sprites.end());
  EXPECT_TRUE(playing("aTextFinished"));
  EXPECT_TRUE(playing("aAmbienceWoods"));
  EXPECT_EQ(rida()->sprite_index, sFishRidaDown);
  EXPECT_FALSE(h->idle);
  EXPECT_EQ(h->state, "MOVE");
  EXPECT_EQ(camera_target(), h);
}

// The ambience that the talk's end starts is started once: when it already plays it is left
// playing, not doubled.
TEST_F(RidaWoods, TheWoodsAmbienceIsNotStartedTwice) {
  start_in_game_room("lvWoodsLake");
  ASSERT_LE(step_until([] { return open("oTextGardenerWoods"); }, 90), 90);
  const rt::Voice first = rt::audio_play_sound(rt::sound_find("aAmbienceWoods"), 0, true);
  play("oTextGardenerWoods");
  step(1);
  ASSERT_TRUE(rt::audio_is_playing(first)) << "the loop that played goes on";
  rt::audio_stop_sound(first);
  EXPECT_FALSE(playing("aAmbienceWoods")) << "no second loop was started under it";
}

// The creature on the path: Rida calls from far away, her picture set once; the end hands back
// to the creature, which leaves, and the game fades to the lake cabin, where Rida walks up and
// talks, and goes up to the cabin, fading, as its door shows.
TEST_F(RidaWoods, RidasCallThroughTheWoodsLeadsToDazorosCabin) {
  start_in_game_room("lvWoodsLake");
  ASSERT_LE(step_until([] { return open("oTextGardenerWoods"); }, 90), 90);
  play("oTextGardenerWoods");
  onto(*zone(2));
  ASSERT_LE(step_until([] { return open("oTextGardenerCallWoods"); }, 600), 600);
  DialogueScene* call = scene("oTextGardenerCallWoods");
  const double depth = call->depth;
  EXPECT_EQ(rida()->sprite_index, sFishRidaDownTalk);
  EXPECT_EQ(play("oTextGardenerCallWoods",
                 [&](DialogueScene& d) { EXPECT_EQ(d.depth, depth) << "it keeps its depth"; }),
            3);
  EXPECT_TRUE(cts::Hand()->idle) << "the Hand stays stopped for the creature";
  ASSERT_LE(step_until([&] { return here() == "lvGardenLakeCabin"; }, 400), 400);

  step(5);
  onto(*zone(0));
  ASSERT_LE(step_until([] { return open("oTextGardenerWoods1"); }, 150), 150);
  EXPECT_EQ(rida()->sprite_index, sFishRidaUp);
  rt::Instance* door = world::first_named("oCabinDoor1");
  ASSERT_NE(door, nullptr);
  door->visible = false;
  EXPECT_EQ(play("oTextGardenerWoods1"), 5);
  EXPECT_TRUE(door->visible);
  EXPECT_TRUE(playing("aDoorOpen"));
  EXPECT_FALSE(cts::Hand()->idle);
  ASSERT_NE(rida(), nullptr);
  EXPECT_TRUE(rida()->fade);
  step(50);
  EXPECT_EQ(rida(), nullptr) << "her timer 1 takes her away";
}

// The cabin: the confrontation starts with the room; its end makes the gun scene, whose talk
// comes 585 frames later with Rida's and Dazoro's labels by page; its end leaves the end film's
// first picture with a hit, and the director's last beats pose the figure for the aftermath,
// whose end darkens the screen, turns the figure into Dazoro and wipes to the fishing game.
class GunScene : public RidaWoods, public ::testing::WithParamInterface<bool> {};

TEST_P(GunScene, FromTheConfrontationThroughTheGunToTheFishingGame) {
  const bool vibration = GetParam();
  start_in_game_room("lvGardenLakeCabinInside");
  global.vibration = vibration;
  rumbles.requests.clear();
  ASSERT_TRUE(open("oTextGardenerCabin"));
  EXPECT_EQ(play("oTextGardenerCabin"), 3);
  rt::Instance* gun = world::first_named("oCTSRidaGun");
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(gun->sprite_index, sRidaGunStart);
  EXPECT_TRUE(playing("aMonsterFound"));

  bool reload = false, bang = false;
  int frames = 0;
  for (; frames < 600 && !open("oTextGardenerCabin1"); ++frames) {
    step(1);
    bang = bang || world::exists_named("oBangFX");
    reload = reload || (gun->sprite_index == sRidaGun && playing("aGunReload"));
  }
  EXPECT_EQ(frames, 585);
  EXPECT_TRUE(bang);
  EXPECT_TRUE(reload) << "the reload sounds with its picture";
  EXPECT_FALSE(gun->visible);
  EXPECT_EQ(rida()->sprite_index, sFishRidaCabinTalk3);

  std::vector<std::string> labels(11);
  std::string dazoro_talk;
  EXPECT_EQ(play("oTextGardenerCabin1",
                 [&](DialogueScene& d) {
                   labels[d.page] = d.name;
                   if (d.page == 2 && d.timer < 0)
                     dazoro_talk = rt::sprite_get_name(rida()->sprite_index);
                 }),
            11);
  const std::string rida_label = Text("nameRida"), dazoro = Text("nameDazoro");
  for (int p = 0; p < 11; ++p) {
    const bool dazoro_speaks = p == 2 || (p >= 4 && p <= 6);
    EXPECT_EQ(labels[p], dazoro_speaks ? dazoro : rida_label) << "page " << p;
  }
  EXPECT_EQ(dazoro_talk, "sFishRidaCabinTalk4");
  EXPECT_FALSE(playing("aAmbienceScary1"));
  EXPECT_TRUE(playing("aCinematicHit1"));
  EXPECT_TRUE(gun->visible);
  EXPECT_EQ(gun->sprite_index, sRidaGunEnd);
  EXPECT_EQ(gun->image_index, 0);
  EXPECT_EQ(rumble_count(Kind::Envelope) > 0, vibration);
  step(100);
  EXPECT_EQ(gun->image_index, 1) << "the second hit";
  step(100);
  EXPECT_FALSE(gun->visible);
  step(120);
  EXPECT_EQ(rida()->sprite_index, sFishRidaCabinTalkPushEnd);
  ASSERT_LE(step_until([] { return open("oTextGardenerCabin2"); }, 131), 131);
  EXPECT_EQ(scene("oTextGardenerCabin2")->name, dazoro);
  EXPECT_EQ(play("oTextGardenerCabin2"), 9);
  oFishRidaWoods* r = rida();
  EXPECT_TRUE(r->fadeout);
  step(50);
  EXPECT_NEAR(r->aa, 1.5, 0.05) << "the black rises 0.03 a frame";
  step(50);
  EXPECT_FALSE(r->fadeout);
  EXPECT_EQ(r->sprite_index, sDazoroDown);
  EXPECT_EQ(r->x, 160);
  EXPECT_EQ(r->y, 110);
  EXPECT_NEAR(cts::Hand()->y, 142, 0.5);
  EXPECT_TRUE(cts::Hand()->idle);
  step(150);
  EXPECT_TRUE(rt::instance_exists<oTransitionCreate>());
  ASSERT_LE(step_until([&] { return here() == "qmrDazoro"; }, 60), 60);
  // Where the wipe lands, Dazoro greets the Hand a moment later.
  EXPECT_LE(step_until([] { return open("oTextCabinDazoro"); }, 61), 61);
}

INSTANTIATE_TEST_SUITE_P(Vibration, GunScene, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return i.param ? "VibrationOn" : "VibrationOff";
                         });

}  // namespace
