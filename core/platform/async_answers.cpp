/*
 * Turns the JSON answers of the platform services into game actions. Social answers are dispatched
 * on their "type": sign-in and unlock results go to the delivery records in platform.cpp, while
 * cloud saves are checked against the controller's own JSON form before they are loaded into it.
 * System answers are only logged. At game end the desktop store is shut down, unless the game is
 * restarting.
 */
#include "core/platform/async_answers.h"

#include <cmath>
#include <string>

#include "core/globals.h"
#include "core/oSettings.h"
#include "core/platform.h"
#include "core/platform/services.h"
#include "core/save_progress.h"
#include "core/save_settings.h"
#include "runtime/codec.h"
#include "runtime/log.h"
#include "runtime/room.h"

namespace {

// A missing key gives an empty string, and a value that is not a string gives its JSON text, so 3
// becomes "3" and callers need no type check.
std::string text_of(const nlohmann::json& data, const char* key) {
  auto it = data.find(key);
  if (it == data.end()) return "";
  return it->is_string() ? it->get<std::string>() : it->dump();
}

// Only true or a nonzero number counts. A missing key, null or a string, even "true", reads as
// false, so a malformed answer is handled as a failure.
bool truthy(const nlohmann::json& data, const char* key) {
  auto it = data.find(key);
  if (it == data.end()) return false;
  if (it->is_boolean()) return it->get<bool>();
  if (it->is_number()) return it->get<double>() != 0;
  return false;
}

// Flags are held as 0/1 or false/true interchangeably, so a number may stand for a flag.
bool same_kind(const nlohmann::json& value, const nlohmann::json& reference) {
  if (value.is_number()) return (reference.is_number() || reference.is_boolean()) && std::isfinite(value.get<double>());
  if (value.is_boolean()) return reference.is_boolean() || reference.is_number();
  if (value.is_string()) return reference.is_string();
  // Null, arrays and objects are refused whatever the reference holds.
  return false;
}

// The cloud's data comes from outside the game: it must look exactly like what our own files
// hold before any of it reaches the controller or the save area.
bool members_match(const nlohmann::json& obj, const nlohmann::ordered_json& reference,
                   bool all_required) {
  if (!obj.is_object()) return false;
  // One unknown key or one value of the wrong kind refuses the whole object; nothing is filtered
  // out and kept.
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    auto ref = reference.find(it.key());
    if (ref == reference.end() || !same_kind(it.value(), *ref)) return false;
  }
  // With all_required the two key sets must be equal. Without it a subset passes, even an empty
  // object.
  if (all_required)
    for (auto it = reference.begin(); it != reference.end(); ++it)
      if (!obj.contains(it.key())) return false;
  return true;
}

// The payload comes in two forms: plain JSON, told apart as progress or settings by its keys, or
// base64 text that holds settings. Each form passes its check before the controller is touched, so
// a refused payload leaves the game as it was.
void cloud_saved_game(oSettings& s, const nlohmann::json& data) {
  if (!truthy(data, "success")) return;
  auto it = data.find("data");
  if (it == data.end() || !it->is_string()) return;
  const std::string text = it->get<std::string>();
  const rt::JsonResult direct = rt::json_parse(text);
  if (direct && direct.value->is_object()) {
    const nlohmann::json& obj = *direct.value;
    // Either key is enough to choose the progress branch; completeness is judged by the check that
    // follows.
    if (obj.contains("deathRoom") || obj.contains("cutscene")) {
      if (!CloudProgressAcceptable(obj)) {
        rt::log("Cloud save refused: not a usable progress file");
        return;
      }
      Load_oSettings(s, obj);
      // What we write is our own encoding of what was loaded, never the remote bytes.
      SaveGame();
      rt::log("Synced iCloud save to local save.txt");
    } else if (obj.contains("musicVol") || obj.contains("fullscreen")) {
      if (!CloudSettingsAcceptable(obj)) {
        rt::log("Cloud settings refused: not a usable settings file");
        return;
      }
      LoadSettings_oSettings(s, obj);
    }
    // Text that parsed as an object never reaches the base64 attempt, even when it held none of
    // the keys above.
    return;
  }
  const std::optional<std::string> decoded = rt::base64_decode(text);
  if (!decoded) return;
  const rt::JsonResult settings = rt::json_parse(*decoded);
  if (!settings || !settings.value->is_object()) return;
  if (!CloudSettingsAcceptable(*settings.value)) {
    rt::log("Cloud settings refused: not a usable settings file");
    return;
  }
  LoadSettings_oSettings(s, *settings.value);
  SaveSettings();
  rt::log("Synced iCloud settings to local settings.txt");
}

}  // namespace

