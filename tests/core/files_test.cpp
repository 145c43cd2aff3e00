// settings.txt and save.txt: round trips, the malformed files that change nothing, the type
// checks, the 40-key check with the backup fallback, and writes that fail leaving the old file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/save_progress.h"
#include "core/save_settings.h"
#include "core_fixture.h"
#include "runtime/codec.h"
#include "runtime/src/files/atomic_write.h"

namespace coretest {
namespace {

// Settings tests run against a live controller whose start-up load is already done. The helpers go
// round SaveSettings and LoadSettings to the file itself: stored() decodes what a save wrote,
// write_settings() plants what the next load will read. The fixture only borrows s; the instance
// belongs to the runtime.
class SettingsFile : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    s = start_game();
    step(10);  // past the start-up load: saves before it wait for it
  }
  // Uses EXPECT because an ASSERT cannot return from a function with a result. If the text does
  // not decode, "null" is parsed instead, so the caller gets a JSON null that fails its own
  // is_object check rather than an exception.
  nlohmann::json stored() {
    const auto raw = rt::file_text_read_all(kSettingsFile);
    EXPECT_TRUE(raw.has_value());
    const auto text = rt::base64_decode(raw.value_or(""));
    EXPECT_TRUE(text.has_value());
    return nlohmann::json::parse(text.value_or("null"));
  }
  // Encodes just the members given, so a case can leave out the rest; a member missing from the
  // file leaves its field as it was.
  void write_settings(const nlohmann::json& obj) {
    write_save_file(kSettingsFile, rt::base64_encode(obj.dump()));
  }
  oSettings* s = nullptr;
};

// The 180 members are 34 single ones plus 21 clue flags (c00 to c20), 63 figurine counts (f00 to
// f62), and 31 achievements with 31 claims (a00 to a30).
TEST_F(SettingsFile, RoundTripWritesExactly180MembersWithTheVersion) {
  s->coins = 42;
  s->c[17] = 1;
  s->f[62] = 3;
  s->ach[30] = 1;
  s->achClaim[5] = 1;
  s->language = "Polish";
  s->sfxVol = 0.5;
  s->playtimeHours = 7;
  // The save must write the game's own version and not this field, so the file is expected to hold
  // "1.8.3" further down.
  s->chapter = "something else";
  // Gamma lives in the global and not in the controller, so it has to be set, reset and checked
  // apart from the fields of s.
  global.gamma = 1.2;
  ASSERT_TRUE(SaveSettings());
  EXPECT_TRUE(logged("Saved \"settings.txt\" locally"));

  const nlohmann::json obj = stored();
  ASSERT_TRUE(obj.is_object());
  EXPECT_EQ(obj.size(), static_cast<size_t>(kSettingsMembers));
  EXPECT_EQ(obj["chapter"], "1.8.3");
  // Takes the first and last key of the numbered groups, where a loop that is one short or a wrong
  // zero padding would show.
  for (const char* k : {"c00", "c20", "f00", "f62", "a00", "a30", "a00_claim", "a30_claim",
                        "playtimeMiliseconds", "viewStrapGuide", "gamma", "windowX"})
    EXPECT_TRUE(obj.contains(k)) << k;
  // The raw file is one Base64 text, no line break.
  EXPECT_EQ(rt::file_text_read_all(kSettingsFile)->find('\n'), std::string::npos);

  // Every field is moved off its saved value first; otherwise the checks after the load would pass
  // even if the load did nothing.
  s->coins = 0;
  s->c[17] = 0;
  s->f[62] = 0;
  s->ach[30] = 0;
  s->achClaim[5] = 0;
  s->language = "English";
  s->sfxVol = 1;
  s->playtimeHours = 0;
  global.gamma = 1;
  LoadSettings();
  EXPECT_TRUE(logged("loaded settings.txt"));
  EXPECT_EQ(s->coins, 42);
  EXPECT_EQ(s->c[17], 1);
  EXPECT_EQ(s->f[62], 3);
  EXPECT_EQ(s->ach[30], 1);
  EXPECT_EQ(s->achClaim[5], 1);
  EXPECT_EQ(s->language, "Polish");
  EXPECT_DOUBLE_EQ(s->sfxVol, 0.5);
  EXPECT_EQ(s->playtimeHours, 7);
  EXPECT_DOUBLE_EQ(global.gamma, 1.2);
  EXPECT_EQ(s->chapter, "1.8.3");
}

