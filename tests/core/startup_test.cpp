// A cold start: the controller's defaults, its frame-10 and frame-20 steps, and their log lines.
#include "app/startup.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/save_settings.h"
#include "core_fixture.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/codec.h"
#include "runtime/runtime.h"
#include "runtime/verbs.h"

namespace coretest {
namespace {

class Startup : public CoreTest {};

TEST_F(Startup, ColdStartWithNoFilesKeepsTheDefaults) {
  oSettings* s = start_game();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->persistent);
  EXPECT_EQ(s->CheckpointName(), "PCINTRO");
  EXPECT_TRUE(std::holds_alternative<rt::Room>(s->deathRoom));
  EXPECT_EQ(s->handName, "???");
  EXPECT_EQ(s->handEntrance, 3);
  EXPECT_EQ(s->language, "English");
  EXPECT_EQ(s->windowWidth, 1280);
  EXPECT_EQ(s->windowHeight, 720);
  EXPECT_DOUBLE_EQ(s->sensitivity, 4);
  EXPECT_TRUE(s->vibration);
  EXPECT_TRUE(s->pausing);
  EXPECT_EQ(s->paused, 0);
  EXPECT_EQ(s->hpX, 251);
  EXPECT_EQ(s->chapter, "1.8.3");
  EXPECT_TRUE(global.vibration);
  EXPECT_DOUBLE_EQ(global.gamma, 1);
  // Binding names of the default bindings, read at creation.
  EXPECT_EQ(s->kUp, "arrow up");
  EXPECT_EQ(s->kLeft, "arrow left");
  EXPECT_EQ(s->interact, "Z");
  EXPECT_EQ(s->action, "X");
  EXPECT_EQ(s->run, "shift");
  EXPECT_EQ(s->gInteract, "gamepad face south");
  EXPECT_EQ(s->gAction, "gamepad face east");
  EXPECT_EQ(s->gRun, "gamepad trigger r");

  // Creation and game start log, in this order.
  const int group = log_index("Using fallback group name \"default\"");
  const int sync = log_index("Failed to sync \"settings.txt\"");
  const int sync_save = log_index("Failed to sync \"save.txt\"");
  const int sync_bu = log_index("Failed to sync \"save_bu.txt\"");
  const int voice = log_index("--- REAL VOICE GROUP ID: 2 ---");
  EXPECT_GE(group, 0);
  EXPECT_LT(group, sync);
  EXPECT_LT(sync, sync_save);
  EXPECT_LT(sync_save, sync_bu);
  EXPECT_LT(sync_bu, voice);

  // Frame 10 loads the files; nothing before.
  step(9);
  EXPECT_EQ(log_index("settings.txt hasn't been found"), -1);
  step(1);
  EXPECT_GE(log_index("An error occurred - or settings.txt hasn't been found"), 0);
  // The controls answer arrives a frame later.
  step(1);
  EXPECT_GE(log_index("Couldn't load control settings! - File was not found!"), 0);
  EXPECT_EQ(log_index("Changed language to"), -1);

  // Frame 20 applies the window, the language and the gains.
  rt::audio_group_set_gain(rt::AudioGroup::Music, 0.25, 0);
  step(9);
  EXPECT_GE(log_index("Changed language to English"), 0);
  EXPECT_EQ(rt::window_get_width(), 1280);
  EXPECT_EQ(rt::window_get_height(), 720);
  step(2);  // the 1 ms fade reaches its value within a frame
  EXPECT_DOUBLE_EQ(rt::audio_group_get_gain(rt::AudioGroup::Music), 1);
  EXPECT_DOUBLE_EQ(rt::audio_group_get_gain(rt::AudioGroup::Effects), 1);
  EXPECT_DOUBLE_EQ(rt::audio_group_get_gain(rt::AudioGroup::Voices), 1);
  EXPECT_EQ(global.locale, 0);
}

void write_settings(const nlohmann::json& obj) {
  ASSERT_TRUE(rt::file_text_write_all(kSettingsFile, rt::base64_encode(obj.dump())));
}

TEST_F(Startup, StoredLanguageAndWindowAreAppliedOnTheirFrames) {
  load_asset_manifests();
  write_settings({{"language", "Japanese"},
                  {"windowWidth", "wide"},
                  {"windowHeight", 0},
                  {"bgmVol", 0.5},
                  {"sfxVol", 0.25},
                  {"voicesVol", 0}});
  oSettings* s = start_game();
  step(10);
  EXPECT_EQ(s->language, "Japanese");
  // The frame driver applies the stored language in the frame the settings load.
  EXPECT_EQ(global.locale, 5);
  EXPECT_EQ(global.fontMain, rt::font_find("fntMainJP"));
  EXPECT_EQ(global.fontMenu, rt::font_find("fntMenuJP"));
  EXPECT_EQ(global.fontMenu1, rt::font_find("fntMainJP"));
  step(12);
  EXPECT_EQ(rt::window_get_width(), 960);
  EXPECT_EQ(rt::window_get_height(), 540);
  EXPECT_GE(log_index("Changed language to Japanese"), 0);
  EXPECT_DOUBLE_EQ(rt::audio_group_get_gain(rt::AudioGroup::Music), 0.5);
  EXPECT_DOUBLE_EQ(rt::audio_group_get_gain(rt::AudioGroup::Effects), 0.25);
  EXPECT_DOUBLE_EQ(rt::audio_group_get_gain(rt::AudioGroup::Voices), 0);
}

struct WindowCase {
  const char* name;
  nlohmann::json width, height;
  int scale;           // --scale given (0: not)
  int loadedW, loadedH;  // the fields after the load
  int windowW, windowH;  // the window after frame 20
};

// Without a display to ask (headless) the bound is a 4K screen; a size that is too big shrinks
// with its shape kept, one too small grows to the picture's own size.
TEST_F(Startup, StoredWindowSizesAreKeptToWhatTheDisplayHolds) {
  const WindowCase cases[] = {
      {"LargestInt", 2147483647, 2147483647, 0, 2160, 2160, 2160, 2160},
      {"TooBigForTheWindowSystem", 32768, 32768, 0, 2160, 2160, 2160, 2160},
      {"WideAndTooBig", 40000, 22500, 0, 3840, 2160, 3840, 2160},
      {"EightK", 7680, 4320, 0, 3840, 2160, 3840, 2160},
      {"OnePixel", 1, 1, 0, 320, 180, 320, 180},
      {"ZeroIsTheFallback", 0, 0, 0, 960, 540, 960, 540},
      {"TextIsTheFallback", "big", "big", 0, 960, 540, 960, 540},
      {"AnOrdinarySize", 1600, 900, 0, 1600, 900, 1600, 900},
      {"ScaleOptionWins", 1600, 900, 2, 1600, 900, 640, 360},
      {"ScaleOptionWinsOverAHugeSize", 2147483647, 2147483647, 3, 2160, 2160, 960, 540},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.name);
    write_settings({{"windowWidth", c.width}, {"windowHeight", c.height}});
    global.windowScale = c.scale;
    oSettings* s = start_game();
    step(11);
    EXPECT_EQ(s->windowWidth, c.loadedW);
    EXPECT_EQ(s->windowHeight, c.loadedH);
    step(10);
    EXPECT_EQ(rt::window_get_width(), c.windowW);
    EXPECT_EQ(rt::window_get_height(), c.windowH);
    TearDown();
    SetUp();
  }
}

