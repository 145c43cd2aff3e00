// The achievements menu: every row's claim pays its reward once and sets its claim flag, with
// the trophy reported again where the row has one; an unearned row pays nothing; the list
// clamps at both ends and repeats while a key is held; the back button leaves without a claim.
#include <gtest/gtest.h>

#include "assets/names.h"
#include "collect_fixture.h"
#include "collectibles/oAchievementsMenu.h"
#include "collectibles/oCollectiblesMenu.h"
#include "core/platform/achievements.h"
#include "runtime/audio.h"

namespace collecttest {
namespace {

// The fixture keeps a handle, not the menu's pointer, because tests run frames in which the menu
// can end itself; menu() then gives null where a stored pointer would dangle.
class Achievements : public CollectTest {
 protected:
  oAchievementsMenu* open_menu() {
    auto* m = rt::instance_create_depth<oAchievementsMenu>(0, 0, -1000);
    handle_ = m->handle();
    return m;
  }
  oAchievementsMenu* menu() const { return static_cast<oAchievementsMenu*>(rt::resolve(handle_)); }
  // Counts presses from the current row, so it reaches `row` only when started at row 0. Presses
  // past the end are absorbed by the list's clamp.
  void down_to(int row) {
    for (int n = 0; n < row; ++n) key(rt::Key::Down);
  }
  rt::Handle handle_ = rt::noone;
};

class EveryRow : public Achievements, public ::testing::WithParamInterface<int> {};

TEST_P(EveryRow, AClaimPaysItsRewardOnce) {
  const int row = GetParam();
  const AchievementRow& r = AchievementTable()[static_cast<size_t>(row)];
  // The earned flag goes in before the menu opens, and the ten frames after opening let it start
  // listening, as ClaimsWaitForTheMenuToSettle shows.
  s_->ach[static_cast<size_t>(row)] = 1;
  // A starting balance above zero tells adding from overwriting: a row worth 5 must leave 15, not
  // 5.
  s_->coins = 10;
  oAchievementsMenu* m = open_menu();
  step(10);
  down_to(row);
  ASSERT_EQ(m->option_cur, row);
  EXPECT_EQ(m->claimA, 1);
  EXPECT_EQ(m->reward, r.coins);
  // Emptied here so that the trophy line checked below can come only from the claim itself.
  rt::log_clear();
  interact();
  EXPECT_EQ(s_->coins, 10 + r.coins);
  EXPECT_EQ(s_->achClaim[static_cast<size_t>(row)], 1);
  EXPECT_TRUE(rt::audio_is_playing(aBunBun)) << "the coin sound plays, also for 0 coins";
  EXPECT_GT(m->rewardA, 3);
  // A negative trophy number marks a row without one, and for it the line must be absent.
  EXPECT_EQ(logged("oAchievementsMenu: trophy " + std::to_string(r.trophy) + " reported"),
            r.trophy >= 0);
  interact();
  EXPECT_EQ(s_->coins, 10 + r.coins) << "a claimed row pays no more";
  EXPECT_EQ(m->claimA, 0);
  for (int n = 0; n < kAchievementCount; ++n)
    if (n != row) {
      EXPECT_EQ(s_->achClaim[static_cast<size_t>(n)], 0) << "row " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, EveryRow, ::testing::Range(0, kAchievementCount),
                         [](const auto& info) {
                           // The api names become test names, so they must be unique and hold only
                           // letters, digits and underscores.
                           return std::string(AchievementTable()[static_cast<size_t>(info.param)].api);
                         });

TEST_F(Achievements, AnUnearnedRowPaysNothing) {
  s_->coins = 3;
  oAchievementsMenu* m = open_menu();
  step(10);
  down_to(4);
  interact();
  EXPECT_EQ(m->claimA, 0);
  EXPECT_EQ(s_->coins, 3);
  EXPECT_EQ(s_->achClaim[4], 0);
}

TEST_F(Achievements, TheListClampsAtBothEnds) {
  oAchievementsMenu* m = open_menu();
  step(10);
  key(rt::Key::Up);
  EXPECT_EQ(m->option_cur, 0);
  // More presses than there are rows: 25 from row 0 must stop at 19.
  down_to(25);
  EXPECT_EQ(m->option_cur, 19);
  // The drawn offset moves towards its target over several frames, so it is read after a wait and
  // with a tolerance of one.
  step(60);
  EXPECT_NEAR(m->y_draw_cur, -m->y_draw_offset * 19, 1) << "the list scrolled to the last row";
  keep_screen("achievements_last_row");
}

TEST_F(Achievements, HoldingDownRepeatsAfterTwentyOneFramesThenEveryEleven) {
  oAchievementsMenu* m = open_menu();
  step(10);
  press(rt::Key::Down);
  step(2);
  EXPECT_EQ(m->option_cur, 1) << "the press moves one row";
  // Checks both sides of the boundary: 20 more frames change nothing and the 21st moves. The next
  // repeat is pinned likewise, by 10 frames and then one.
  step(20);
  EXPECT_EQ(m->option_cur, 1);
  step(1);
  EXPECT_EQ(m->option_cur, 2) << "the first repeat, 21 frames after the press's move";
  step(10);
  EXPECT_EQ(m->option_cur, 2);
  step(1);
  EXPECT_EQ(m->option_cur, 3);
  release(rt::Key::Down);
}

TEST_F(Achievements, TheBackButtonLeavesWithoutAClaim) {
  // Row 0 is earned, so a claim would be possible; otherwise the unchanged flag would prove
  // nothing.
  s_->ach[0] = 1;
  oCollectiblesMenu* hub = OpenCollectiblesHub();
  // The menu is created directly here, not through the hub's card, so the hub is put on hold by
  // hand. Leaving must set accept back to true.
  hub->accept = false;
  open_menu();
  step(10);
  key(rt::Key::Left);
  interact();
  EXPECT_EQ(s_->achClaim[0], 0);
  step(5);
  EXPECT_EQ(menu(), nullptr);
  EXPECT_TRUE(hub->accept);
}

TEST_F(Achievements, AnAchievementUnlockedWhileOpenIsClaimableAtOnce) {
  oAchievementsMenu* m = open_menu();
  step(10);
  EXPECT_EQ(m->claimA, 0);
  // The claim state follows the settings from frame to frame, while unlocked[] still holds what it
  // had at opening.
  s_->ach[0] = 1;
  step(1);
  EXPECT_EQ(m->claimA, 1);
  EXPECT_FALSE(m->unlocked[0]) << "its row keeps the locked look until the menu opens again";
}

TEST_F(Achievements, ClaimsWaitForTheMenuToSettle) {
  s_->ach[0] = 1;
  oCollectiblesMenu* hub = OpenCollectiblesHub();
  step(1);
  key(rt::Key::Right);
  key(rt::Key::Right);
  ASSERT_EQ(hub->select, 2);
  interact();
  ASSERT_TRUE(rt::instance_exists<oAchievementsMenu>());
  EXPECT_EQ(s_->achClaim[0], 0) << "the press that opened the card claims nothing";
  interact();
  EXPECT_EQ(s_->achClaim[0], 0) << "a second quick press lands before the menu listens";
  step(10);
  interact();
  EXPECT_EQ(s_->achClaim[0], 1);
}

// The menu's layers over the list (its frame and title bands) leave the rows to be seen: a row's
// trophy changes what the screen shows at its place once it is earned.
TEST_F(Achievements, TheRowsShowThroughTheLayersDrawnOverThem) {
  auto row_area = [&] {
    std::vector<rt::Colour> px;
    for (int y = 80; y < 104; ++y)
      for (int x = 50; x < 74; ++x) px.push_back(test::colour_at(screen(), x, y));
    return px;
  };
  open_menu();
  step(30);
  const std::vector<rt::Colour> locked = row_area();
  // The menu is closed and created again because a row earned while it is open keeps its locked
  // look.
  rt::instance_destroy(menu());
  s_->ach[0] = 1;
  open_menu();
  step(30);
  const std::vector<rt::Colour> earned = row_area();
  int differ = 0;
  // Each differing pixel adds one. Both samples cover the same 24 by 24 square, 576 pixels, so the
  // indexes match and over 100 must change.
  for (size_t i = 0; i < locked.size(); ++i) differ += locked[i] != earned[i];
  EXPECT_GT(differ, 100) << "the first row is hidden under the menu's layers";
}

}  // namespace
}  // namespace collecttest
