// The Boxers' talks in the well, as a player meets them on the game's own maps: the ring talks
// around the fights, the training room with its rules board and the loss loop, the elevator ride
// and its question, and the night that ends in the second day.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "app/startup.h"
#include "core/Text.h"
#include "core/oSettings.h"
#include "dialogue/DialogueScene.h"
#include "dialogue/actors/board_drawings.h"
#include "dialogue/actors/boxers.h"
#include "dialogue/dialogue_fixture.h"
#include "dialogue/oYesNo.h"
#include "dialogue/talkers.h"
#include "runtime/assets.h"
#include "runtime/room.h"
#include "support/param_name.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"
#include "world/transitions/oFadeIn.h"

namespace dialoguetest {
namespace {

// Drives the Boxers' rooms frame by frame and checks what stands, sounds and shows as the pages
// turn. A test enters a room, waits for a dialogue object by name, turns its pages with
// read_through, answers the question if one opens, and then looks at the fade or wipe left behind.
// The helpers share nothing but the running game, so they look objects up again by name. A room
// has to be entered before any lookup, and a scene has to stand before read_through, which returns
// 0 pages for one that is absent.
class WellTalks : public DialogueTest {
 protected:
  void SetUp() override {
    DialogueTest::SetUp();
    ASSERT_TRUE(app::load_game_assets());
    InitTranslations();
  }
  // The controller's room is started only when no controller exists yet. A second call in one test
  // goes straight to the new room and keeps the same controller, which the repeated loss below
  // relies on.
  void enter(const std::string& room) {
    if (!Controller()) start(add_room(test::controller_room_def("rmStart", false)));
    go(room);
  }
  // Null means either that no instance has this name or that the one found is not a DialogueScene.
  static DialogueScene* scene(const std::string& name) {
    return dynamic_cast<DialogueScene*>(world::first_named(name));
  }
  /// Steps until the scene stands, at most `limit` frames; the frames waited.
  int wait_for(const std::string& name, int limit = 1000) {
    // A scene that already stands gives 0. One that never comes gives the limit itself, so a
    // caller's bound has to lie below the limit to notice the absence: 1000 fails a check for at
    // most 80.
    int n = 0;
    while (!scene(name) && n < limit) {
      step(1);
      ++n;
    }
    return n;
  }
  /// Turns every page on the first frame it can be turned; the pages shown.
  int read_through(const std::string& name) {
    int pages = 0;
    // The scene is looked up again for each page, because turning the last page removes it and the
    // old pointer must not be used after that.
    while (DialogueScene* s = scene(name)) {
      EXPECT_EQ(s->name, Text("nameBoxers")) << name;
      EXPECT_EQ(s->PageText(), s->text[static_cast<size_t>(s->page)]);
      EXPECT_LT(type_out(*s), 2000) << name << " page " << s->page;
      interact();
      // Stops a scene that never closes: the count reaches 41 and the caller's page check fails,
      // where the loop would otherwise run forever.
      if (++pages > 40) break;
    }
    return pages;
  }
  // Needs an open question. The box's deaf frames are stepped through before any key is pressed.
  // For a No, Right moves the choice and one more frame passes before the confirming press.
  void answer(bool yes) {
    ASSERT_NE(rt::instance_first<oYesNo>(), nullptr) << "no question to answer";
    step(static_cast<int>(oYesNo::kDeafFrames));
    if (!yes) {
      tap(rt::Key::Right);
      step(1);
    }
    interact();
  }
  // Accepts null, so a missing instance shows up as a failed name comparison and not as a crash.
  static std::string sprite_of(const rt::Instance* i) {
    return i ? rt::sprite_get_name(i->sprite_index) : "";
  }
  static const oFadeIn* fade() { return rt::instance_first<oFadeIn>(); }
  static std::string fade_room() {
    const oFadeIn* f = fade();
    return f ? rt::room_get_name(f->rm) : "";
  }
  // Wipes and fades are different objects. Asking for the room through this helper or through
  // fade_room therefore also checks which kind of transition the scene ended with.
  static std::string wipe_room() {
    const oTransitionCreate* w = rt::instance_first<oTransitionCreate>();
    return w ? rt::room_get_name(w->rm) : "";
  }
};

TEST_F(WellTalks, TheFirstRingTalksRunThroughTheApplauseAndThePointIntoTheFirstFight) {
  enter("lvFightBoxers");
  ASSERT_NE(rt::instance_first<oBoxersTalkRing>(), nullptr) << "the ring places its talker";
  DialogueScene* s = scene("oTextBoxersRing");
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(playing("aVO_TextBoxersRing_0"));
  EXPECT_EQ(sprite_of(s->Talker()), "sBoxersTalkRing_TextBoxersRing_0");
  // These pages are turned by hand, not with read_through, because the lights must be watched in
  // the middle of a page. Two turns lead from page 0 to page 2.
  type_out(*s);
  interact();
  type_out(*s);
  interact();
  ASSERT_EQ(s->page, 2);
  EXPECT_TRUE(rt::layer_get_visible("Lights"));
  step(50);
  EXPECT_FALSE(rt::layer_get_visible("Lights")) << "the lights go out 50 frames into the page";
  EXPECT_TRUE(playing("aLightSwitch"));
  type_out(*s);
  interact();
  EXPECT_EQ(scene("oTextBoxersRing"), nullptr);
  EXPECT_TRUE(world::exists_named("oCTSHandpalIntro"));
  EXPECT_FALSE(playing("aTextFinished")) << "the first talk ends without its sting";
  // An exact count: the second talk stands on the 200th frame after the first one closed, neither
  // sooner nor later.
  EXPECT_EQ(wait_for("oTextBoxersRing1"), 200);
  EXPECT_TRUE(playing("aFightPrepare"));
  EXPECT_EQ(read_through("oTextBoxersRing1"), 7);
  EXPECT_TRUE(world::exists_named("oCTSBoxersPoint"));
  EXPECT_FALSE(playing("aFightPrepare")) << "the point's cymbal takes over";
  EXPECT_LE(wait_for("oTextBoxersRing2"), 80);
  DialogueScene* last = scene("oTextBoxersRing2");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->text.size(), 1u);
  EXPECT_EQ(last->text[0], Text("textBoxersRing2"));
  EXPECT_TRUE(playing("aVO_TextBoxersRing2"));
  // The seven pages of oTextBoxersRing1 are numbered 0 to 6, so the suffix _6 is the picture of
  // its last page, kept through the pointing film.
  EXPECT_EQ(sprite_of(last->Talker()), "sBoxersTalkRing_TextBoxersRing1_6")
      << "the talker replays the last talk it was given";
  EXPECT_EQ(read_through("oTextBoxersRing2"), 1);
  EXPECT_TRUE(playing("aTextFinished"));
  EXPECT_EQ(fade_room(), "lvFightStart1");
  EXPECT_EQ(fade()->timer, 50);
}

// One ring talk before a fight: the room that places it, the scene's object name, its number of
// pages, and the room its closing fade must name.
struct RingCase {
  const char* name;
  const char* room;
  const char* scene;
  int pages;
  const char* fight;
};

std::string RowName(const RingCase& c) { return c.name; }

class RingBeforeAFight : public WellTalks, public ::testing::WithParamInterface<RingCase> {};

TEST_P(RingBeforeAFight, PlaysOverThePreparationLoopAndFadesToTheFight) {
  const RingCase& c = GetParam();
  enter(c.room);
  // Nothing is waited for here: the scene has to stand as soon as the room has been entered.
  ASSERT_NE(scene(c.scene), nullptr) << "placed in its room";
  EXPECT_TRUE(playing("aFightPrepare"));
  EXPECT_EQ(read_through(c.scene), c.pages);
  EXPECT_FALSE(playing("aFightPrepare"));
  EXPECT_TRUE(playing("aTextFinished"));
  EXPECT_TRUE(world::exists_named("oTextBoxEnd1"));
  EXPECT_EQ(fade_room(), c.fight);
  EXPECT_EQ(fade()->timer, 50);
  EXPECT_DOUBLE_EQ(rt::instance_first<oBoxersTalkRing>()->image_speed, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, RingBeforeAFight,
                         ::testing::Values(RingCase{"SecondFight", "lvFightBoxers1",
                                                    "oTextBoxersRing3", 6, "lvFightStart2"},
                                           RingCase{"ThirdFight", "lvFightBoxers2",
                                                    "oTextBoxersRing4", 5, "lvFightStart3"}),
                         test::NameRows{});

TEST_F(WellTalks, TheTrainingRoomLeadsThroughTheBoardToTheTrainingFight) {
  enter("ctsWellTrainingRoom");
  EXPECT_LE(wait_for("oTextBoxersTrainingRoom"), 80);
  EXPECT_EQ(read_through("oTextBoxersTrainingRoom"), 2);
  ASSERT_EQ(here(), "BOARD") << "straight to the board, no fade";
  DialogueScene* board = scene("oTextBoard");
  ASSERT_NE(board, nullptr);
  oCTSBoardDrawing* main = rt::instance_first<oCTSBoardDrawing>();
  oCTSBoardDrawingTop* top = rt::instance_first<oCTSBoardDrawingTop>();
  ASSERT_NE(main, nullptr);
  ASSERT_NE(top, nullptr);
  const std::string placed = sprite_of(main);
  // Ends right after the turn to page 4, with no further step, so the checks below see the turn's
  // own frame, in which the drawings are still the previous page's.
  while (board->page < 4) {
    type_out(*board);
    interact();
  }
  EXPECT_EQ(sprite_of(main), placed) << "a page's drawings wait for the frame after its turn";
  EXPECT_TRUE(top->visible);
  step(1);
  EXPECT_EQ(sprite_of(main), "sBoardDrawing2");
  EXPECT_FALSE(top->visible);
  type_out(*board);
  interact();
  EXPECT_TRUE(playing("aScrollDown")) << "its sound in the frame of the turn";
  step(1);
  EXPECT_TRUE(top->visible);
  EXPECT_EQ(sprite_of(top), "sBoardDrawing4");
  // Five turns are already done, four in the loop above and one after it. The loop below has to
  // add the other eleven to reach 16.
  int pages = 5;
  while (scene("oTextBoard")) {
    type_out(*board);
    interact();
    if (++pages > 20) break;
  }
  EXPECT_EQ(pages, 16);
  ASSERT_EQ(here(), "ctsWellTrainingRoom1");
  // Set by hand so that the check after the talk means something: the scene itself has to clear
  // the flag.
  Controller()->afterFight = true;
  EXPECT_LE(wait_for("oTextBoxersTrainingRoom1"), 5);
  EXPECT_EQ(sprite_of(world::first_named("oBoxers")), "sBoxersDudadaz");
  EXPECT_EQ(read_through("oTextBoxersTrainingRoom1"), 3);
  EXPECT_FALSE(Controller()->afterFight) << "the training fight is on the story road";
  EXPECT_EQ(wipe_room(), "lvTrainingFight");
  EXPECT_FALSE(playing("aExplain"));
}

TEST_F(WellTalks, ALostTrainingFightTalksAndWipesBackIntoTheFight) {
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("loss " + std::to_string(round + 1));
    enter("ctsWellTrainingRoomLose");
    DialogueScene* s = scene("oTextBoxersTrainingRoomLose");
    ASSERT_NE(s, nullptr);
    const oBoxers* b = rt::instance_first<oBoxers>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->state, "") << "the scene has their pose, not their own standing rule";
    step(1);
    EXPECT_EQ(sprite_of(b), "sBoxersDudadaz");
    EXPECT_EQ(read_through("oTextBoxersTrainingRoomLose"), 3);
    EXPECT_EQ(wipe_room(), "lvTrainingFight");
    // Removes this round's wipe. Left alive, it could be found again in the second round and
    // satisfy the check even if that round made none.
    rt::instance_destroy_all<oTransitionCreate>();
  }
}

