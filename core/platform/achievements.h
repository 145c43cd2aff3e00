// The achievement table: flag, store API name, PlayStation trophy, coin reward and the Google
// Play store id of each of the twenty achievements of chapter 1.
#pragma once

#include <array>
#include <string_view>

struct AchievementRow {
  int flag;                    // index into oSettings::ach (a00..a19)
  std::string_view api;        // store API name
  int trophy;                  // PlayStation trophy number, -1 for none
  int coins;                   // reward paid once by the achievements menu
  std::string_view storeId;    // Google Play store id
  bool savesAtOnce;            // the unlocking site saves the settings right after
};

inline constexpr int kAchievementCount = 20;

/// The twenty rows in flag order.
const std::array<AchievementRow, kAchievementCount>& AchievementTable();
/// The row of an API name, or null.
const AchievementRow* AchievementFind(std::string_view api);
