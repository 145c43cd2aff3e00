// What a player sees of a fight, read from the game's own picture of the frame: the boxer's body
// shows through the player's Hand in front of it, the two health bars say whose they are, and the
// tutorial's try counter fills with the player's tries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fights_fixture.h"
#include "minigames/fights/oCTSTrainingRoom.h"
#include "support/param_name.h"
#include "support/screen_reading.h"

namespace fighttest {
namespace {

using test::Box;
using test::Count;
using test::Ink;
using test::Near;
using test::OverScreen;

struct FightCase {
  const char* name;
  int fight;
};
std::string RowName(const FightCase& c) {
  return c.name;
}
void PrintTo(const FightCase& c, std::ostream* os) {
  *os << RowName(c);
}

class FightFrames : public FightTest, public ::testing::WithParamInterface<FightCase> {};

// The Hand stands over the boxer's belly: where its palm covers the boxer, the boxer still shows
// through it (the same frame with the boxer hidden differs there), and the Hand's rim is drawn.
TEST_P(FightFrames, TheBoxerShowsThroughTheHandInFrontOfIt) {
  ASSERT_NE(fight_running(GetParam().fight), nullptr);
  step(30);  // the Hand has faded in
  oHandFight* hand = rt::instance_first<oHandFight>();
  oBoxer* boxer = rt::instance_first<oBoxer>();
  ASSERT_NE(hand, nullptr);
  ASSERT_NE(boxer, nullptr);
  ASSERT_GE(hand->image_alpha, 1.0);
  // Both held on their pictures, so the two frames differ only by the boxer.
  hand->image_speed = 0;
  boxer->image_speed = 0;
  step(1);
  // The palm: the middle of the Hand's 64-pixel picture, which stands on its foot at (x, y).
  const Box palm = test::OnScreen(screen(), hand->x - 10, hand->y - 42, 20, 20);
  const std::vector<rt::Pixel> with_boxer = test::Pixels(screen(), palm);
  boxer->visible = false;
  step(1);
  const std::vector<rt::Pixel> without = test::Pixels(screen(), palm);
  ASSERT_EQ(with_boxer.size(), without.size());
  size_t differ = 0;
  for (size_t i = 0; i < with_boxer.size(); ++i) differ += with_boxer[i] != without[i];
  EXPECT_GT(differ, with_boxer.size() / 2) << "the Hand hides the boxer's belly";
}

// Over the fight, the two health bars are labelled: the player's left bar "YOU", the boxer's
// right bar "RIVAL", each written under its own bar.
TEST_P(FightFrames, TheHealthBarsSayWhoseTheyAre) {
  ASSERT_NE(fight_running(GetParam().fight), nullptr);
  step(30);  // the HUD has slid in
  const Box you = OverScreen(screen(), 64, 27, 76, 10), rival = OverScreen(screen(), 179, 28, 77, 10);
  EXPECT_GE(Count(screen(), you, Ink), 10) << "the player's bar says nothing";
  EXPECT_GE(Count(screen(), rival, Ink), 10) << "the boxer's bar says nothing";
  // Two different words, not one mark twice.
  const int you_wide = [&] {
    int lo = you.x1, hi = you.x0;
    for (int y = you.y0; y < you.y1; ++y)
      for (int x = you.x0; x < you.x1; ++x)
        if (Ink(test::rgb(screen().at(x, y)))) lo = std::min(lo, x), hi = std::max(hi, x);
    return hi - lo;
  }();
  const int rival_wide = [&] {
    int lo = rival.x1, hi = rival.x0;
    for (int y = rival.y0; y < rival.y1; ++y)
      for (int x = rival.x0; x < rival.x1; ++x)
        if (Ink(test::rgb(screen().at(x, y)))) lo = std::min(lo, x), hi = std::max(hi, x);
    return hi - lo;
  }();
  EXPECT_GT(rival_wide, you_wide) << "\"RIVAL\" is the longer word";
}

INSTANTIATE_TEST_SUITE_P(Fights, FightFrames,
                         ::testing::Values(FightCase{"FirstFight", 1}, FightCase{"SecondFight", 2},
                                           FightCase{"ThirdFight", 3}),
                         test::NameRows());

// The training's dodge check: the try counter shows how many of the four dodges are done, its
// bar filling with each dodge and its count written on it.
TEST_F(FightTest, TheTutorialsTryCounterFillsWithTheDodges) {
  enter("lvTrainingFight", /*tutorialDone=*/false);
  ASSERT_FALSE(HasFatalFailure());
  step(30);
  oCTSTrainingRoom* tutorial = rt::instance_first<oCTSTrainingRoom>();
  ASSERT_NE(tutorial, nullptr);
  ASSERT_EQ(tutorial->state, "DODGE_CHECK");
  const Box counter = OverScreen(screen(), 136, 120, 48, 16);
  const auto gold = Near({232, 192, 64}, 40);
  const int gold_none = Count(screen(), counter, gold);
  EXPECT_GE(Count(screen(), counter, Ink), 6) << "no count on the counter";
  // Two dodges to the right, each a press of "right" held until the dodge has begun.
  for (int k = 0; k < 2; ++k) {
    const int before = tutorial->dodged;
    press(rt::Key::Right);
    for (int n = 0; n < 60 && tutorial->dodged == before; ++n) step(1);
    release(rt::Key::Right);
    step(40);
  }
  ASSERT_EQ(tutorial->dodged, 2);
  const int gold_half = Count(screen(), counter, gold);
  EXPECT_LT(gold_none, test::Area(counter) / 10) << "the counter is full before any dodge";
  EXPECT_GT(gold_half, test::Area(counter) / 6) << "two dodges of four do not fill the counter";
  EXPECT_GE(Count(screen(), counter, Ink), 6) << "no count on the counter";
}

}  // namespace
}  // namespace fighttest
