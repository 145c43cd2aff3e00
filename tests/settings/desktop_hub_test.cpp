// The settings hub, the first run and the remapping screen as the desktop build has them: layout 0
// with its nine rows inside the screen in every language, the first run through the controls and
// cursor setup, and the chooser of the keyboard's or the pad's set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/build_platform.h"
#include "core/globals.h"
#include "runtime/richtext.h"
#include "settings/oControlsMenu.h"
#include "settings/oControlsQuit.h"
#include "settings/oLanguageMenuStart.h"
#include "settings_fixture.h"
#include "support/param_name.h"

namespace settingstest {
namespace {

using Row = oSettingsMenu::Row;

class DesktopHub : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    PlatformSetForTests(BuildPlatform::Desktop);
  }
};

TEST_F(DesktopHub, TheMainMenuListsLayoutZeroAndThePauseMenuEndsItAtReturn) {
  to_menu();
  oSettingsMenu* hub = open_hub_from_menu();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->os, 0);
  EXPECT_EQ(hub->rows, (std::vector<Row>{Row::Controls, Row::Fullscreen, Row::WindowSize,
                                         Row::Vibration, Row::Language, Row::Brightness,
                                         Row::Volume, Row::Delete, Row::Return}));
  // Up from the controls row is return; the controls row opens the remapping screen.
  tap_then(rt::Key::Up, 11);
  EXPECT_EQ(hub->menu_index, 8);
  tap_then(rt::Key::Down, 11);
  tap_then(kInteract, 2);
  EXPECT_TRUE(rt::instance_exists<oControlsMenu>());
  EXPECT_TRUE(rt::instance_exists<oControlsQuit>());
}

struct FitCase {
  const char* name;
  const char* stored;  // the language as settings.txt holds it
};
std::string RowName(const FitCase& c) { return c.name; }
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class DesktopHubFits : public DesktopHub, public ::testing::WithParamInterface<FitCase> {};

// Every row, drawn where the hub draws it (x 90, from y 20 in steps of 18), lies inside the
// 320x180 screen; and the screen shows the selected return row white at its place.
TEST_P(DesktopHubFits, EveryRowLiesInsideTheScreen) {
  to_menu(std::string(R"({"startGame":true,"language":")") + GetParam().stored + "\"}");
  oSettingsMenu* hub = open_hub_from_menu();
  ASSERT_NE(hub, nullptr);
  ASSERT_EQ(hub->option.size(), 9u);
  for (size_t i = 0; i < hub->option.size(); ++i) {
    rt::RichText t(hub->option[i]);
    t.set_font(global.fontMain);
    const double y = SettingsFirstRowY(true) + 18.0 * static_cast<double>(i);
    EXPECT_LE(y + t.height(), 180) << hub->option[i];
    EXPECT_LE(90 + t.width(), 320) << hub->option[i];
  }
  down(8);
  ASSERT_EQ(hub->menu_index, 8);
  step(1);
  int white = 0;
  for (int y = 164; y < 180; ++y)
    for (int x = 90; x < 320; ++x)
      if (test::colour_at(screen(), x, y) == 0xFFFFFF) ++white;
  EXPECT_GT(white, 10) << "the return row is drawn white at y 164";
}

INSTANTIATE_TEST_SUITE_P(
    Ten, DesktopHubFits,
    ::testing::Values(FitCase{"English", "English"}, FitCase{"Spanish", "Español"},
                      FitCase{"Portuguese", "Português Brasileiro"}, FitCase{"French", "French"},
                      FitCase{"Italian", "Italian"}, FitCase{"Japanese", "Japanese"},
                      FitCase{"Korean", "Korean"}, FitCase{"Polish", "Polish"},
                      FitCase{"Swedish", "Swedish"}, FitCase{"Russian", "Русский"}),
    test::NameRows());

TEST_F(DesktopHub, TheFirstRunGoesFromTheLanguageThroughTheControlsAndTheCursorSetup) {
  boot(false);
  ASSERT_GT(until_room("LANGUAGESETUP", 2000), 0);
  step(3);
  tap_then(kInteract, 1);
  ASSERT_GT(until_room("CONTROLSETUP", 100), 0);
  step(6);
  ASSERT_TRUE(rt::instance_exists<oControlsQuit>());
  tap_then(kAction, 1);
  ASSERT_EQ(here(), "CURSORSETUP");
}

TEST_F(DesktopHub, TheRemappingScreenChoosesTheKeyboardsOrThePadsSet) {
  boot(true);
  step(11);
  go("CONTROLSETUP");
  step(6);
  oControlsQuit* quit = rt::instance_first<oControlsQuit>();
  ASSERT_NE(quit, nullptr);
  for (int n = 0; n < 60 && !quit->accept; ++n) step(1);
  ASSERT_TRUE(quit->accept);
  tap_then(kInteract, 2);  // the sub-menu's change controls
  oControlsMenu* menu = rt::instance_first<oControlsMenu>();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->state, "CHANGE");
  EXPECT_EQ(menu->controls, 0) << "the keyboard is in use";
  tap_then(rt::Key::Up, 2);  // past the movement row lies the chooser
  EXPECT_EQ(menu->state, "CHANGE_INPUT");
  EXPECT_EQ(static_cast<int>(menu->image_index), oControlsMenu::kChooserRow);
  tap_then(rt::Key::Right, 2);
  EXPECT_EQ(menu->controls, 1);
  tap_then(rt::Key::Down, 2);
  EXPECT_EQ(menu->state, "CHANGE");
  EXPECT_EQ(static_cast<int>(menu->image_index), oControlsMenu::kMoveRow);
  for (int k = 0; k < 4; ++k) tap_then(rt::Key::Down, 2);
  EXPECT_EQ(menu->state, "CHANGE_INPUT");
}

}  // namespace
}  // namespace settingstest