// The cases fail at successive stages of reading: the Base64 decoding, the JSON parsing, and the
// check that the result is an object. The truncated one cuts {"coins": 5} after 8 characters,
// leaving {"coins" with no value to salvage.
TEST_F(SettingsFile, MalformedFilesChangeNothing) {
  const std::string json_obj = R"({"coins": 5})";
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty file", ""},
      {"not Base64", "!!!not base64!!!"},
      {"Base64 of text", rt::base64_encode("hello")},
      {"Base64 of an array", rt::base64_encode("[1,2,3]")},
      {"Base64 of a number", rt::base64_encode("5")},
      {"truncated JSON", rt::base64_encode(json_obj.substr(0, 8))},
      {"plain JSON, not encoded", json_obj},
  };
  s->coins = 11;
  // A snapshot of the whole controller, so a bad file that touches any stored field is caught, not
  // just one that changes coins.
  const nlohmann::ordered_json before = SettingsToJson(*s);
  const double gamma_before = global.gamma;
  for (const auto& c : cases) {
    write_save_file(kSettingsFile, c.bytes);
    LoadSettings();
    EXPECT_EQ(SettingsToJson(*s), before) << c.name;
    EXPECT_DOUBLE_EQ(global.gamma, gamma_before) << c.name;
  }
  // An editor's closing line break is no damage: the file reads as it stands.
  write_save_file(kSettingsFile, rt::base64_encode(json_obj) + "\n");
  // The loads of the bad files above may have logged damage, so the log is emptied for the check
  // that this load reports none.
  rt::log_clear();
  LoadSettings();
  EXPECT_EQ(s->coins, 5);
  EXPECT_TRUE(logged("loaded settings.txt"));
  EXPECT_FALSE(logged("damaged"));
}

