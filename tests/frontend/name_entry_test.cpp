// Naming the Hand in NAMECHOOSE: typed text through the runtime's text input, the done key, the
// 15-character cut, blank names, what a name may hold on its way into save.txt and onto the
// screen, the keyboard coming back, the confirmation's answers and the letter grid.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "assets/names.h"
#include "core/save_progress.h"
#include "frontend/name_entry.h"
#include "frontend/obj_input_box.h"
#include "frontend/typed_name.h"
#include "frontend_fixture.h"
#include "runtime/audio.h"
#include "runtime/files.h"
#include "runtime/richtext.h"
#include "runtime/src/audio/audio_system.h"
#include "runtime/verbs.h"
#include "support/param_name.h"

namespace fetest {
namespace {

constexpr int kBoxOpensFrames = 20;  // the keyboard entry's wait
constexpr int kFocusFrames = 10;     // the box's own wait

class NameEntry : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    frontend::KeyboardReset();
    s_ = boot(true, {"ctsWellWaitingRoom2", "lvWellWaitingRoom"});
    step(11);  // past the settings load
    s_->pausing = true;  // as the waiting room's scene leaves it
    go("NAMECHOOSE");
  }
  // Into the room and on until the box listens.
  obj_input_box* box_ready() {
    step(kBoxOpensFrames + kFocusFrames);
    obj_input_box* b = rt::instance_first<obj_input_box>();
    EXPECT_NE(b, nullptr);
    if (b) {
      EXPECT_TRUE(b->active);
    }
    return b;
  }
  void type(const std::string& text) {
    rt::InputEvent e;
    e.type = rt::InputEvent::Type::Text;
    e.text = text;
    rt::input_post(e);
  }
  // Frames, noting every voice of aStop that starts in them.
  void run(int n = 1) {
    for (int k = 0; k < n; ++k) {
      step(1);
      const nlohmann::json state = rt::audio_dump_state();
      for (const auto& v : state["voices"])
        if (v["sound"] == "aStop") stops_.insert(v["id"].template get<long long>());
    }
  }
  int stops() const { return static_cast<int>(stops_.size()); }
  void enter() {
    tap(rt::Key::Enter);
    run(2);
  }
  oSettings* s_ = nullptr;
  std::set<long long> stops_;
};

TEST_F(NameEntry, TheRoomClosesThePauseGateAndOpensTheBoxAfterTwentyFrames) {
  EXPECT_FALSE(gate());  // Escape is the field's own key here
  EXPECT_TRUE(logged("---------------------------oNameCreatorCheck created"));
  EXPECT_TRUE(rt::instance_exists<oNameCreatorBG>());
  step(kBoxOpensFrames - 1);
  EXPECT_FALSE(rt::instance_exists<obj_input_box>());
  EXPECT_FALSE(frontend::KeyboardShowing());
  step(1);
  obj_input_box* b = rt::instance_first<obj_input_box>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->x, kNameBoxX);
  EXPECT_EQ(b->y, kNameBoxY);
  EXPECT_TRUE(frontend::KeyboardShowing());
  // During its first ten frames the box takes nothing; the focus then empties the buffer.
  type("early");
  step(kFocusFrames);
  EXPECT_TRUE(b->active);
  EXPECT_EQ(b->input, "");
  EXPECT_EQ(rt::keyboard_string(), "");
  EXPECT_EQ(frontend::KeyboardShowCount(), 1);
}

struct TypedCase {
  const char* name;
  std::vector<std::string> frames;  // text typed, one entry per frame
  bool done_by_line_break;          // the phone's done key instead of Enter
  const char* stored;               // handName afterwards; nullptr: refused
  int stop_sounds;
};
std::string RowName(const TypedCase& c) { return c.name; }
void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class TypedNames : public NameEntry, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedNames, StoreWhatWasTypedWithinTheRules) {
  const TypedCase& c = GetParam();
  obj_input_box* b = box_ready();
  ASSERT_NE(b, nullptr);
  for (const std::string& t : c.frames) {
    type(t);
    run();
  }
  if (c.done_by_line_break) {
    type("\n");
    run(2);
  } else {
    enter();
  }
  EXPECT_EQ(stops(), c.stop_sounds);
  if (c.stored) {
    EXPECT_EQ(s_->handName, c.stored);
    EXPECT_EQ(b->state, "YES_NO");
    EXPECT_FALSE(b->active);
    EXPECT_FALSE(frontend::KeyboardShowing());
    EXPECT_TRUE(rt::instance_exists<oNameCreatorEnd>());
    EXPECT_LE(frontend::CharCount(s_->handName), frontend::kNameMaxChars);
  } else {
    EXPECT_EQ(s_->handName, "???");
    EXPECT_EQ(b->state, "IDLE");
    EXPECT_TRUE(b->active);  // focused again, silently
    EXPECT_FALSE(rt::instance_exists<oNameCreatorEnd>());
    EXPECT_EQ(rt::keyboard_string().find('\n'), std::string::npos);
  }
}