TEST_F(WellTalks, AWonTrainingFightShowsTheBoxersFlatAndFadesToTheTrainingRoom) {
  enter("ctsWellTrainingRoom2");
  DialogueScene* s = scene("oTextBoxersTrainingRoom2");
  ASSERT_NE(s, nullptr);
  const oBoxers* b = rt::instance_first<oBoxers>();
  step(1);
  EXPECT_EQ(sprite_of(b), "sBoxersDudadazDead") << "placed after the Boxers, its pose wins";
  EXPECT_EQ(read_through("oTextBoxersTrainingRoom2"), 4);
  EXPECT_EQ(fade_room(), "lvWellTrainingRoom");
}

// One answer to the elevator's question: the scene that must follow it and that scene's number of
// pages. What comes after the reply is checked alike for both rows.
struct ElevatorTalkCase {
  const char* name;
  bool yes;
  const char* reply;
  int pages;
};

std::string RowName(const ElevatorTalkCase& c) { return c.name; }

class ElevatorTalks : public WellTalks, public ::testing::WithParamInterface<ElevatorTalkCase> {};

TEST_P(ElevatorTalks, EitherAnswerLeadsToTheSameArrivalAndFade) {
  const ElevatorTalkCase& c = GetParam();
  enter("lvElevatorStart");
  rt::Instance* ride = world::first_named("oWellElevatorTransition");
  ASSERT_NE(ride, nullptr) << "the ride is placed";
  // The starting height is kept for the last check. Y grows downward, so rising means a smaller y:
  // the ride has to end more than 3600 above this value.
  const double y0 = ride->y;
  EXPECT_LE(wait_for("oTextBoxersElevator"), 280);
  EXPECT_TRUE(playing("aThink"));
  DialogueScene* s = scene("oTextBoxersElevator");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(sprite_of(s->Talker()), "sBoxersTalkDownRight");
  EXPECT_EQ(read_through("oTextBoxersElevator"), 4);
  EXPECT_EQ(sprite_of(rt::instance_first<oMousePlayer>()), "sHandDownLeft");
  answer(c.yes);
  ASSERT_NE(scene(c.reply), nullptr);
  EXPECT_EQ(read_through(c.reply), c.pages);
  const oBoxers* b = rt::instance_first<oBoxers>();
  EXPECT_EQ(sprite_of(b), "sBoxersBored");
  // The waiting poses are timed from the reply's end: the second is checked after 150 frames, the
  // third after 280, together with the arrival sound.
  step(150);
  EXPECT_EQ(sprite_of(b), "sBoxersBored1");
  step(130);
  EXPECT_EQ(sprite_of(b), "sBoxersBored2");
  EXPECT_TRUE(playing("aElevatorArrive"));
  EXPECT_LE(wait_for("oTextBoxersElevator1"), 160);
  EXPECT_EQ(read_through("oTextBoxersElevator1"), 2);
  EXPECT_EQ(fade_room(), "ctsGardenWell2");
  EXPECT_LT(ride->y, y0 - 4 * 900) << "the ride rose all along";
}

