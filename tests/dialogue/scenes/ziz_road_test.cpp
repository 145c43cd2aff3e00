// Ziz's roads on the game's own rooms, as a player plays them: his choice at the woods' end with
// every order of answers and, after the truth, his crying film with its fading steps and the way
// on to the third day; his story's seven page rooms; the basement's talk from the black to the
// vents; the walk from his house to the woods' end. Each page is turned on the first frame it can
// be turned.
#include <gtest/gtest.h>

#include <string>

#include "assets/names.h"
#include "core/Text.h"
#include "core/oSettings.h"
#include "dialogue/DialogueScene.h"
#include "dialogue/actors/oZiz.h"
#include "dialogue/actors/oZizRun.h"
#include "dialogue/directors/oCTSZizCries.h"
#include "dialogue/dialogue_fixture_yesno.h"
#include "dialogue/oColText.h"
#include "dialogue/oItemCollected.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "support/param_name.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/effects/overlays.h"
#include "world/shared/world_util.h"
#include "world/transitions/oFadeIn.h"
#include "world/zones/markers.h"
#include "world/zones/oColButton.h"

namespace dialoguetest {
namespace {

constexpr int kLie = 13, kTruth = 14;

class ZizRoad : public YesNoTest {
 protected:
  static DialogueScene* scene(const std::string& name) {
    return dynamic_cast<DialogueScene*>(world::first_named(name));
  }
  /// Frames stepped until the scene stands (limit + 1 if it never comes).
  int wait_for(const std::string& name, int limit = 1000) {
    int n = 0;
    while (!world::exists_named(name) && n <= limit) {
      step(1);
      ++n;
    }
    return n;
  }
  /// Turns every page on the first frame it can be turned; the pages shown.
  int read_through(const std::string& name) {
    int pages = 0;
    while (DialogueScene* s = scene(name)) {
      type_out(*s);
      interact();
      if (++pages > 20) break;
    }
    return pages;
  }
  /// Frames stepped until the room is entered (limit + 1 if it never is).
  int wait_for_room(const std::string& name, int limit = 1000) {
    int n = 0;
    while (here() != name && n <= limit) {
      step(1);
      ++n;
    }
    return n;
  }
  static oMousePlayer* hand() { return rt::instance_first<oMousePlayer>(); }
  static oZiz* ziz() { return rt::instance_first<oZiz>(); }
  static const rt::Instance* camera_target() {
    const oCamera* c = rt::instance_first<oCamera>();
    return c ? c->follow.get() : nullptr;
  }
  // From the room's start to the first question: the tired line, the talk, his run and his stop.
  void up_to_the_first_question() {
    start_in_game_room("ctsWoodsEnd");
    ASSERT_NE(ziz(), nullptr);
    EXPECT_EQ(ziz()->sprite_index, sZizTired);
    EXPECT_TRUE(hand()->idle);
    EXPECT_EQ(wait_for("oTextZizWoodsEnd"), 200);
    EXPECT_EQ(read_through("oTextZizWoodsEnd"), 1);
    EXPECT_EQ(wait_for("oTextZizWoodsEnd1"), 320);  // 120 to the turn, 200 to the talk
    EXPECT_EQ(camera_target(), rt::instance_find<oPoint>(0)) << "view point 1";
    EXPECT_EQ(read_through("oTextZizWoodsEnd1"), 8);
    EXPECT_TRUE(ziz()->run);
    const double y0 = ziz()->y;
    step(129);
    EXPECT_NEAR(ziz()->y - y0, 129, 1e-9) << "a pixel a frame";
    step(1);
    EXPECT_FALSE(ziz()->run);
    EXPECT_EQ(ziz()->sprite_index, sZizTalk5);
    EXPECT_EQ(wait_for("oTextZizWoodsEnd2"), 200);
    EXPECT_EQ(read_through("oTextZizWoodsEnd2"), 4);
    ASSERT_NE(rt::instance_first<oYesNo>(), nullptr);
    EXPECT_EQ(rt::instance_first<oYesNo>()->choice, 0);
    EXPECT_TRUE(hand()->idle);
  }
};

// The truth: Yes (the box's own first answer), then No. Only the truth's flag; 230 frames after
// the answer the crying film takes Ziz's place.
TEST_F(ZizRoad, YesThenNoIsTheTruthAndZizCriesThenTheWayLeadsToTheThirdDay) {
  up_to_the_first_question();
  answer(true);
  EXPECT_EQ(ziz()->sprite_index, sZizMad);
  EXPECT_EQ(camera_target(), rt::instance_find<oPoint>(1)) << "view point 2";
  EXPECT_EQ(wait_for("oTextZizWoodsYes"), 200);
  EXPECT_EQ(read_through("oTextZizWoodsYes"), 2);
  ASSERT_EQ(rt::instance_first<oYesNo>()->choice, 1);
  answer(false);
  EXPECT_EQ(Controller()->ach[kTruth], 1);
  EXPECT_EQ(Controller()->ach[kLie], 0);
  EXPECT_EQ(ziz()->sprite_index, sZizShakingStart);
  step(199);
  EXPECT_FALSE(rt::instance_exists<oTransitionCreate>());
  step(1);
  EXPECT_TRUE(rt::instance_exists<oTransitionCreate>()) << "the wipe, 200 frames on";
  step(29);
  EXPECT_FALSE(rt::instance_exists<oCTSZizCries>());
  step(1);
  ASSERT_TRUE(rt::instance_exists<oCTSZizCries>()) << "230 frames after the answer";
  EXPECT_FALSE(rt::instance_exists<oZiz>());
  EXPECT_EQ(here(), "ctsWoodsEnd") << "the wipe leaves the room where it is";
  EXPECT_FALSE(world::exists_named("oTextZizWoodsNo"));
  EXPECT_FALSE(world::exists_named("oTextZizWoodsNo1"));
  EXPECT_TRUE(playing("aZiz"));

  oCTSZizCries* film = rt::instance_first<oCTSZizCries>();
  EXPECT_EQ(wait_for("oTextZizCries"), 210);
  EXPECT_EQ(film->state, "2");
  EXPECT_EQ(read_through("oTextZizCries"), 2);
  EXPECT_EQ(film->state, "3");
  EXPECT_EQ(read_through("oTextZizCries1"), 10);
  EXPECT_EQ(film->state, "END");
  EXPECT_TRUE(hand()->idle);

  // His steps go away: the first a frame after the scene, then every 20 frames, quieter each
  // time; silent after the sixth and never below nothing, until the room shows again.
  const rt::Sound steps = aFootstepGrass;
  int played = 0, frames = 0;
  double last = 1;
  while (film->state != "FADEOUT" && frames < 1000) {
    const bool before = rt::audio_is_playing(steps);
    const double v = film->v;
    step(1);
    ++frames;
    EXPECT_GE(film->v, 0) << "frame " << frames;
    EXPECT_GE(rt::audio_sound_get_gain(steps), 0) << "frame " << frames;
    if (film->v != v || (!before && rt::audio_is_playing(steps))) {
      ++played;
      EXPECT_LE(film->v, last);
      last = film->v;
      if (played == 1) {
        EXPECT_EQ(frames, 1);
      }
      if (played == 6) {
        EXPECT_EQ(film->v, 0) << "silent after six steps";
      }
    }
  }
  EXPECT_EQ(frames, 530) << "230 to the black, 300 held";
  EXPECT_GE(played, 6);
  EXPECT_EQ(film->v, 0);
  EXPECT_FALSE(rt::audio_is_playing(steps));
  EXPECT_FALSE(playing("aZiz"));
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_gain(steps), 1) << "the steps' own gain again";
  EXPECT_EQ(film->alarm[oCTSZizCries::kFootstepTimer], -1);
  EXPECT_DOUBLE_EQ(hand()->x, 163);
  EXPECT_DOUBLE_EQ(hand()->y, 1804);
  EXPECT_TRUE(hand()->idle);
  step(239);
  EXPECT_TRUE(hand()->idle);
  step(1);
  EXPECT_FALSE(hand()->idle) << "free 240 frames after the room shows again";
  EXPECT_EQ(hand()->state, "MOVE");
  EXPECT_EQ(camera_target(), hand());
  EXPECT_EQ(Controller()->ach[kLie], 0);