const std::string k15 = "ABCDEFGHIJKLMNO";

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedNames,
    ::testing::Values(
        TypedCase{"Bob", {"B", "o", "b"}, false, "Bob", 0},
        TypedCase{"Bob by the done key", {"Bob"}, true, "Bob", 0},
        TypedCase{"fifteen kept", {k15}, false, "ABCDEFGHIJKLMNO", 0},
        TypedCase{"sixteen in one frame cut once", {k15 + "P"}, false, "ABCDEFGHIJKLMNO", 1},
        TypedCase{"three past the limit in one frame", {k15 + "PQR"}, false, "ABCDEFGHIJKLMNO", 1},
        TypedCase{"sixteenth typed alone", {k15, "P"}, false, "ABCDEFGHIJKLMNO", 1},
        TypedCase{"cut between kanji, never inside one",
                  {"ABCDEFGHIJKLMN\xE6\x97\xA5\xE6\x9C\xAC"}, false,
                  "ABCDEFGHIJKLMN\xE6\x97\xA5", 1},
        TypedCase{"emoji the fonts can't draw dropped", {"Bob\xF0\x9F\xA5\x8A"}, false, "Bob", 0},
        TypedCase{"spaces kept around and inside", {" Big Bob "}, false, " Big Bob ", 0},
        TypedCase{"punctuation kept", {"B.o-b!?"}, false, "B.o-b!?", 0},
        TypedCase{"empty refused", {}, false, nullptr, 0},
        TypedCase{"spaces only refused", {"   "}, false, nullptr, 0},
        TypedCase{"blank by the done key refused", {"  "}, true, nullptr, 0},
        TypedCase{"no-break and ideographic spaces refused", {"\xC2\xA0\xE3\x80\x80"}, false,
                  nullptr, 0},
        TypedCase{"control characters dropped", {"B\to\x1B" "b\x7F"}, false, "Bob", 0},
        TypedCase{"broken bytes dropped", {"B\xFFo\xC3" "b"}, false, "Bob", 0}),
    test::NameRows());

// Names that mean something to the rich-text renderer, to JSON or to the reader's eye: each is
// stored as typed, survives save.txt and a load, and draws as typed in the confirmation.
struct MarkupCase {
  const char* name;
  std::string typed;
};
std::string RowName(const MarkupCase& c) { return c.name; }
void PrintTo(const MarkupCase& c, std::ostream* os) { *os << c.name; }

class AwkwardNames : public NameEntry, public ::testing::WithParamInterface<MarkupCase> {};

