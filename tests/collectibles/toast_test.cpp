// The clue toast: one per clue found, with its jingle; the close sound of a document falls
// silent; it shows for 120 frames, fades out and goes, and no save icon shows meanwhile. Every
// clue number grants once through CluesCollect, and the settings file records it.
#include <gtest/gtest.h>

#include "assets/names.h"
#include "collect_fixture.h"
#include "collectibles/clues.h"
#include "collectibles/oCluesIcon.h"
#include "core/oSaveGame.h"
#include "runtime/audio.h"

namespace collecttest {
namespace {

class Toast : public CollectTest {};

TEST_F(Toast, ShowsItsTimeFadesOutAndHidesTheSaveIcon) {
  rt::audio_play_sound(aClose, 0, false);
  CluesCollect(3);
  ASSERT_EQ(rt::instance_number<oCluesIcon>(), 1);
  auto* toast = rt::instance_first<oCluesIcon>();
  const rt::Handle h = toast->handle();
  step(1);
  EXPECT_FALSE(rt::audio_is_playing(aClose)) << "the find silences the document's close";
  EXPECT_TRUE(rt::audio_is_playing(aJingleCollectible));
  EXPECT_EQ(rt::instance_number<oSaveGame>(), 0) << "the toast's own save shows no icon";
  step(118);
  EXPECT_EQ(toast->state, "START");
  EXPECT_GT(toast->a, 1);
  step(1);
  EXPECT_EQ(toast->state, "HIDE");
  step(32);
  EXPECT_NE(rt::resolve(h), nullptr);
  step(1);
  EXPECT_EQ(rt::resolve(h), nullptr) << "gone once faded out";
}

TEST_F(Toast, TwoCluesInOneFrameMakeTwoToasts) {
  CluesCollect(1);
  CluesCollect(2);
  EXPECT_EQ(rt::instance_number<oCluesIcon>(), 2);
}

class EveryClue : public CollectTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryClue, GrantsOnceWithOneToastAndIsSaved) {
  const int clue = GetParam();
  CluesCollect(clue);
  EXPECT_EQ(rt::instance_number<oCluesIcon>(), 1);
  const nlohmann::json file = saved();
  ASSERT_TRUE(file.is_object());
  EXPECT_EQ(file.value(ClueKey(clue), -1), 1);
  step(200);
  ASSERT_EQ(rt::instance_number<oCluesIcon>(), 0);
  CluesCollect(clue);
  EXPECT_EQ(rt::instance_number<oCluesIcon>(), 0) << "a clue already found shows nothing";
  for (int n = 0; n < kClueFlags; ++n)
    EXPECT_EQ(s_->c[static_cast<size_t>(n)], n == clue ? 1 : 0) << "clue " << n;
}

INSTANTIATE_TEST_SUITE_P(Clues, EveryClue, ::testing::Range(0, 18),
                         [](const auto& info) { return "c" + ClueNumberText(info.param); });

}  // namespace
}  // namespace collecttest

#ifndef NDEBUG
namespace collecttest {
namespace {

// Debug builds only: every clue flag but the last, with no toast and no save.
TEST_F(Toast, CollectAllSetsTheFlagsQuietly) {
  CluesCollectAll();
  for (int n = 0; n < kClueFlags; ++n) EXPECT_EQ(s_->c[static_cast<size_t>(n)], n < 20 ? 1 : 0) << n;
  EXPECT_EQ(rt::instance_number<oCluesIcon>(), 0);
  EXPECT_FALSE(saved().is_object());
}

}  // namespace
}  // namespace collecttest
#endif
