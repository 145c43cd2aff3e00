// Clues: the first find sets the flag and saves; a second find grants nothing but saves again;
// no clue does nothing; the eighteenth find lets the controller unlock the clue achievement.
#include "collectibles/clues.h"

#include <gtest/gtest.h>

#include <string>

#include "core/oSettings.h"
#include "runtime/files.h"
#include "runtime/log.h"
#include "support/param_name.h"
#include "world/world_fixture.h"

namespace cluestest {
namespace {

class Clues : public worldtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    s_ = start_in({"lvClueRoom"});
    ASSERT_NE(s_, nullptr);
    step(10);  // past the controller's start-up load, so a find saves at once
    rt::file_delete("settings.txt");
  }
  // The saved settings, so a second save can be told from the first.
  std::string saved() const { return rt::file_text_read_all("settings.txt").value_or(""); }
  oSettings* s_ = nullptr;
};

TEST_F(Clues, TheFirstFindSetsTheFlagAndSaves) {
  ASSERT_EQ(s_->c[4], 0);
  CluesCollect(4);
  EXPECT_EQ(s_->c[4], 1);
  EXPECT_TRUE(rt::file_exists("settings.txt"));
  for (int n = 0; n < kClueFlags; ++n) {
    if (n != 4) {
      EXPECT_EQ(s_->c[static_cast<size_t>(n)], 0) << "clue " << n;
    }
  }
}

TEST_F(Clues, ASecondFindGrantsNothingButStillSaves) {
  CluesCollect(7);
  ASSERT_TRUE(rt::file_exists("settings.txt"));
  EXPECT_TRUE(logged("CluesCollect: clue 7 found"));
  rt::file_delete("settings.txt");
  rt::log_clear();
  CluesCollect(7);
  EXPECT_EQ(s_->c[7], 1);
  EXPECT_FALSE(logged("CluesCollect: clue 7 found")) << "no second toast";
  ASSERT_TRUE(rt::file_exists("settings.txt"));
  EXPECT_FALSE(saved().empty());
}

struct OddCase {
  int clue;
  bool saves;
};

std::string RowName(const OddCase& c) {
  if (c.clue == kNoClue) return "NoClue";
  return (c.clue < 0 ? "ClueMinus" : "Clue") + std::to_string(c.clue < 0 ? -c.clue : c.clue);
}

void PrintTo(const OddCase& c, std::ostream* os) {
  *os << RowName(c);
}

class CluesOdd : public Clues, public ::testing::WithParamInterface<OddCase> {};

TEST_P(CluesOdd, NumbersThatNameNoClueChangeNoFlag) {
  CluesCollect(GetParam().clue);
  for (int n = 0; n < kClueFlags; ++n) EXPECT_EQ(s_->c[static_cast<size_t>(n)], 0) << "clue " << n;
  EXPECT_EQ(rt::file_exists("settings.txt"), GetParam().saves);
}

// -1 is "no clue" and does nothing at all; other numbers outside the eighteen still save.
INSTANTIATE_TEST_SUITE_P(Numbers, CluesOdd,
                         ::testing::Values(OddCase{kNoClue, false}, OddCase{18, true},
                                           OddCase{20, true}, OddCase{-5, true}, OddCase{99, true}),
                         test::NameRows());

TEST_F(Clues, TheEighteenthFindUnlocksTheClueAchievementAtTheNextStep) {
  for (int n = 0; n < kCluesInPlay - 1; ++n) CluesCollect(n);
  step(1);
  EXPECT_EQ(s_->ach[18], 0);
  CluesCollect(kCluesInPlay - 1);
  EXPECT_EQ(s_->ach[18], 0);
  step(1);
  EXPECT_EQ(s_->ach[18], 1);
}

}  // namespace
}  // namespace cluestest
