#include "core/platform.h"

#include <string>

#include "runtime/log.h"

namespace {
int g_unlock_requests = 0;
}

void AchievementUnlock(std::string_view name) {
  ++g_unlock_requests;
  rt::log("achievement unlock requested: " + std::string(name));
}

bool AchievementStoreIsSet(std::string_view /*name*/) {
  return false;
}

int AchievementUnlockRequests() {
  return g_unlock_requests;
}
