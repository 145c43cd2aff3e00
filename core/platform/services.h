// Our own stand-in for the stores and platform services. This is the mobile build: Google Play
// Games is the live service, so the local layer signs the player in at once, keeps every
// achievement unlock it is handed and answers on a later frame through the controller's
// asynchronous handler, the way the real service would. The desktop store, Discord, Game Center
// and PlayStation answer "not available": queries are false or empty, commands do nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

/// Immediate result codes of a Google Play call, as the service gives them.
enum class PlayResult : int { OK = 0, NotAuthenticated = -1, ActivityNull = -2, InvalidArgument = -3 };

/// One unlock as the local Google Play layer received it.
struct UnlockRecord {
  std::string store_id;
  std::int64_t frame = 0;
};

/// Forgets the sign-in, the unlock record and the opened links (a new run).
void Reset();

/// Signs the player in to Google Play Games; the local layer succeeds at once and answers the
/// controller on the next frame.
void GooglePlaySignIn();
bool GooglePlaySignedIn();
/// Signs the player out again (tests of the not-signed-in path).
void GooglePlaySignOut();
/// Asks Google Play to unlock an achievement by its store id: logs the id and the immediate
/// result, and answers the controller on the next frame.
PlayResult GooglePlayUnlock(std::string_view store_id);
/// Every unlock the layer accepted this run, in order.
const std::vector<UnlockRecord>& GooglePlayUnlocks();
/// Number of accepted unlocks of one store id.
int GooglePlayUnlockCount(std::string_view store_id);
/// The name of a result code ("OK", "NotAuthenticated", ...).
const char* PlayResultName(PlayResult r);

/// Desktop store: absent in this build.
bool DesktopStoreAvailable();
bool DesktopAchievementIsSet(std::string_view api_name);
void DesktopAchievementSet(std::string_view api_name);
/// Asks the desktop store to clear an achievement; absent here, so it is only recorded.
void DesktopAchievementClear(std::string_view api_name);
/// The clears asked for this run, in order.
const std::vector<std::string>& DesktopAchievementClears();
void DesktopStoreShutdown();

/// Game Center: the wrapper is empty in this build.
void GameCenterUnlockAchievement(std::string_view api_name);

/// PlayStation: no service behind the calls; they fail quietly (false).
bool PlayStationTrophyUnlock(int user, int trophy);
bool PlayStationPostEvent(int user, const std::string& event, const nlohmann::json& members);

/// The application ids the services are started with (configuration, not built into the code).
struct ServiceIds {
  std::string discord_app_id;
  std::string store_app_id;
};
ServiceIds& ServiceConfig();

/// Discord: no client on this machine; starting the connection fails.
bool DiscordInitialise(std::string_view discord_app_id, std::string_view store_app_id);
void DiscordRunCallbacks();

/// Opens a store page or web link in the system browser. Headless runs (tests, scripted runs)
/// only record it.
bool OpenURL(std::string_view url);
/// The links asked for this run, opened or recorded.
const std::vector<std::string>& OpenedURLs();

}  // namespace platform
