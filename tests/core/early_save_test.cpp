// Saves asked for before the controller has loaded its files: a run started in a checkpoint room,
// a continue, a soft restart and a saver made before or after the controller all leave every
// stored field that the start itself does not change, read back from the files.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/startup.h"
#include "core/game_restart.h"
#include "core/save_progress.h"
#include "core/save_settings.h"
#include "core/save_startup.h"
#include "core_fixture.h"
#include "runtime/codec.h"
#include "world/rooms/checkpoints.h"

// Saves the game from its creation, as checkpoint code and the item pop-up do.
class oEarlySaver : public rt::Instance {
  RT_OBJECT(oEarlySaver, rt::Instance)

 public:
  void on_create() override { SaveGame(); }
};
RT_DEFINE_OBJECT(oEarlySaver)

namespace coretest {
namespace {

using nlohmann::json;

std::string two(const char* prefix, int n, const char* suffix = "") {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%s%02d%s", prefix, n, suffix);
  return buf;
}

// A player's settings.txt with every one of its 180 members away from the defaults where it can
// be, so that a member written from the defaults shows. The binding names are those of the
// default bindings, which are in force (no controls.txt).
json stored_settings() {
  json o = {{"chapter", "1.8.3"},
            {"startGame", false},
            {"fullscreen", false},
            {"windowWidth", 1600},
            {"windowHeight", 900},
            {"vibration", false},
            {"sensitivity", 2.5},
            {"beatChapter1", true},
            {"kLeft", "arrow left"},
            {"kRight", "arrow right"},
            {"kUp", "arrow up"},
            {"kDown", "arrow down"},
            {"interact", "Z"},
            {"action", "X"},
            {"run", "shift"},
            {"gInteract", "gamepad face south"},
            {"gAction", "gamepad face east"},
            {"gRun", "gamepad trigger r"},
            {"musicVol", 0.75},
            {"bgmVol", 0.5},
            {"sfxVol", 0.25},
            {"voicesVol", 0.125},
            {"windowX", 12},
            {"windowY", 34},
            {"language", "French"},
            {"gamma", 1.2},
            {"viewStrapGuide", 0},
            {"coins", 500},
            {"currentAct", 5},
            {"playtimeHours", 3},
            {"playtimeMinutes", 14},
            {"playtimeSeconds", 15},
            {"playtimeMiliseconds", 20},
            {"fightControls", -1}};
  for (int i = 0; i <= 20; ++i) o[two("c", i)] = i % 3 == 0 ? 1 : 0;
  for (int i = 0; i <= 62; ++i) o[two("f", i)] = i % 4;
  for (int i = 0; i <= 30; ++i) {
    o[two("a", i)] = i % 2;
    o[two("a", i, "_claim")] = i % 4 == 1 ? 1 : 0;
  }
  return o;
}

// A saved game one checkpoint into the well, far from the new-game values.
json stored_progress() {
  json o = {{"deathRoom", "lvGardenWell2"},
            {"cutscene", -1},
            {"key", 2},
            {"handName", "Bob"},
            {"handShovel", 2},
            {"handEntrance", 1},
            {"afterFight", true},
            {"foundHandSight", true},
            {"ironPunchDoor", true},
            {"handLabyrinthMap", 4},
            {"handWoodsKey", true},
            {"handFish", 12}};
  for (int n = 1; n <= 8; ++n) o["handLMap" + std::to_string(n)] = n % 2;
  for (int n = 1; n <= 20; ++n) o[two("q", n)] = n <= 3 ? 1 : 0;
  return o;
}

json read_settings() {
  const auto raw = rt::file_text_read_all(kSettingsFile);
  const auto text = raw ? rt::base64_decode(*raw) : std::nullopt;
  const rt::JsonResult j = rt::json_parse(text.value_or(""));
  return j ? *j.value : json();
}

json read_progress() {
  const rt::JsonResult j = rt::json_parse(rt::file_text_read_all(kProgressFile).value_or(""));
  return j ? *j.value : json();
}

class EarlySave : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    ASSERT_EQ(stored_settings().size(), static_cast<size_t>(kSettingsMembers));
    ASSERT_EQ(stored_progress().size(), static_cast<size_t>(kProgressMembers));
    write_save_file(kSettingsFile, rt::base64_encode(stored_settings().dump()));
    write_save_file(kProgressFile, stored_progress().dump());
    ASSERT_TRUE(app::load_game_assets());
  }