TEST_F(SettingsFile, EachMemberIsTypeCheckedAndKeptInRange) {
  struct Case {
    const char* name;
    // The double braces in the table make an object with one pair; with single braces
    // nlohmann::json would build a two-element array, and the load would reject the whole file.
    nlohmann::json file;
    // Gets the controller after the load. Cases whose value lives in the global ignore the
    // argument and read the global instead.
    std::function<bool(const oSettings&)> holds;
  };
  const std::vector<Case> cases = {
      {"gamma above range", {{"gamma", 100}}, [](auto&) { return global.gamma == 1.3; }},
      {"gamma below range", {{"gamma", 0}}, [](auto&) { return global.gamma == 0.7; }},
      {"gamma as text", {{"gamma", "bright"}}, [](auto&) { return global.gamma == 1; }},
      {"gain above 1", {{"bgmVol", 4}}, [](auto& o) { return o.bgmVol == 1; }},
      {"gain negative", {{"sfxVol", -2}}, [](auto& o) { return o.sfxVol == 0; }},
      {"gain as text", {{"voicesVol", "loud"}}, [](auto& o) { return o.voicesVol == 1; }},
      {"sensitivity 0", {{"sensitivity", 0}}, [](auto& o) { return o.sensitivity == 0.5; }},
      {"sensitivity 99", {{"sensitivity", 99}}, [](auto& o) { return o.sensitivity == 7; }},
      {"act 12", {{"currentAct", 12}}, [](auto& o) { return o.currentAct == 8; }},
      {"act -3", {{"currentAct", -3}}, [](auto& o) { return o.currentAct == 0; }},
      {"coins negative", {{"coins", -50}}, [](auto& o) { return o.coins == 0; }},
      {"coins fractional", {{"coins", 2.5}}, [](auto& o) { return o.coins == 9; }},
      {"coins as text", {{"coins", "lots"}}, [](auto& o) { return o.coins == 9; }},
      {"figurine negative", {{"f03", -1}}, [](auto& o) { return o.f[3] == 0; }},
      {"language a number", {{"language", 5}}, [](auto& o) { return o.language == "English"; }},
      {"language unknown",
       {{"language", "Klingon"}},
       [](auto& o) { return o.language == "English"; }},
      {"language known",
       {{"language", "Swedish"}},
       [](auto& o) { return o.language == "Swedish"; }},
      {"flag as number", {{"c04", 1}}, [](auto& o) { return o.c[4] == 1; }},
      {"flag as boolean", {{"a02", true}}, [](auto& o) { return o.ach[2] == 1; }},
      {"flag as text", {{"c05", "yes"}}, [](auto& o) { return o.c[5] == 0; }},
      {"null keeps the value", {{"coins", nullptr}}, [](auto& o) { return o.coins == 9; }},
      {"viewStrapGuide loads as 0",
       {{"viewStrapGuide", 1}},
       [](auto& o) { return o.viewStrapGuide == 0; }},
      {"other version text", {{"chapter", "2.0"}}, [](auto& o) { return o.chapter == "2.0"; }},
      {"only coins", {{"coins", 77}}, [](auto& o) { return o.coins == 77 && o.sensitivity == 4; }},
      {"window width as text",
       {{"windowWidth", "wide"}},
       [](auto& o) { return o.windowWidth == 960; }},
      {"window height 0", {{"windowHeight", 0}}, [](auto& o) { return o.windowHeight == 540; }},
      {"vibration off",
       {{"vibration", false}},
       [](auto& o) { return !o.vibration && !global.vibration; }},
  };
  for (const Case& c : cases) {
    // Fresh values before each case.
    s->coins = 9;
    // Starts at 2 so that the stored -1 has to bring it down to 0; a load that merely skipped the
    // bad member would leave 2 and fail the case.
    s->f[3] = 2;
    s->c[4] = s->c[5] = 0;
    s->ach[2] = 0;
    s->bgmVol = s->sfxVol = s->voicesVol = 1;
    s->sensitivity = 4;
    s->currentAct = 3;
    s->language = "English";
    s->chapter = "1.8.3";
    s->viewStrapGuide = 0;
    // Deliberately not 960 by 540, so the window cases can tell a fallback to the default size
    // from a value that was simply kept.
    s->windowWidth = 1280;
    s->windowHeight = 720;
    // The global flag needs no reset of its own: a file without the vibration member copies this
    // field into it.
    s->vibration = true;
    // Gamma outlives a case. The one before "gamma as text" leaves 0.7, and without this reset
    // that case would not find the 1 it expects.
    global.gamma = 1;
    write_settings(c.file);
    LoadSettings();
    EXPECT_TRUE(c.holds(*s)) << c.name;
  }
}

TEST_F(SettingsFile, OneLineNamesEveryMemberPutBackAndAnIntactFileLogsNone) {
  ASSERT_TRUE(SaveSettings());
  rt::log_clear();
  LoadSettings();
  EXPECT_TRUE(logged("loaded settings.txt"));
  EXPECT_FALSE(logged("put back in range"));
  // Five of the seven members are bad; sfxVol and language are valid and must not be named.
  // nlohmann::json sorts its keys, so this file starts with coins, yet the line starts with
  // windowHeight: the names follow the order of the load, not that of the file.
  write_settings({{"coins", -5}, {"gamma", "bright"}, {"sfxVol", 0.5}, {"windowHeight", 0},
                  {"f02", 1.5}, {"playtimeMinutes", 75}, {"language", "Swedish"}});
  LoadSettings();
  EXPECT_TRUE(logged(
      "settings.txt: put back in range: windowHeight, f02, gamma, coins, playtimeMinutes"));
}

// The two flags start out opposite, so the check shows which way the copy goes: a load that left
// the global alone, or copied it into the field, would leave it true.
TEST_F(SettingsFile, MissingVibrationCopiesTheFieldIntoTheGlobal) {
  s->vibration = false;
  global.vibration = true;
  write_settings({{"coins", 1}});
  LoadSettings();
  EXPECT_FALSE(global.vibration);
}

