#include "core/platform.h"

#include <array>
#include <string>

#include "core/oSettings.h"
#include "core/platform/achievements.h"
#include "core/platform/services.h"
#include "core/save_settings.h"
#include "runtime/log.h"

namespace {

int g_unlock_requests = 0;

// Where each achievement's unlock stands with the store this run. An unlock the store refuses
// (most often: made before the sign-in at frame 20) is sent again after the next sign-in, or at
// the next check of its condition after one; at most once per sign-in, so a store that keeps
// refusing is not asked every frame while a condition holds.
struct Delivery {
  bool wanted = false;    // unlocked this run
  bool accepted = false;  // the store took it
  bool trophy = false;    // a site asked for the trophy step too
  int tried_in = -1;      // the sign-in count at the last request
};
std::array<Delivery, kAchievementCount> g_delivery;
int g_sign_ins = 0;

void deliver(const AchievementRow& row) {
  Delivery& d = g_delivery[static_cast<size_t>(row.flag)];
  if (d.accepted || d.tried_in == g_sign_ins) return;
  d.tried_in = g_sign_ins;
  ++g_unlock_requests;
  rt::log("achievement unlock requested: " + std::string(row.api));
  // Every service may fail; the controller's flag is the game's own record either way.
  if (!platform::DesktopAchievementIsSet(row.api)) platform::DesktopAchievementSet(row.api);
  d.accepted = platform::GooglePlayUnlock(row.storeId) == platform::PlayResult::OK;
  platform::GameCenterUnlockAchievement(row.api);
  if (d.trophy && row.trophy >= 0) platform::PlayStationTrophyUnlock(0, row.trophy);
}

void unlock(std::string_view name, bool with_trophy) {
  const AchievementRow* row = AchievementFind(name);
  if (!row) {
    rt::log("Unknown achievement: " + std::string(name));
    return;
  }
  Delivery& d = g_delivery[static_cast<size_t>(row->flag)];
  d.wanted = true;
  d.trophy = d.trophy || with_trophy;
  deliver(*row);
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

void AchievementDeliveryReset() {
  g_delivery = {};
  g_sign_ins = 0;
}

void AchievementsSignedIn() {
  ++g_sign_ins;
  for (const AchievementRow& row : AchievementTable())
    if (g_delivery[static_cast<size_t>(row.flag)].wanted) deliver(row);
}

void AchievementStoreAnswered(std::string_view store_id, bool success) {
  if (success) return;
  for (const AchievementRow& row : AchievementTable())
    if (row.storeId == store_id) g_delivery[static_cast<size_t>(row.flag)].accepted = false;
}

int AchievementsDelivered() {
  int n = 0;
  for (const Delivery& d : g_delivery) n += d.accepted ? 1 : 0;
  return n;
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
