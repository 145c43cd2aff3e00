#include "core/save_startup.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "core/oSettings.h"
#include "core/save_progress.h"
#include "core/save_settings.h"
#include "runtime/log.h"

namespace {

struct StartupState {
  rt::Handle owner = rt::noone;
  bool loaded = false;
  bool progressLoaded = false;
  bool heldProgress = false, heldSettings = false;
  // What the files would hold had nothing changed since creation.
  nlohmann::ordered_json settingsDefaults, progressDefaults;
  CheckpointRoom defaultRoom;
  // What the early code set, member by member, to be put back over the loaded files.
  nlohmann::json settingsSet = nlohmann::json::object();
  nlohmann::json progressSet = nlohmann::json::object();
  std::optional<CheckpointRoom> deathRoom;
};

StartupState& state() {
  static StartupState s;
  return s;
}

bool ours(const oSettings& s) {
  return state().owner == s.handle();
}

// Members the controller keeps up itself, which a held save must not carry over the file: the
// playtime counted before the load (the stored playtime goes on, as in a normal start, where the
// first frames are not counted either), the binding names (read from the bindings every frame) and
// the version text (always written as it is).
bool carried(const std::string& key) {
  static const std::set<std::string> own = {
      "playtimeHours", "playtimeMinutes", "playtimeSeconds", "playtimeMiliseconds",
      "kLeft",         "kRight",          "kUp",             "kDown",
      "interact",      "action",          "run",             "gInteract",
      "gAction",       "gRun",            "chapter",         "deathRoom"};
  return own.count(key) == 0;
}

// A member counts once it differs from its default; once noted it stays noted, so a value set
// and then set back before the load is written back too.
void note_changes(const nlohmann::ordered_json& now, const nlohmann::ordered_json& defaults,
                  nlohmann::json& into) {
  for (auto it = now.begin(); it != now.end(); ++it) {
    if (!carried(it.key())) continue;
    auto d = defaults.find(it.key());
    if (d == defaults.end() || *d != it.value() || into.contains(it.key()))
      into[it.key()] = it.value();
  }
}

}  // namespace

void SaveStartupBegin(const oSettings& s) {
  StartupState fresh;
  fresh.owner = s.handle();
  fresh.settingsDefaults = SettingsToJson(s);
  fresh.progressDefaults = ProgressToJson(s);
  fresh.defaultRoom = s.deathRoom;
  state() = std::move(fresh);
}

bool SaveFilesLoaded(const oSettings& s) {
  return !ours(s) || state().loaded;
}

bool SaveHoldUntilLoaded(const oSettings& s, bool progress) {
  StartupState& st = state();
  if (!ours(s) || st.loaded) return false;
  note_changes(SettingsToJson(s), st.settingsDefaults, st.settingsSet);
  st.heldSettings = true;
  if (progress) {
    note_changes(ProgressToJson(s), st.progressDefaults, st.progressSet);
    if (st.deathRoom || s.deathRoom != st.defaultRoom) st.deathRoom = s.deathRoom;
    st.heldProgress = true;
  }
  rt::log(std::string(progress ? "save.txt and settings.txt" : "settings.txt") +
          ": save held until the files are loaded");
  return true;
}

void SaveNoteProgressLoaded(const oSettings& s) {
  if (ours(s)) state().progressLoaded = true;
}

void SaveStartupLoad(oSettings& s) {
  LoadSettings();
  if (!ours(s)) return;
  StartupState& st = state();
  if (st.loaded) return;
  const bool progress = st.heldProgress, settings = st.heldSettings;
  if (progress) {
    // The held save would have written new-game progress over the saved game.
    if (!st.progressLoaded) LoadGame();
    ApplyProgressMembers(s, st.progressSet);
    if (st.deathRoom) s.deathRoom = *st.deathRoom;
  }
  if (settings) LoadSettings_oSettings(s, st.settingsSet);
  st.loaded = true;
  st.settingsSet = nlohmann::json::object();
  st.progressSet = nlohmann::json::object();
  st.deathRoom.reset();
  st.heldProgress = st.heldSettings = false;
  if (progress) {
    rt::log("running the save held until the files were loaded");
    SaveGame();
  } else if (settings) {
    rt::log("running the settings save held until the files were loaded");
    SaveSettings();
  }
}
