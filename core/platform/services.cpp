#include "core/platform/services.h"

#include <SDL2/SDL_misc.h>

#include "core/oSettings.h"
#include "runtime/async.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace platform {
namespace {

struct LocalState {
  bool signedIn = false;
  std::vector<UnlockRecord> unlocks;
  std::vector<std::string> urls;
  std::vector<std::string> desktopClears;
};

LocalState& state() {
  static LocalState s;
  return s;
}

// The real service answers through the platform's social event; ours does the same, a frame
// later, so the game's handler is exercised exactly as on a device.
void answer_controller(nlohmann::json data) {
  if (oSettings* s = Controller()) rt::async_post(s->handle(), {"social", std::move(data)});
}

}  // namespace

void Reset() {
  state() = LocalState{};
}

void GooglePlaySignIn() {
  state().signedIn = true;
  rt::log("Google Play sign-in requested");
  answer_controller({{"type", "GooglePlay_SignIn"}, {"success", true}});
}

bool GooglePlaySignedIn() {
  return state().signedIn;
}

void GooglePlaySignOut() {
  state().signedIn = false;
}

const char* PlayResultName(PlayResult r) {
  switch (r) {
    case PlayResult::OK: return "OK";
    case PlayResult::NotAuthenticated: return "NotAuthenticated";
    case PlayResult::ActivityNull: return "ActivityNull";
    case PlayResult::InvalidArgument: return "InvalidArgument";
  }
  return "Unknown";
}

PlayResult GooglePlayUnlock(std::string_view store_id) {
  rt::log("GooglePlayUnlockAchievement: " + std::string(store_id));
  PlayResult r = PlayResult::OK;
  if (store_id.empty())
    r = PlayResult::InvalidArgument;
  else if (!state().signedIn)
    r = PlayResult::NotAuthenticated;
  rt::log(std::string(PlayResultName(r)) + "_result" + std::to_string(static_cast<int>(r)));
  if (r != PlayResult::OK) return r;
  const std::int64_t frame = rt::runtime_exists() ? rt::current_frame() : 0;
  state().unlocks.push_back({std::string(store_id), frame});
  answer_controller({{"type", "GooglePlay_AchievementUnlock"},
                     {"achievement_id", std::string(store_id)},
                     {"success", true},
                     {"status", 0}});
  return r;
}

const std::vector<UnlockRecord>& GooglePlayUnlocks() {
  return state().unlocks;
}

int GooglePlayUnlockCount(std::string_view store_id) {
  int n = 0;
  for (const UnlockRecord& u : state().unlocks) n += u.store_id == store_id ? 1 : 0;
  return n;
}

bool DesktopStoreAvailable() {
  return false;
}
bool DesktopAchievementIsSet(std::string_view /*api_name*/) {
  return false;
}
void DesktopAchievementSet(std::string_view /*api_name*/) {}
void DesktopAchievementClear(std::string_view api_name) {
  // No store to reach: the call is recorded and does nothing.
  state().desktopClears.emplace_back(api_name);
}
const std::vector<std::string>& DesktopAchievementClears() {
  return state().desktopClears;
}
void DesktopStoreShutdown() {}

void GameCenterUnlockAchievement(std::string_view /*api_name*/) {}

bool PlayStationTrophyUnlock(int /*user*/, int /*trophy*/) {
  return false;
}
bool PlayStationPostEvent(int /*user*/, const std::string& /*event*/,
                          const nlohmann::json& /*members*/) {
  return false;
}

ServiceIds& ServiceConfig() {
  static ServiceIds ids;
  return ids;
}

bool DiscordInitialise(std::string_view /*discord_app_id*/, std::string_view /*store_app_id*/) {
  return false;
}

void DiscordRunCallbacks() {}

bool OpenURL(std::string_view url) {
  state().urls.emplace_back(url);
  rt::log("Open link: " + std::string(url));
  // A headless run has no desktop to show a browser on: the record is all it gets.
  if (!rt::runtime_exists() || rt::runtime().backend().headless()) return true;
  return SDL_OpenURL(std::string(url).c_str()) == 0;
}

const std::vector<std::string>& OpenedURLs() {
  return state().urls;
}

}  // namespace platform
