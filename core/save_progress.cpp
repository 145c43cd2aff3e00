#include "core/save_progress.h"

#include <cstdio>

#include "core/oSaveGame.h"
#include "core/oSettings.h"
#include "core/save_settings.h"
#include "runtime/codec.h"
#include "runtime/files.h"
#include "runtime/log.h"
#include "runtime/room.h"

namespace {

// New-game values, for members a backup file lacks.
constexpr const char* kNewGameRoom = "PCINTRO";
constexpr const char* kNewGameName = "???";
constexpr int kNewGameEntrance = 3;

std::string numbered(const char* prefix, int n, bool two_digits) {
  char buf[24];
  std::snprintf(buf, sizeof buf, two_digits ? "%s%02d" : "%s%d", prefix, n);
  return buf;
}

void load_int(const nlohmann::json& obj, const std::string& key, int& field, int fresh) {
  auto it = obj.find(key);
  field = fresh;
  if (it == obj.end()) return;
  if (it->is_number())
    field = static_cast<int>(it->get<double>());
  else if (it->is_boolean())
    field = it->get<bool>() ? 1 : 0;
}
void load_bool(const nlohmann::json& obj, const std::string& key, bool& field, bool fresh) {
  auto it = obj.find(key);
  field = fresh;
  if (it == obj.end()) return;
  if (it->is_boolean())
    field = it->get<bool>();
  else if (it->is_number())
    field = it->get<double>() != 0;
}

void new_game(oSettings& s) {
  s.deathRoom = rt::room_get_index(kNewGameRoom);
}

}  // namespace

const std::array<std::string, kProgressMembers>& ProgressKeys() {
  static const std::array<std::string, kProgressMembers> keys = [] {
    std::array<std::string, kProgressMembers> k;
    size_t i = 0;
    for (const char* name :
         {"deathRoom", "cutscene", "key", "handName", "handShovel", "handEntrance", "afterFight",
          "foundHandSight", "ironPunchDoor", "handLabyrinthMap", "handWoodsKey", "handFish"})
      k[i++] = name;
    for (int n = 1; n <= 8; ++n) k[i++] = numbered("handLMap", n, false);
    for (int n = 1; n <= 20; ++n) k[i++] = numbered("q", n, true);
    return k;
  }();
  return keys;
}

bool ProgressComplete(const nlohmann::json& value) {
  if (!value.is_object()) return false;
  for (const std::string& k : ProgressKeys()) {
    auto it = value.find(k);
    if (it == value.end() || it->is_null()) return false;
  }
  return true;
}

nlohmann::ordered_json ProgressToJson(const oSettings& s) {
  nlohmann::ordered_json o;
  o["deathRoom"] = s.CheckpointName();
  o["cutscene"] = s.cutscene;
  o["key"] = s.key;
  o["handName"] = s.handName;
  o["handShovel"] = s.handShovel;
  o["handEntrance"] = s.handEntrance;
  o["afterFight"] = s.afterFight;
  o["foundHandSight"] = s.foundHandSight;
  o["ironPunchDoor"] = s.ironPunchDoor;
  o["handLabyrinthMap"] = s.handLabyrinthMap;
  o["handWoodsKey"] = s.handWoodsKey;
  o["handFish"] = s.handFish;
  for (int n = 1; n <= 8; ++n)
    o[numbered("handLMap", n, false)] = s.handLMap[static_cast<size_t>(n)];
  for (int n = 1; n <= 20; ++n) o[numbered("q", n, true)] = s.q[static_cast<size_t>(n)];
  return o;
}

void Load_oSettings(oSettings& s, const nlohmann::json& obj) {
  auto dr = obj.find("deathRoom");
  if (dr != obj.end() && dr->is_string())
    s.deathRoom = dr->get<std::string>();
  else
    new_game(s);
  load_int(obj, "cutscene", s.cutscene, 0);
  load_int(obj, "key", s.key, 0);
  auto hn = obj.find("handName");
  s.handName =
      hn != obj.end() && hn->is_string() ? hn->get<std::string>() : std::string(kNewGameName);
  load_int(obj, "handShovel", s.handShovel, 0);
  load_int(obj, "handEntrance", s.handEntrance, kNewGameEntrance);
  load_bool(obj, "afterFight", s.afterFight, false);
  load_bool(obj, "foundHandSight", s.foundHandSight, false);
  load_bool(obj, "ironPunchDoor", s.ironPunchDoor, false);
  load_int(obj, "handLabyrinthMap", s.handLabyrinthMap, 0);
  load_bool(obj, "handWoodsKey", s.handWoodsKey, false);
  load_int(obj, "handFish", s.handFish, 0);
  for (int n = 1; n <= 8; ++n)
    load_int(obj, numbered("handLMap", n, false), s.handLMap[static_cast<size_t>(n)], 0);
  for (int n = 1; n <= 20; ++n)
    load_int(obj, numbered("q", n, true), s.q[static_cast<size_t>(n)], 0);
  rt::log("GAME LOADED (CHAPTER 1)");
}

std::string LoadSaveFile(const std::string& name) {
  return rt::file_text_read_first_line(name).value_or("");
}

bool SaveGame() {
  oSettings* s = Controller();
  if (!s) return false;
  SaveIconShow();
  const std::string text =
      ProgressToJson(*s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // Keep the last good save as the backup before replacing it, so a save.txt damaged later
  // still leaves the player one checkpoint back rather than at a new game.
  if (const std::optional<std::string> old = rt::file_text_read_first_line(kProgressFile)) {
    const rt::JsonResult parsed = rt::json_parse(*old);
    if (parsed && ProgressComplete(*parsed.value) &&
        !rt::file_text_write_all(kProgressBackupFile, *old))
      rt::log("Failed to keep the backup \"save_bu.txt\"");
  }
  bool ok = rt::file_text_write_all(kProgressFile, text);
  rt::log(ok ? "Saved \"save.txt\" locally" : "Failed to save \"save.txt\"; the old file is kept");
  SaveSettings();
  return ok;
}

void LoadGame() {
  oSettings* s = Controller();
  if (!s) return;
  if (!rt::file_exists(kProgressFile)) {
    new_game(*s);
    rt::log("An error occurred - or save.txt hasn't been found");
    return;
  }
  rt::JsonResult main = rt::json_parse(LoadSaveFile(kProgressFile));
  if (main && ProgressComplete(*main.value)) {
    Load_oSettings(*s, *main.value);
    rt::log("loaded save.txt");
    return;
  }
  rt::log("Save data corrupted, trying backup...");
  if (rt::file_exists(kProgressBackupFile)) {
    rt::JsonResult backup = rt::json_parse(LoadSaveFile(kProgressBackupFile));
    if (backup && backup.value->is_object()) {
      Load_oSettings(*s, *backup.value);
      rt::log("Loaded save_bu.txt (Main was corrupted)");
      return;
    }
  }
  new_game(*s);
  rt::log("Save corrupted and backup failed.");
}
