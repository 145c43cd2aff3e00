// The yes/no box: its deaf start, the selection and its rumble, the world dimmed only behind its
// depth, rows of the choice table carried out, the counters' loops, and a room without a row.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/oRoomRestart.h"
#include "core/oSettings.h"
#include "dialogue/actors/boxers.h"
#include "dialogue/actors/oGardenRida.h"
#include "dialogue/oItemCollected.h"
#include "dialogue/talkers.h"
#include "dialogue_fixture_yesno.h"
#include "runtime/draw.h"
#include "runtime/files.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "runtime/vibration.h"
#include "support/param_name.h"
#include "world/transitions/oFadeIn.h"
#include "world/shared/world_util.h"

namespace dialoguetest {
namespace {

// A plain figure standing in the world, to see what the backdrop covers.
class tYesNoFigure : public rt::Instance {
  RT_OBJECT(tYesNoFigure, rt::Instance)
 public:
  // The figure needs a sprite of its own to show up on the application surface, where the backdrop
  // test samples its colour before and after the box opens.
  void on_create() override { sprite_index = sBlock; }
};
RT_DEFINE_OBJECT(tYesNoFigure)

// The scene a row opened: it stands in the room, or (its class not in the game yet) the box said
// it skipped it.
bool scene_opened(const std::string& scene) {
  // Either outcome passes, so a row still holds once the scene's class joins the game. An
  // EXPECT_FALSE on this is the stricter use: there must be no instance and no skip line in the
  // log either.
  return world::exists_named(scene) ||
         rt::log_contains("oYesNo: " + scene + " is not in the game yet");
}

bool sound_on(const char* sound) {
  // The sound is looked up by name at run time. An unknown name gives false here, so a misspelt
  // sound fails the expectation instead of being asked about as an invalid handle.
  const rt::Sound s = rt::sound_find(sound);
  return s.valid() && rt::audio_is_playing(s);
}

// --- The deaf start
// -------------------------------------------------------------------------------

// Step of the box (from 1) in which "interact" is pressed, and whether that answers.
struct DeafCase {
  int press_step;
  bool answers;
};

// DeafCase{31, true} becomes "PressOnStep31Answers". GoogleTest wants test names unique and made
// of letters, digits and underscores, so every RowName in this file keeps to those.
std::string RowName(const DeafCase& c) {
  return "PressOnStep" + std::to_string(c.press_step) + (c.answers ? "Answers" : "IsIgnored");
}

// GoogleTest finds PrintTo through the parameter's own namespace and uses it in failure messages,
// which then show the row's name instead of raw bytes.
void PrintTo(const DeafCase& c, std::ostream* os) {
  *os << RowName(c);
}

class YesNoDeaf : public YesNoTest, public ::testing::WithParamInterface<DeafCase> {};

TEST_P(YesNoDeaf, InteractAnswersOnlyAfterThirtySteps) {
  // The first room listed is the one the test stands in. The hallway has to exist as well, because
  // Yes in the well fades to it.
  start_in({"lvGardenWell", "lvGardenWellHallway"});
  hand_at(100, 100);
  // Step 1 is the frame of the question's last page: the press that turned it is still down.
  if (GetParam().press_step > 1) {
    open_box();
    // The steps before the press run first, so the tap is read by the shared step(1) below. For
    // press_step 31, thirty steps pass and the tap lands on the thirty-first, the first that may
    // answer.
    step(GetParam().press_step - 1);
    tap_interact();
  } else {
    // Here the key goes down before the box exists, so the box's very first step already sees it
    // pressed.
    tap_interact();
    open_box();
  }
  step(1);
  EXPECT_EQ(!box_open(), GetParam().answers);
  // The fade is checked along with the box: an ignored press must leave the box open and start
  // nothing, while an answering one must close it and start the room change.
  EXPECT_EQ(rt::instance_exists<oFadeIn>(), GetParam().answers);
}

INSTANTIATE_TEST_SUITE_P(Steps, YesNoDeaf,
                         ::testing::Values(DeafCase{1, false}, DeafCase{2, false},
                                           DeafCase{30, false}, DeafCase{31, true}),
                         test::NameRows());

TEST_F(YesNoTest, AClickNeverAnswersAndTheLiveBoxHoldsTheHand) {
  start_in({"lvGardenWell", "lvGardenWellHallway"});
  oMousePlayer* h = hand_at(100, 100);
  open_box();
  step(static_cast<int>(oYesNo::kDeafFrames));
  EXPECT_FALSE(h->idle);           // the deaf steps leave the Hand to its question
  mouse_button(1, true, 46, 140);  // the left button, on the Yes label
  step(1);
  // This shows that the game did register the click. Without it, the box staying open could simply
  // mean that the click never arrived.
  EXPECT_TRUE(global.mouseClick);
  mouse_button(1, false, 46, 140);
  step(1);
  EXPECT_TRUE(box_open());
  // Once the deaf steps are over, the box itself sets idle; it was still false at the end of them.
  EXPECT_TRUE(h->idle);
  EXPECT_FALSE(rt::instance_exists<oFadeIn>());
}

// --- Selection
// ------------------------------------------------------------------------------------

struct SelectCase {
  const char* name;
  // An empty inner list is a frame with no key pressed, as between Right and Left in "right then
  // left".
  std::vector<std::vector<rt::Key>> frames;  // keys tapped together, one entry per frame
  // 1 is Yes, which is selected when the box opens, and 0 is No.
  int selection;
  // A press counts even when it changes nothing: Left on Yes keeps the selection at 1 and still
  // rumbles once. With Left and Right in one frame there are two rumbles and the selection ends on
  // 0, so Right has the last word.
  int rumbles;  // one per side press
};

TEST_F(YesNoTest, LeftAndRightSelectWithARumbleOnlyWhileVibrationIsOn) {
  const std::vector<SelectCase> cases{
      {"at open", {}, 1, 0},
      {"right", {{rt::Key::Right}}, 0, 1},
      {"left on yes", {{rt::Key::Left}}, 1, 1},
      {"right then left", {{rt::Key::Right}, {}, {rt::Key::Left}}, 1, 2},
      {"left and right in one frame", {{rt::Key::Left, rt::Key::Right}}, 0, 2},
  };
  start_in({"lvQuiet"});
  // The whole list is played with vibration on and then off. The expected selection is the same
  // both times; the expected rumbles drop to 0 when it is off.
  for (const bool vibration : {true, false}) {
    for (const SelectCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (vibration ? ", vibration on" : ", vibration off"));
      global.vibration = vibration;
      rt::VibrationRecorder rec;
      // The sink points at a recorder that lives for one pass of the loop, so it has to be taken
      // out again before the pass ends, or the runtime would keep a dangling pointer.
      rt::vibration_set_sink(&rec);
      oYesNo* b = open_box();
      // The deaf steps have to pass first, since side presses during them are ignored.
      step(static_cast<int>(oYesNo::kDeafFrames));
      for (const auto& keys : c.frames) {
        for (rt::Key k : keys) tap(k);
        step(1);
      }
      EXPECT_EQ(b->selection, c.selection);
      int rumbles = 0;
      for (const rt::VibrationRequest& r : rec.requests) {
        // Requests of other kinds may be recorded too; the rumble of a side press is the Constant
        // kind, at strength 0.1 for 3 frames.
        if (r.kind != rt::VibrationRequest::Kind::Constant) continue;
        ++rumbles;
        EXPECT_DOUBLE_EQ(r.strength, 0.1);
        EXPECT_EQ(r.frames, 3);
      }
      EXPECT_EQ(rumbles, vibration ? c.rumbles : 0);
      rt::vibration_set_sink(nullptr);
      // The box is removed and a step run before the next case, so each case starts from a new box
      // with Yes selected.
      rt::instance_destroy(b);
      step(1);
    }
  }
}

TEST_F(YesNoTest, ASwitchResetsBothHandsAndTheShade) {
  start_in({"lvQuiet"});
  oYesNo* b = open_box();
  step(static_cast<int>(oYesNo::kDeafFrames) + 20);
  // Both values must first have moved well away from their start; otherwise the checks after the
  // switch would pass without any reset.
  EXPECT_GE(b->i, 4);  // the Yes hand has played through
  EXPECT_GE(b->aa, 0.6);
  tap(rt::Key::Right);
  step(1);
  EXPECT_EQ(b->selection, 0);
  EXPECT_DOUBLE_EQ(b->aa, 0.15);  // reset in the step, then one rise
  EXPECT_DOUBLE_EQ(b->i, 0);
  EXPECT_LE(b->i1, 0.6);  // only this frame's draw has moved it
}

TEST_F(YesNoTest, SidePressesDuringTheDeafStepsAreIgnored) {
  start_in({"lvQuiet"});
  oYesNo* b = open_box();
  step(5);
  tap(rt::Key::Right);
  // The tap is read on the sixth step, and the steps that follow run on past the end of the deaf
  // time. The selection still being 1 shows that the early press is dropped, not kept for later.
  step(static_cast<int>(oYesNo::kDeafFrames));
  EXPECT_EQ(b->selection, 1);
}

// --- The world behind the box
// ---------------------------------------------------------------------

TEST_F(YesNoTest, BackdropDimsTheWorldBehindItsDepthOnly) {
  start_in({"lvQuiet"});
  // A larger depth lies further back. The box is created at depth 0, between the figures at 50 and
  // -50.
  rt::instance_create_depth<tYesNoFigure>(40, 40, 50);    // behind the box
  rt::instance_create_depth<tYesNoFigure>(120, 40, -50);  // in front of it
  step(1);
  const rt::Image* world = rt::surface_image(rt::application_surface());
  ASSERT_NE(world, nullptr);
  // The figures' left edges: opaque, so only what is drawn over them can change them.
  const rt::Colour behind = test::colour_at(*world, 40, 56);
  const rt::Colour front = test::colour_at(*world, 120, 56);
  const rt::Colour ground = test::colour_at(*world, 250, 150);
  oYesNo* b = rt::instance_create_depth<oYesNo>(0, 0, 0);
  // Six rises of 0.1 would pass 0.5, so the exact value asserted next also shows that the shade
  // stops at half.
  step(6);
  ASSERT_DOUBLE_EQ(b->a, 0.5);  // 0.1 a frame, up to half
  world = rt::surface_image(rt::application_surface());
  EXPECT_NE(test::colour_at(*world, 40, 56), behind);
  EXPECT_NE(test::colour_at(*world, 250, 150), ground);
  // The figure in front keeps its exact colour, while the one behind and the bare ground both
  // change.
  EXPECT_EQ(test::colour_at(*world, 120, 56), front);
}

// --- Rows carried out
// -----------------------------------------------------------------------------

struct RowCase {
  const char* room;
  // Selects which of the room's questions the box is asking; it is handed to open_box.
  // ctsWoodsEnd, for one, has different results for 0 and 1.
  int choice;
  bool yes;
  // Runs once the box has closed, and gets the fixture and the hand so that a row can look at
  // whatever its answer should have changed.
  std::function<void(YesNoTest&, oMousePlayer&)> check;
};

std::string RowName(const RowCase& c) {
  // The choice belongs in the name because two rows can share a room and an answer:
  // ctsWoodsEnd_choice0_No and ctsWoodsEnd_choice1_No would otherwise clash.
  return std::string(c.room) + "_choice" + std::to_string(c.choice) + (c.yes ? "_Yes" : "_No");
}

void PrintTo(const RowCase& c, std::ostream* os) {
  *os << RowName(c);
}

class YesNoRow : public YesNoTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(YesNoRow, AnswerRunsTheRoomsRowAndTheBoxGoes) {
  const RowCase& c = GetParam();
  // The three rooms after the row's own are the destinations that the rows fade or switch to. They
  // must exist for room_get_index to give the checks a real index to compare with.
  oSettings* s = start_in({c.room, "lvGardenWellHallway", "lvRidaCabin", "lvFightChoose"});
  ASSERT_NE(s, nullptr);
  oMousePlayer* h = hand_at(100, 100);
  // Starting from "IDLE" makes the change to "MOVE" visible, and lets the lvRidaCabinRoom row show
  // that its answer leaves the state untouched.
  h->state = "IDLE";
  open_box(c.choice);
  answer(c.yes);
  EXPECT_FALSE(box_open());
  c.check(*this, *h);
}

oFadeIn* fade() {
  // Null when no fade has started, so the rows assert on it before reading rm or timer.
  return rt::instance_first<oFadeIn>();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, YesNoRow,
    ::testing::Values(RowCase{"lvGardenWell", 0, true,
                              [](YesNoTest&, oMousePlayer&) {
                                ASSERT_NE(fade(), nullptr);
                                EXPECT_EQ(fade()->rm, rt::room_get_index("lvGardenWellHallway"));
                                EXPECT_EQ(fade()->timer, 50);
                              }},
                      RowCase{"lvGardenWell", 0, false,
                              [](YesNoTest&, oMousePlayer& h) {
                                EXPECT_TRUE(sound_on("aClose"));
                                // The hand is not freed at once: this alarm counts ten frames
                                // down, and the test of No in the well below measures the same ten
                                // until idle clears.
                                EXPECT_EQ(h.alarm[1], 10);
                                EXPECT_EQ(h.state, "MOVE");
                                EXPECT_FALSE(rt::instance_exists<oFadeIn>());
                              }},
                      RowCase{"lvGardenDay1", 0, true,
                              [](YesNoTest& t, oMousePlayer& h) {
                                EXPECT_FALSE(h.idle);
                                EXPECT_EQ(h.state, "MOVE");
                                EXPECT_TRUE(h.shovel);
                                EXPECT_EQ(Controller()->handShovel, 1);
                                EXPECT_TRUE(sound_on("aJingleFast"));
                                // Taking the shovel also writes the save, besides setting the flag
                                // on the hand and the one on the controller.
                                EXPECT_TRUE(rt::file_exists("save.txt"));
                                (void)t;
                              }},
                      RowCase{"lvGardenWellHallway", 0, true,
                              [](YesNoTest&, oMousePlayer&) {
                                auto* p = rt::instance_first<oItemCollected>();
                                ASSERT_NE(p, nullptr);
                                EXPECT_EQ(p->sprite, sRustyKeyItem);
                                EXPECT_EQ(p->item, Text("itemMysteriousKey"));
                              }},
                      RowCase{"lvWoodsLake3", 0, true,
                              [](YesNoTest&, oMousePlayer& h) {
                                ASSERT_NE(fade(), nullptr);
                                EXPECT_EQ(fade()->rm, rt::room_get_index("lvRidaCabin"));
                                // The hand stays held while the fade runs, unlike in the shovel
                                // row, where Yes leaves the player in the room and idle is
                                // cleared.
                                EXPECT_TRUE(h.idle);
                                auto* r = rt::instance_first<oRoomRestart>();
                                ASSERT_NE(r, nullptr);
                                // The restart object must already point at the cabin, the same
                                // room the fade leads to.
                                EXPECT_EQ(r->lastRoom, rt::room_get_index("lvRidaCabin"));
                              }},
                      RowCase{"lvRidaCabinRoom", 0, false,
                              [](YesNoTest&, oMousePlayer& h) {
                                EXPECT_EQ(h.alarm[1], 5);
                                EXPECT_EQ(h.state, "IDLE");  // this row leaves the state alone
                              }},
                      RowCase{"lvBoxersWell2", 1, true,
                              [](YesNoTest&, oMousePlayer& h) {
                                // This row changes room through oTransitionCreate instead of
                                // oFadeIn, so fade() would find nothing to check here.
                                auto* w = rt::instance_first<oTransitionCreate>();
                                ASSERT_NE(w, nullptr);
                                EXPECT_EQ(w->rm, rt::room_get_index("lvFightChoose"));
                                EXPECT_EQ(h.alarm[1], 60);
                              }},
                      RowCase{"ctsWoodsEnd", 0, false,
                              [](YesNoTest&, oMousePlayer&) {
                                EXPECT_EQ(Controller()->ach[13],
                                          1);  // the first No is already the lie
                                EXPECT_EQ(Controller()->ach[14], 0);
                              }},
                      RowCase{
                          "ctsWoodsEnd", 1, false,
                          [](YesNoTest&, oMousePlayer&) { EXPECT_EQ(Controller()->ach[14], 1); }}),
    test::NameRows());

TEST_F(YesNoTest, NoInTheWellIsReleasedAfterTenFramesAndYesFadesIntoTheHallway) {
  start_in({"lvGardenWell", "lvGardenWellHallway"});
  oMousePlayer* h = hand_at(100, 100);
  open_box();
  answer(false);
  int frames = 0;
  // The limit of 30 turns a hand that is never released into a failed count instead of an endless
  // loop.
  while (h->idle && frames < 30) {
    step(1);
    ++frames;
  }
  EXPECT_EQ(frames, 10);
  open_box();
  answer(true);
  // Runs until the fade has really changed the room, for at most 200 frames; the check after it
  // then names the room reached.
  for (int n = 0; n < 200 && here() == "lvGardenWell"; ++n) step(1);
  EXPECT_EQ(here(), "lvGardenWellHallway");
}

TEST_F(YesNoTest, YesInTheCabinRoomClosesEveryBoxAtOnce) {
  start_in({"lvRidaCabinRoom", "ctsRidaCabinRug"});
  hand_at(100, 100);
  // Held through a Ref because this box should be destroyed by the answer given to the other one.
  // The Ref then tests false, where a raw pointer would dangle.
  rt::Ref<oYesNo> other = rt::instance_create_layer<oYesNo>(0, 0, "Text");
  open_box();
  answer(true);
  EXPECT_FALSE(box_open());
  EXPECT_FALSE(other);
  ASSERT_NE(fade(), nullptr);
  EXPECT_EQ(fade()->rm, rt::room_get_index("ctsRidaCabinRug"));
  EXPECT_EQ(fade()->timer, 30);
}

TEST_F(YesNoTest, ARoomWithoutARowClosesTheBoxFreesTheHandAndSaysSo) {
  start_in({"lvNowhere"});
  oMousePlayer* h = hand_at(100, 100);
  // The hand is put in the held state on purpose, so that idle clearing and the move to "MOVE" can
  // be seen as the work of the closing box.
  h->idle = true;
  h->state = "IDLE";
  open_box();
  answer(true);
  EXPECT_FALSE(box_open());
  EXPECT_FALSE(h->idle);
  EXPECT_EQ(h->state, "MOVE");
  EXPECT_TRUE(logged("oYesNo: no answer for room lvNowhere"));
  step(5);
  EXPECT_FALSE(h->idle);  // nothing holds it any more
}

// --- The counters' loops
// --------------------------------------------------------------------------

struct BoxersCase {
  std::vector<bool> answers;  // true Yes
  // Runs parallel to answers: scenes[k] is the scene that answers[k] should open, so both lists
  // need the same length.
  std::vector<const char*> scenes;
};

std::string RowName(const BoxersCase& c) {
  std::string name;
  for (const bool yes : c.answers) name += yes ? "Yes" : "No";
  return name;
}

void PrintTo(const BoxersCase& c, std::ostream* os) {
  *os << RowName(c);
}

class YesNoBoxers : public YesNoTest, public ::testing::WithParamInterface<BoxersCase> {};

TEST_P(YesNoBoxers, EachAnswerOpensTheReplyForTheTriesSoFar) {
  start_in({"qmrBoxers"});
  // The talker carries the count of tries from one box to the next, which is why it is created
  // once, outside the loop.
  auto* talker = rt::instance_create_layer<oBoxersTalk>(0, 0, "Instances");
  const BoxersCase& c = GetParam();
  for (size_t k = 0; k < c.answers.size(); ++k) {
    SCOPED_TRACE("answer " + std::to_string(k + 1));
    open_box();  // each reply asks again
    answer(c.answers[k]);
    EXPECT_TRUE(scene_opened(c.scenes[k])) << c.scenes[k];
    // Yes and No both count as a try, so after the answer at index k the counter stands at k + 1.
    EXPECT_EQ(talker->tries, static_cast<int>(k) + 1);
    // The opened scene is cleared away before the next question. object_find gives null for a
    // scene whose class is not in the game yet, and then there is nothing to destroy.
    if (const rt::ObjectType* t = rt::object_find(c.scenes[k])) rt::instance_destroy_all(*t);
    step(1);
  }
}

// The reply depends on the answer and on the tries before it. Yes opens oTextBoxersYes as the
// first answer but oTextBoxersYes1 after two refusals, and a fourth No no longer refuses: it opens
// oTextBoxersYes2.
INSTANTIATE_TEST_SUITE_P(Answers, YesNoBoxers,
                         ::testing::Values(BoxersCase{{false, false, false, false},
                                                      {"oTextBoxersNo", "oTextBoxersNo1",
                                                       "oTextBoxersNo2", "oTextBoxersYes2"}},
                                           BoxersCase{{false, false, true},
                                                      {"oTextBoxersNo", "oTextBoxersNo1",
                                                       "oTextBoxersYes1"}},
                                           BoxersCase{{true}, {"oTextBoxersYes"}}),
                         test::NameRows());

TEST_F(YesNoTest, TheHostsFifthNoBringsTheGlitchScare) {
  start_in({"lvQuiet"});
  // The room is built with its own layers because the test follows the visibility of "Zoom" and
  // places the host on "Instances".
  make_room("qmrRida", {{"Instances", 0}, {"Text", -20}, {"Jumpscare", -30}, {"Zoom", -40}}, 320,
            180);
  go("qmrRida");
  // Hidden at the start, so that finding it visible at the end shows that the scare turned it on.
  rt::layer_set_visible("Zoom", false);
  // The box reads the live host's counter, the host its refusal scenes grow.
  auto* host = rt::instance_create_layer<oGardenRida>(175, 146, "Instances");
  for (int no = 1; no <= 4; ++no) {
    SCOPED_TRACE("No " + std::to_string(no));
    open_box();
    answer(false);
    EXPECT_TRUE(scene_opened("oTextGardenRidaNo"));
    EXPECT_FALSE(rt::layer_get_visible("Zoom"));
    // The test adds this by hand after each refusal. Four refusals raise turn by 2 in all, and the
    // fifth No then brings the scare in place of the usual refusal.
    host->turn += 0.5;  // what the refusal scene adds
  }
  open_box();
  answer(false);
  EXPECT_TRUE(scene_opened("oGardenJumpscare"));
  EXPECT_TRUE(rt::layer_get_visible("Zoom"));
}

// The fight question's answers leave the Boxers bored, whichever way it goes.
class YesNoBoxersBored : public YesNoTest, public ::testing::WithParamInterface<bool> {};

TEST_P(YesNoBoxersBored, OnceTheFightQuestionIsAnswered) {
  start_in({"lvBoxersWell2", "lvFightChoose"});
  hand_at(100, 100);
  auto* boxers = rt::instance_create_layer<oBoxers>(150, 120, "Instances");
  boxers->state = "";  // the room's set-up has them
  // The animation is stopped beforehand, so the speed of 1 checked below has to come from the
  // answer.
  boxers->image_speed = 0;
  open_box(1);
  answer(GetParam());
  EXPECT_EQ(boxers->sprite_index, sBoxersBored);
  EXPECT_DOUBLE_EQ(boxers->image_speed, 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, YesNoBoxersBored, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           // Names the two runs by the answer given; Bool() supplies false and
                           // then true.
                           return std::string(i.param ? "Yes" : "No");
                         });

TEST_F(YesNoTest, TheHostsNoWithoutAHostFreesTheHand) {
  start_in({"lvQuiet"});
  make_room("qmrRida", {{"Instances", 0}, {"Text", -20}, {"Jumpscare", -30}, {"Zoom", -40}}, 320,
            180);
  go("qmrRida");
  oMousePlayer* h = hand_at(100, 100);
  // No oGardenRida is created here, so there is no counter to read. The answer must then open
  // neither scene and still let go of the hand.
  open_box();
  answer(false);
  EXPECT_FALSE(scene_opened("oTextGardenRidaNo"));
  EXPECT_FALSE(scene_opened("oGardenJumpscare"));
  EXPECT_FALSE(h->idle);
}

// --- Data ---------------------------------------------------------------------------------------

std::string read_file(const std::filesystem::path& p) {
  // Binary mode keeps the bytes as they are on disk. A file that can't be opened gives an empty
  // string, not an error.
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(YesNoData, TheTableHasItsTwentyTwoRoomsAndEverySoundAndLineItNamesExists) {
  std::set<std::string> rooms;
  // A set counts a room once however many rows it has, so the 22 is a number of rooms, not of
  // rows.
  for (const ChoiceRow& r : ChoiceRoomTable()) rooms.insert(std::string(r.room));
  EXPECT_EQ(rooms.size(), 22u);

  const nlohmann::json sounds =
      nlohmann::json::parse(read_file(std::filesystem::path(GAME_ASSET_DIR) / "sounds.json"));
  InitTranslations(std::filesystem::path(GAME_ASSET_DIR) / "locale.csv");
  // Captures names beginning with "a" that are quoted directly in a call, so play("aClose") yields
  // aClose. The raw string needs the re delimiter because the pattern itself contains a bracket
  // followed by a quote.
  const std::regex sound(R"re(\b(?:play|stop|sound_find)\(\s*"(a[A-Za-z0-9_]+)")re");
  const std::regex line(R"re(\bText\(\s*"([A-Za-z0-9_]+)")re");
  int found = 0;
  for (const char* file :
       {"choice_table.cpp", "oYesNo.cpp", "oStayLeave.cpp", "oBoardChoose.cpp"}) {
    // The sources are searched as text, which also reaches names in branches that no test plays
    // through.
    const std::string text = read_file(std::filesystem::path(GAME_SOURCE_DIR) / "dialogue" / file);
    for (std::sregex_iterator it(text.begin(), text.end(), sound), end; it != end; ++it, ++found)
      EXPECT_TRUE(sounds.contains((*it)[1].str())) << (*it)[1] << " in " << file;
    // Each quoted key is tried in all ten languages, 0 to 9, so one empty cell in the table fails
    // and names its key, file and language.
    for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end; ++it, ++found)
      for (int locale = 0; locale < 10; ++locale)
        EXPECT_FALSE(TranslationCell((*it)[1].str(), locale).empty())
            << (*it)[1] << " in " << file << ", language " << locale;
  }
  // The board's entrance keys are held in a table rather than quoted at a Text call.
  for (const char* key : {"textBoardEntrance_0", "textBoardEntrance_1", "textBoardEntrance_2"})
    for (int locale = 0; locale < 10; ++locale)
      EXPECT_FALSE(TranslationCell(key, locale).empty()) << key << ", language " << locale;
  // If the patterns stopped matching, the loops above would check nothing and pass. This demands
  // at least 21 matches, sounds and lines together; the three entrance keys are not counted.
  EXPECT_GT(found, 20);
}

}  // namespace
}  // namespace dialoguetest
