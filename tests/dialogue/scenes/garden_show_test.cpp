// The garden show's chains: the question in qmrRida with its refusal loop, the storm of day 2
// from scene to scene through the host's timers, the game-over chosen by the count of losses, and
// the blip's pitch put back however the Watcher's scene ends.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "core/Text.h"
#include "dialogue/actors/oGardenRida.h"
#include "dialogue/oYesNo.h"
#include "dialogue/scenes/garden_task/game_over_table.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "scene_fixture.h"
#include "world/transitions/oFadeIn.h"

namespace scenetest {
namespace {

// Plays the garden show's scenes through key presses, clicks and counted frames, then reads what
// they leave on the host, the sounds, the layers and the room. A test enters a room, opens a scene
// or a yes/no box, and turns pages or answers. The host outlives the single scenes: its turn,
// sprite, depth and alarms carry the show from one to the next, so checks look it up again through
// host(). The game-over table needs none of this and calls GameOverFor directly.
class GardenShow : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Each room gets one layer at depth 0. The storm ends in lvCabinDay2 and the Watcher test
    // leaves for lvTest2, so both must exist before those tests change room.
    for (const char* r : {"lvGarden", "lvCabinDay2", "lvTest2"}) make_room(r, {{"Instances", 0}});
  }
  oGardenRida* host() const { return rt::instance_first<oGardenRida>(); }

 public:
  // Public, with step_once, because the Watcher test's lambdas hold a GardenShow&, and a derived
  // test class can't call protected members through a base reference.
  void go_to(const std::string& room) { go(room); }
  void step_once() { step(1); }

 protected:
  /// Waits out the deaf frames and answers the box.
  void answer(bool yes) {
    // The box ignores presses for its first kDeafFrames; an earlier press would be lost.
    step(static_cast<int>(oYesNo::kDeafFrames));
    // The box starts on Yes, so only a No has to move the choice, with one frame for the move to
    // register before the confirming press.
    if (!yes) {
      tap(rt::Key::Right);
      step(1);
    }
    interact();
  }
};

TEST_F(GardenShow, TheQuestionAsksSixteenPagesThenTheBoxBehindTheHostAndYesAccepts) {
  enter("qmrRida");
  hand_at(320, 200);
  DialogueScene* q = open("oTextGardenRida");
  ASSERT_NE(q, nullptr);
  ASSERT_NE(host(), nullptr);
  EXPECT_TRUE(sound_on("aVO_GardenRida_TEST"));
  EXPECT_EQ(rt::sprite_get_name(host()->sprite_index), "sGardenRidaTalk_TEST");
  // Each page brings its own clip and talk sprite.
  step(14);
  press(rt::Key::X);
  // Page 0's clip and sprite, checked above, carry no number. Pages 1 to 15 append theirs, so page
  // 3 needs aVO_GardenRida_TEST3 and sGardenRidaTalk_TEST3.
  for (int p = 1; p < 16; ++p) {
    type_out(*q);
    interact();
    const std::string n = std::to_string(p);
    EXPECT_TRUE(sound_on(("aVO_GardenRida_TEST" + n).c_str())) << p;
    EXPECT_EQ(rt::sprite_get_name(host()->sprite_index), "sGardenRidaTalk_TEST" + n);
  }
  // The loop ends with page 15 showing but unread; this sixteenth turn ends the scene and brings
  // the box.
  type_out(*q);
  interact();
  release(rt::Key::X);
  const oYesNo* box = rt::instance_first<oYesNo>();
  ASSERT_NE(box, nullptr);
  // A larger depth is drawn further back, so the box must exceed the host's depth to stay behind
  // it.
  EXPECT_GT(box->depth, host()->depth) << "the room darkens behind the host";
  answer(true);
  EXPECT_TRUE(first("oTextGardenRidaYes"));
  // Accepting must not count as a refusal.
  EXPECT_DOUBLE_EQ(host()->turn, 0);
  EXPECT_FALSE(first("oGardenJumpscare"));
}

