// Achievements as the game's sites unlock them, over the store layer of core/platform/.
#pragma once

#include <string_view>

/// Unlocks an achievement by its API name ("CH1CLUES"): the desktop store's test-and-set, the
/// Google Play unlock, Game Center, the PlayStation trophy (when the row has one), then the
/// controller's flag; the rows whose sites save at once also save the settings. An unknown name
/// is logged and changes nothing. The stores are asked only while they have not taken the unlock,
/// and once per sign-in at most, so a site may call it every frame.
void AchievementUnlock(std::string_view name);
/// As AchievementUnlock, without the trophy step (the frame driver's shovel test has none).
void AchievementUnlockNoTrophy(std::string_view name);
/// Whether the desktop store reports the achievement as already unlocked (never, in this build).
bool AchievementStoreIsSet(std::string_view name);
/// Number of unlock requests sent to the stores (tests check that repeats are not sent).
int AchievementUnlockRequests();
/// Forgets which unlocks the store took (a new controller, a new run).
void AchievementDeliveryReset();
/// After a sign-in: every unlock of this run the store has not taken is sent again.
void AchievementsSignedIn();
/// The store's later answer to an unlock; a failure counts the unlock as not taken.
void AchievementStoreAnswered(std::string_view store_id, bool success);
/// Number of achievements whose unlock the store has taken this run.
int AchievementsDelivered();

/// The chapter's PlayStation activity: the credits end it (with the "CH1BEAT" unlock); nothing in
/// this build starts it or reports progress. Each posts its event and logs what the post answered.
void activity_start_QMR_BEAT();
void activity_update_QMR_BEAT(double progress);
void activity_end_QMR_BEAT();
