#include "core/platform.h"

#include <string>

#include "core/oSettings.h"
#include "core/platform/achievements.h"
#include "core/platform/services.h"
#include "core/save_settings.h"
#include "runtime/log.h"

namespace {

int g_unlock_requests = 0;

void unlock(std::string_view name, bool with_trophy) {
  ++g_unlock_requests;
  rt::log("achievement unlock requested: " + std::string(name));
  const AchievementRow* row = AchievementFind(name);
  if (!row) {
    rt::log("Unknown achievement: " + std::string(name));
    return;
  }
  // Every service may fail; the controller's flag is the game's own record either way.
  if (!platform::DesktopAchievementIsSet(row->api)) platform::DesktopAchievementSet(row->api);
  platform::GooglePlayUnlock(row->storeId);
  platform::GameCenterUnlockAchievement(row->api);
  if (with_trophy && row->trophy >= 0) platform::PlayStationTrophyUnlock(0, row->trophy);
  if (oSettings* s = Controller()) s->ach[static_cast<size_t>(row->flag)] = 1;
  if (row->savesAtOnce) SaveSettings();
}

}  // namespace

void AchievementUnlock(std::string_view name) {
  unlock(name, true);
}

void AchievementUnlockNoTrophy(std::string_view name) {
  unlock(name, false);
}

bool AchievementStoreIsSet(std::string_view name) {
  return platform::DesktopAchievementIsSet(name);
}

int AchievementUnlockRequests() {
  return g_unlock_requests;
}

namespace {

constexpr const char* kActivity = "QMR_BEAT";

bool post_activity(const char* event, nlohmann::json members) {
  members["activityId"] = kActivity;
  return platform::PlayStationPostEvent(0, event, members);
}

}  // namespace

void activity_start_QMR_BEAT() {
  post_activity("activityStart", {{"mode", "full"},
                                  {"primaryActor", "player"},
                                  {"zoneId", "zone1"},
                                  {"secondaryActors", {"player"}},
                                  {"equippedMechanics", {"default"}}});
}

void activity_update_QMR_BEAT(double progress) {
  post_activity("activityProgressUpdate", {{"progress", progress}});
}

void activity_end_QMR_BEAT() {
  const bool posted = post_activity("activityEnd", {{"outcome", "completed"}});
  rt::log("QMR_BEAT activityEnd event posted!");
  rt::log(std::string("QMR_BEAT activityEnd result: ") + (posted ? "ok" : "not available"));
  rt::log("QMR_BEAT activity has ended");
}