TEST_P(AwkwardNames, SurviveASaveAndALoadAndDrawAsTyped) {
  const MarkupCase& c = GetParam();
  ASSERT_NE(box_ready(), nullptr);
  type(c.typed);
  run();
  enter();
  ASSERT_EQ(s_->handName, c.typed);

  // The question shows the name itself, not what the renderer would make of it.
  const oNameCreatorEnd* end = rt::instance_first<oNameCreatorEnd>();
  ASSERT_NE(end, nullptr);
  rt::RichText question(end->text);
  question.set_font(global.fontMain);
  std::string shown;
  for (int l = 0; l < question.line_count(); ++l) shown += question.line_text(l);
  EXPECT_NE(shown.find(c.typed), std::string::npos) << shown;
  EXPECT_EQ(end->entrance, c.typed);

  ASSERT_TRUE(SaveGame());
  const std::optional<std::string> file = rt::file_text_read_all("save.txt");
  ASSERT_TRUE(file.has_value());
  const nlohmann::json saved = nlohmann::json::parse(*file, nullptr, false);
  ASSERT_FALSE(saved.is_discarded()) << *file;
  EXPECT_EQ(saved["handName"], c.typed);
  s_->handName = "someone else";
  LoadGame();
  EXPECT_EQ(s_->handName, c.typed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AwkwardNames,
    ::testing::Values(MarkupCase{"bracket", "[c_red]Bob"},
                      MarkupCase{"sprite tag", "[sChapter1]"},
                      MarkupCase{"double quote", "Bob \"The\" Hand"},
                      MarkupCase{"backslash", "B\\o\\b\\n"},
                      MarkupCase{"star", "Bob \xE2\x98\x85"},
                      MarkupCase{"right to left mark", "\xE2\x80\x8F" "Bob"},
                      MarkupCase{"all of them", "[\"\\\xE2\x98\x85\xE2\x80\x8F]"}),
    test::NameRows());

TEST_F(NameEntry, TheBoxDrawsTheNameAsPlainTextInBlackWithItsCaret) {
  obj_input_box* b = box_ready();
  ASSERT_NE(b, nullptr);
  type("[c_red]");
  run();
  EXPECT_EQ(b->drawInput, "[c_red]");
  EXPECT_EQ(b->pos, 7);
  // Black ink somewhere in the field (the backdrop is lighter), none of it red.
  bool black = false, red = false;
  for (int yy = kNameBoxY + 2; yy < kNameBoxY + 16; ++yy)
    for (int xx = kNameBoxX + 4; xx < kNameBoxX + 60; ++xx) {
      const rt::Colour col = test::colour_at(screen(), xx, yy);
      black |= col == rt::c_black;
      red |= col == rt::c_red;
    }
  EXPECT_TRUE(black);
  EXPECT_FALSE(red);
}

TEST_F(NameEntry, AHeldArrowMovesTheCaretEverySixFramesAndShiftSelectsWithoutEditing) {
  obj_input_box* b = box_ready();
  ASSERT_NE(b, nullptr);
  type("Bobby");
  run();
  ASSERT_EQ(b->pos, 5);
  press(rt::Key::Left);
  step(13);  // moves on the first frame and then every sixth: three moves
  release(rt::Key::Left);
  step(8);  // the gate runs out
  EXPECT_EQ(b->pos, 2);
  press(rt::Key::LShift);
  tap(rt::Key::Right);
  step(2);
  EXPECT_EQ(b->endPos, 3);
  EXPECT_EQ(b->pos, 2);
  release(rt::Key::LShift);
  step(8);
  tap(rt::Key::Right);  // without Shift the caret goes to the selection's right end
  step(2);
  EXPECT_EQ(b->endPos, -1);
  EXPECT_EQ(b->pos, 3);
  EXPECT_EQ(b->input, "Bobby");
  // Typing always adds at the end, and the caret goes there with it.
  type("!");
  run();
  EXPECT_EQ(b->input, "Bobby!");
  EXPECT_EQ(b->pos, 6);
}

TEST_F(NameEntry, ADismissedKeyboardComesBackOnATapOnTheBox) {
  obj_input_box* b = box_ready();
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(frontend::KeyboardShowing());
  frontend::KeyboardDismissed();
  run(3);
  EXPECT_FALSE(frontend::KeyboardShowing());  // nothing brings it back by itself
  // A tap beside the box does nothing; one on it brings the keyboard back.
  touch(0, true, kNameBoxX - 20, kNameBoxY + 10);
  run();
  touch(0, false, kNameBoxX - 20, kNameBoxY + 10);
  run();
  EXPECT_FALSE(frontend::KeyboardShowing());
  mouse_button(1, true, kNameBoxX + 30, kNameBoxY + 10);
  run();
  mouse_button(1, false, kNameBoxX + 30, kNameBoxY + 10);
  run();
  EXPECT_TRUE(frontend::KeyboardShowing());
  EXPECT_EQ(frontend::KeyboardShowCount(), 2);
  type("Bob");
  run();
  enter();
  EXPECT_EQ(s_->handName, "Bob");
}

TEST_F(NameEntry, EscapeDropsTheTextForAFreshBoxThatShowsTheKeyboardAgain) {
  obj_input_box* b = box_ready();
  ASSERT_NE(b, nullptr);
  type("Bo");
  run();
  tap(rt::Key::Escape);
  run();
  EXPECT_EQ(stops(), 1);
  EXPECT_FALSE(frontend::KeyboardShowing());
  EXPECT_EQ(rt::instance_number<obj_input_box>(), 1);
  obj_input_box* fresh = rt::instance_first<obj_input_box>();
  EXPECT_NE(fresh, b);
  EXPECT_EQ(s_->paused, 0);  // Escape paused nothing: the gate is closed here
  run(kFocusFrames);
  EXPECT_TRUE(fresh->active);
  EXPECT_EQ(fresh->input, "");
  EXPECT_EQ(rt::keyboard_string(), "");
  EXPECT_TRUE(frontend::KeyboardShowing());
}

TEST_F(NameEntry, YesLeadsToTheWaitingRoomWithTheGateOpen) {
  ASSERT_NE(box_ready(), nullptr);
  type("Bob");
  run();
  enter();
  ASSERT_EQ(s_->handName, "Bob");
  oNameCreatorEnd* end = rt::instance_first<oNameCreatorEnd>();
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->selection, 0);  // No first
  // Deaf for its first ten frames.
  tap(rt::Key::Left);
  step(2);
  EXPECT_EQ(end->selection, 0);
  step(8);
  ASSERT_TRUE(end->accept);
  tap(rt::Key::Left);
  step(2);
  EXPECT_EQ(end->selection, 1);
  tap(kInteract);
  step(1);
  EXPECT_TRUE(gate());
  EXPECT_EQ(here(), "ctsWellWaitingRoom2");
  EXPECT_FALSE(rt::instance_exists<oNameCreatorEnd>());
}

