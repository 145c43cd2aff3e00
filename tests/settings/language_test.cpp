// The language list and its confirmation: each of the ten languages chosen, confirmed and shown
// (the fonts of its row, the hub drawn in it after the soft restart), the column moves, the
// language in use refused, and "no" going back to the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "frontend/oMenu.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/richtext.h"
#include "settings/language_list.h"
#include "settings/oLanguageChoose.h"
#include "settings/oLanguageMenu.h"
#include "settings_fixture.h"
#include "support/golden.h"
#include "support/param_name.h"

namespace settingstest {
namespace {

// Drives the language list with key taps and reads back what the choice leaves behind in the
// controller, the globals and the settings file. A table of cases feeds the Languages fixture,
// which walks from the list's first row to a language, confirms it in the dialog and follows the
// restart to the menu. Two plain tests take the refused and the paused paths, and a second table
// checks cursor movement alone. The order of frames matters throughout: the list gets two frames
// before the first key, and the dialog ignores input for its first thirty.
struct LanguageCase {
  const char* name;
  std::vector<rt::Key> path;  // from English, the list's first row
  const char* stored;
  int locale;
  const char *fontMain, *fontMenu, *fontMenu1, *fontHandWriting;
};
std::string RowName(const LanguageCase& c) { return c.name; }
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

// The locale numbers do not follow the list's order: Russian is third in the right column but has
// locale 9. Paths use the wrap at the top, so French, fourth on the left, is two ups from English.
// The stored text is compared exactly, and it is native spelling for some rows and English for
// others.
const std::vector<LanguageCase> kLanguages = {
    {"English", {}, "English", 0, "fntMain", "fntMenu", "fntMenu1", "fntHandwriting"},
    {"Spanish", {rt::Key::Down}, "Español", 1, "fntMain", "fntMenu", "fntMenu1", "fntHandwriting"},
    {"Portuguese", {rt::Key::Down, rt::Key::Down}, "Português Brasileiro", 2, "fntMain", "fntMenu",
     "fntMenu1", "fntHandwriting"},
    {"French", {rt::Key::Up, rt::Key::Up}, "French", 3, "fntMain", "fntMenu", "fntMenu1",
     "fntHandwriting"},
    {"Italian", {rt::Key::Up}, "Italian", 4, "fntMain", "fntMenu", "fntMenu1", "fntHandwriting"},
    {"Japanese", {rt::Key::Right}, "Japanese", 5, "fntMainJP", "fntMenuJP", "fntMainJP",
     "fntHandwriting"},
    {"Korean", {rt::Key::Right, rt::Key::Down}, "Korean", 6, "fntMainKR", "fntMenuKR", "fntMenuKR",
     "fntHandwriting"},
    {"Russian", {rt::Key::Right, rt::Key::Down, rt::Key::Down}, "Русский", 9, "fntMainRU",
     "fntMenuRU", "fntMenu1RU", "fntHandwritingRU"},
    // From Italiano, "right" lands on Polski.
    {"Polish", {rt::Key::Up, rt::Key::Right}, "Polish", 7, "fntMain", "fntMenuPL", "fntMenuPL",
     "fntHandwriting"},
    {"Swedish", {rt::Key::Up, rt::Key::Right, rt::Key::Right}, "Swedish", 8, "fntMain", "fntMenu",
     "fntMenu1", "fntHandwriting"},
};

class Languages : public SettingsTest, public ::testing::WithParamInterface<LanguageCase> {
 protected:
  // The language list is the hub's first row, so one interact opens it. The two frames run before
  // the return, so callers can send keys at once; they still have to check the pointer for null.
  oLanguageMenu* open_list() {
    open_hub_from_menu();
    tap_then(kInteract, 1);
    oLanguageMenu* list = rt::instance_first<oLanguageMenu>();
    step(2);
    return list;
  }
};

TEST_P(Languages, ChosenAndConfirmedTheGameComesBackToTheMenuInIt) {
  const LanguageCase& c = GetParam();
  // English is chosen away from another language; the others from English.
  const bool english = c.locale == 0;
  // The list refuses the language in use, so the English case has to start from French. Its empty
  // path also relies on the cursor starting on the first row even when another language is in use.
  oSettings* s = to_menu(english ? R"({"startGame":true,"language":"French"})"
                                 : R"({"startGame":true})");
  step(10);  // the language is applied 10 frames after the load
  oLanguageMenu* list = open_list();
  ASSERT_NE(list, nullptr);
  for (rt::Key k : c.path) tap_then(k, 11);
  tap_then(kInteract, 1);
  oLanguageChoose* box = rt::instance_first<oLanguageChoose>();
  ASSERT_NE(box, nullptr) << "the language in use was refused";
  EXPECT_FALSE(list->accept);
  // The dialog carries the name shown in the list, not the one saved. Both checks look the row up
  // by that shown name: on the Polski row the lookup has to give the stored "Polish".
  EXPECT_EQ(box->language, std::string(settings::LanguageByShown(box->language)->shown));
  EXPECT_EQ(settings::LanguageByShown(box->language)->stored, std::string(c.stored));
  step(30);  // deaf for its first thirty frames
  tap_then(kInteract, 1);
  // The language, fonts and file below are checked while still in EXIT, so they must be in place
  // before the menu loads again.
  EXPECT_EQ(here(), "EXIT");
  EXPECT_EQ(s->language, c.stored);
  EXPECT_EQ(global.locale, c.locale);
  EXPECT_EQ(global.fontMain, rt::font_find(c.fontMain));
  EXPECT_EQ(global.fontMenu, rt::font_find(c.fontMenu));
  EXPECT_EQ(global.fontMenu1, rt::font_find(c.fontMenu1));
  EXPECT_EQ(global.fontHandWriting, rt::font_find(c.fontHandWriting));
  EXPECT_EQ(settings_file().value("language", ""), c.stored);

  // The soft restart leads to the main menu; the hub opened there is drawn in the new language.
  ASSERT_GT(until_room("MENU", 120), 0);
  step(6);
  oSettingsMenu* hub = open_hub_from_menu();
  ASSERT_NE(hub, nullptr);
  step(1);
  EXPECT_EQ(hub->option[0], TranslationCell("language", c.locale));
  // An empty result passes. Each row is tested against the main font just selected, so the Korean
  // hub is held to fntMainKR.
  for (const std::string& row : hub->option)
    EXPECT_TRUE(rt::font_covers(global.fontMain, row).empty()) << row;
  // The case name is part of the golden's name, so renaming a row in the table also means renaming
  // its image.
  EXPECT_TRUE(test::MatchesGolden(screen(), std::string("settings_hub_") + c.name, 2, 0.002));
}

INSTANTIATE_TEST_SUITE_P(Ten, Languages, ::testing::ValuesIn(kLanguages), test::NameRows());

TEST_F(SettingsTest, TheLanguageInUseIsRefusedAndNoGoesBackToTheSameRow) {
  to_menu();
  step(10);
  open_hub_from_menu();
  tap_then(kInteract, 1);
  oLanguageMenu* list = rt::instance_first<oLanguageMenu>();
  ASSERT_NE(list, nullptr);
  step(2);
  tap_then(kInteract, 1);  // English, in use
  // A refusal opens no dialog and leaves the list accepting keys, which the move down below
  // depends on.
  EXPECT_FALSE(rt::instance_exists<oLanguageChoose>());
  EXPECT_TRUE(rt::audio_is_playing(aStop));
  EXPECT_TRUE(list->accept);

  tap_then(rt::Key::Down, 11);
  tap_then(kInteract, 1);
  oLanguageChoose* box = rt::instance_first<oLanguageChoose>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->Yes());
  tap_then(kAction, 1);  // "action" does nothing here, and nothing is read for thirty frames
  // Still inside the deaf frames, so this press must not move the answer from yes to no.
  tap_then(rt::Key::Right, 1);
  EXPECT_TRUE(box->Yes());
  step(30);
  tap_then(kAction, 1);
  EXPECT_TRUE(rt::instance_exists<oLanguageChoose>());
  tap_then(rt::Key::Right, 1);
  EXPECT_FALSE(box->Yes());
  tap_then(kInteract, 1);
  EXPECT_FALSE(rt::instance_exists<oLanguageChoose>());
  // The list does not take input as soon as the dialog closes: it is still deaf after four more
  // frames and accepts on the fifth.
  step(4);
  EXPECT_FALSE(list->accept);
  step(1);
  EXPECT_TRUE(list->accept);
  // Index 1 is Español, the row that was declined, while the locale stays at English's 0.
  EXPECT_EQ(list->cursor.menu_index, 1);
  EXPECT_EQ(global.locale, 0);
}

TEST_F(SettingsTest, ALanguageChosenOverThePauseMenuLeavesTheGameForTheMainMenu) {
  oSettingsMenu* hub = open_hub_from_pause();
  ASSERT_NE(hub, nullptr);
  tap_then(kInteract, 3);
  ASSERT_TRUE(rt::instance_exists<oLanguageMenu>());
  tap_then(rt::Key::Down, 11);
  // The 31 frames also cover the dialog's thirty deaf ones, so the next interact is read as yes.
  tap_then(kInteract, 31);
  ASSERT_TRUE(rt::instance_exists<oLanguageChoose>());
  tap_then(kInteract, 1);
  EXPECT_EQ(here(), "EXIT");
  ASSERT_GT(until_room("MENU", 120), 0);
  EXPECT_FALSE(rt::instance_exists<oPause>());
  EXPECT_EQ(Controller()->paused, 0);
  EXPECT_EQ(Controller()->language, "Español");
  EXPECT_EQ(global.locale, 1);
}

struct ColumnCase {
  const char* name;
  std::vector<rt::Key> moves;
  int column, row;
};
std::string RowName(const ColumnCase& c) { return c.name; }
void PrintTo(const ColumnCase& c, std::ostream* os) { *os << c.name; }

class ListColumns : public SettingsTest, public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(ListColumns, LeftAndRightKeepTheRememberedRow) {
  const ColumnCase& c = GetParam();
  to_menu();
  open_hub_from_menu();
  tap_then(kInteract, 1);
  oLanguageMenu* list = rt::instance_first<oLanguageMenu>();
  ASSERT_NE(list, nullptr);
  step(2);
  for (rt::Key k : c.moves) tap_then(k, 11);
  EXPECT_EQ(list->cursor.menu, c.column);
  EXPECT_EQ(list->cursor.Row(), c.row);
  // One column's index is live at a time and the other is -1: column 0 uses menu_index, column 1
  // menu_index1.
  EXPECT_EQ(c.column == 0 ? list->cursor.menu_index1 : list->cursor.menu_index, -1);
}

// Moves start from column 0, row 0. Up wraps to Italiano at row 4, right then lands on row 3, a
// second right goes to row 4, and left returns to Italiano. From row 2, crossing and coming back
// both keep row 2.
INSTANTIATE_TEST_SUITE_P(
    Moves, ListColumns,
    ::testing::Values(
        ColumnCase{"ItalianoRightIsPolski", {rt::Key::Up, rt::Key::Right}, 1, 3},
        ColumnCase{"RightAgainIsSvenska", {rt::Key::Up, rt::Key::Right, rt::Key::Right}, 1, 4},
        ColumnCase{"ThenLeftIsItaliano",
                   {rt::Key::Up, rt::Key::Right, rt::Key::Right, rt::Key::Left}, 0, 4},
        ColumnCase{"SameRowAcross", {rt::Key::Down, rt::Key::Down, rt::Key::Right}, 1, 2},
        ColumnCase{"AndBack", {rt::Key::Down, rt::Key::Down, rt::Key::Right, rt::Key::Left}, 0, 2},
        ColumnCase{"UpWrapsInTheRightColumn", {rt::Key::Right, rt::Key::Up}, 1, 4},
        ColumnCase{"DownWrapsToTheFirst", {rt::Key::Up, rt::Key::Down}, 0, 0}),
    test::NameRows());

}  // namespace
}  // namespace settingstest