TEST_F(SettingsFile, AFailedWriteLeavesTheOldFileAndSaysSo) {
  s->coins = 1;
  ASSERT_TRUE(SaveSettings());
  const std::string old = *rt::file_text_read_all(kSettingsFile);
  // Breaks the write at each of its steps in turn, up to the final rename. The old file has to
  // survive all of them byte for byte.
  for (rt::AtomicWriteStep step : {rt::AtomicWriteStep::Create, rt::AtomicWriteStep::Write,
                                   rt::AtomicWriteStep::Sync, rt::AtomicWriteStep::Rename}) {
    // The successful save above logged the very line that must be absent below, so it has to be
    // cleared first.
    rt::log_clear();
    // Differs from the 1 in the old file; with equal content an overwritten file could not be told
    // from an untouched one.
    s->coins = 2;
    rt::atomic_write_fail_next(step);
    EXPECT_FALSE(SaveSettings());
    EXPECT_EQ(*rt::file_text_read_all(kSettingsFile), old);
    EXPECT_TRUE(logged("Failed to save \"settings.txt\""));
    EXPECT_FALSE(logged("Saved \"settings.txt\" locally"));
  }
  // An armed failure must not be left over for the next test's writes.
  rt::atomic_write_fail_clear();
}

// --- The progress file ---------------------------------------------------------------------------

class ProgressFile : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // The rooms named here are the ones these tests save, resume in or enter by name; PCINTRO is
    // where a new game begins.
    s = start_game("rmStart", {"PCINTRO", "lvBoxersWell2", "lvGarden", "lvCoreLevel"});
    step(10);  // past the start-up load: saves before it wait for it
  }
  // Builds a complete progress object from the controller, then erases from the end of
  // ProgressKeys() until the first `keys` members remain: 39 drops just the last, 12 drops 28. The
  // values are set before the erasing, since assigning to an erased member would put it back.
  nlohmann::json progress_with(int keys, const std::string& room = "lvBoxersWell2") {
    nlohmann::json o = ProgressToJson(*s);
    o["deathRoom"] = room;
    o["handName"] = "Pinky";
    o["handFish"] = 4;
    for (int i = kProgressMembers - 1; i >= keys; --i)
      o.erase(ProgressKeys()[static_cast<size_t>(i)]);
    return o;
  }
  oSettings* s = nullptr;
};

TEST_F(ProgressFile, SaveWritesFortyMembersOnOneLineAndLoadGivesTheNameBack) {
  // deathRoom holds either a room or a name. It is set as a room here, written as the room's name,
  // and comes back from the load as text.
  s->deathRoom = rt::room_get_index("lvBoxersWell2");
  s->handName = "Pinky";
  s->q[3] = 1;
  s->handLMap[8] = 1;
  ASSERT_TRUE(SaveGame());
  EXPECT_TRUE(logged("Saved \"save.txt\" locally"));
  EXPECT_TRUE(logged("Saved \"settings.txt\" locally"));  // a progress save always saves both
  const std::string text = *rt::file_text_read_all(kProgressFile);
  EXPECT_EQ(text.find('\n'), std::string::npos);
  const nlohmann::json obj = nlohmann::json::parse(text);
  EXPECT_EQ(obj.size(), 40u);
  EXPECT_TRUE(ProgressComplete(obj));
  EXPECT_EQ(obj["deathRoom"], "lvBoxersWell2");
  // The numbers in the file's keys are the array indices themselves: q03 is q[3] and handLMap8 is
  // handLMap[8].
  EXPECT_EQ(obj["q03"], 1);
  EXPECT_EQ(obj["handLMap8"], 1);

  s->handName = "x";
  s->q[3] = 0;
  LoadGame();
  EXPECT_TRUE(logged("GAME LOADED (CHAPTER 1)"));
  EXPECT_TRUE(logged("loaded save.txt"));
  ASSERT_TRUE(std::holds_alternative<std::string>(s->deathRoom));
  EXPECT_EQ(std::get<std::string>(s->deathRoom), "lvBoxersWell2");
  EXPECT_EQ(s->handName, "Pinky");
  EXPECT_EQ(s->q[3], 1);
}

TEST_F(ProgressFile, SavingAfterALoadWritesTheStoredNameNotTheCurrentRoom) {
  write_save_file(kProgressFile, progress_with(40).dump());
  LoadGame();
  // A room with no room code of its own: the save must not take its name.
  rt::room_goto(rt::room_get_index("lvCoreLevel"));
  step(1);
  // Confirms the premise: the game must really stand in another room, or finding the stored name
  // in the file would prove nothing.
  ASSERT_EQ(rt::room_get_name(rt::room()), "lvCoreLevel");
  ASSERT_TRUE(SaveGame());
  EXPECT_EQ(nlohmann::json::parse(*rt::file_text_read_all(kProgressFile))["deathRoom"],
            "lvBoxersWell2");
}

