// The pause menu over play: opening and resuming, the list, the choice's wait, quitting in a
// quest room and elsewhere (through EXIT's soft restart), and the frozen picture behind the menu.
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "assets/names.h"
#include "collectibles/oCollectiblesMenu.h"
#include "core/oGamma.h"
#include "frontend/frontend_common.h"
#include "frontend/oPause.h"
#include "settings/oSettingsMenu.h"
#include "frontend_fixture.h"
#include "minigames/oEndQuest.h"
#include "minigames/oGoodJob.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/physics.h"
#include "runtime/view.h"

namespace fetest {
namespace {

// Paints the whole view one colour, and counts its steps.
class oPaintWorld : public rt::Instance {
  RT_OBJECT(oPaintWorld, rt::Instance)
 public:
  rt::Colour colour = rt::c_red;
  int steps = 0;
  void on_step() override { ++steps; }
  void on_draw() override {
    rt::draw_set_colour(colour);
    rt::draw_rectangle(rt::view_x(), rt::view_y(), rt::view_x() + 320, rt::view_y() + 180, false);
    rt::draw_set_colour(rt::c_white);
  }
};
RT_DEFINE_OBJECT(oPaintWorld)

class Pause : public FrontendTest {
 protected:
  oSettings* in_level(const std::string& room = "lvPauseTest") {
    oSettings* s = boot(true, {"lvPauseTest"});
    step(11);  // past the settings load and the brightness pass's creation
    go(room);
    s->pausing = true;  // as the fade into a level leaves it
    paint = rt::instance_create_layer<oPaintWorld>(0, 0, "Instances");
    keeper = rt::instance_create_layer<oPaintWorld>(0, 0, "Instances");
    keeper->persistent = true;
    keeper->visible = false;
    step(2);
    return s;
  }
  oPause* open() {
    tap(kPause);
    step(2);
    return rt::instance_first<oPause>();
  }
  void choose(int entry) {
    for (int k = 0; k < entry; ++k) {
      tap(rt::Key::Down);
      step(11);
    }
    tap(kInteract);
    step(1);
  }
  oPaintWorld* paint = nullptr;
  oPaintWorld* keeper = nullptr;
};

TEST_F(Pause, OpensFrozenAndResumesEverythingThenGoesTwoFramesLater) {
  oSettings* s = in_level();
  const rt::Voice v = rt::audio_play_sound(aAmbience2, 0, true);
  step(1);
  oPause* p = open();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(s->paused, 1);
  EXPECT_FALSE(paint->active());
  EXPECT_TRUE(rt::audio_is_paused(v));
  EXPECT_TRUE(rt::physics_paused());
  EXPECT_TRUE(rt::instance_first<oGamma>() != nullptr);  // the brightness pass stays awake

  // A choice before frame 30 is ignored.
  tap(kInteract);
  step(1);
  EXPECT_TRUE(rt::instance_exists<oPause>());
  EXPECT_TRUE(p->accept);
  step(30);
  ASSERT_TRUE(p->pauseAccept);
  tap(kInteract);  // resume
  step(1);
  EXPECT_FALSE(rt::audio_is_paused(v));
  EXPECT_FALSE(rt::physics_paused());
  EXPECT_TRUE(paint->active());
  EXPECT_TRUE(rt::instance_exists<oPause>());
  step(2);
  EXPECT_FALSE(rt::instance_exists<oPause>());
  EXPECT_EQ(s->paused, 0);
  // A fresh menu opens on the next "pause".
  EXPECT_NE(open(), nullptr);
}

TEST_F(Pause, TheListWrapsAndAHeldDirectionStepsEveryTenFrames) {
  oSettings* s = in_level();
  s->playtimeHours = 1;
  s->playtimeMinutes = 5;
  s->playtimeSeconds = 9;
  oPause* p = open();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->playtime.substr(0, 5), "1:05:");
  tap(rt::Key::Up);
  step(1);
  EXPECT_EQ(p->menu_index, 3);
  step(10);
  press(rt::Key::Down);
  step(1);
  EXPECT_EQ(p->menu_index, 0);
  step(9);
  EXPECT_EQ(p->menu_index, 0);
  step(1);
  EXPECT_EQ(p->menu_index, 1);
  release(rt::Key::Down);
  EXPECT_EQ(frontend::PlaytimeText(12, 0, 0), "12:00:00");
}

TEST_F(Pause, SettingsAndCollectionsOpenOverTheMenuAndHandItBack) {
  in_level();
  oPause* p = open();
  step(30);
  choose(2);
  ASSERT_TRUE(rt::instance_exists<oSettingsMenu>());
  EXPECT_FALSE(p->accept);
  EXPECT_FALSE(gate());  // back in the settings must not close the pause menu
  EXPECT_FALSE(logged("oSettingsMenu is not in this build yet"));
  step(2);
  tap(kAction);
  step(3);
  EXPECT_FALSE(rt::instance_exists<oSettingsMenu>());
  EXPECT_TRUE(rt::instance_exists<oPause>());
  EXPECT_TRUE(p->accept);
  EXPECT_TRUE(gate());
  step(10);  // the pause menu's own repeat wait after its move to the settings row
  choose(3);  // collections, after their wipe
  step(30);
  ASSERT_TRUE(rt::instance_exists<oCollectiblesMenu>());
  EXPECT_FALSE(p->visible);
  tap(rt::Key::X);  // action leaves the hub
  step(31);
  EXPECT_FALSE(rt::instance_exists<oCollectiblesMenu>());
  EXPECT_TRUE(p->visible);
  EXPECT_TRUE(p->accept);
  choose(3);  // round past quit to resume: the menu still answers
  step(2);
  EXPECT_FALSE(rt::instance_exists<oPause>());
}

struct QuitCase {
  const char* name;
  const char* room;
  bool quest;
};
// A failing row reads as its name in the test output.
void PrintTo(const QuitCase& c, std::ostream* os) { *os << c.name; }

class PauseQuit : public Pause, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(PauseQuit, QuitsTheQuestOrRestartsThroughExit) {
  const QuitCase& c = GetParam();
  oSettings* s = in_level(c.room);
  oPause* p = open();
  ASSERT_NE(p, nullptr);
  step(30);
  rt::file_delete("settings.txt");
  choose(3);
  EXPECT_FALSE(rt::instance_exists<oPause>());
  EXPECT_EQ(s->paused, 0);
  // The quit in a quest room ends the quest game as lost (TOO BAD and a lost hand-out).
  EXPECT_EQ(rt::instance_exists<oTooBad>(), c.quest);
  EXPECT_EQ(rt::instance_exists<oEndQuest>(), c.quest);
  if (c.quest) {
    EXPECT_EQ(here(), c.room);
    EXPECT_TRUE(paint->active());
    EXPECT_FALSE(rt::physics_paused());
    return;
  }
  EXPECT_EQ(here(), "EXIT");
  EXPECT_TRUE(rt::file_exists("settings.txt"));
  EXPECT_FALSE(gate());
  step(59);
  EXPECT_EQ(here(), "EXIT");
  step(1);
  EXPECT_EQ(here(), "MENU");
  EXPECT_EQ(rt::audio_voice_count(), 1);  // the menu's music alone
  // Nothing frozen at the pause survives the restart to wake up later.
  rt::instance_activate_all();
  EXPECT_EQ(rt::instance_number<oPaintWorld>(), 0);
}

INSTANTIATE_TEST_SUITE_P(Rooms, PauseQuit,
                         ::testing::Values(QuitCase{"Elsewhere", "lvPauseTest", false},
                                           QuitCase{"InAQuest", "qmrHoopin", true}),
                         [](const ::testing::TestParamInfo<QuitCase>& i) {
                           return std::string(i.param.name);
                         });

TEST_F(Pause, TheCapturedPictureShowsBehindTheMenuWithTheBrightnessPass) {
  struct Shot {
    int r, g, b;
  };
  auto shot_with = [&](rt::Colour world) {
    in_level();
    paint->colour = world;
    // The pass presents the picture itself in the room it is made in (a run started in a level).
    rt::instance_destroy_all<oGamma>();
    rt::instance_create_depth<oGamma>(0, 0, 0);
    step(2);
    EXPECT_FALSE(rt::application_surface_is_enabled());
    open();
    step(5);
    const rt::Pixel px = screen().at(20, 90);
    const rt::Colour c = rt::pixel_colour(px);
    return Shot{rt::colour_get_red(c), rt::colour_get_green(c), rt::colour_get_blue(c)};
  };
  const Shot red = shot_with(rt::c_red);
  TearDown();
  SetUp();
  const Shot blue = shot_with(rt::c_blue);
  EXPECT_GT(red.r, blue.r);
  EXPECT_GT(blue.b, red.b);
  EXPECT_GT(red.r + red.g + red.b, 0);
}

}  // namespace
}  // namespace fetest
