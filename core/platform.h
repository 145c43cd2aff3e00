// Store and platform services. This build has none behind it: queries answer "not set" and
// unlocks only reach the log. The store layer proper replaces these bodies.
#pragma once

#include <string_view>

/// Unlocks an achievement with the store services by its API name ("CH1CLUES").
void AchievementUnlock(std::string_view name);
/// Whether the store reports the achievement as already unlocked (never, in this build).
bool AchievementStoreIsSet(std::string_view name);
/// Number of unlock requests made this run (tests check that repeats are not sent).
int AchievementUnlockRequests();