TEST_F(ProgressFile, MemberOrderDoesNotMatter) {
  nlohmann::json o = progress_with(40);
  // Has to be an ordered_json: a plain nlohmann::json sorts its keys, so the reversed order would
  // never reach the file.
  nlohmann::ordered_json reversed;
  for (auto it = ProgressKeys().rbegin(); it != ProgressKeys().rend(); ++it) reversed[*it] = o[*it];
  write_save_file(kProgressFile, reversed.dump());
  LoadGame();
  EXPECT_TRUE(logged("loaded save.txt"));
  EXPECT_EQ(s->handFish, 4);
}

// Numbers a player (or a damaged file) can put in save.txt that no int holds: only whole numbers
// are taken, kept inside the field's range; anything else gives the new-game value.
struct OutOfRangeCase {
  const char* name;
  const char* key;
  // A double, so the table can hold values past the int range. It also means that whole numbers
  // reach the file as 9.0 or -3.0 and still have to be taken as whole.
  double stored;
  int loaded;
};

// The range has to be applied before the conversion, because turning a double that no int holds
// into an int is undefined in C++. So 3e9 fish load as 2147483647 and key 9 loads as 3, but a
// shovel of 1.5 is neither rounded nor clamped: it gives the new-game value 0.
TEST_F(ProgressFile, NumbersOutsideAFieldsRangeLoadAsTheNearestValueItHolds) {
  const OutOfRangeCase cases[] = {
      {"HugeFishCount", "handFish", 1e308, 2147483647},
      {"HugeNegativeFishCount", "handFish", -1e308, 0},
      {"FishCountPastTheIntRange", "handFish", 3e9, 2147483647},
      {"StreetCounterPastItsEnd", "cutscene", 1e10, 3},
      {"StreetCounterBelowItsStart", "cutscene", -1e300, -2},
      {"KeysPastTheLastDoor", "key", 9, 3},
      {"MapPostPastTheLast", "handLabyrinthMap", 2147483648.0, 8},
      {"MapPostFlagAsABigNumber", "handLMap3", 4e9, 1},
      {"QuestFlagNegative", "q02", -3, 0},
      {"EntranceBelowItsStyles", "handEntrance", -7, 1},
      {"FractionalShovel", "handShovel", 1.5, 0},
      {"TinyFraction", "handFish", 1e-320, 0},
  };
  for (const OutOfRangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    nlohmann::json o = progress_with(40);
    o[c.key] = c.stored;
    write_save_file(kProgressFile, o.dump());
    // Each case logs the same "loaded save.txt", so a line left from the case before would hide a
    // load that failed.
    rt::log_clear();
    LoadGame();
    EXPECT_TRUE(logged("loaded save.txt"));
    EXPECT_TRUE(logged(std::string("save.txt: put back in range: ") + c.key));
    // Reading the result back through the JSON lets the table name fields by their file key, array
    // members such as q02 included.
    EXPECT_EQ(ProgressToJson(*s)[c.key], c.loaded);
    EXPECT_EQ(s->handName, "Pinky");  // the rest of the file still loads
  }
}

TEST_F(ProgressFile, OneLineNamesEveryFieldPutBackAndAnIntactFileLogsNone) {
  nlohmann::json o = progress_with(40);
  write_save_file(kProgressFile, o.dump());
  rt::log_clear();
  LoadGame();
  EXPECT_FALSE(logged("put back in range"));
  o["key"] = 12;
  // As in settings.txt, the names come in the order of the load: key before afterFight, although
  // the sorted file holds them the other way round.
  o["q20"] = "yes";
  o["afterFight"] = "no";
  write_save_file(kProgressFile, o.dump());
  LoadGame();
  EXPECT_TRUE(logged("save.txt: put back in range: key, afterFight, q20"));
}

