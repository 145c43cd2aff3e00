// Achievements as the game's sites unlock them, over the store layer of core/platform/.
#pragma once

#include <string_view>

/// Unlocks an achievement by its API name ("CH1CLUES"): the desktop store's test-and-set, the
/// Google Play unlock, Game Center, the PlayStation trophy (when the row has one), then the
/// controller's flag; the rows whose sites save at once also save the settings. An unknown name
/// is logged and changes nothing.
void AchievementUnlock(std::string_view name);
/// As AchievementUnlock, without the trophy step (the frame driver's shovel test has none).
void AchievementUnlockNoTrophy(std::string_view name);
/// Whether the desktop store reports the achievement as already unlocked (never, in this build).
bool AchievementStoreIsSet(std::string_view name);
/// Number of unlock requests made this run (tests check that repeats are not sent).
int AchievementUnlockRequests();

/// The chapter's PlayStation activity: the credits end it (with the "CH1BEAT" unlock); nothing in
/// this build starts it or reports progress. Each posts its event and logs what the post answered.
void activity_start_QMR_BEAT();
void activity_update_QMR_BEAT(double progress);
void activity_end_QMR_BEAT();
