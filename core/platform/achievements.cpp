/*
 * Holds the achievement table as constant data and hands out either the whole of it or one row by
 * API name. platform.cpp walks the table to resend unlocks and to match store ids, and uses a
 * row's flag as index into its delivery records, so flags must stay unique and below
 * kAchievementCount.
 */
#include "core/platform/achievements.h"

namespace {

// The store ids are configuration: placeholders of our own until the Play Console issues the
// real ones; the game never reads them back.
constexpr std::array<AchievementRow, kAchievementCount> kTable{{
    {0, "CH1PC", 2, 1000, "gp_ach_ch1pc", false},
    {1, "CH1GARDEN_NO", 1, 1000, "gp_ach_ch1garden_no", false},
    {2, "CH1GARDEN_TIRED", 8, 3000, "gp_ach_ch1garden_tired", false},
    {3, "CH1HOOPS", 9, 3000, "gp_ach_ch1hoops", false},
    {4, "CH1SHOVEL", 14, 3000, "gp_ach_ch1shovel", false},
    {5, "CH1BOXERS_NO", 16, 1000, "gp_ach_ch1boxers_no", false},
    {6, "CH1BOXERSNAME", 15, 1000, "gp_ach_ch1boxersname", false},
    {7, "CH1FIGHT1", 3, 2000, "gp_ach_ch1fight1", false},
    {8, "CH1FIGHT2", 4, 3000, "gp_ach_ch1fight2", false},
    {9, "CH1FIGHT3", 5, 2000, "gp_ach_ch1fight3", false},
    {10, "CH1FIGHTTRAIN", 10, 5000, "gp_ach_ch1fighttrain", false},
    {11, "CH1FIGHT4", 11, 2000, "gp_ach_ch1fight4", true},
    {12, "CH1FISH", 12, 2000, "gp_ach_ch1fish", false},
    {13, "CH1ZIZ_LIE", 6, 0, "gp_ach_ch1ziz_lie", false},
    {14, "CH1ZIZ_TRUTH", 7, 3000, "gp_ach_ch1ziz_truth", false},
    {15, "CH1LABYRINTH", 13, 5000, "gp_ach_ch1labyrinth", true},
    {16, "CH1PORTAL", 19, 2000, "gp_ach_ch1portal", false},
    {17, "CH1BEAT", 0, 5000, "gp_ach_ch1beat", true},
    {18, "CH1CLUES", 18, 5000, "gp_ach_ch1clues", false},
    {19, "CH1SECRETSCENE", -1, 5000, "gp_ach_ch1secretscene", false},
}};

}  // namespace

const std::array<AchievementRow, kAchievementCount>& AchievementTable() {
  return kTable;
}

// Compares names exactly, case included, from the first row on: "CH1FISH" matches at the
// thirteenth row, flag 12. The pointer refers to the static table and stays valid for the whole
// run.
const AchievementRow* AchievementFind(std::string_view api) {
  for (const AchievementRow& r : kTable)
    if (r.api == api) return &r;
  // unlock() takes null as an unknown name and returns before it changes anything.
  return nullptr;
}