  /// A room of the saver and the controller in the order given.
  rt::Room saver_room(bool saver_first) {
    rt::RoomDef def = test::controller_room_def("rmEarlySave");
    rt::PlacedInstance saver;
    saver.object = "oEarlySaver";
    saver.layer = "Instances";
    if (saver_first)
      def.instances.insert(def.instances.begin(), saver);
    else
      def.instances.push_back(saver);
    return add_room(def);
  }
};

struct StartCase {
  const char* name;
  std::function<void()> begin;  // the start, up to the early save
  json settings_changed;                  // members the start itself sets
  json progress_changed;
};

// Every member as stored but those the case changes.
void expect_kept(const json& file, const json& stored, const json& changed, const char* what) {
  ASSERT_TRUE(file.is_object()) << what << " is unreadable";
  EXPECT_EQ(file.size(), stored.size()) << what;
  for (auto it = stored.begin(); it != stored.end(); ++it) {
    const json& want = changed.contains(it.key()) ? changed[it.key()] : it.value();
    EXPECT_EQ(file.value(it.key(), json()), want) << what << " member " << it.key();
  }
}

TEST_F(EarlySave, EveryStartKeepsTheStoredFieldsItDoesNotChange) {
  const json garden_settings = {{"currentAct", 2}, {"startGame", true}};
  const json garden_progress = {{"deathRoom", "lvGarden"}};
  const StartCase cases[] = {
      // The README's way in: the garden is a checkpoint room and saves at its first frame.
      {"RoomOptionStartsInTheGarden",
       [this] { start(rt::room_get_index("lvGarden")); }, garden_settings,
       garden_progress},
      // Continue loads the progress itself; a checkpoint before the settings load keeps both.
      {"ContinueThenACheckpointBeforeTheLoad",
       [this] {
         start(rt::room_get_index("rmStart"));
         LoadGame();
         WriteCheckpoint("lvGarden");
       },
       garden_settings, garden_progress},
      // The pause menu's quit: the restart, then the settings save.
      {"SoftRestartThenTheSettingsSave",
       [this] {
         start(rt::room_get_index("rmStart"));
         step(2);
         __game_restart();
         SaveSettings();
       },
       json::object(), json::object()},
      // No controller yet: nothing is written at all.
      {"SaverMadeBeforeTheController",
       [this] { start(saver_room(true)); }, json::object(), json::object()},
      // Held until the load, then written from the loaded game.
      {"SaverMadeAfterTheController", [this] { start(saver_room(false)); }, json::object(),
       json::object()},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.begin();
    oSettings* s = Controller();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(SaveFilesLoaded(*s));
    // Nothing reaches the files before the load.
    expect_kept(read_settings(), stored_settings(), json::object(), "settings.txt before the load");
    expect_kept(read_progress(), stored_progress(), json::object(), "save.txt before the load");
    step(12);
    EXPECT_TRUE(SaveFilesLoaded(*s));
    expect_kept(read_settings(), stored_settings(), c.settings_changed, "settings.txt");
    expect_kept(read_progress(), stored_progress(), c.progress_changed, "save.txt");
    // The controller holds the loaded game too, so later saves keep it as well.
    EXPECT_EQ(s->coins, 500);
    EXPECT_EQ(s->language, "French");
    TearDown();
    SetUp();
  }
}

TEST_F(EarlySave, ALaterCheckpointOfTheSameRunKeepsTheSavedGame) {
  start(rt::room_get_index("lvGarden"));
  step(12);
  oSettings* s = Controller();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->handName, "Bob");
  // The next checkpoint of the run writes the progress from the loaded game, not a new one.
  WriteCheckpoint("lvGardenDay1");
  const json progress = read_progress();
  EXPECT_EQ(progress.value("handName", ""), "Bob");
  EXPECT_EQ(progress.value("handFish", 0), 12);
  EXPECT_EQ(progress.value("deathRoom", ""), "lvGardenDay1");
  EXPECT_EQ(read_settings().value("coins", 0), 500);
}

TEST_F(EarlySave, WithoutFilesTheHeldSaveWritesTheRoomsNewGame) {
  rt::file_delete(kSettingsFile);
  rt::file_delete(kProgressFile);
  start(rt::room_get_index("lvGarden"));
  EXPECT_FALSE(rt::file_exists(kProgressFile));
  step(12);
  const json progress = read_progress();
  EXPECT_EQ(progress.value("deathRoom", ""), "lvGarden");
  EXPECT_EQ(progress.value("handName", ""), "???");
  const json settings = read_settings();
  EXPECT_EQ(settings.value("currentAct", 0), 2);
  EXPECT_EQ(settings.value("coins", -1), 0);
  EXPECT_TRUE(logged("running the save held until the files were loaded"));
}

}  // namespace
}  // namespace coretest