TEST_F(GardenShow, FourRefusalsAskAgainAndTheFifthBringsTheGlitchScareAndTheZoom) {
  enter("qmrRida");
  hand_at(320, 200);
  actor("oGardenRida", 375, 146);
  // Hidden first, so that finding it visible at the end proves the fifth refusal showed it.
  rt::layer_set_visible("Zoom", false);
  // Starts at the box itself, skipping the question's sixteen pages.
  rt::instance_create_layer<oYesNo>(0, 0, "Text");
  for (int no = 1; no <= 4; ++no) {
    answer(false);
    DialogueScene* refusal = dynamic_cast<DialogueScene*>(first("oTextGardenRidaNo"));
    ASSERT_NE(refusal, nullptr) << "refusal " << no;
    // The refusal is counted when its scene ends, not when it opens: the third opens with turn at
    // 1 and leaves it at 1.5. After four, turn is 2, and the next No takes the scare instead of
    // another refusal scene.
    EXPECT_DOUBLE_EQ(host()->turn, 0.5 * (no - 1));
    turn_all(refusal);
    EXPECT_DOUBLE_EQ(host()->turn, 0.5 * no);
    ASSERT_TRUE(rt::instance_exists<oYesNo>()) << "the question again";
  }
  answer(false);
  EXPECT_FALSE(first("oTextGardenRidaNo"));
  const rt::Instance* scare = first("oGardenJumpscare");
  ASSERT_NE(scare, nullptr);
  EXPECT_DOUBLE_EQ(scare->x, 200);
  EXPECT_TRUE(rt::layer_get_visible("Zoom"));
}

TEST_F(GardenShow, EachRefusalDrawsOneOfItsThreeLinesWithItsClip) {
  enter("qmrRida");
  actor("oGardenRida", 375, 146);
  std::set<std::string> seen;
  // Thirty even, independent draws would miss one of three lines only about 1.6 times in 100,000.
  for (int n = 0; n < 30; ++n) {
    DialogueScene* s = open("oTextGardenRidaNo");
    ASSERT_EQ(s->text.size(), 1u);
    seen.insert(s->text[0]);
    // A text that is neither of the first two falls to the third clip; an unexpected fourth line
    // would still show in the count of seen texts below.
    const std::string clip = s->text[0] == Text("textGardenRidaNo_0")   ? "aVO_GardenRida_TGS_NO"
                             : s->text[0] == Text("textGardenRidaNo_1") ? "aVO_GardenRida_TGS_NO1"
                                                                        : "aVO_GardenRida_TGS_NO2";
    EXPECT_TRUE(sound_on(clip.c_str()));
    rt::instance_destroy(s);
    step(1);
  }
  EXPECT_EQ(seen.size(), 3u);
}