TEST_F(NameEntry, YesAfterTheFightsGoesToTheSideRoomTwoFramesLater) {
  s_->afterFight = true;
  ASSERT_NE(box_ready(), nullptr);
  type("Bob");
  run();
  enter();
  step(10);
  tap(rt::Key::Left);
  step(2);
  tap(kInteract);
  step(1);
  EXPECT_EQ(here(), "NAMECHOOSE");
  EXPECT_FALSE(rt::instance_first<oNameCreatorEnd>()->accept);
  step(2);
  EXPECT_EQ(here(), "lvWellWaitingRoom");
}

TEST_F(NameEntry, NoGivesAFreshEmptyBoxAndTheKeyboardAgainAndKeepsTheRefusedName) {
  ASSERT_NE(box_ready(), nullptr);
  type("Bob");
  run();
  enter();
  step(10);
  tap(kInteract);  // No
  step(1);
  EXPECT_FALSE(rt::instance_exists<oNameCreatorEnd>());
  EXPECT_FALSE(rt::instance_exists<obj_input_box>());
  EXPECT_EQ(s_->handName, "Bob");
  EXPECT_TRUE(rt::instance_exists<oNameCreatorCheck>());
  obj_input_box* fresh = box_ready();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->input, "");
  EXPECT_TRUE(frontend::KeyboardShowing());
  EXPECT_EQ(frontend::KeyboardShowCount(), 2);
  type("Rob");
  run();
  enter();
  EXPECT_EQ(s_->handName, "Rob");
}

// --- The letter grid ---------------------------------------------------------------------------

class LetterGrid : public NameEntry {
 protected:
  oNameCreator* grid() {
    rt::with<oNameCreatorCheck>([](oNameCreatorCheck& c) { rt::instance_destroy(&c); });
    auto* g = rt::instance_create_layer<oNameCreator>(0, 0, "Instances");
    step(10);
    EXPECT_TRUE(g->accept);
    return g;
  }
  void press(rt::Key k) {
    tap(k);
    step(2);
  }
};

struct GridCase {
  const char* name;
  std::vector<rt::Key> keys;
  int x, y;
};
std::string RowName(const GridCase& c) { return c.name; }
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

class GridMoves : public LetterGrid, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridMoves, WrapAndTheOkCellsActAsOne) {
  oNameCreator* g = grid();
  for (rt::Key k : GetParam().keys) press(k);
  EXPECT_EQ(g->gridX, GetParam().x);
  EXPECT_EQ(g->gridY, GetParam().y);
}

using K = rt::Key;
INSTANTIATE_TEST_SUITE_P(
    Cases, GridMoves,
    ::testing::Values(GridCase{"starts on A", {}, 0, 0}, GridCase{"left wraps", {K::Left}, 9, 0},
                      GridCase{"up wraps onto OK", {K::Up}, 0, 3},
                      GridCase{"up from the far right lands on OK", {K::Left, K::Up}, 5, 3},
                      GridCase{"down from E acute lands on OK",
                               {K::Down, K::Down, K::Right, K::Right, K::Right, K::Right,
                                K::Right, K::Right, K::Right, K::Down},
                               5, 3},
                      GridCase{"right on OK stays", {K::Left, K::Up, K::Right}, 5, 3},
                      GridCase{"left from row 3's first cell lands on OK", {K::Up, K::Left}, 5, 3},
                      GridCase{"up from OK reaches Z", {K::Left, K::Up, K::Up}, 5, 2}),
    test::NameRows());

