// The entrance board and its confirm screen, and the stay/leave picture: the board's wrap and its
// deaf start, the stored entrance, the confirm's Yes and No, and the picture's long fade-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "dialogue/oBoardChoose.h"
#include "dialogue/oStayLeave.h"
#include "dialogue_fixture.h"
#include "runtime/room.h"
#include "support/param_name.h"

namespace dialoguetest {
namespace {

// The helpers leave the stepping to each test, because most checks here depend on the exact frame
// a press falls on.
class Board : public DialogueTest {
 protected:
  void tap_interact() { tap(rt::Key::Z); }
  // Returns a board that has not stepped yet, so a test's frame count starts at its creation.
  // BOARDCHOOSE is the room the test starts in; the other two are where a Yes can lead, depending
  // on `after_fight`.
  oBoardChoose* enter_board(bool after_fight = false) {
    s_ = start_in({"BOARDCHOOSE", "ctsWellWaitingRoom1", "NAMECHOOSE"});
    s_->afterFight = after_fight;
    return rt::instance_create_layer<oBoardChoose>(0, 0, "Instances");
  }
  // Looked up afresh on each call: null before the confirm opens and again once it has closed, so
  // no pointer to a destroyed instance is kept.
  oBoardChooseEnd* confirm() const { return rt::instance_first<oBoardChooseEnd>(); }

  oSettings* s_ = nullptr;
};

// Presses of left (-1) and right (+1) from the start, and the entrance they land on.
struct WrapCase {
  std::vector<int> presses;
  // Counted from 1, like the board's `c`.
  int entrance;
};

TEST_F(Board, LeftAndRightWrapAroundTheThreeEntrances) {
  // The empty row has to stay first: it takes no step, so it checks the picture the board is
  // created with. {-1, -1} goes from 1 round to 3, then to 2.
  const std::vector<WrapCase> cases{
      {{}, 1}, {{-1}, 3}, {{+1}, 2}, {{+1, +1}, 3}, {{+1, +1, +1}, 1}, {{-1, -1}, 2},
  };
  oBoardChoose* b = enter_board();
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.presses));
    // One board serves all rows, so each must start again from entrance 1 and not from where the
    // last row landed.
    b->c = 1;
    for (int p : c.presses) {
      tap(p < 0 ? rt::Key::Left : rt::Key::Right);
      step(2);  // a tap and its release
    }
    EXPECT_EQ(b->c, c.entrance);
    EXPECT_EQ(b->top, (std::vector<rt::Sprite>{sBoardChoose1, sBoardChoose2,
                                               sBoardChoose3}[c.entrance - 1]));
  }
}

TEST_F(Board, InteractIsIgnoredForTwentyFramesThenOpensTheConfirmAndStoresTheEntrance) {
  oBoardChoose* b = enter_board();
  // The wait holds back interact but not the selection: this press already counts, and its 2 is
  // what gets stored below.
  tap(rt::Key::Right);  // entrance 2
  step(2);
  // Eight presses over 16 steps; with the two steps above, 18 have passed when the loop ends.
  for (int f = 3; f < 19; f += 2) {  // presses on steps 3, 5 ... 17
    tap_interact();
    step(2);
  }
  tap_interact();
  step(1);  // step 19
  EXPECT_FALSE(confirm());
  EXPECT_EQ(b->a, 0);
  step(1);  // step 20 ends the wait
  EXPECT_EQ(b->a, 1);
  tap_interact();
  step(1);
  ASSERT_NE(confirm(), nullptr);
  // Stored as the confirm opens, before Yes or No is answered.
  EXPECT_EQ(s_->handEntrance, 2);
  EXPECT_FALSE(b->accept);
  EXPECT_EQ(confirm()->depth, -9999);
  // The board's selection is held while the confirm is up.
  tap(rt::Key::Right);
  step(2);
  EXPECT_EQ(b->c, 2);
  // The text keys count from 0, so entrance 2 reads the key ending in 1.
  EXPECT_EQ(confirm()->entrance, Text("textBoardEntrance_1"));
  EXPECT_EQ(confirm()->text, Text("textBoardChoose_0") + " " + Text("textBoardEntrance_1") + " " +
                                 Text("textBoardChoose_1"));
}

TEST_F(Board, ConfirmNoGivesTheBoardBackTenFramesLaterAndKeepsTheEntrance) {
  oBoardChoose* b = enter_board();
  step(20);
  tap_interact();
  step(1);
  ASSERT_NE(confirm(), nullptr);
  EXPECT_EQ(confirm()->selection, 1);   // Yes selected
  EXPECT_DOUBLE_EQ(confirm()->i, 1.6);  // image 1 at creation, one draw since
  step(10);                             // its own wait before it takes "interact"
  tap(rt::Key::Right);
  step(1);
  EXPECT_EQ(confirm()->selection, 0);
  tap_interact();
  step(1);
  EXPECT_EQ(confirm(), nullptr);
  EXPECT_EQ(here(), "BOARDCHOOSE");
  // No does not take back the entrance stored when the confirm opened.
  EXPECT_EQ(s_->handEntrance, 1);
  // Nine frames after the No the board is still deaf; the tenth gives it back.
  step(9);
  EXPECT_FALSE(b->accept);
  step(1);
  EXPECT_TRUE(b->accept);
  // Choosing again overwrites the stored entrance.
  tap(rt::Key::Left);
  // Left from entrance 1 wraps to 3, the value stored next.
  step(2);
  tap_interact();
  step(1);
  ASSERT_NE(confirm(), nullptr);
  EXPECT_EQ(s_->handEntrance, 3);
}