// Needs a live controller, because the expected keys and kinds come from its current fields.
// Progress must be complete, and its checkpoint must name a room the runtime knows.
bool CloudProgressAcceptable(const nlohmann::json& obj) {
  oSettings* s = Controller();
  if (!s || !ProgressComplete(obj)) return false;
  if (!members_match(obj, ProgressToJson(*s), true)) return false;
  // Indexing a const object requires the key to exist, so this read must stay behind the checks
  // above.
  const nlohmann::json& room = obj["deathRoom"];
  return room.is_string() && rt::room_get_index(room.get<std::string>()) != rt::no_room;
}

// Settings may be partial: {"musicVol": 0.5} passes if the controller's settings hold a number
// under that key.
bool CloudSettingsAcceptable(const nlohmann::json& obj) {
  oSettings* s = Controller();
  return s && members_match(obj, SettingsToJson(*s), false);
}

void PlatformSocialAnswer(oSettings& s, const nlohmann::json& data) {
  const std::string type = text_of(data, "type");
  if (type == "GooglePlay_SignIn") {
    const bool ok = truthy(data, "success");
    rt::log(ok ? "Google Play signed in" : "Google Play sign-in failed");
    // Unlocks refused before the sign-in go out now.
    if (ok) AchievementsSignedIn();
  } else if (type == "GooglePlay_AchievementUnlock") {
    rt::log(truthy(data, "success") ? "Achievement unlocked" : text_of(data, "error"));
    rt::log("_status" + text_of(data, "status"));
    // A failure clears the accepted mark of the row with this store id. The unlock is not sent
    // again at once, since deliver() asks once per sign-in; it goes out after the next one.
    AchievementStoreAnswered(text_of(data, "achievement_id"), truthy(data, "success"));
  } else if (type == "GameCenter_SavedGames_GetData") {
    cloud_saved_game(s, data);
  } else if (type == "GameCenter_Achievement_Report") {
    rt::log(std::string(truthy(data, "success") ? "Successfully reported achievement: "
                                                 : "Failed to report achievement: ") +
            text_of(data, "achievement_id"));
  } else if (type == "GameCenter_Achievement_Load" && truthy(data, "success")) {
    // Works whether "A" is a string holding JSON or an embedded array, which text_of turns into
    // text first.
    const rt::JsonResult list = rt::json_parse(text_of(data, "A"));
    if (list && list.value->is_array())
      for (const nlohmann::json& a : *list.value)
        if (a.is_object())
          rt::log("Achievement: " + text_of(a, "identifier") + " | Progress: " +
                  text_of(a, "percentComplete") + "%");
  } else if (type == "GameCenter_Achievement_ResetAll" && truthy(data, "success")) {
    rt::log("All Game Center achievements reset.");
  }
}

void PlatformSystemAnswer(const nlohmann::json& data) {
  const std::string type = text_of(data, "event_type");
  if (type == "activityProgressUpdate") rt::log("Activity progress updated!");
  rt::log("System async:" + data.dump());
  if (type == "game_intent") {
    const std::string intent = text_of(data, "intent_type");
    const std::string payload = text_of(data, "intent_data");
    rt::log("Game intent message received of type:" + intent + " with data:" + payload);
    if (intent == "launchActivity") {
      // The payload is itself JSON inside a string, so it needs a parse of its own.
      const rt::JsonResult j = rt::json_parse(payload);
      if (j && j.value->is_object())
        rt::log("Found launch activity ID:" + text_of(*j.value, "activityId"));
    }
  }
  // "gamepad discovered": trophies and the restriction status need a PlayStation; none here.
}

void PlatformGameEnd() {
  if (!global.gameRestart) {
    platform::DesktopStoreShutdown();
    rt::log("Steam has been shut down");
  }
  // Cleared on both paths, so a restart skips the shutdown once and a later plain exit still
  // performs it.
  global.gameRestart = false;
}