TEST_F(LetterGrid, BuildsANameWithCaseDeleteAndTheLimit) {
  oNameCreator* g = grid();
  press(kInteract);  // A
  press(rt::Key::LShift);  // "run": lower case
  EXPECT_TRUE(g->showlowerCase);
  // Ñ is row 3, column 1.
  press(rt::Key::Up);
  press(rt::Key::Right);
  press(kInteract);
  EXPECT_EQ(g->currentName, "A\xC3\xB1");
  press(kAction);  // takes the ñ off
  EXPECT_EQ(g->currentName, "A");
  press(kAction);
  press(kAction);  // nothing left to take
  EXPECT_EQ(g->currentName, "");
  // Spaces only are refused at OK with the shake.
  press(rt::Key::Right);  // the space
  press(kInteract);
  press(kInteract);
  EXPECT_EQ(g->currentName, "  ");
  press(rt::Key::Right);
  press(rt::Key::Right);
  press(rt::Key::Right);  // OK
  ASSERT_EQ(g->gridX, 5);
  press(kInteract);
  EXPECT_TRUE(rt::audio_is_playing(aStop));
  EXPECT_TRUE(rt::layer_get_visible("Shake"));
  EXPECT_FALSE(rt::instance_exists<oNameCreatorEnd>());
  step(10);
  EXPECT_FALSE(rt::layer_get_visible("Shake"));
  // Fifteen characters at most.
  press(rt::Key::Up);  // Z
  for (int k = 0; k < 14; ++k) press(kInteract);
  EXPECT_EQ(frontend::CharCount(g->currentName), 15);
  rt::audio_stop_all();
  press(kInteract);
  EXPECT_EQ(frontend::CharCount(g->currentName), 15);
  EXPECT_TRUE(rt::audio_is_playing(aStop));
  // OK stores the name with its blanks and hands over to the confirmation.
  press(rt::Key::Down);
  press(kInteract);
  EXPECT_EQ(s_->handName, "  zzzzzzzzzzzzz");
  EXPECT_FALSE(g->accept);
  ASSERT_TRUE(rt::instance_exists<oNameCreatorEnd>());
  // No gives the grid its input back instead of locking it under a keyboard entry.
  step(10);
  press(kInteract);
  EXPECT_FALSE(rt::instance_exists<oNameCreatorEnd>());
  EXPECT_FALSE(rt::instance_exists<oNameCreatorCheck>());
  step(10);
  EXPECT_TRUE(g->accept);
}

// A player on a pad has no keys to type with: the room gives the letter grid in the field's place,
// the pad names the Hand, and the confirmation's No comes back to the grid.
TEST_F(NameEntry, APadPlayerNamesTheHandOnTheLetterGrid) {
  rt::InputEvent e;
  e.type = rt::InputEvent::Type::PadConnect;
  e.down = true;
  rt::input_post(e);
  step(1);
  pad_button(rt::PadButton::RightStick, true);  // bound to nothing: it only takes the player
  step(1);
  pad_button(rt::PadButton::RightStick, false);
  step(kBoxOpensFrames + kFocusFrames);
  EXPECT_FALSE(rt::instance_exists<obj_input_box>());
  oNameCreator* g = rt::instance_first<oNameCreator>();
  ASSERT_NE(g, nullptr);
  ASSERT_TRUE(g->accept);
  const auto pad_tap = [&](rt::PadButton b) {
    pad_button(b, true);
    step(1);
    pad_button(b, false);
    step(1);
  };
  pad_tap(rt::PadButton::A);         // A
  pad_tap(rt::PadButton::DpadUp);    // onto row 3
  pad_tap(rt::PadButton::DpadLeft);  // round to the OK cells
  EXPECT_EQ(g->currentName, "A");
  pad_tap(rt::PadButton::A);
  ASSERT_TRUE(rt::instance_exists<oNameCreatorEnd>());
  EXPECT_EQ(s_->handName, "A");
  step(10);
  pad_tap(rt::PadButton::A);  // No, the confirmation's first choice
  step(10);
  EXPECT_FALSE(rt::instance_exists<oNameCreatorEnd>());
  EXPECT_FALSE(rt::instance_exists<obj_input_box>());
  EXPECT_EQ(rt::instance_first<oNameCreator>(), g);
  EXPECT_TRUE(g->accept);
}

}  // namespace
}  // namespace fetest