// The name a file holds obeys the name screen's rules: a file written by hand, or damaged, could
// hold anything, and the name is drawn in boxes and written back on every save.
TEST_F(ProgressFile, TheStoredNameIsTakenAsTheNameScreenWouldHaveTakenIt) {
  const struct {
    const char* name;
    std::string stored;
    std::string loaded;
  } cases[] = {
      {"an ordinary name", "Pinky", "Pinky"},
      {"fifty megabytes", std::string(50 * 1024 * 1024, 'A'), std::string(15, 'A')},
      // Counted in characters: fifteen two-byte letters are 30 bytes and all stay.
      {"sixteen accented letters", "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9",
       "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"},
      {"control characters", "Pi\tnk\ny\x1b", "Pinky"},
      {"only spaces", "   \u00a0", "???"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string& stored = c.stored;
    const std::string& loaded = c.loaded;
    nlohmann::json o = progress_with(40);
    o["handName"] = stored;
    write_save_file(kProgressFile, o.dump());
    rt::log_clear();
    LoadGame();
    EXPECT_TRUE(logged("loaded save.txt"));
    EXPECT_EQ(s->handName, loaded);
    // The notice must appear exactly when the name was changed, so an ordinary name loads without
    // one.
    EXPECT_EQ(logged("save.txt: put back in range: handName"), stored != loaded);
    // Saving again shows that the shortened or cleaned name replaces the stored one in the file,
    // not just in memory.
    ASSERT_TRUE(SaveGame());
    EXPECT_EQ(nlohmann::json::parse(*rt::file_text_read_all(kProgressFile))["handName"], loaded);
  }
}

TEST_F(ProgressFile, IncompleteFilesFallBackToTheBackupOrANewGame) {
  struct Case {
    const char* name;
    // No value means the file does not exist, which is logged differently from a file that exists
    // but cannot be used.
    std::optional<std::string> main;
    std::optional<std::string> backup;
    const char* line;
    bool from_backup;
  };
  const nlohmann::json full = progress_with(40);
  nlohmann::json with_null = full;
  // The key is present, so all 40 names are there, but a null value still makes the file
  // incomplete.
  with_null["key"] = nullptr;
  nlohmann::json backup = progress_with(40, "lvGarden");
  // Differs from the 4 that progress_with() puts in save.txt, as lvGarden differs from
  // lvBoxersWell2, so the checks can tell which file was played.
  backup["handFish"] = 9;
  const std::string backup_text = backup.dump();
  const std::string backup_short = progress_with(12, "lvGarden").dump();
  // A main file is used only if it is complete and on one line: the same 40 members spread out by
  // dump(1) count as corrupted. A backup that is not an object is refused, which leaves a new
  // game.
  const std::vector<Case> cases = {
      {"39 keys, backup", progress_with(39).dump(), backup_text,
       "Loaded save_bu.txt (Main was corrupted)", true},
      {"a null member, backup", with_null.dump(), backup_text,
       "Loaded save_bu.txt (Main was corrupted)", true},
      {"spread over lines, backup", full.dump(1), backup_text,
       "Loaded save_bu.txt (Main was corrupted)", true},
      {"not JSON, backup", std::string("{{{"), backup_text,
       "Loaded save_bu.txt (Main was corrupted)", true},
      {"39 keys, no backup", progress_with(39).dump(), std::nullopt,
       "Save corrupted and backup failed.", false},
      {"39 keys, backup not an object", progress_with(39).dump(), std::string("[1]"),
       "Save corrupted and backup failed.", false},
      // The backup is still a saved game: a new game here would be rotated over it.
      {"no save.txt, backup", std::nullopt, backup_text, "Loaded save_bu.txt (Main was missing)",
       true},
      {"no file at all", std::nullopt, std::nullopt,
       "An error occurred - or save.txt hasn't been found", false},
  };
  for (const Case& c : cases) {
    rt::file_delete(kProgressFile);
    rt::file_delete(kProgressBackupFile);
    if (c.main) write_save_file(kProgressFile, *c.main);
    if (c.backup) write_save_file(kProgressBackupFile, *c.backup);
    rt::log_clear();
    // None of these values is in the backup, so after the load each shows whether it was replaced
    // or left alone.
    s->deathRoom = rt::room_get_index("lvBoxersWell2");
    s->handFish = 1;
    s->handName = "kept";
    LoadGame();
    EXPECT_TRUE(logged(c.line)) << c.name;
    if (c.from_backup) {
      // The corruption line belongs to a save.txt that exists; a missing one goes to the backup
      // without it.
      EXPECT_EQ(logged("Save data corrupted, trying backup..."), c.main.has_value()) << c.name;
      EXPECT_EQ(s->CheckpointName(), "lvGarden") << c.name;
      EXPECT_EQ(s->handFish, 9) << c.name;
    } else {
      // A new game at PCINTRO, held as the room itself; the other fields keep their values.
      ASSERT_TRUE(std::holds_alternative<rt::Room>(s->deathRoom)) << c.name;
      EXPECT_EQ(s->CheckpointName(), "PCINTRO") << c.name;
      EXPECT_EQ(s->handFish, 1) << c.name;
      EXPECT_EQ(s->handName, "kept") << c.name;
    }
  }
  // A backup lacking members gives those fields their new-game values.
  write_save_file(kProgressFile, "{}");
  // A backup is not held to the 40-member check. This one has the first 12 members, ending with
  // handFish, so handFish goes from 5 to the stored 4 while q[2], which it lacks, drops from 1 to
  // 0.
  write_save_file(kProgressBackupFile, backup_short);
  s->handFish = 5;
  s->q[2] = 1;
  LoadGame();
  EXPECT_EQ(s->handFish, 4);  // member 12 is in the short backup
  EXPECT_EQ(s->q[2], 0);
}

TEST_F(ProgressFile, EachSaveKeepsThePreviousGoodFileAsTheBackup) {
  s->handFish = 1;
  ASSERT_TRUE(SaveGame());
  // The first save found no earlier save.txt, so there was nothing to keep.
  EXPECT_FALSE(rt::file_exists(kProgressBackupFile));
  const std::string first = *rt::file_text_read_all(kProgressFile);
  s->handFish = 2;
  ASSERT_TRUE(SaveGame());
  EXPECT_EQ(*rt::file_text_read_all(kProgressBackupFile), first);
  // A damaged save.txt is not kept as the backup.
  write_save_file(kProgressFile, "{broken");
  ASSERT_TRUE(SaveGame());
  // The backup still holds the file with one fish: the broken text was not copied over it, and
  // neither was the new save.
  EXPECT_EQ(*rt::file_text_read_all(kProgressBackupFile), first);
}

TEST_F(ProgressFile, AFailedWriteLeavesTheOldFileAndSaysSo) {
  s->handFish = 1;
  ASSERT_TRUE(SaveGame());
  const std::string old = *rt::file_text_read_all(kProgressFile);

  // The backup copy is the first write of a save: when it fails the save still goes through.
  rt::log_clear();
  s->handFish = 2;
  // The failure is spent on a single write. It hits the backup copy, so the write of save.txt
  // after it succeeds.
  rt::atomic_write_fail_next(rt::AtomicWriteStep::Rename);
  EXPECT_TRUE(SaveGame());
  EXPECT_TRUE(logged("Failed to keep the backup \"save_bu.txt\""));
  EXPECT_NE(*rt::file_text_read_all(kProgressFile), old);

  // A damaged save.txt is not copied but moved aside, so the next write is the progress file
  // itself; when that fails the damaged file is still there beside it.
  write_save_file(kProgressFile, "{half a save");
  rt::log_clear();
  s->handFish = 3;
  rt::atomic_write_fail_next(rt::AtomicWriteStep::Write);
  EXPECT_FALSE(SaveGame());
  EXPECT_FALSE(rt::file_exists(kProgressFile));
  EXPECT_EQ(rt::file_text_read_all(std::string(kProgressFile) + ".damaged").value_or(""), "{half a save");
  EXPECT_TRUE(logged("Failed to save \"save.txt\"; the old file is kept"));
  EXPECT_FALSE(logged("Saved \"save.txt\" locally"));
  rt::atomic_write_fail_clear();
}

TEST_F(ProgressFile, NoControllerWritesNothing) {
  // From here on s points to a destroyed instance and must not be used. Both saves need a
  // controller to take their values from and return false without one, creating no file.
  rt::instance_destroy(s);
  step(1);
  EXPECT_FALSE(SaveGame());
  EXPECT_FALSE(SaveSettings());
  EXPECT_FALSE(rt::file_exists(kProgressFile));
  EXPECT_FALSE(rt::file_exists(kSettingsFile));
}

}  // namespace
}  // namespace coretest
