#include "core/save_progress.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/oSaveGame.h"
#include "core/oSettings.h"
#include "core/save_settings.h"
#include "core/save_startup.h"
#include "core/save_system.h"
#include "frontend/typed_name.h"
#include "runtime/codec.h"
#include "runtime/files.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "world/rooms/checkpoints.h"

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

// Numbers come from a file the player can edit (or from the cloud): only whole numbers inside the
// field's range are taken, since a cast of anything else to int is undefined. A member that is
// missing or unusable gives the field its new-game value in a full load (so a backup never mixes
// in stale progress) and leaves it as it is when only some members are applied.
constexpr long long kIntMax = 2147483647LL;

struct ProgressReader {
  const nlohmann::json& obj;
  bool keep_missing;
  std::vector<std::string>* fixed = nullptr;  // members put back in range, for the log

  void put_back(const std::string& key) const {
    if (fixed) fixed->push_back(key);
  }
  void integer(const std::string& key, int& field, int fresh, long long lo, long long hi) const {
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) {
      if (!keep_missing) field = fresh;
      return;
    }
    if (it->is_boolean()) {
      const int v = it->get<bool>() ? 1 : 0;
      field = std::clamp<int>(v, static_cast<int>(lo), static_cast<int>(hi));
      if (field != v) put_back(key);
      return;
    }
    const double v = it->is_number() ? it->get<double>() : std::nan("");
    if (!std::isfinite(v) || v != std::floor(v)) {
      field = fresh;
      put_back(key);
      return;
    }
    const double in_range = std::clamp(v, static_cast<double>(lo), static_cast<double>(hi));
    if (in_range != v) put_back(key);
    field = static_cast<int>(in_range);
  }
  void flag(const std::string& key, bool& field, bool fresh) const {
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) {
      if (!keep_missing) field = fresh;
      return;
    }
    if (it->is_boolean())
      field = it->get<bool>();
    else if (it->is_number())
      field = it->get<double>() != 0;
    else {
      field = fresh;
      put_back(key);
    }
  }
};

void new_game(oSettings& s) {
  s.deathRoom = rt::room_get_index(kNewGameRoom);
}

