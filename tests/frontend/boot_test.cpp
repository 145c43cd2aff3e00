// The boot route from the first room: the logo, the first run's language step and the warning,
// then act 1 or the title; the logo's skip and the warning's wait to the frame; the title's press
// and its attract film.
#include "frontend/boot.h"

#include <gtest/gtest.h>

#include "core/build_platform.h"

#include <ostream>

#include <string>
#include <vector>

#include "assets/names.h"
#include "cursor/oMouse.h"
#include "frontend/oTitle.h"
#include "frontend_fixture.h"
#include "runtime/audio.h"
#include "world/transitions/oFadeIn.h"

namespace fetest {
namespace {

struct RouteCase {
  const char* name;
  bool startGame;
  std::vector<std::string> screens;  // the rooms after rmStart up to the warning
  const char* after;                 // where the warning leads
  // The first run of the mobile build goes from the language straight to the warning; the
  // desktop's road through the controls setup is in the settings tests.
  BuildPlatform platform = kBuildPlatform;
};
// A failing row reads as its name in the test output.
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

class BootRoute : public FrontendTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(BootRoute, ReachesTheWarningUnaidedThenLeadsOnFromItsHundredthFrame) {
  const RouteCase& c = GetParam();
  PlatformSetForTests(c.platform);
  boot(c.startGame);
  std::vector<std::string> seen;
  std::vector<bool> gate_there;
  for (int n = 0; n < 1200 && here() != "WARNING"; ++n) {
    const std::string before = here();
    step(1);
    if (here() != before) {
      seen.push_back(here());
      step(1);  // the screen's first frame: its own rule for the gate is in force
      gate_there.push_back(gate());
      // The first run's language screen waits for the player: English, as it stands.
      if (here() == "LANGUAGESETUP") {
        step(2);
        tap(kInteract);
      }
    }
  }
  ASSERT_EQ(seen, c.screens);
  for (size_t k = 0; k < gate_there.size(); ++k)
    EXPECT_FALSE(gate_there[k]) << "the pause gate is open on " << seen[k];