INSTANTIATE_TEST_SUITE_P(Cases, ElevatorTalks,
                         ::testing::Values(ElevatorTalkCase{"Yes", true, "oTextBoxersElevatorYes", 2},
                                           ElevatorTalkCase{"No", false, "oTextBoxersElevatorNo", 3}),
                         test::NameRows{});

TEST_F(WellTalks, AtTheWellsBottomTheLastElevatorTalkWipesToTheTrainingRoom) {
  enter("ctsGardenWell2");
  // The test enters this room directly, so the sound has to be started here. Otherwise the later
  // check that it has stopped would hold without the talk doing anything.
  rt::audio_play_sound(rt::sound_find("aThink"), 1, true);  // still on from the ride
  ASSERT_NE(scene("oTextBoxersElevator2"), nullptr);
  EXPECT_EQ(read_through("oTextBoxersElevator2"), 2);
  EXPECT_FALSE(playing("aThink"));
  EXPECT_EQ(wipe_room(), "ctsWellTrainingRoom");
}

TEST_F(WellTalks, TheChallengeAtTheHubAsksForARematchAndANoLetsTheHandWalkOn) {
  enter("lvBoxersWell2");
  oMousePlayer* h = rt::instance_first<oMousePlayer>();
  ASSERT_NE(h, nullptr);
  h->Place(690, 430);  // the Hand walks into the challenge's marker
  step(2);
  interact();
  ASSERT_NE(scene("oTextBoxersFightChoose"), nullptr);
  EXPECT_TRUE(h->idle);
  EXPECT_EQ(rt::instance_first<oBoxers>()->state, "");
  EXPECT_EQ(read_through("oTextBoxersFightChoose"), 2);
  const oYesNo* box = rt::instance_first<oYesNo>();
  ASSERT_NE(box, nullptr);
  // This box opens on choice 1, unlike one that opens on the first answer. The Right press in
  // answer(false) must still leave it at No.
  EXPECT_EQ(box->choice, 1);
  answer(false);
  step(11);
  EXPECT_FALSE(h->idle);
  EXPECT_EQ(sprite_of(rt::instance_first<oBoxers>()), "sBoxersBored");
}

