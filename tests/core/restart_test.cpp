// The brightness pass, the soft restart through EXIT, Continue through LOADCH1, the loading
// screens and the room reset through ROOMRESTART.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>

#include "core/oGamma.h"
#include "core/oRoomRestart.h"
#include "core/oTouchControls.h"
#include "core_fixture.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/rng.h"

namespace coretest {
namespace {

constexpr rt::Colour kGrey = 0x808080;
// Continue and the loading screens go through the black fade: 44 frames from its start to the
// change with its timer of 30, one of them the frame the change used to be made on.
constexpr int kFadeFrames = 43;
// The exit room restarts the game a second after it starts.
constexpr int kExitFrames = 60;

// Fills the world with grey, so the pass has something to brighten or darken.
class oGreyWorld : public rt::Instance {
  RT_OBJECT(oGreyWorld, rt::Instance)
 public:
  void on_draw() override {
    rt::draw_set_colour(kGrey);
    rt::draw_rectangle(0, 0, 320, 180, false);
    rt::draw_set_colour(rt::c_white);
  }
};
RT_DEFINE_OBJECT(oGreyWorld)

// Counts its own steps: a persistent room keeps the count, a fresh entry starts again at 0.
class oKeptCounter : public rt::Instance {
  RT_OBJECT(oKeptCounter, rt::Instance)
 public:
  int steps = 0;
  void on_step() override { ++steps; }
};
RT_DEFINE_OBJECT(oKeptCounter)

// Brightness as the keys and the menu leave it: moved from `from` in steps of 0.01, so it lands a
// hair off the round number.
double stepped(double from, double to) {
  double g = from;
  for (long n = std::lround(std::abs(to - from) * 100); n > 0; --n) g += to > from ? 0.01 : -0.01;
  return g;
}

class Restart : public CoreTest {
 protected:
  rt::Room room_with(const std::string& name, const std::string& object, bool persistent = false) {
    rt::RoomDef def;
    def.name = name;
    def.persistent = persistent;
    rt::LayerDef inst;
    inst.name = "Instances";
    def.layers.push_back(inst);
    rt::PlacedInstance p;
    p.object = object;
    p.layer = "Instances";
    def.instances.push_back(p);
    return add_room(def);
  }
  oSettings* start_all() {
    load_asset_manifests();  // Continue and the loading screens change room through the black fade
    oSettings* s = start_game("rmStart", {"PCINTRO", "MENU", "ROOMRESTART", "lvGarden"});
    room_with("EXIT", "oExitGame");
    room_with("LOADCH1", "oLoadGame");
    room_with("lvKeep", "oKeptCounter", true);
    room_with("LOADING", "oLoading");
    room_with("DAY2", "oLoading");
    room("lvGardenDay2");
    return s;
  }
  void go(const char* name) {
    rt::room_goto(rt::room_get_index(name));
    step(1);
    ASSERT_EQ(rt::room_get_name(rt::room()), name);
  }
  static std::string here() { return rt::room_get_name(rt::room()); }
  static int expected_channel(double gamma) {
    return static_cast<int>(std::lround(std::pow(0x80 / 255.0, 1.0 / gamma) * 255.0));
  }
  int shown_channel() const { return static_cast<int>(test::colour_at(screen(), 160, 90) & 0xFF); }
};

TEST_F(Restart, BrightnessChangesTheRenderedFrameAlsoAfterASoftRestart) {
  start_all();
  rt::instance_create_depth<oGreyWorld>(0, 0, 0)->persistent = true;
  step(11);  // the pass is made at frame 10
  ASSERT_TRUE(rt::instance_exists<oGamma>());
  EXPECT_FALSE(rt::application_surface_is_enabled());
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "at start" : "after the soft restart");
    for (double g : {0.7, 1.0, 1.3}) {
      global.gamma = g;
      step(1);
      EXPECT_EQ(shown_channel(), expected_channel(g)) << g;
      // The screen bars lie outside the picture: its corners are shaded like the rest.
      EXPECT_EQ(test::colour_at(screen(), 0, 0) & 0xFF, static_cast<unsigned>(expected_channel(g)));
      EXPECT_EQ(test::colour_at(screen(), 319, 179) & 0xFF,
                static_cast<unsigned>(expected_channel(g)));
    }
    EXPECT_LT(expected_channel(0.7), 0x80);
    EXPECT_GT(expected_channel(1.3), 0x80);
    if (round == 0) {
      go("EXIT");
      step(kExitFrames);
      ASSERT_EQ(here(), "MENU");
      ASSERT_TRUE(rt::instance_exists<oGamma>());
      rt::instance_create_depth<oGreyWorld>(0, 0, 0)->persistent = true;
    }
  }
}