  // One frame of the warning has run above: 98 more, then the press on frame 99 does nothing.
  step(97);
  tap(kInteract);
  step(1);
  ASSERT_EQ(rt::instance_first<oWarning>()->next, false);
  EXPECT_FALSE(rt::instance_exists<oFadeIn>());
  // "pause" on the warning is a continue press, never the pause menu.
  tap(kPause);
  step(1);
  EXPECT_EQ(Controller()->paused, 0);
  EXPECT_TRUE(rt::instance_exists<oFadeIn>());
  EXPECT_GT(until_room(c.after, 100), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, BootRoute,
    ::testing::Values(RouteCase{"FirstRunMobile", false, {"LOGO", "LANGUAGESETUP", "WARNING"}, "PCWALK",
                                BuildPlatform::Mobile},
                      RouteCase{"LaterRun", true, {"LOGO", "WARNING"}, "TITLE"}),
    [](const ::testing::TestParamInfo<RouteCase>& i) { return std::string(i.param.name); });

struct SkipCase {
  const char* name;
  int pressFrame;  // the logo's frame of the "interact" press
  bool skips;
};
// A failing row reads as its name in the test output.
void PrintTo(const SkipCase& c, std::ostream* os) { *os << c.name; }

class LogoSkip : public FrontendTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(LogoSkip, CountsFromFrameSixtyAndFadesTenFramesLaterOnTheShortTimer) {
  const SkipCase& c = GetParam();
  boot(true);
  ASSERT_GT(until_room("LOGO", 5), 0);
  step(c.pressFrame - 1);
  tap(kInteract);
  step(1);
  oLogoIntro* logo = rt::instance_first<oLogoIntro>();
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->skip, c.skips);
  EXPECT_EQ(logo->start, c.pressFrame >= 60);
  if (!c.skips) return;
  EXPECT_FALSE(rt::audio_is_playing(aVardelIntro));
  step(9);
  EXPECT_FALSE(rt::instance_exists<oFadeIn>());
  step(1);
  const oFadeIn* f = rt::instance_first<oFadeIn>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->timer, 30);
  EXPECT_EQ(rt::room_get_name(f->rm), "WARNING");
}

INSTANTIATE_TEST_SUITE_P(Frames, LogoSkip,
                         ::testing::Values(SkipCase{"Frame59Ignored", 59, false},
                                           SkipCase{"Frame60Skips", 60, true}),
                         [](const ::testing::TestParamInfo<SkipCase>& i) {
                           return std::string(i.param.name);
                         });

TEST_F(FrontendTest, UnskippedLogoHoldsItsLastPictureThenFadesOnTheLongTimer) {
  boot(true);
  ASSERT_GT(until_room("LOGO", 5), 0);
  int frames = 0;
  while (!rt::instance_exists<oFadeIn>() && frames < 1000) {
    step(1);
    ++frames;
  }
  const oLogoIntro* logo = rt::instance_first<oLogoIntro>();
  ASSERT_NE(logo, nullptr);
  EXPECT_TRUE(logo->endAnim);
  EXPECT_EQ(logo->sprite_index, sLogoIntroEnd);
  EXPECT_EQ(logo->image_index, 10);
  EXPECT_EQ(rt::instance_first<oFadeIn>()->timer, 70);
  EXPECT_GT(frames, 60 + 200);
}

struct PressCase {
  const char* name;
  std::vector<rt::Key> held;  // held through the press
  rt::Key press;
  bool counts;
};
// A failing row reads as its name in the test output.
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class TitlePress : public FrontendTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(TitlePress, ACountedPressReachesTheMenuTwoHundredFramesPlusTheFadeLater) {
  const PressCase& c = GetParam();
  boot(true);
  step(1);
  go("TITLE");
  EXPECT_FALSE(gate());
  step(60);  // the title reads input from frame 60
  for (rt::Key k : c.held) press(k);
  tap(c.press);
  step(1);
  for (rt::Key k : c.held) release(k);
  const oTitle* t = rt::instance_first<oTitle>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->fade, c.counts);
  if (!c.counts) return;
  EXPECT_FALSE(rt::instance_exists<oMouse>());  // the rings zoom once the cursor is gone
  EXPECT_FALSE(rt::audio_is_playing(aMainTheme));
  step(199);
  EXPECT_FALSE(rt::instance_exists<oFadeIn>());
  // Whatever is pressed meanwhile, the menu comes with the fade.
  tap(kInteract);
  const int n = until_room("MENU", 60);
  EXPECT_GT(n, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, TitlePress,
    ::testing::Values(PressCase{"Interact", {}, kInteract, true},
                      PressCase{"Action", {}, kAction, true}, PressCase{"Pause", {}, kPause, true},
                      PressCase{"AnyKey", {}, rt::Key::Q, true},
                      PressCase{"WithF11Held", {rt::Key::F11}, kInteract, false},
                      PressCase{"WithF12Held", {rt::Key::F12}, kInteract, false},
                      PressCase{"WithLeftHeld", {rt::Key::Left}, kInteract, false}),
    [](const ::testing::TestParamInfo<PressCase>& i) { return std::string(i.param.name); });

TEST_F(FrontendTest, TitleIgnoresAPressBeforeFrameSixty) {
  boot(true);
  step(1);
  go("TITLE");
  step(58);
  tap(kInteract);
  step(1);
  EXPECT_FALSE(rt::instance_first<oTitle>()->fade);
}

TEST_F(FrontendTest, TitleThemeEndingUnpressedPlaysTheFilmAndComesBack) {
  boot(true);
  step(1);
  go("TITLE");
  step(70);
  ASSERT_TRUE(rt::audio_is_playing(aMainTheme));
  rt::audio_stop_sound(aMainTheme);  // the theme has played to its end
  step(1);
  EXPECT_EQ(rt::instance_first<oTitle>()->state, 1);
  EXPECT_GT(until_room("qmrIntro_TITLE", 80), 0);
  // The film's opening plays, then the film takes it through the house and back to the title.
  EXPECT_GT(until_room("lvHouseIntro", 1000), 0);
  ASSERT_GT(until_room("TITLE", 600), 0);
  step(1);
  EXPECT_TRUE(rt::audio_is_playing(aMainTheme));
  ASSERT_NE(rt::instance_first<oTitle>(), nullptr);
  EXPECT_EQ(rt::instance_first<oTitle>()->state, 0);
}

}  // namespace
}  // namespace fetest

namespace fetest {
namespace {

TEST_F(FrontendTest, OlderTitleContinueButtonLeadsToTheContinueScreen) {
  boot(true);
  step(1);
  go("TITLE");
  oMouse* cursor = rt::instance_first<oMouse>();
  ASSERT_NE(cursor, nullptr);
  auto* button = rt::instance_create_layer<oTitleSelect>(cursor->x, cursor->y, "Instances");
  step(1);
  EXPECT_EQ(button->state, "ROLL");
  tap(kInteract);
  step(2);
  EXPECT_EQ(button->state, "SELECT");
  tap(kInteract);
  step(1);
  const oFadeIn* f = rt::instance_first<oFadeIn>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(rt::room_get_name(f->rm), "LOADCH1");
  EXPECT_FALSE(rt::instance_exists<oMouse>());
}

}  // namespace
}  // namespace fetest

namespace fetest {
namespace {

TEST_F(FrontendTest, HoldingRunOnTheLogoHoldsTheFadeOffUntilTenFramesAfterLettingGo) {
  boot(true);
  ASSERT_GT(until_room("LOGO", 5), 0);
  step(60);
  press(rt::Key::LShift);
  step(40);
  EXPECT_TRUE(rt::instance_first<oLogoIntro>()->skip);
  EXPECT_FALSE(rt::instance_exists<oFadeIn>());
  release(rt::Key::LShift);
  step(9);
  EXPECT_FALSE(rt::instance_exists<oFadeIn>());
  step(1);
  ASSERT_TRUE(rt::instance_exists<oFadeIn>());
  EXPECT_EQ(rt::instance_first<oFadeIn>()->timer, 30);
}

}  // namespace
}  // namespace fetest