TEST_F(WellTalks, TheNightRunsFromTheGoodNightToTheSecondDay) {
  enter("ctsBoxersWell2");
  rt::Instance* zone = world::first_named("oColButton");
  ASSERT_NE(zone, nullptr);
  oMousePlayer* h = rt::instance_first<oMousePlayer>();
  ASSERT_NE(h, nullptr);
  h->Place(zone->x + 10, zone->y + 10);  // the Hand walks onto the bed's zone
  EXPECT_LE(wait_for("oTextBoxersSleep", 400), 170);
  EXPECT_EQ(rt::instance_first<oBoxers>()->state, "");
  EXPECT_EQ(read_through("oTextBoxersSleep"), 4);
  EXPECT_EQ(fade_room(), "lvBoxersElevatorSleep");
  EXPECT_EQ(fade()->timer, 50);
  EXPECT_EQ(h->state, "UP");

  // The pending fade is removed so that it cannot lead to the elevator's room while the test goes
  // on in lvBoxersWell5.
  rt::instance_destroy_all<oFadeIn>();  // the ride between is the elevator's own film
  go("lvBoxersWell5");
  EXPECT_LE(wait_for("oTextBoxersSleep1", 500), 400);
  auto* s = scene("oTextBoxersSleep1");
  ASSERT_NE(s, nullptr);
  int pages = 0;
  std::vector<bool> shown, at_turn;
  // Reads the flag from the scene's dumped fields, so the test needs no knowledge of the scene's
  // own class. A dump without "show" counts as no picture.
  const auto picture_shown = [](DialogueScene& scene) {
    nlohmann::json f;
    scene.dump_fields(f);
    return f.value("show", false);
  };
  while ((s = scene("oTextBoxersSleep1"))) {
    type_out(*s);
    step(1);
    // Taken one frame after the page is typed, when its own picture setting has surely been
    // applied. The reading after the press goes into at_turn.
    shown.push_back(picture_shown(*s));
    interact();
    // The page's picture follows in the frame after its turn: the turn's frame still shows the
    // last page's.
    if (DialogueScene* turned = scene("oTextBoxersSleep1")) at_turn.push_back(picture_shown(*turned));
    if (++pages > 20) break;
  }
  EXPECT_EQ(pages, 17);
  // One entry per page, counted from 0: the picture shows on pages 6 to 10 and again on 13 and 14.
  const std::vector<bool> want{false, false, false, false, false, false, true,  true, true,
                               true,  true,  false, false, true,  true,  false, false};
  EXPECT_EQ(shown, want);
  // Entry i is read just after the turn from page i to i + 1 and must still equal page i's value.
  // At the turn to page 6 it is false, although page 6 shows the picture a frame later. The last
  // turn closes the scene and adds no entry, hence 16 values against 17.
  EXPECT_EQ(at_turn, std::vector<bool>(want.begin(), want.end() - 1));
  step(100);
  EXPECT_EQ(sprite_of(rt::instance_first<oMousePlayer>()), "sHandThumbsUp");
  EXPECT_LE(wait_for("oTextBoxersSleep2", 200), 160);
  EXPECT_EQ(read_through("oTextBoxersSleep2"), 5);
  EXPECT_TRUE(playing("aTextFinished"));
  step(10 + 20 + 1);
  EXPECT_EQ(fade_room(), "DAY2");
  EXPECT_EQ(fade()->timer, 80);
}

}  // namespace
}  // namespace dialoguetest