// The storm runs on the host's own timers between its scenes: each scene's end starts the host's
// next beat, and the host's timers open the next scene.
TEST_F(GardenShow, TheStormOfDayTwoRunsItsTenStepsToTheCabin) {
  enter("qmrRida3");
  hand_at(320, 200);
  // Checks that timer n was set to the expected length, then runs exactly what is left of it. For
  // 210 frames it accepts 209 or 210. An alarm at -1 is no longer running, and stopping on the
  // firing frame lets the next call read the following timer before it has run down.
  const auto host_timer = [&](int n, int frames) {
    oGardenRida* h = host();
    ASSERT_NE(h, nullptr);
    // A timer the host sets while another fires has counted that frame already.
    const int left = h->alarm[static_cast<size_t>(n)];
    ASSERT_GE(left, frames - 1) << "host timer " << n;
    ASSERT_LE(left, frames) << "host timer " << n;
    step(left);
    EXPECT_EQ(h->alarm[static_cast<size_t>(n)], -1) << "host timer " << n << " fired";
  };
  // 1. The first scene: the host climbs into its box.
  turn_all(open("oTextGardenRida3"));
  ASSERT_NE(host(), nullptr);
  EXPECT_EQ(rt::sprite_get_name(host()->sprite_index), "sGardenRidaBox");
  // In its box the host comes to the front at -100; timer 7 sends it back to 500.
  EXPECT_DOUBLE_EQ(host()->depth, -100);
  // 2-3. Timers 5 and 6 shake the box.
  host_timer(5, 210);
  host_timer(6, 300);
  // 4. Timer 7: the host back, and the second scene.
  host_timer(7, 150);
  EXPECT_DOUBLE_EQ(host()->depth, 500);
  DialogueScene* second = dynamic_cast<DialogueScene*>(first("oTextGardenRida3_1"));
  ASSERT_NE(second, nullptr);
  // Exactly one, so the timer didn't open the scene twice.
  EXPECT_EQ(rt::instance_number(*rt::object_find("oTextGardenRida3_1")), 1);
  EXPECT_EQ(second->text[0], Text("textGardenRida3_2")) << "the same line again, with no clip";
  // 5. Its end: the raindrop; timer 0.
  turn_all(second);
  EXPECT_EQ(rt::sprite_get_name(host()->sprite_index), "sGardenRidaDrop");
  // 6. Timer 0: lightning and rain; timer 1.
  host_timer(0, 300);
  // 7. Timer 1: the rain scene.
  host_timer(1, 130);
  DialogueScene* rain = dynamic_cast<DialogueScene*>(first("oTextGardenRidaRain"));
  ASSERT_NE(rain, nullptr);
  // 8. Its end: the sad host; timer 3.
  turn_all(rain);
  EXPECT_EQ(rt::sprite_get_name(host()->sprite_index), "sGardenRidaSad");
  // 9. Timer 3: the last scene.
  host_timer(3, 380);
  DialogueScene* last = dynamic_cast<DialogueScene*>(first("oTextGardenRidaRain1"));
  ASSERT_NE(last, nullptr);
  // 10. Its end: the jingle and the fade to the cabin.
  turn_all(last);
  EXPECT_TRUE(sound_on("aJingleFast"));
  EXPECT_EQ(fade_target(), "lvCabinDay2");
  // Stops on the frame the room changes; a fade that takes over 200 frames fails the check below.
  for (int n = 0; n < 200 && here() != "lvCabinDay2"; ++n) step(1);
  EXPECT_EQ(here(), "lvCabinDay2");
}

// One expected outcome for a task and its count of losses; object is empty for the silent kind.
struct GameOverRow {
  int task, tries;
  garden_task::GameOverKind kind;
  const char* object;
};
void PrintTo(const GameOverRow& r, std::ostream* os) { *os << "task" << r.task << "_" << r.tries; }

class GameOverTable : public ::testing::TestWithParam<GameOverRow> {};

TEST_P(GameOverTable, TheCountOfLossesPicksTheGameOver) {
  const GameOverRow& r = GetParam();
  const garden_task::GameOver g = garden_task::GameOverFor(r.task, r.tries);
  EXPECT_EQ(g.kind, r.kind);
  EXPECT_EQ(g.object, r.object);
  // Only scenes have their position fixed here; the table holds none for the other kinds.
  if (g.kind == garden_task::GameOverKind::Scene) {
    EXPECT_DOUBLE_EQ(g.x, 0);
    EXPECT_DOUBLE_EQ(g.y, 180);
  }
}