  // The path's question marker leads on.
  const oColQuestion* marker = rt::instance_first<oColQuestion>();
  ASSERT_NE(marker, nullptr);
  hand()->Place((marker->bbox_left() + marker->bbox_right()) / 2,
                (marker->bbox_top() + marker->bbox_bottom()) / 2);
  step(2);
  tap(rt::Key::Z);
  EXPECT_LT(wait_for("oFadeIn", 5), 6);
  int n = 0;
  while (here() == "ctsWoodsEnd" && n < 200) {
    step(1);
    ++n;
  }
  EXPECT_EQ(here(), "DAY3");
}

// The lies: a No at the first question, or Yes twice. The lie's flag only; 210 frames on, the lie's
// scene, Ziz's name on its last two pages, and at its end he runs off fading while the Hand is free.
struct LieCase {
  std::string name;
  bool second_question;  // Yes first, then Yes again
  const char* scene;
  int pages;
  int named_from;
};
std::string RowName(const LieCase& c) { return c.name; }
void PrintTo(const LieCase& c, std::ostream* os) { *os << RowName(c); }

class ZizLies : public ZizRoad, public ::testing::WithParamInterface<LieCase> {};

TEST_P(ZizLies, TheLieIsBelievedAndZizRunsOffFading) {
  const LieCase& c = GetParam();
  up_to_the_first_question();
  if (c.second_question) {
    answer(true);
    wait_for("oTextZizWoodsYes");
    read_through("oTextZizWoodsYes");
    answer(true);
  } else {
    answer(false);
  }
  EXPECT_EQ(Controller()->ach[kLie], 1);
  EXPECT_EQ(Controller()->ach[kTruth], 0);
  EXPECT_EQ(ziz()->sprite_index, sZizHeadDown);
  EXPECT_EQ(wait_for(c.scene), 210);
  int pages = 0;
  while (DialogueScene* s = scene(c.scene)) {
    type_out(*s);
    EXPECT_EQ(s->name, s->page >= c.named_from ? Text("nameZiz") : std::string("???"));
    EXPECT_TRUE(hand()->idle);
    interact();
    if (++pages > 20) break;
  }
  EXPECT_EQ(pages, c.pages);
  EXPECT_FALSE(hand()->idle) << "free from the lie's end";
  EXPECT_EQ(hand()->state, "MOVE");
  ASSERT_NE(ziz(), nullptr);
  EXPECT_TRUE(ziz()->run);
  EXPECT_TRUE(ziz()->timerStart);
  step(150);
  ASSERT_NE(ziz(), nullptr);
  EXPECT_DOUBLE_EQ(ziz()->image_alpha < 0 ? 0 : ziz()->image_alpha, 0) << "gone from sight";
  step(1);
  EXPECT_EQ(ziz(), nullptr) << "removed 151 frames after his fading starts";
  EXPECT_FALSE(rt::instance_exists<oCTSZizCries>());
}

INSTANTIATE_TEST_SUITE_P(Answers, ZizLies,
                         ::testing::Values(LieCase{"FirstNo", false, "oTextZizWoodsNo", 8, 6},
                                           LieCase{"YesThenYes", true, "oTextZizWoodsNo1", 9, 7}),
                         test::NameRows());

// The story: from its first page room it turns a page every 130 frames through the seven after
// it; the shot falls 91 frames into page 4, and only there. The last page creeps and flickers, the
// jumpscare page follows 160 frames in and hands back to Ziz's close-up 30 frames after.
TEST_F(ZizRoad, TheStoryWalksItsSevenPagesAt130FramesWithTheShot91FramesIntoPage4) {
  start_in_game_room("ctsZizStory");
  ASSERT_TRUE(world::exists_named("oCTSZizStory"));
  const rt::Sound shot = aGunshot;
  std::string room = here();
  for (int page = 1; page <= 7; ++page) {
    const std::string next = "ctsZizStory" + std::to_string(page);
    int in_page = 0;
    while (here() == room && in_page < 200) {
      step(1);
      ++in_page;
      if (room == "ctsZizStory4" && in_page <= 90) {
        EXPECT_FALSE(rt::audio_is_playing(shot)) << "frame " << in_page << " of page 4";
      }
      if (room == "ctsZizStory4" && in_page == 91) {
        EXPECT_TRUE(rt::audio_is_playing(shot)) << "the shot, 91 frames into page 4";
        EXPECT_TRUE(rt::layer_get_visible("Black"));
        EXPECT_TRUE(rt::layer_get_visible("Light"));
      }
      if (page < 4) {
        EXPECT_FALSE(rt::audio_is_playing(shot)) << "no shot before page 4: " << room;
      }
    }
    EXPECT_EQ(here(), next);
    EXPECT_EQ(in_page, 130) << next;
    EXPECT_EQ(rt::instance_number(*rt::object_find("oCTSZizStory")), 1) << "one story, carried on";
    room = here();
  }
  EXPECT_TRUE(rt::log_contains("PAGINA 6"));
  EXPECT_FALSE(rt::log_contains("PAGINA 7"));
  ASSERT_TRUE(world::exists_named("oCTSZizStoryEnd"));
  EXPECT_EQ(wait_for_room("ctsZizStory8"), 160);
  EXPECT_TRUE(world::exists_named("oCTSZizStoryJumpscare"));
  EXPECT_FALSE(world::exists_named("oCTSZizStory")) << "the story stays with its last page";
  EXPECT_EQ(wait_for_room("qmrZiz1"), 30);
  EXPECT_EQ(rt::instance_number(*rt::object_find("oCTSZizStory")), 0);
}

// The basement: the zone's black, Ziz's reveal 60 frames on with the Hand under him and the
// crowbar beside it, his three talks with the Hand's answers and the sparkle, held still all
// through, then the room under the house and the way into the vents.
TEST_F(ZizRoad, TheBasementTalkRunsFromTheBlackToTheVents) {
  start_in_game_room("lvRidaBasement1");
  ASSERT_NE(ziz(), nullptr);
  oColButton* zone = nullptr;
  rt::with<oColButton>([&](oColButton& z) {
    if (z.button == 1) zone = &z;
  });
  ASSERT_NE(zone, nullptr);
  hand()->idle = false;
  hand()->Place((zone->bbox_left() + zone->bbox_right()) / 2,
                (zone->bbox_top() + zone->bbox_bottom()) / 2);
  EXPECT_EQ(wait_for("oFadeIn", 5), 1);
  EXPECT_TRUE(hand()->idle);
  EXPECT_EQ(wait_for("oCrowbar", 100), 60);
  EXPECT_FALSE(rt::instance_exists<oFadeIn>()) << "the black lifts in the same room";
  EXPECT_EQ(here(), "lvRidaBasement1");
  EXPECT_FALSE(world::exists_named("oCellDoorLock"));
  EXPECT_DOUBLE_EQ(hand()->x, 162);
  EXPECT_DOUBLE_EQ(hand()->y, 136);
  EXPECT_EQ(hand()->sprite_index, sHandUp);
  EXPECT_EQ(camera_target(), hand());
  EXPECT_EQ(wait_for("oTextZizCrowbar"), 150);
  DialogueScene* first = scene("oTextZizCrowbar");
  ASSERT_NE(first, nullptr);
  for (int n = 0; first->page == 0 && n < 2000; ++n) step(1);  // no press
  EXPECT_EQ(first->page, 1) << "its first page turns by itself once typed";
  EXPECT_EQ(read_through("oTextZizCrowbar"), 3);
  EXPECT_EQ(hand()->sprite_index, sHandNo);
  EXPECT_TRUE(hand()->idle);
  EXPECT_EQ(wait_for("oTextZizCrowbar1"), 120);
  EXPECT_EQ(read_through("oTextZizCrowbar1"), 1);
  EXPECT_EQ(hand()->sprite_index, sHandUpPoint);
  EXPECT_EQ(wait_for("oShine"), 120);
  EXPECT_EQ(hand()->sprite_index, sHandUp);
  EXPECT_EQ(wait_for("oTextZizCrowbar2"), 120);
  EXPECT_EQ(read_through("oTextZizCrowbar2"), 5);
  EXPECT_TRUE(hand()->idle);
  EXPECT_LT(wait_for_room("ctsRidaBasement", 200), 200);
  ASSERT_NE(ziz(), nullptr) << "the room under the house places him";
  EXPECT_EQ(read_through("oTextZizCrowbar3"), 3);
  EXPECT_LT(wait_for_room("lvZizVent", 300), 300);
}

// The crowbar in the basement: its two pages, the question, and the Yes: the crowbar's pop-up,
// the cell's lock gone, and the crowbar's spot empty, so that interact pressed while the pop-up
// still comes in asks nothing again (once it asked again and gave a second crowbar).
TEST_F(ZizRoad, TheCrowbarIsTakenOnce) {
  start_in_game_room("lvRidaBasement1");
  const oColText* spot = nullptr;
  rt::with<oColText>([&](oColText& z) {
    if (z.cts) spot = &z;
  });
  ASSERT_NE(spot, nullptr);
  hand()->idle = false;
  hand()->Place((spot->bbox_left() + spot->bbox_right()) / 2,
                (spot->bbox_top() + spot->bbox_bottom()) / 2);
  step(1);
  tap(rt::Key::Z);
  step(1);
  ASSERT_TRUE(world::exists_named("oTextCrowbar"));
  for (int page = 0; page < 2; ++page) {
    DialogueScene* box = scene("oTextCrowbar");
    ASSERT_NE(box, nullptr);
    type_out(*box);
    interact();
  }
  ASSERT_NE(rt::instance_first<oYesNo>(), nullptr) << "the question after the second page";
  answer(true);
  ASSERT_TRUE(rt::instance_exists<oItemCollected>());
  EXPECT_FALSE(world::exists_named("oCellDoorLock"));
  int presses = 0;
  for (int n = 0; n < 60 && rt::instance_exists<oItemCollected>(); n += 10) {
    tap(rt::Key::Z);
    step(10);
    ++presses;
    EXPECT_FALSE(world::exists_named("oTextCrowbar")) << "asked again after " << n << " frames";
  }
  EXPECT_GT(presses, 0);
  int crowbar_spots = 0;
  rt::with<oColText>([&](oColText& z) { crowbar_spots += z.cts ? 1 : 0; });
  EXPECT_EQ(crowbar_spots, 0) << "the crowbar's spot offers it no more";
}

// Outside his house: his voice, then he and the Hand walk on down, 1.5 px a frame each, and 100
// frames on his fade takes them to the woods' end.
TEST_F(ZizRoad, FromHisHouseZizAndTheHandWalkDownToTheWoodsEnd) {
  start_in_game_room("ctsWoodsEndStart");
  oZizRun* run = rt::instance_first<oZizRun>();
  ASSERT_NE(run, nullptr);
  EXPECT_TRUE(hand()->idle);
  EXPECT_EQ(read_through("oTextZizHouse"), 2);
  EXPECT_TRUE(run->walk);
  EXPECT_EQ(hand()->state, "DOWN");
  const double ziz_y = run->y, hand_y = hand()->y;
  step(10);
  EXPECT_NEAR(run->y - ziz_y, 15, 1e-9);
  EXPECT_NEAR(hand()->y - hand_y, 15, 1e-6);
  EXPECT_EQ(wait_for("oFadeIn", 100), 90) << "100 frames after the scene's end";
  EXPECT_LT(wait_for_room("ctsWoodsEnd", 200), 200);
  EXPECT_NE(ziz(), nullptr);
}

// Ziz's poses at the end of their animations: the mad one goes on from frame 5, the bowed head
// stops on frame 5, the start of his shaking gives way to the shaking.
TEST_F(ZizRoad, HisPosesEndAsTheirOwn) {
  start_in_game_room("ctsWoodsEnd");
  oZiz* z = ziz();
  ASSERT_NE(z, nullptr);
  z->alarm.fill(-1);  // his scenes wait
  auto run_out = [&](rt::Sprite pose) {
    z->sprite_index = pose;
    z->image_index = 0;
    z->image_speed = 1;
    step(rt::sprite_get_number(pose) + 2);  // one time through, and a little more
  };
  run_out(sZizHeadDown);
  EXPECT_EQ(z->sprite_index, sZizHeadDown);
  EXPECT_DOUBLE_EQ(z->image_index, 5);
  EXPECT_DOUBLE_EQ(z->image_speed, 0);
  run_out(sZizMad);
  EXPECT_EQ(z->sprite_index, sZizMad);
  EXPECT_GE(z->image_index, 5) << "it goes on from frame 5, never from 0";
  run_out(sZizShakingStart);
  EXPECT_EQ(z->sprite_index, sZizShaking);
}

}  // namespace
}  // namespace dialoguetest
