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
