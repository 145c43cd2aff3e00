// The settings hub: its rows in the main menu and elsewhere, the wrap and the skipped empty row,
// the repeat wait, leaving once, and the hand-back to the main menu, the pause menu and the gate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/names.h"
#include "core/oSaveGame.h"
#include "runtime/audio.h"
#include "runtime/runtime.h"
#include "frontend/frontend_common.h"
#include "frontend/oMenu.h"
#include "settings/oBrightnessMenu.h"
#include "settings_fixture.h"
#include "support/param_name.h"

namespace settingstest {
namespace {

using Row = oSettingsMenu::Row;

// Follows the hand-over in both directions: the main menu is hidden and deaf while the hub is up,
// visible again in the frame of the back press, and listening only two frames later.
TEST_F(SettingsTest, TheMainMenuOpensTheHubWithTheDeleteRowAndGetsItBackTwoFramesAfterLeaving) {
  to_menu();
  oMenu* m = rt::instance_first<oMenu>();
  oSettingsMenu* hub = open_hub_from_menu();
  ASSERT_NE(hub, nullptr);
  EXPECT_FALSE(logged("oSettingsMenu is not in this build yet"));
  EXPECT_TRUE(hub->visible);
  EXPECT_FALSE(m->visible);
  EXPECT_FALSE(m->accept);
  EXPECT_EQ(hub->rows, (std::vector<Row>{Row::Language, Row::Brightness, Row::Volume, Row::Delete,
                                         Row::Return}));
  EXPECT_EQ(hub->option[2], "[sSettingsIcons,11] Volume");
  // Counted before leaving, so the check below sees just the one save that leaving makes.
  const int saves = log_count("Saved \"settings.txt\"");
  tap_then(kAction, 1);
  EXPECT_TRUE(m->visible);
  EXPECT_FALSE(m->accept);
  EXPECT_EQ(log_count("Saved \"settings.txt\""), saves + 1);
  EXPECT_TRUE(rt::instance_exists<oSaveGame>());
  step(1);
  // Checked a frame early as well, so that a hand-back that comes too soon fails.
  EXPECT_FALSE(m->accept);
  step(1);
  EXPECT_TRUE(m->accept);
  EXPECT_FALSE(rt::instance_exists<oSettingsMenu>());
  EXPECT_FALSE(gate());  // the main menu's room keeps the pause gate shut
}

// Back must close one level only: the hub goes, while the pause menu under it stays and takes
// input again.
TEST_F(SettingsTest, FromThePauseMenuBackLeavesTheSettingsOnlyAndTheGateOpensAgain) {
  oSettingsMenu* hub = open_hub_from_pause();
  ASSERT_NE(hub, nullptr);
  oPause* p = rt::instance_first<oPause>();
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(gate());
  // Outside the main menu there is no delete row. Return moves up to index 3 and an empty row
  // fills index 4, so the list still has five entries.
  EXPECT_EQ(hub->rows, (std::vector<Row>{Row::Language, Row::Brightness, Row::Volume, Row::Return,
                                         Row::Empty}));
  EXPECT_EQ(hub->option[4], "");
  tap_then(kAction, 2);
  EXPECT_FALSE(p->accept);  // not in the frame after the press
  step(1);
  EXPECT_TRUE(rt::instance_exists<oPause>());
  EXPECT_TRUE(p->accept);
  // Unlike in the main menu's room, the gate reopens here while the pause menu is still up.
  EXPECT_TRUE(gate());
}

// Key presses made from the first row, and the index they must end on; in_menu chooses between the
// main menu's rows and the pause menu's.
struct NavCase {
  const char* name;
  bool in_menu;
  std::vector<rt::Key> moves;
  int expected;
};
std::string RowName(const NavCase& c) { return c.name; }
void PrintTo(const NavCase& c, std::ostream* os) { *os << c.name; }

class HubNavigation : public SettingsTest, public ::testing::WithParamInterface<NavCase> {};

TEST_P(HubNavigation, MovesWrapAndNeverLandOnTheEmptyRow) {
  const NavCase& c = GetParam();
  oSettingsMenu* hub = nullptr;
  if (c.in_menu) {
    to_menu();
    hub = open_hub_from_menu();
  } else {
    hub = open_hub_from_pause();
  }
  ASSERT_NE(hub, nullptr);
  // Eleven frames a press is one more than the repeat wait of ten, so no move is swallowed by the
  // one before it.
  for (rt::Key k : c.moves) tap_then(k, 11);
  EXPECT_EQ(hub->menu_index, c.expected);
}

// In the pause menu index 4 is the empty row. Four presses of down go 0, 1, 2, 3 and then past 4
// to 0, and up from 0 passes 4 to land on 3. In the main menu index 4 is return, so the same up
// stops there.
INSTANTIATE_TEST_SUITE_P(
    Rows, HubNavigation,
    ::testing::Values(NavCase{"MenuUpFromLanguageIsReturn", true, {rt::Key::Up}, 4},
                      NavCase{"MenuDownFromReturnIsLanguage", true, {rt::Key::Up, rt::Key::Down}, 0},
                      NavCase{"MenuDownToDelete", true, {rt::Key::Down, rt::Key::Down, rt::Key::Down}, 3},
                      NavCase{"PauseUpFromLanguageIsReturn", false, {rt::Key::Up}, 3},
                      NavCase{"PauseDownFromReturnSkipsTheEmptyRow", false,
                              {rt::Key::Down, rt::Key::Down, rt::Key::Down, rt::Key::Down}, 0},
                      NavCase{"PauseUpUpGoesToVolume", false, {rt::Key::Up, rt::Key::Up}, 2}),
    test::NameRows());

// Covers three timings: two opposite moves in one frame, a press during the repeat wait, and a
// move with a confirm in one frame.
TEST_F(SettingsTest, UpAndDownTogetherMoveTwiceAndAPressInTheRepeatWaitIsNotRead) {
  to_menu();
  oSettingsMenu* hub = open_hub_from_menu();
  ASSERT_NE(hub, nullptr);
  press(rt::Key::Up);
  press(rt::Key::Down);
  step(1);
  release(rt::Key::Up);
  release(rt::Key::Down);
  // Up and down cancel out, so the index alone could not tell two moves from none. The two sounds
  // checked next show that both were read.
  EXPECT_EQ(hub->menu_index, 0);
  EXPECT_TRUE(rt::audio_is_playing(aScrollUp));
  EXPECT_TRUE(rt::audio_is_playing(aScrollDown));
  step(2);
  tap_then(kAction, 1);  // inside the ten frames: not read
  EXPECT_TRUE(hub->accept);
  // Lets the repeat wait run out, so the next presses are read.
  step(8);
  // A move and a confirm in the very same frame: the confirm acts on the new row.
  press(rt::Key::Down);
  tap(kInteract);
  step(1);
  release(rt::Key::Down);
  // Index 1 is brightness, and its screen being open shows that the move was handled before the
  // confirm; otherwise the language row would have been chosen.
  EXPECT_EQ(hub->menu_index, 1);
  EXPECT_FALSE(hub->accept);
  EXPECT_TRUE(rt::instance_exists<oBrightnessMenu>());
}

// First goes through a sub-screen and back, then presses both ways of leaving in the same frame,
// which must still count as one.
TEST_F(SettingsTest, ReturnAndBackInOneFrameLeaveOnceAndASubScreenHandsBackTenFramesLater) {
  to_menu();
  oSettingsMenu* hub = open_hub_from_menu();
  ASSERT_NE(hub, nullptr);
  // The brightness screen: the hub shows only its dim while it is up.
  down(1);
  tap_then(kInteract, 1);
  ASSERT_TRUE(rt::instance_exists<oBrightnessMenu>());
  EXPECT_FALSE(hub->accept);
  step(10);  // the screen listens from its tenth frame
  tap_then(kAction, 1);
  EXPECT_FALSE(rt::instance_exists<oBrightnessMenu>());
  // The hub stays deaf for nine frames after the sub-screen closes, so the press that closed it
  // cannot act on the hub as well.
  step(9);
  EXPECT_FALSE(hub->accept);
  step(1);
  EXPECT_TRUE(hub->accept);

  // The save icon the screen left goes when the hub is opened again; leaving once makes one.
  down(3);  // brightness -> return
  ASSERT_EQ(hub->menu_index, 4);
  step(10);
  // Taken after the brightness screen has closed, so a save made there is not counted.
  const int saves = log_count("Saved \"settings.txt\"");
  // Return is the selected row, so confirm and back each ask to leave; a second leave would show
  // up as a second save.
  tap(kInteract);
  tap(kAction);
  step(1);
  EXPECT_EQ(log_count("Saved \"settings.txt\""), saves + 1);
  step(2);
  EXPECT_FALSE(rt::instance_exists<oSettingsMenu>());
}

// The gate is already shut on the title before the hub opens. Closing the hub must leave it shut,
// and a pause press afterwards must not create the pause menu.
TEST_F(SettingsTest, LeftOnTheTitleTheHubKeepsThePauseMenuOut) {
  boot(true);
  step(11);
  go("TITLE");
  step(2);
  ASSERT_FALSE(gate());
  // Opens the hub by its object name, without going through the main menu's rows.
  ASSERT_NE(frontend::OpenScreen("oSettingsMenu"), nullptr);
  step(3);
  tap_then(kAction, 3);
  EXPECT_FALSE(rt::instance_exists<oSettingsMenu>());
  EXPECT_FALSE(gate());
  tap_then(kPause, 2);
  EXPECT_FALSE(rt::instance_exists<oPause>());
}

// A layout number and the exact rows, in order, that it must give in the main menu.
struct LayoutCase {
  const char* name;
  int os;
  std::vector<Row> rows;  // in the main menu
};
std::string RowName(const LayoutCase& c) { return c.name; }
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class HubLayouts : public SettingsTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(HubLayouts, EachLayoutListsItsRowsAndEndsOnDeleteAndReturn) {
  const LayoutCase& c = GetParam();
  to_menu();
  oSettingsMenu* hub = open_hub_from_menu();
  ASSERT_NE(hub, nullptr);
  // The hub has already built its rows for the running platform, so the layout is replaced by hand
  // and the rows are built again.
  hub->os = c.os;
  hub->BuildRows();
  EXPECT_EQ(hub->rows, c.rows);
  // maxMenu is the last valid index, not the count: nine desktop rows give 8.
  EXPECT_EQ(hub->maxMenu, static_cast<int>(c.rows.size()) - 1);
}

// The lists shrink from nine rows to eight, seven and five. Layout 3 has the same rows that the
// first test finds in the main menu.
INSTANTIATE_TEST_SUITE_P(
    Builds, HubLayouts,
    ::testing::Values(
        LayoutCase{"Desktop", 0,
                   {Row::Controls, Row::Fullscreen, Row::WindowSize, Row::Vibration, Row::Language,
                    Row::Brightness, Row::Volume, Row::Delete, Row::Return}},
        LayoutCase{"MotionControls", 1,
                   {Row::Controls, Row::Motion, Row::Vibration, Row::Language, Row::Brightness,
                    Row::Volume, Row::Delete, Row::Return}},
        LayoutCase{"OtherConsoles", 2,
                   {Row::Controls, Row::Vibration, Row::Language, Row::Brightness, Row::Volume,
                    Row::Delete, Row::Return}},
        LayoutCase{"Mobile", 3,
                   {Row::Language, Row::Brightness, Row::Volume, Row::Delete, Row::Return}}),
    test::NameRows());

TEST_F(SettingsTest, TheDesktopWindowSizeRowStartsAt640AndIsRefusedInFullScreen) {
  oSettings* s = to_menu();
  oSettingsMenu* hub = open_hub_from_menu();
  ASSERT_NE(hub, nullptr);
  // Switches to the desktop layout, where controls is index 0 and window size index 2. The
  // selection is still on the first row, so two moves down reach window size.
  hub->os = 0;
  hub->BuildRows();
  down(2);
  tap_then(kInteract, 11);
  EXPECT_EQ(s->windowWidth, 640);
  EXPECT_EQ(s->windowHeight, 360);
  // The same confirm in full screen must play the stop sound and leave the stored width as it was.
  rt::window_set_fullscreen(true);
  tap_then(kInteract, 1);
  EXPECT_TRUE(rt::audio_is_playing(aStop));
  EXPECT_EQ(s->windowWidth, 640);
  // Controls open by name: while the remapping screen is not in the build the hub stays.
  rt::window_set_fullscreen(false);
  // Two moves up lead from window size past full screen to controls.
  tap_then(rt::Key::Up, 11);
  tap_then(rt::Key::Up, 11);
  tap_then(kInteract, 1);
  // Looks the type up by name, so the test needs no header for it and holds whether or not it is
  // registered.
  if (const rt::ObjectType* remap = rt::object_find("oControlsMenu")) {
    EXPECT_FALSE(hub->accept);
    EXPECT_EQ(rt::instance_number(*remap), 1);
  } else {
    EXPECT_TRUE(hub->accept);
  }
}

// The icon is first shown to exist, so its absence afterwards can be put down to the hub's
// opening.
TEST_F(SettingsTest, OpeningTheHubRemovesAShowingSaveIcon) {
  to_menu();
  SaveIconShow();
  ASSERT_TRUE(rt::instance_exists<oSaveGame>());
  open_hub_from_menu();
  EXPECT_FALSE(rt::instance_exists<oSaveGame>());
}

}  // namespace
}  // namespace settingstest