TEST_F(Restart, F6AndF5MoveTheBrightnessWithinItsRange) {
  start_all();
  step(11);
  oGamma* g = rt::instance_first<oGamma>();
  ASSERT_NE(g, nullptr);
  press(rt::Key::F6);
  step(40);
  EXPECT_NEAR(global.gamma, 1.3, 1e-9);
  EXPECT_EQ(g->a, 3);
  release(rt::Key::F6);
  press(rt::Key::F5);
  step(70);
  EXPECT_NEAR(global.gamma, 0.7, 1e-9);
  release(rt::Key::F5);
  step(101);
  EXPECT_LE(g->a, 0);
}

TEST_F(Restart, BrightnessReplacesTheAmbientColourOfTheDarkRooms) {
  start_all();
  room("lvLabyrinth");
  room("lvWoodsLake1");
  step(11);
  struct Case {
    const char* room;
    double gamma;
    rt::Colour before, after;
  };
  const Case cases[] = {
      {"lvLabyrinth", 0.9, 1, 1},              // at 0.9 or below the room keeps its own
      {"lvLabyrinth", 0.91, 1, 5910055},
      {"lvLabyrinth", 1.3, 1, 5910055},        // 1.3 is not above 1.3
      {"lvWoodsLake1", 1.0, 1, 4264969},
      {"lvWoodsLake1", 1.15, 1, 5910055},
      {"lvWoodsLake1", 1.16, 1, 1},            // no rule: the colour last set stays
      {"lvWoodsLake1", 0.7 + 0.01 * 60, 1, 8470576},  // reached in steps still counts as 1.3
      // Reached in steps the labyrinth's limits hold as well: a stepped 1.3 is not above 1.3.
      {"lvLabyrinth", stepped(1.0, 1.3), 1, 5910055},
      {"lvLabyrinth", stepped(0.7, 1.3), 1, 5910055},
      {"lvLabyrinth", stepped(0.7, 0.9), 1, 1},
      {"lvLabyrinth", stepped(0.7, 1.15), 1, 5910055},
      {"lvWoodsLake1", stepped(1.0, 1.3), 1, 8470576},
      {"lvWoodsLake1", stepped(1.3, 1.15), 1, 5910055},
  };
  for (const Case& c : cases) {
    go(c.room);
    global.gamma = c.gamma;
    global.color = c.before;
    step(1);
    EXPECT_EQ(global.color, c.after) << c.room << " at " << std::setprecision(17) << c.gamma;
  }
}

TEST_F(Restart, FullBrightnessByTheKeyGivesTheLabyrinthItsDuskColour) {
  start_all();
  room("lvLabyrinth");
  step(11);
  go("lvLabyrinth");
  global.color = 1;
  press(rt::Key::F6);
  step(40);
  ASSERT_NEAR(global.gamma, 1.3, 1e-9);
  EXPECT_EQ(global.color, 5910055);
}

TEST_F(Restart, ExitLeavesOnlyTheControllerAndReturnsToMenu) {
  oSettings* s = start_all();
  step(11);
  go("lvGarden");
  rt::instance_create_layer<oKeptCounter>(0, 0, "Instances")->persistent = true;
  const rt::Sound music = rt::sound_find("aBoxers");
  rt::audio_play_sound(music, 0, true);
  s->coins = 77;
  go("EXIT");
  step(kExitFrames - 1);
  EXPECT_EQ(here(), "EXIT");
  step(1);
  EXPECT_EQ(here(), "MENU");
  EXPECT_EQ(rt::instance_number<oKeptCounter>(), 0);
  int others = 0;
  rt::for_each_instance(rt::Instance::object_type(), [&](rt::Instance& i) {
    // The menu's room brings the touch controls back afresh.
    if (!i.is<oSettings>() && !i.is<oGamma>() && !i.is<oTouchControls>()) ++others;
  });
  EXPECT_EQ(others, 0);
  EXPECT_EQ(Controller(), s);
  EXPECT_EQ(s->coins, 77);
  EXPECT_FALSE(rt::audio_is_playing(music));
  EXPECT_TRUE(global.gameRestart);
  EXPECT_TRUE(logged("Game Restarted (Fake)"));
  EXPECT_TRUE(rt::file_exists("settings.txt"));
}

