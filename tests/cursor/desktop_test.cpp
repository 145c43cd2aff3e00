// The PC of act 1 in its own rooms: the walk-in's footstep rumbles, the desktop's checkpoint, the
// game icon clicked up to the maze, the shut-down icon and CH1PC, the apps and the internet page,
// and a picture of the desktop.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "cursor/oBunnyIcon.h"
#include "cursor/oMouse.h"
#include "cursor/pc_common.h"
#include "cursor/pc_desktop.h"
#include "frontend/notices.h"
#include "pc_fixture.h"
#include "runtime/audio.h"
#include "runtime/codec.h"
#include "runtime/files.h"
#include "runtime/input.h"
#include "runtime/room.h"
#include "runtime/vibration.h"
#include "support/golden.h"
#include "support/param_name.h"
#include "world/shared/world_util.h"

namespace pctest {
namespace {

namespace fs = std::filesystem;

// Clicks on a warning dialog land here: inside the dialog, below wherever the icon can jump to.
constexpr double kDialogAwayX = 95, kDialogAwayY = 112;

TEST_F(PcTest, WalkInRumblesAtEachFootstepThenLightsTheDesktop) {
  rt::VibrationRecorder rec;
  rt::vibration_set_sink(&rec);
  enter("PCWALK");
  // Taken straight after entering, so recorded frames can be turned into steps of the walk counted
  // from 1: a pulse recorded at frame `start + 9` is step 10.
  const std::int64_t start = rt::current_frame();  // the walk's first step
  EXPECT_EQ(settings().PCBunnyIcon, 0);
  EXPECT_TRUE(settings().pausing);
  step(2);
  EXPECT_TRUE(rt::audio_is_playing(rt::sound_find("aPCWalk")));
  // With the two steps above this makes 599, the last one still in the walk; the 600th changes the
  // room.
  step(597);
  EXPECT_EQ(here(), "PCWALK");
  step(1);
  EXPECT_EQ(here(), "PCINTRO");
  // The sink points at the local recorder, so it is detached before `rec` goes out of scope. This
  // also comes before the ASSERT lines, which return from the test early when they fail. The
  // requests stay in `rec` for the checks below.
  rt::vibration_set_sink(nullptr);

  // `frame` counts the walk's steps from 1, not the runtime's own frames.
  struct Pulse {
    int frame;
    double strength, pan;
  };
  // The first five pulses are 61 steps apart (10, 71, 132, 193, 254) and the last three follow 50
  // apart. Each is 0.04 stronger than the one before, from 0.14 up to 0.42, and the pan changes
  // side every time.
  const std::vector<Pulse> pulses = {{10, 0.14, -0.8}, {71, 0.18, 0.8},  {132, 0.22, -0.8},
                                     {193, 0.26, 0.8}, {254, 0.30, -0.8}, {304, 0.34, 0.8},
                                     {354, 0.38, -0.8}, {404, 0.42, 0.8}};
  // Sorted by kind so that `constant[n]` lines up with `pulses[n]`, wherever the envelope falls
  // among the requests.
  std::vector<rt::VibrationRequest> constant, envelope;
  for (const rt::VibrationRequest& r : rec.requests) {
    if (r.kind == rt::VibrationRequest::Kind::Constant) constant.push_back(r);
    if (r.kind == rt::VibrationRequest::Kind::Envelope) envelope.push_back(r);
  }
  // Must stop the test on a mismatch: the loop indexes `constant` by the size of `pulses` and
  // would read past its end if pulses were missing.
  ASSERT_EQ(constant.size(), pulses.size());
  for (size_t n = 0; n < pulses.size(); ++n) {
    SCOPED_TRACE(n + 1);
    // The walk's step n is frame `start + n - 1`.
    EXPECT_EQ(constant[n].frame - start + 1, pulses[n].frame);
    EXPECT_NEAR(constant[n].strength, pulses[n].strength, 1e-9);
    EXPECT_NEAR(constant[n].pan, pulses[n].pan, 1e-9);
    EXPECT_EQ(constant[n].frames, 10);
  }
  ASSERT_EQ(envelope.size(), 1u);
  // The closing rumble comes on step 600, the step that also brings in the desktop.
  EXPECT_EQ(envelope[0].frame - start + 1, 600);
  EXPECT_NEAR(envelope[0].strength, 0.8, 1e-9);
  EXPECT_NEAR(envelope[0].sustain_level, 0.5, 1e-9);
  EXPECT_EQ(envelope[0].release, 20);
}

TEST_F(PcTest, WalkInWithVibrationOffStaysStill) {
  global.vibration = false;
  rt::VibrationRecorder rec;
  rt::vibration_set_sink(&rec);
  enter("PCWALK");
  // Longer than the 600 steps of the whole walk, so every footstep and the closing rumble have had
  // their turn. The walk must still reach the desktop, with no request of any kind recorded.
  step(605);
  rt::vibration_set_sink(nullptr);
  EXPECT_EQ(here(), "PCINTRO");
  EXPECT_TRUE(rec.requests.empty());
}

class Desktop : public PcTest {
 protected:
  // Waits for the icon to take a click again, clicking every warning dialog away on the way.
  void settle() {
    // Each pass returns, clicks one dialog away, or waits for the next change. The limit of 20
    // passes turns an icon that never settles into a failure instead of an endless loop.
    for (int guard = 0; guard < 20; ++guard) {
      const oBunnyIcon* icon = rt::instance_first<oBunnyIcon>();
      // A failed ASSERT leaves only this helper, not the test that called it, so the tests look
      // the icon up and check it again themselves. It is looked up anew on each pass too.
      ASSERT_NE(icon, nullptr);
      if (rt::instance_exists<oPCWarning>()) {
        // Waits for the dialog to be fully open before clicking. The result of the wait is not
        // looked at: the click is made even if the limit of 20 runs out.
        until([] { return rt::instance_first<oPCWarning>()->progress >= 1; }, 20);
        click_at(kDialogAwayX, kDialogAwayY);
        continue;
      }
      if (icon->visible && (icon->state == "NORMAL" || icon->state == "EVIL")) return;
      // A dialog ends the wait as well as a ready icon, because a warning can open while the icon
      // is busy; the next pass then clicks it away.
      until(
          [] {
            const oBunnyIcon* i = rt::instance_first<oBunnyIcon>();
            return rt::instance_exists<oPCWarning>() ||
                   (i->visible && (i->state == "NORMAL" || i->state == "EVIL"));
          },
          400);
    }
    FAIL() << "the icon never came back";
  }
};

TEST_F(Desktop, GameIconEscalatesClickByClickIntoTheMaze) {
  enter("PCINTRO");
  step(5);
  // The count after each of ten clicks. The third click takes it from 2 straight to 4, so 3 is
  // never seen.
  const std::vector<int> expected = {1, 2, 4, 5, 6, 7, 8, 9, 10, 11};
  std::vector<int> seen;
  for (size_t n = 0; n < expected.size(); ++n) {
    const oBunnyIcon* icon = rt::instance_first<oBunnyIcon>();
    ASSERT_NE(icon, nullptr);
    // The icon can jump, so its place is read again for every click.
    click_at(icon->x, icon->y);
    if (n == 0) {
      EXPECT_EQ(icon->state, "WARNING_SLOW");
      EXPECT_EQ(pc::SmallCursor()->sprite_index, rt::sprite_find("sMouseSmallWait"));
    }
    // The count is read only once the icon has settled: it does not rise at the click itself but
    // later, by the time the warning is open.
    settle();
    seen.push_back(settings().PCBunnyIcon);
  }
  EXPECT_EQ(seen, expected);

  // Evil: no apps, no shut-down icon, no hum, the scary ambience; the last click fades out.
  EXPECT_EQ(rt::instance_number<oPCApps>(), 0);
  EXPECT_EQ(rt::instance_number<oShutDown>(), 0);
  EXPECT_FALSE(rt::audio_is_playing(rt::sound_find("aPC")));
  EXPECT_TRUE(rt::audio_is_playing(rt::sound_find("aAmbienceScary")));
  const oBunnyIcon* icon = rt::instance_first<oBunnyIcon>();
  // Pressed and released by hand, so that exactly one step passes between the click and the count
  // of the fade: 219 more steps stay on the desktop and the 220th enters the maze.
  mouse_button(1, true, icon->x, icon->y);
  step(1);  // the click
  mouse_button(1, false, icon->x, icon->y);
  EXPECT_EQ(icon->state, "END");
  step(219);
  EXPECT_EQ(here(), "PCINTRO");
  step(1);
  EXPECT_EQ(here(), "PCINTROMAZE");
  // The last click starts the fade without raising the count, which stays at the 11 reached by the
  // tenth click.
  EXPECT_EQ(settings().PCBunnyIcon, 11);
  // The ambience of the evil icon plays on into the maze, and only once over.
  EXPECT_TRUE(rt::audio_is_playing(rt::sound_find("aAmbienceScary")));
  EXPECT_FALSE(world::exists_named("oMouseSmall"));
}

TEST_F(PcTest, ClicksWhileTheIconIsBusyDoNothing) {
  enter("PCINTRO");
  step(5);
  const oBunnyIcon* icon = rt::instance_first<oBunnyIcon>();
  const double x = icon->x, y = icon->y;
  click_at(x, y);
  ASSERT_EQ(icon->state, "WARNING_SLOW");
  for (int n = 0; n < 5; ++n) click_at(x, y);
  EXPECT_EQ(icon->state, "WARNING_SLOW");
  // Still 0 after six clicks: the first one only starts the busy time, and the other five are
  // dropped.
  EXPECT_EQ(settings().PCBunnyIcon, 0);
  // The first click followed at once by the shut-down dialog: the busy timer still fires and the
  // warning opens over the shut-down dialog.
  click_at(284, 150);
  ASSERT_TRUE(rt::instance_exists<oPCWarningShut>());
  step(340);
  EXPECT_TRUE(rt::instance_exists<oPCWarning>());
  EXPECT_EQ(settings().PCBunnyIcon, 1);
}

TEST_F(PcTest, ShutDownDialogUnlocksCh1PcAndTheNextVisitSavesIt) {
  enter("PCINTRO");
  step(5);
  EXPECT_EQ(settings().ach[0], 0);
  click_at(284, 150);
  ASSERT_EQ(rt::instance_number<oPCWarningShut>(), 1);
  EXPECT_EQ(settings().ach[0], 1);
  // Nothing is saved at the unlock itself.
  {
    // The settings file is Base64 text around JSON, so it is decoded before parsing; save.txt
    // further down is plain JSON. Here `ach[0]` is already 1 in memory while the file still has 0.
    const auto text = rt::file_text_read_all("settings.txt");
    ASSERT_TRUE(text.has_value());
    const auto decoded = rt::base64_decode(*text);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(nlohmann::json::parse(*decoded)["a00"], 0);
  }
  // Clicking again replaces the dialog.
  step(5);
  click_at(284, 150);
  EXPECT_EQ(rt::instance_number<oPCWarningShut>(), 1);
  // The number of dialogs alone would also be 1 if the old one had stayed; the low progress shows
  // one that has only begun to open.
  EXPECT_LT(rt::instance_first<oPCWarningShut>()->progress, 0.5);

  // Entering the desktop again is what writes both files: the checkpoint in save.txt, and the
  // unlocked `a00` in settings.txt along with the act and the started game.
  enter("PCINTRO");
  const auto save = rt::file_text_read_all("save.txt");
  ASSERT_TRUE(save.has_value());
  EXPECT_EQ(nlohmann::json::parse(*save)["deathRoom"], "PCINTRO");
  const auto text = rt::file_text_read_all("settings.txt");
  ASSERT_TRUE(text.has_value());
  const auto decoded = rt::base64_decode(*text);
  ASSERT_TRUE(decoded.has_value());
  const nlohmann::json s = nlohmann::json::parse(*decoded);
  EXPECT_EQ(s["a00"], 1);
  EXPECT_EQ(s["currentAct"], 1);
  EXPECT_EQ(s["startGame"], true);
}

struct AppCase {
  const char* name;
  double x, y;
  // The room expected after the click; for a click that hits no icon it is the desktop itself.
  const char* room;
};
std::string RowName(const AppCase& c) {
  return c.name;
}
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `AppCase`; otherwise a failing row is not printed by its name.
void PrintTo(const AppCase& c, std::ostream* os) {
  *os << RowName(c);
}

class DesktopApps : public PcTest, public ::testing::WithParamInterface<AppCase> {};

TEST_P(DesktopApps, AClickOpensTheAppWithoutTheDesktopCursor) {
  enter("PCINTRO");
  step(3);
  click_at(GetParam().x, GetParam().y);
  EXPECT_EQ(here(), GetParam().room);
}

INSTANTIATE_TEST_SUITE_P(Icons, DesktopApps,
                         ::testing::Values(AppCase{"Paint", 40, 40, "PCPAINT"},
                                           AppCase{"Internet", 40, 80, "PCINTERNET"},
                                           AppCase{"Heartbeat", 40, 120, "PCHEARTBEAT"},
                                           AppCase{"NotAnIcon", 100, 160, "PCINTRO"}),
                         test::NameRows());

TEST_F(PcTest, AShutDownDialogBlocksTheAppsAndThePhotoDialogDoesNot) {
  enter("PCINTRO");
  step(3);
  click_at(284, 150);
  // The paint icon's place, which opens PCPAINT on a free desktop. The same click is made again
  // below with the photo dialog open, and there it works.
  click_at(40, 40);
  EXPECT_EQ(here(), "PCINTRO");
  click_at(kDialogAwayX, kDialogAwayY);  // closes the shut-down dialog
  ASSERT_FALSE(rt::instance_exists<oPCWarningShut>());
  click_at(280, 40);
  ASSERT_TRUE(rt::instance_exists<oPCWarningPhoto>());
  EXPECT_TRUE(rt::audio_is_playing(rt::sound_find("aHorror_1")));
  click_at(40, 40);
  EXPECT_EQ(here(), "PCPAINT");
}

TEST_F(PcTest, InternetPageLoadsInVainAndCanBeLeftWhileLoading) {
  enter("PCINTERNET");
  EXPECT_TRUE(rt::audio_is_playing(rt::sound_find("aLoading")));
  // The page gives up on step 350: until then it keeps its first picture, and then the picture
  // changes and the loading sound ends together.
  step(349);
  EXPECT_EQ(rt::instance_first<oPCInternet>()->key, "pcInternet");
  step(1);
  EXPECT_EQ(rt::instance_first<oPCInternet>()->key, "pcInternet1");
  EXPECT_FALSE(rt::audio_is_playing(rt::sound_find("aLoading")));
  // A fresh visit starts loading again, and the click at step 20 leaves long before step 350, so
  // the page itself has not yet ended the sound.
  enter("PCINTERNET");
  step(20);
  click_at(160, 90);
  EXPECT_EQ(here(), "PCINTRO");
  step(1);
  EXPECT_FALSE(rt::audio_is_playing(rt::sound_find("aLoading")));  // the desktop stops it
}

TEST_F(PcTest, HeartbeatSwitchesItsLayersAndItsCloseButtonGoesBack) {
  enter("PCHEARTBEAT");
  step(3);
  EXPECT_FALSE(rt::layer_get_visible("BGHeartBeat1"));
  click_at(56, 158);
  // One click shows all three layers; the message names the one that stayed hidden.
  for (const char* l : {"BGHeartBeatHUD1", "BGHeartBeat1", "BGHeartBeatBack1"})
    EXPECT_TRUE(rt::layer_get_visible(l)) << l;
  click_at(96, 158);
  EXPECT_FALSE(rt::layer_get_visible("BGHeartBeatHUD1"));
  EXPECT_EQ(here(), "PCHEARTBEAT");
  click_at(306, 14);
  EXPECT_EQ(here(), "PCINTRO");
}

TEST_F(PcTest, AfterAShutDownThePcComesBackOnToTheDesktop) {
  // Cleared first, so that finding it true after entering proves that the room sets it.
  settings().PCshutdown = false;
  enter("PCSHUTDOWN");
  EXPECT_TRUE(settings().PCshutdown);
  EXPECT_TRUE(rt::audio_is_playing(rt::sound_find("aShutDown")));
  // The noise and the restart sound start on step 300, and the desktop follows 100 steps later, on
  // step 400. Each change is checked from the step before it.
  step(299);
  EXPECT_FALSE(rt::layer_get_visible("Noise"));
  step(1);
  EXPECT_TRUE(rt::layer_get_visible("Noise"));
  EXPECT_TRUE(rt::audio_is_playing(rt::sound_find("aPCRestart")));
  step(99);
  EXPECT_EQ(here(), "PCSHUTDOWN");
  step(1);
  EXPECT_EQ(here(), "PCINTRO");
  EXPECT_FALSE(rt::audio_is_playing(rt::sound_find("aPCRestart")));
}

TEST_F(PcTest, ThePhotoStingPlaysOncePerVisit) {
  const rt::Sound sting = rt::sound_find("aHorror_1");
  enter("PCINTRO");
  step(3);
  click_at(280, 40);
  ASSERT_TRUE(rt::instance_exists<oPCWarningPhoto>());
  EXPECT_TRUE(rt::audio_is_playing(sting));
  // Stopped by hand, so that a sting heard after the second click could only be a new one.
  rt::audio_stop_sound(sting);
  step(10);
  // A click on the game icon would start its warning, so the photo is closed from a spot clear of
  // it.
  click_at(120, 125);  // on the photo, away from the game icon
  ASSERT_FALSE(rt::instance_exists<oPCWarningPhoto>());
  click_at(280, 40);
  ASSERT_TRUE(rt::instance_exists<oPCWarningPhoto>());
  EXPECT_FALSE(rt::audio_is_playing(sting)) << "a second sting in one visit";
  enter("PCINTRO");
  step(3);
  click_at(280, 40);
  EXPECT_TRUE(rt::audio_is_playing(sting)) << "a new visit stings again";
}

// The mouse notice comes once per launch, 100 frames in, and not while a pad is connected.
TEST_F(PcTest, MouseNoticeWaitsForAVisitWithoutAPad) {
  rt::InputEvent pad;
  pad.type = rt::InputEvent::Type::PadConnect;
  pad.down = true;
  rt::input_post(pad);
  enter("PCINTRO");
  // Past the 100 frames of the notice. `PCMouse` must stay false, or the visit with the pad would
  // use up the one notice of the launch.
  step(110);
  EXPECT_FALSE(settings().PCMouse);
  EXPECT_FALSE(rt::instance_exists<oWarningMouse>());
  // The same event with `down` false reports the pad as gone.
  pad.down = false;
  rt::input_post(pad);
  enter("PCINTRO");
  step(99);
  EXPECT_FALSE(settings().PCMouse);
  step(1);
  EXPECT_TRUE(settings().PCMouse);
  EXPECT_TRUE(rt::instance_exists<oWarningMouse>()) << "the notice shows";
}

TEST_F(PcTest, PhotoIconIsGoneOnceTheGameIconWasClicked) {
  // Set before entering, as if the click had been made on an earlier visit.
  settings().PCBunnyIcon = 1;
  enter("PCINTRO");
  step(3);
  EXPECT_FALSE(rt::instance_exists<oPCPhoto>());
}

TEST_F(PcTest, ScreenshotOfTheDesktop) {
  enter("PCINTRO");
  step(20);
  mouse_button(1, true, 200, 120);
  step(2);
  // The picture is written to the build directory but not compared with anything; the check below
  // counts colours on the screen itself.
  const fs::path shot = fs::path(GAME_BUILD_DIR) / "pc_desktop.png";
  ASSERT_TRUE(rt::screen_save(shot));
  std::set<rt::Colour> colours;
  const rt::Image& img = screen();
  // Every fourth pixel each way is enough to tell a drawn desktop from a blank or nearly plain
  // screen.
  for (int y = 0; y < img.height; y += 4)
    for (int x = 0; x < img.width; x += 4) colours.insert(test::colour_at(img, x, y));
  EXPECT_GT(colours.size(), 3u) << "a flat picture";
}

// The evil desktop is a red tint over the desktop, not a solid sheet: its picture is the golden
// one, and the evil icon stands out from the tint at its own place.
TEST_F(Desktop, ScreenshotOfTheEvilDesktopShowsTheIcon) {
  enter("PCINTRO");
  step(5);
  // Ten clicks, as in the escalation test above, take the icon to its evil state; `settle` clears
  // the warnings between them.
  for (int n = 0; n < 10; ++n) {
    const oBunnyIcon* icon = rt::instance_first<oBunnyIcon>();
    ASSERT_NE(icon, nullptr);
    click_at(icon->x, icon->y);
    settle();
  }
  const oBunnyIcon* icon = rt::instance_first<oBunnyIcon>();
  ASSERT_EQ(icon->state, "EVIL");
  mouse_move(300, 170);  // the cursor away from the icon
  step(30);
  const rt::Image& img = screen();
  const rt::Colour at_icon =
      test::colour_at(img, static_cast<int>(icon->x), static_cast<int>(icon->y));
  // A spot away from both the icon and the cursor, standing for the tint alone. If the tint
  // covered the icon as a solid sheet, the two colours would be equal.
  const rt::Colour tint = test::colour_at(img, 60, 150);
  EXPECT_NE(at_icon, tint) << "the icon is lost in the tint";
  EXPECT_TRUE(test::MatchesGolden(img, "pc_evil_desktop", 2, 0.002));
}

}  // namespace
}  // namespace pctest
