// Data checks: every sound the world code names by string is in the sound manifest; every room
// map under assets/rooms/ loads; the garden is in the room order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "runtime/room.h"

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(WorldData, EachRoomHasItsCodeInOneFileOnly) {
  std::string twice;
  for (const std::string& room : rt::room_code_registered_twice()) twice += room + " ";
  EXPECT_TRUE(twice.empty()) << "rooms whose code is registered twice: " << twice;
}

TEST(WorldData, EverySoundNamedInWorldCodeIsInTheManifest) {
  const nlohmann::json sounds =
      nlohmann::json::parse(read(fs::path(GAME_ASSET_DIR) / "sounds.json"));
  // The helpers that take a sound by name: sound_find, the zone table's and the Hand's own, and
  // the room code's.
  const std::regex call(
      R"re(\b(?:sound_find|play_once|gain|stop_sound|LoopIfSilent|LoopSound|PlayOnce|StopSound|)re"
      R"re(Gain|FadeIn)\(\s*"(a[A-Za-z0-9_]+)")re");
  std::set<std::string> missing;
  int found = 0;
  for (const auto& e : fs::recursive_directory_iterator(fs::path(GAME_SOURCE_DIR) / "world")) {
    if (e.path().extension() != ".cpp") continue;
    const std::string text = read(e.path());
    for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
      ++found;
      if (!sounds.contains((*it)[1].str()))
        missing.insert((*it)[1].str() + " (" + e.path().filename().string() + ")");
    }
  }
  EXPECT_GT(found, 5);
  for (const std::string& m : missing) ADD_FAILURE() << "sound not in sounds.json: " << m;
}

// The examine zones' lines are keys given to Examine({...}) in the room code: each has a row with
// all ten languages.
TEST(WorldData, EveryExamineLineOfTheRoomsIsTranslated) {
  std::map<std::string, size_t> columns;
  {
    std::istringstream csv(read(fs::path(GAME_ASSET_DIR) / "locale.csv"));
    std::string line;
    const std::regex field(R"re((?:^|,)("(?:[^"]|"")*"|[^,]*))re");
    while (std::getline(csv, line)) {
      const size_t comma = line.find(',');
      if (comma == std::string::npos) continue;
      size_t n = 0;
      for (std::sregex_iterator it(line.begin(), line.end(), field), end; it != end; ++it) ++n;
      columns[line.substr(0, comma)] = n;
    }
  }
  const std::regex examine(R"re(\bExamine\(\{([^}]*)\})re");
  const std::regex key(R"re("([A-Za-z0-9_]+)")re");
  int found = 0;
  for (const auto& e : fs::directory_iterator(fs::path(GAME_SOURCE_DIR) / "world" / "rooms")) {
    const std::string text = read(e.path());
    for (std::sregex_iterator it(text.begin(), text.end(), examine), end; it != end; ++it) {
      const std::string keys = (*it)[1].str();
      for (std::sregex_iterator k(keys.begin(), keys.end(), key); k != end; ++k) {
        ++found;
        auto row = columns.find((*k)[1].str());
        if (row == columns.end())
          ADD_FAILURE() << (*k)[1].str() << " (" << e.path().filename().string()
                        << ") has no line in locale.csv";
        else
          EXPECT_EQ(row->second, 11u) << (*k)[1].str() << ": the key and ten languages";
      }
    }
  }
  EXPECT_GT(found, 60);
}

TEST(WorldData, GardenIsInTheRoomOrderAndEveryMapLoads) {
  const nlohmann::json order = nlohmann::json::parse(read(fs::path(GAME_ASSET_DIR) / "rooms.json"));
  bool garden = false;
  for (const auto& n : order) garden = garden || n == "lvGarden";
  EXPECT_TRUE(garden);
  for (const auto& e : fs::directory_iterator(fs::path(GAME_ASSET_DIR) / "rooms")) {
    if (e.path().extension() != ".tmj") continue;
    EXPECT_TRUE(rt::room_load_file(e.path()).has_value()) << e.path();
  }
}

}  // namespace