TEST_F(Board, ConfirmInteractBeforeItsWaitDoesNothing) {
  enter_board();
  step(20);
  tap_interact();
  step(1);
  ASSERT_NE(confirm(), nullptr);
  // Lets the first tap's release pass, so the next one is a new press, yet still well inside the
  // confirm's ten frames.
  step(2);
  tap_interact();
  step(1);
  EXPECT_NE(confirm(), nullptr);
  EXPECT_EQ(here(), "BOARDCHOOSE");
}

TEST_F(Board, LabelsSitAndUseTheFontByLanguage) {
  enter_board();
  // If both fonts were the same, the font check in the rows could not tell them apart.
  ASSERT_NE(global.fontMenu1, global.fontMain);
  struct Row {
    int locale;
    double yy, yy1;
    bool menu_font;
  };
  const std::vector<Row> rows{{0, 3, 3, true}, {1, 3, 3, true}, {2, 3, 3, true}, {3, 3, 3, true},
                              {4, 3, 3, true}, {5, 1, 0, true}, {6, 7, 4, true}, {7, 0, 0, false},
                              {8, 3, 3, true}, {9, 0, 0, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE("locale " + std::to_string(r.locale));
    // Has to be set before the board is created: the offsets and the font are checked without a
    // step in between, so they come from creation.
    global.locale = r.locale;
    auto* b = rt::instance_create_layer<oBoardChoose>(0, 0, "Instances");
    EXPECT_EQ(b->yy, r.yy);
    EXPECT_EQ(b->yy1, r.yy1);
    EXPECT_EQ(b->font, r.menu_font ? global.fontMenu1 : global.fontMain);
    rt::instance_destroy(b);
  }
}

struct ConfirmYesCase {
  bool after_fight;
  const char* room;
};

std::string RowName(const ConfirmYesCase& c) {
  return std::string(c.after_fight ? "AfterTheFight_" : "BeforeTheFight_") + c.room;
}

// Found by googletest through the parameter's namespace; it prints the row's name in a failure
// instead of raw bytes.
void PrintTo(const ConfirmYesCase& c, std::ostream* os) {
  *os << RowName(c);
}

class BoardYes : public Board, public ::testing::WithParamInterface<ConfirmYesCase> {};

TEST_P(BoardYes, ConfirmYesLeavesForTheWaitingRoomOrTheNaming) {
  enter_board(GetParam().after_fight);
  step(20);
  tap_interact();
  step(1);
  step(10);
  // Yes is selected from the start, so interact alone confirms it.
  tap_interact();
  step(2);
  EXPECT_EQ(here(), GetParam().room);
}

INSTANTIATE_TEST_SUITE_P(Fight, BoardYes,
                         ::testing::Values(ConfirmYesCase{false, "ctsWellWaitingRoom1"},
                                           ConfirmYesCase{true, "NAMECHOOSE"}),
                         test::NameRows());

// --- The stay/leave picture
// -----------------------------------------------------------------------

class StayLeave : public DialogueTest {
 protected:
  void tap_interact() { tap(rt::Key::Z); }
};

TEST_F(StayLeave, IgnoresEveryInputForAHundredFramesThenOneInteractEndsIt) {
  start_in({"lvNightmare"});
  oMousePlayer* h = hand_at(100, 100);
  // The reference turns false once the picture is destroyed, so it can still be tested after the
  // end.
  rt::Ref<oStayLeave> pic = rt::instance_create_layer<oStayLeave>(0, 0, "Text");
  EXPECT_TRUE(h->idle);
  EXPECT_EQ(h->state, "IDLE");
  const rt::Sprite own = pic->sprite_index;
  // Presses on the picture's steps 1..100 (odd steps: a tap needs its release frame).
  for (int f = 1; f <= 100; f += 2) {
    // Left joins every other interact (steps 1, 5, 9 ...), so interact is tried both alone and
    // together with a side.
    if (f % 4 == 1) tap(rt::Key::Left);
    tap_interact();
    step(2);
    ASSERT_TRUE(pic) << "ended on step " << f;
  }
  // None of the early Lefts was kept for later: the picture still shows its first sprite.
  EXPECT_EQ(pic->sprite_index, own);
  EXPECT_LE(pic->a, 1.01);
  tap(rt::Key::Left);
  step(1);  // step 101: the fade-in is over
  EXPECT_EQ(pic->sprite_index, sStayLeave1);
  EXPECT_EQ(h->sprite_index, sHandLeft);
  EXPECT_DOUBLE_EQ(pic->a, 50);
  step(1);
  tap_interact();
  step(1);
  EXPECT_FALSE(pic);
  EXPECT_EQ(h->sprite_index, sHandDown);
}

TEST_F(StayLeave, InteractEndsItWithoutASidePicked) {
  start_in({"lvNightmare"});
  hand_at(100, 100);
  rt::Ref<oStayLeave> pic = rt::instance_create_layer<oStayLeave>(0, 0, "Text");
  // Uses up the whole deaf time, so the tap falls on step 101, the first one that listens.
  step(100);
  tap_interact();
  step(1);
  EXPECT_FALSE(pic);
}

}  // namespace
}  // namespace dialoguetest
