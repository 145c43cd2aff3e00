// The first run's language choice: the boot road into it, each confirm key, the column rule of
// this screen, the choice saved at once, and the fade to the warning 40 frames later.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.h"
#include "runtime/input.h"
#include "settings/oLanguageMenuStart.h"
#include "settings_fixture.h"
#include "support/param_name.h"
#include "world/transitions/oFadeIn.h"

namespace settingstest {
namespace {

struct FirstRunCase {
  const char* name;
  std::vector<rt::Key> moves;
  rt::Key confirm;
  const char* stored;
  int locale;
};
std::string RowName(const FirstRunCase& c) { return c.name; }
void PrintTo(const FirstRunCase& c, std::ostream* os) { *os << c.name; }

class FirstRun : public SettingsTest, public ::testing::WithParamInterface<FirstRunCase> {};

TEST_P(FirstRun, TheChoiceIsSavedAtOnceAndTheWarningFollowsInIt) {
  const FirstRunCase& c = GetParam();
  boot(false);
  ASSERT_GT(until_room("LANGUAGESETUP", 2000), 0);
  EXPECT_FALSE(rt::file_exists("settings.txt"));
  oLanguageMenuStart* screen = rt::instance_first<oLanguageMenuStart>();
  ASSERT_NE(screen, nullptr);
  step(3);
  for (rt::Key k : c.moves) tap_then(k, 11);
  tap_then(c.confirm, 1);
  EXPECT_FALSE(screen->accept);
  EXPECT_EQ(global.locale, c.locale);
  EXPECT_TRUE(logged(std::string("You chose ''") + c.stored + "'' as your language."));
  // In the file before the warning shows, so a game quit now comes back in this language.
  EXPECT_EQ(settings_file().value("language", ""), c.stored);
  EXPECT_EQ(here(), "LANGUAGESETUP");

  step(39);
  EXPECT_FALSE(rt::instance_exists<oFadeIn>());
  step(1);
  oFadeIn* fade = rt::instance_first<oFadeIn>();
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->rm, rt::room_get_index("WARNING"));
  EXPECT_EQ(fade->timer, 70);
  ASSERT_GT(until_room("WARNING", 200), 0);
  EXPECT_EQ(global.locale, c.locale);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, FirstRun,
    ::testing::Values(
        FirstRunCase{"EnglishAtOnce", {}, kInteract, "English", 0},
        FirstRunCase{"SpaceConfirms", {rt::Key::Down}, rt::Key::Space, "Español", 1},
        FirstRunCase{"EnterConfirms", {rt::Key::Up, rt::Key::Up}, rt::Key::Enter, "French", 3},
        FirstRunCase{"Russian", {rt::Key::Right, rt::Key::Down, rt::Key::Down}, kInteract,
                     "Русский", 9},
        // No exception for Italiano here: "right" keeps the remembered row.
        FirstRunCase{"ItalianoRightIsSvenska", {rt::Key::Up, rt::Key::Right}, kInteract, "Swedish",
                     8}),
    test::NameRows());

TEST_F(SettingsTest, TheFirstRunScreenHasNoWayBack) {
  boot(false);
  ASSERT_GT(until_room("LANGUAGESETUP", 2000), 0);
  oLanguageMenuStart* screen = rt::instance_first<oLanguageMenuStart>();
  ASSERT_NE(screen, nullptr);
  step(3);
  tap_then(kAction, 60);
  EXPECT_TRUE(screen->accept);
  EXPECT_EQ(here(), "LANGUAGESETUP");
}

}  // namespace
}  // namespace settingstest