// Temporaries that writes cut off by a kill left beside the save files go at start-up; the files
// themselves stay.
TEST_F(Startup, StaleTemporariesOfTheSaveFilesAreRemovedAtStartUp) {
  write_settings({{"coins", 7}});
  const char* const stale[] = {".settings.txt.tmp.a1b2c3", ".settings.txt.tmp.Zz9Yy8",
                               ".save.txt.tmp.qwerty",     ".save_bu.txt.tmp.123456",
                               ".menu.txt.tmp.abcdef",     "default/.controls.txt.tmp.xyz789"};
  for (const char* name : stale) ASSERT_TRUE(rt::file_text_write_all(name, "half a save"));
  ASSERT_TRUE(rt::file_text_write_all(".notes.txt.tmp.abcdef", "not ours"));
  start_game();
  for (const char* name : stale) EXPECT_FALSE(rt::file_exists(name)) << name;
  EXPECT_TRUE(rt::file_exists(".notes.txt.tmp.abcdef"));
  EXPECT_TRUE(rt::file_exists(kSettingsFile));
  step(11);
  EXPECT_EQ(Controller()->coins, 7);
}

TEST_F(Startup, HandwritingFontFollowsTheLanguageEveryFrame) {
  load_asset_manifests();
  write_settings({{"language", "Русский"}});
  oSettings* s = start_game();
  step(11);
  EXPECT_EQ(global.locale, 9);
  EXPECT_EQ(global.fontHandWriting, rt::font_find("fntHandwritingRU"));
  s->language = "English";
  step(1);
  EXPECT_EQ(global.locale, 0);
  EXPECT_EQ(global.fontHandWriting, rt::font_find("fntHandwriting"));
  // A name the table lacks changes nothing.
  s->language = "Klingon";
  step(1);
  EXPECT_EQ(global.locale, 0);
}

TEST_F(Startup, DumpStateListsTheControllerFields) {
  start_game();
  step(1);
  const nlohmann::json dump = runtime().dump_state();
  const nlohmann::json* fields = nullptr;
  for (const auto& i : dump["instances"])
    if (i["class"] == "oSettings") fields = &i["fields"];
  ASSERT_NE(fields, nullptr) << dump.dump(1);
  EXPECT_EQ((*fields)["settings"].size(), 180u);
  EXPECT_EQ((*fields)["progress"].size(), 40u);
  EXPECT_EQ((*fields)["progress"]["deathRoom"], "PCINTRO");
  EXPECT_EQ((*fields)["pausing"], true);
}

TEST_F(Startup, TheGamesFirstRoomPlacesTheControllerFirst) {
  ASSERT_TRUE(app::load_game_assets());
  ASSERT_GT(rt::room_count(), 0);
  start(rt::Room{0});
  oSettings* s = Controller();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(rt::instance_find(rt::Instance::object_type(), 0), s);  // steps before anything else
  EXPECT_TRUE(s->persistent);
  EXPECT_TRUE(logged("--- REAL VOICE GROUP ID: 2 ---"));
  // Every room the controller names is in the room order.
  for (const char* name : {"PCINTRO",       "MENU",
                           "TITLE",         "SELECTCH1",
                           "CHAPTERSELECT", "WARNING",
                           "LANGUAGESETUP", "LOGO",
                           "CURSORSETUP",   "CONTROLSETUP",
                           "qmrWarning",    "qmrHoopin",
                           "qmrHideSeek",   "qmrRockPaperScissors",
                           "lvBed",         "lvHouse",
                           "lvSink",        "lvHouse1",
                           "lvNewspaper",   "lvStreetSave",
                           "lvShoes",       "lvStreet1",
                           "lvBattle",      "lvHouseOutside"})
    EXPECT_TRUE(rt::room_get_index(name).valid()) << name;
  // It survives a room change.
  rt::room_goto(rt::room_get_index("MENU"));
  step(1);
  EXPECT_EQ(Controller(), s);
}

}  // namespace
}  // namespace coretest
