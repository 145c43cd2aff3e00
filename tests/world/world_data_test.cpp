// Data checks: every sound the world code names by string is in the sound manifest; every room
// map under assets/rooms/ loads; the garden is in the room order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

TEST(WorldData, EverySoundNamedInWorldCodeIsInTheManifest) {
  const nlohmann::json sounds =
      nlohmann::json::parse(read(fs::path(GAME_ASSET_DIR) / "sounds.json"));
  // The helpers that take a sound by name: sound_find, the zone table's and the Hand's own, and
  // the room code's.
  const std::regex call(
      R"re(\b(?:sound_find|play_once|gain|stop_sound|LoopIfSilent|LoopSound|PlayOnce|StopSound|Gain|FadeIn)\(\s*"(a[A-Za-z0-9_]+)")re");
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