using K = garden_task::GameOverKind;
// The rows sit on the edges where the choice changes. Task 1 differs at each count up to 5 and is
// silent from 6; task 2 repeats its second scene at 3 and keeps its last from 4. The 9 and 12 show
// that the last choice holds.
INSTANTIATE_TEST_SUITE_P(
    Tasks, GameOverTable,
    ::testing::Values(GameOverRow{1, 1, K::Scene, "oTextGardenRidaGameOver"},
                      GameOverRow{1, 2, K::Scene, "oTextGardenRidaGameOver1"},
                      GameOverRow{1, 3, K::Scene, "oTextGardenRidaGameOver2"},
                      GameOverRow{1, 4, K::DistantHost, "oGardenRidaFar"},
                      GameOverRow{1, 5, K::Handpal, "oHandpalFar"},
                      GameOverRow{1, 6, K::Silent, ""}, GameOverRow{1, 9, K::Silent, ""},
                      GameOverRow{2, 1, K::Scene, "oTextGardenRidaDay2GameOver"},
                      GameOverRow{2, 2, K::Scene, "oTextGardenRidaDay2GameOver1"},
                      GameOverRow{2, 3, K::Scene, "oTextGardenRidaDay2GameOver1"},
                      GameOverRow{2, 4, K::Scene, "oTextGardenRidaDay2GameOver2"},
                      GameOverRow{2, 12, K::Scene, "oTextGardenRidaDay2GameOver2"}),
    [](const auto& info) {
      // Names such as Task1_Tries4 must be unique within the suite, so a pair may appear only
      // once.
      return "Task" + std::to_string(info.param.task) + "_Tries" + std::to_string(info.param.tries);
    });

TEST_F(GardenShow, TheDistantHostsPagesWaitWhileThePuppetIsAway) {
  enter("qmrRidaGameOver");
  rt::Instance* far = actor("oGardenRidaFar", 163, 132);
  DialogueScene* s = open("oTextGardenRidaGameOver3");
  press(rt::Key::X);
  // The page is fully typed before the puppet goes, so unfinished typing can't be what holds it
  // back.
  type_out(*s);
  rt::instance_destroy(far);
  step(1);
  interact();
  EXPECT_EQ(s->page, 0) << "no page turns without the distant host";
  release(rt::Key::X);
}

// The pitch belongs to the sound, not to the scene, so it would outlast the scene and bend later
// blips unless both a room change and a plain removal restore it.
TEST_F(GardenShow, TheWatcherBendsTheHostsBlipAndAnyWayOutPutsItBack) {
  struct Case {
    const char* name;
    std::function<void(GardenShow&)> leave;
  };
  const rt::Sound blip = rt::sound_find("aTextGarden");
  for (const Case& c : {Case{"room change", [](GardenShow& t) { t.go_to("lvTest2"); }},
                        Case{"removed", [](GardenShow& t) {
                               rt::instance_destroy(t.first("oTextGardenWatcherRida"));
                               t.step_once();
                             }}}) {
    SCOPED_TRACE(c.name);
    enter("qmrLabyrinthEnd");
    actor("oWatcherTalk", 160, 0);
    DialogueScene* s = open("oTextGardenWatcherRida");
    // Four turns lead from page 0 to page 4, where the pitch is 1.8.
    for (int p = 0; p < 4; ++p) {
      mouse_button(1, true, 300, 10);
      type_out(*s);
      mouse_button(1, false, 300, 10);
      step(1);
      interact();
    }
    step(2);
    ASSERT_EQ(s->page, 4);
    EXPECT_DOUBLE_EQ(rt::audio_sound_get_pitch(blip), 1.8);
    c.leave(*this);
    EXPECT_DOUBLE_EQ(rt::audio_sound_get_pitch(blip), 1);
  }
}

TEST_F(GardenShow, TheRedLastPageTypesSlowly) {
  enter("qmrLabyrinthEnd");
  actor("oWatcherTalk", 160, 0);
  DialogueScene* s = open("oTextGardenWatcherRida");
  // Pages 0 to 4 must be white; the fifth turn reaches the red page.
  for (int p = 0; p < 5; ++p) {
    mouse_button(1, true, 300, 10);
    type_out(*s);
    mouse_button(1, false, 300, 10);
    step(1);
    EXPECT_EQ(s->c, rt::c_white) << "page " << p;
    interact();
  }
  step(3);
  // Red is the low byte of a colour here, so 255 is pure red.
  EXPECT_EQ(s->c, 255u);
  const double before = s->charcount;
  step(5);
  // At 0.2 characters a frame, five frames type one character; charcount keeps the fractions,
  // hence the tolerance.
  EXPECT_NEAR(s->charcount - before, 5 * 0.2, 1e-9);
}

}  // namespace
}  // namespace scenetest