// A name from a file, fit for a log line: printable ASCII, cut short.
std::string shown(const std::string& name) {
  constexpr size_t kShownChars = 40;
  std::string out;
  for (char c : name.substr(0, kShownChars)) out += c >= ' ' && c <= '~' ? c : '?';
  return name.size() > kShownChars ? out + "..." : out;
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

std::string ProgressProblem(const nlohmann::json& value) {
  if (!value.is_object()) return "not a JSON object";
  for (const std::string& k : ProgressKeys()) {
    auto it = value.find(k);
    if (it == value.end() || it->is_null()) return "no " + k;
  }
  const nlohmann::json& room = value["deathRoom"];
  if (!room.is_string()) return "deathRoom is not a room name";
  // Continue goes wherever this names: the exit, the game over, a loading room that loads itself.
  if (!IsResumeRoom(room.get_ref<const std::string&>()))
    return "deathRoom \"" + shown(room.get<std::string>()) + "\" is no checkpoint";
  return "";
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

namespace {

// Ranges of the progress fields: the flashlight street's counter runs -2..3, keys 0..3, the
// shovel 0..2, the entrance style 1..3, the map post 0..8; the flags are 0 or 1.
void apply_progress(oSettings& s, const ProgressReader& r) {
  r.integer("cutscene", s.cutscene, 0, -2, 3);
  r.integer("key", s.key, 0, 0, 3);
  // The name obeys the name screen's rules here too: a file can hold any text of any length.
  auto hn = r.obj.find("handName");
  if (hn != r.obj.end() && hn->is_string()) {
    const std::string& stored = hn->get_ref<const std::string&>();
    std::string name = frontend::NameAsTyped(stored);
    if (name.empty()) name = kNewGameName;
    if (name != stored) r.put_back("handName");
    s.handName = std::move(name);
  } else if (!r.keep_missing || hn != r.obj.end()) {
    s.handName = kNewGameName;
  }
  r.integer("handShovel", s.handShovel, 0, 0, 2);
  r.integer("handEntrance", s.handEntrance, kNewGameEntrance, 1, 3);
  r.flag("afterFight", s.afterFight, false);
  r.flag("foundHandSight", s.foundHandSight, false);
  r.flag("ironPunchDoor", s.ironPunchDoor, false);
  r.integer("handLabyrinthMap", s.handLabyrinthMap, 0, 0, 8);
  r.flag("handWoodsKey", s.handWoodsKey, false);
  r.integer("handFish", s.handFish, 0, 0, kIntMax);
  for (int n = 1; n <= 8; ++n)
    r.integer(numbered("handLMap", n, false), s.handLMap[static_cast<size_t>(n)], 0, 0, 1);
  for (int n = 1; n <= 20; ++n)
    r.integer(numbered("q", n, true), s.q[static_cast<size_t>(n)], 0, 0, 1);
}

}  // namespace

void Load_oSettings(oSettings& s, const nlohmann::json& obj, std::string_view source) {
  auto dr = obj.find("deathRoom");
  if (dr != obj.end() && dr->is_string() && IsResumeRoom(dr->get_ref<const std::string&>())) {
    s.deathRoom = dr->get<std::string>();
  } else {
    if (dr != obj.end() && dr->is_string())
      rt::warn(std::string(source) + ": deathRoom \"" + shown(dr->get<std::string>()) +
               "\" is no checkpoint; resuming a new game");
    new_game(s);
  }
  std::vector<std::string> fixed;
  apply_progress(s, ProgressReader{obj, false, &fixed});
  if (!fixed.empty()) {
    std::string names;
    for (const std::string& k : fixed) names += (names.empty() ? "" : ", ") + k;
    rt::log(std::string(source) + ": put back in range: " + names);
  }
  rt::log("GAME LOADED (CHAPTER 1)");
}

void ApplyProgressMembers(oSettings& s, const nlohmann::json& obj) {
  if (!obj.is_object()) return;
  auto dr = obj.find("deathRoom");
  if (dr != obj.end() && dr->is_string() && IsResumeRoom(dr->get_ref<const std::string&>()))
    s.deathRoom = dr->get<std::string>();
  apply_progress(s, ProgressReader{obj, true});
}

std::string LoadSaveFile(const std::string& name) {
  return rt::file_text_read_first_line(name).value_or("");
}

bool SaveGame() {
  oSettings* s = Controller();
  if (!s) return false;
  SaveIconShow();
  if (SaveHoldUntilLoaded(*s, true)) return true;
  if (SaveFileKeptUnwritten(kProgressFile)) {
    rt::log("Failed to save \"save.txt\"; the unreadable file is kept");
    SaveSettings();
    return false;
  }
  const std::string text =
      ProgressToJson(*s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // Keep the last good save as the backup before replacing it, so a save.txt damaged later
  // still leaves the player one checkpoint back rather than at a new game. A damaged one (found
  // by a save before any load, on a new game's road) is the player's to recover: it goes aside,
  // and the backup stays as it was until this good save has been made.
  if (const std::optional<std::string> old = rt::file_text_read_first_line(kProgressFile)) {
    const rt::JsonResult parsed = rt::json_parse(*old);
    const std::string problem = parsed ? ProgressProblem(*parsed.value) : "not JSON";
    if (!problem.empty()) {
      SaveFileDamaged(kProgressFile, problem, "saving the game played now",
                      "noticeProgressDamagedNew");
      if (SaveFileKeptUnwritten(kProgressFile)) {
        SaveSettings();
        return false;
      }
    } else if (!rt::file_text_write_all(kProgressBackupFile, *old)) {
      rt::log("Failed to keep the backup \"save_bu.txt\"");
    }
  }
  bool ok = rt::file_text_write_all(kProgressFile, text);
  rt::log(ok ? "Saved \"save.txt\" locally" : "Failed to save \"save.txt\"; the old file is kept");
  SaveSettings();
  return ok;
}

namespace {

std::string first_line(std::string text) {
  const size_t nl = text.find('\n');
  if (nl != std::string::npos) {
    text.resize(nl);
    if (!text.empty() && text.back() == '\r') text.pop_back();
  }
  return text;
}

// Plays from save_bu.txt; false when it is missing, not a JSON object, or resumes in a room that
// is no checkpoint (a backup read without the completeness check may lack the room: a new game's).
bool load_backup(oSettings& s) {
  if (!rt::file_exists(kProgressBackupFile)) return false;
  rt::JsonResult backup = rt::json_parse(LoadSaveFile(kProgressBackupFile));
  if (!backup || !backup.value->is_object()) return false;
  const auto room = backup.value->find("deathRoom");
  if (room != backup.value->end() && room->is_string() &&
      !IsResumeRoom(room->get_ref<const std::string&>())) {
    rt::log("save_bu.txt: deathRoom \"" + shown(room->get<std::string>()) +
            "\" is no checkpoint; the backup is not used");
    return false;
  }
  Load_oSettings(s, *backup.value, kProgressBackupFile);
  return true;
}

}  // namespace

void LoadGame() {
  oSettings* s = Controller();
  if (!s) return;
  SaveNoteProgressLoaded(*s);
  std::string raw, why;
  const rt::FileReadStatus status = rt::file_text_read_checked(kProgressFile, raw, &why);
  if (status == rt::FileReadStatus::Missing) {
    rt::log("An error occurred - or save.txt hasn't been found");
    // A backup without its save.txt is still the player's last good save; a new game here would
    // be rotated over it by the next save but one.
    if (load_backup(*s))
      rt::log("Loaded save_bu.txt (Main was missing)");
    else
      new_game(*s);
    return;
  }
  if (status == rt::FileReadStatus::Unreadable) {
    // Not damaged, only unreadable now: what it holds may be newer than the backup, so the next
    // save must not replace it.
    const bool backup = load_backup(*s);
    if (!backup) new_game(*s);
    SaveFileUnreadable(kProgressFile, why,
                       backup ? "playing from save_bu.txt" : "no usable backup; a new game");
    return;
  }
  rt::JsonResult main = rt::json_parse(first_line(std::move(raw)));
  const std::string problem = main ? ProgressProblem(*main.value) : "not JSON";
  if (problem.empty()) {
    Load_oSettings(*s, *main.value, kProgressFile);
    rt::log("loaded save.txt");
    return;
  }
  rt::log("Save data corrupted, trying backup...");
  const bool backup = load_backup(*s);
  if (backup) {
    rt::log("Loaded save_bu.txt (Main was corrupted)");
  } else {
    new_game(*s);
    rt::log("Save corrupted and backup failed.");
  }
  // The damaged file may hold newer progress than the backup, often readable by eye: it goes
  // aside before the next save could write over it.
  SaveFileDamaged(kProgressFile, problem,
                  backup ? "playing from save_bu.txt" : "no usable backup; a new game",
                  backup ? "noticeProgressDamaged" : "noticeProgressDamagedNew");
}