TEST_F(Restart, ExitForgetsWhatPersistentRoomsKept) {
  start_all();
  go("lvKeep");
  step(10);
  go("lvGarden");
  go("lvKeep");
  EXPECT_GT(rt::instance_first<oKeptCounter>()->steps, 5);  // kept while away
  go("EXIT");
  step(kExitFrames);
  go("lvKeep");
  EXPECT_LE(rt::instance_first<oKeptCounter>()->steps, 1);
}

TEST_F(Restart, ContinueReachesTheCheckpointWithFullStamina) {
  oSettings* s = start_all();
  step(11);
  s->deathRoom = std::string("lvGarden");
  s->stamina = 12;
  go("LOADCH1");
  step(18 + kFadeFrames);
  EXPECT_EQ(here(), "LOADCH1");
  step(2);
  EXPECT_EQ(here(), "lvGarden");
  EXPECT_EQ(s->stamina, s->maxstamina);
  EXPECT_TRUE(logged("Loading room: lvGarden"));
  step(1);
  // Arrived in a room that keeps nothing: it does not linger.
  EXPECT_FALSE(rt::instance_exists<oLoadGame>());
}

TEST_F(Restart, ContinueWithoutSaveShowsTheNoticeThenGoesToPcIntro) {
  oSettings* s = start_all();
  step(11);
  s->deathRoom = rt::room_get_index("PCINTRO");  // what a load without a file leaves
  go("LOADCH1");
  step(20);
  oLoadGame* lg = rt::instance_first<oLoadGame>();
  ASSERT_NE(lg, nullptr);
  EXPECT_TRUE(lg->nosave);
  EXPECT_TRUE(logged("No save data was found."));
  // The notice has shown since frame 20; timer 1 changes the room 500 frames after that.
  step(499);
  EXPECT_EQ(here(), "LOADCH1");
  step(1);
  EXPECT_EQ(here(), "PCINTRO");
  step(1);
  EXPECT_FALSE(rt::instance_exists<oLoadGame>());
}

TEST_F(Restart, ContinueIntoAPersistentRoomRebuildsIt) {
  oSettings* s = start_all();
  go("lvKeep");
  step(30);
  go("lvGarden");
  s->deathRoom = std::string("lvKeep");
  go("LOADCH1");
  step(30 + kFadeFrames);
  EXPECT_EQ(here(), "lvKeep");
  EXPECT_LT(rt::instance_first<oKeptCounter>()->steps, 10);
  EXPECT_TRUE(logged("oLoadGame - RESTARTING ROOM"));
  EXPECT_FALSE(rt::instance_exists<oLoadGame>());
}

TEST_F(Restart, RoomRestartResetsAPersistentRoomThroughTheHopRoom) {
  start_all();
  go("lvKeep");
  step(30);
  go("lvGarden");
  RoomRestartFor(rt::room_get_index("lvKeep"));
  RoomRestartFor(rt::room_get_index("lvKeep"));
  EXPECT_EQ(rt::instance_number<oRoomRestart>(), 1);
  go("lvKeep");
  std::vector<std::string> rooms;
  for (int i = 0; i < 6; ++i) {
    step(1);
    rooms.push_back(here());
  }
  EXPECT_NE(std::find(rooms.begin(), rooms.end(), "ROOMRESTART"), rooms.end());
  EXPECT_EQ(here(), "lvKeep");
  EXPECT_TRUE(rt::room_get_persistent(rt::room_get_index("lvKeep")));
  EXPECT_LE(rt::instance_first<oKeptCounter>()->steps, 4);
  EXPECT_FALSE(rt::instance_exists<oRoomRestart>());
  EXPECT_TRUE(logged("oRoomRestart - RESTARTING ROOM"));
}

TEST_F(Restart, LoadingScreensWaitThenMoveOn) {
  start_all();
  rt::random_set_seed(3);
  go("DAY2");
  step(298 + kFadeFrames);
  EXPECT_EQ(here(), "DAY2");
  step(2);
  EXPECT_EQ(here(), "lvGardenDay2");
  go("LOADING");
  int frames = 1;
  while (here() == "LOADING" && frames < 700) {
    step(1);
    ++frames;
  }
  EXPECT_EQ(here(), "lvGarden");
  EXPECT_GE(frames, 300 + kFadeFrames);
  EXPECT_LE(frames, 501 + kFadeFrames);
}

}  // namespace
}  // namespace coretest
