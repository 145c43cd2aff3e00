// The three quest games of garden day 1 played from the garden's board and back, as a player
// plays them: rock-paper-scissors, hoops and hide-and-seek, won and lost, with the keyboard and a
// pad, and quit from the pause menu.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "dialogue/oItemCollected.h"
#include "frontend/oPause.h"
#include "garden_fixture.h"
#include "minigames/hideseek/hideseek.h"
#include "minigames/hoops/ball.h"
#include "minigames/hoops/hoops.h"
#include "minigames/oEndQuest.h"
#include "minigames/oQuest.h"
#include "minigames/rps/oChooseRPC.h"
#include "minigames/rps/oHandpalRPC.h"
#include "minigames/rps/oHandyRPC.h"
#include "runtime/collision.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "runtime/view.h"
#include "support/param_name.h"
#include "world/avatar/oMousePlayer.h"

namespace gardentest {
namespace {

// Plays the real game frame by frame and checks what each quest pays. The fixture seeds the random
// generator and enters the garden; a test then calls board to reach a quest room, plays through
// helpers that read live instances and press verbs, and calls back_in_the_garden before checking
// coins, quest flags and the item pop-up. Input goes through press_verb, which follows the shared
// device member, so a test for another device sets it before board. Waiting loops are capped, so a
// stuck game ends in a failed check and not a hang.
constexpr std::uint64_t kSeed = 34;

enum class Device { Keyboard, Pad, Touch };
// The order is part of the contract: press_verb casts a verb to an index into its key and button
// tables. Interact is 4, which picks Key::Z and PadButton::A, so a verb added or moved here must
// be added or moved in both tables.
enum class Verb { Left, Right, Up, Down, Interact };

class QuestGames : public GardenTest {
 protected:
  void SetUp() override {
    GardenTest::SetUp();
    // Seeded before the room is entered, so the random draws made from there on repeat from run to
    // run.
    rt::random_set_seed(kSeed);
    enter("lvGardenDay1");
    step(25);  // past the controller's loading of the settings file
    // A fatal failure in SetUp keeps the test body from running, which matters because board uses
    // the Hand without a null check.
    ASSERT_NE(rt::instance_first<oMousePlayer>(), nullptr);
  }

  /// The verb pressed for one frame on the device, then a quiet frame.
  void press_verb(Verb v) {
    if (device == Device::Keyboard) {
      static constexpr rt::Key keys[] = {rt::Key::Left, rt::Key::Right, rt::Key::Up, rt::Key::Down,
                                         rt::Key::Z};
      tap(keys[static_cast<int>(v)]);
      step(1);
      step(1);
      return;
    }
    // The verb is ignored on this branch: a direction sends the same touch as Interact. Touch
    // therefore suits hoops, which needs only Interact, and not the sign choice in win_a_round.
    // The point is the middle of the 320 by 180 screen.
    if (device == Device::Touch) {
      // A tap anywhere is "interact"; the directions are the on-screen stick's.
      touch(0, true, 160, 90);
      step(1);
      touch(0, false, 160, 90);
      step(1);
      return;
    }
    static constexpr rt::PadButton buttons[] = {rt::PadButton::DpadLeft, rt::PadButton::DpadRight,
                                                rt::PadButton::DpadUp, rt::PadButton::DpadDown,
                                                rt::PadButton::A};
    const rt::PadButton b = buttons[static_cast<int>(v)];
    pad_button(b, true);
    step(1);
    // Released before the second step, so two calls in a row with the same verb read as two
    // presses and not one long hold.
    pad_button(b, false);
    step(1);
  }

  /// Walks up to the quest's marker, opens its card and says yes: the quest room.
  void board(int quest, const std::string& room) {
    oMousePlayer* hand = rt::instance_first<oMousePlayer>();
    oQuest* m = nullptr;
    // Finds the marker by its quest number; if several matched, the last one visited would be
    // used. The pointer stays null when none matches.
    rt::with<oQuest>([&](oQuest& q) {
      if (q.quest == quest) m = &q;
    });
    // ASSERT macros return from the function they stand in and need it to return void. That is why
    // board and back_in_the_garden can use them, while the helpers that return bool report failure
    // through their result.
    ASSERT_NE(m, nullptr);
    hand->Place(m->x, m->y);
    step(2);
    press_verb(Verb::Interact);
    oQuestBorder* card = rt::instance_first<oQuestBorder>();
    ASSERT_NE(card, nullptr);
    // The card takes no answer until it reaches SELECT. If that doesn't happen within 80 frames
    // the loop just ends, and the trouble shows up in the room check at the end of this method.
    for (int n = 0; n < 80 && card->state != "SELECT"; ++n) step(1);
    step(1);
    press_verb(Verb::Interact);  // the card opens on yes
    for (int n = 0; n < 60 && here() != room; ++n) step(1);
    ASSERT_EQ(here(), room);
  }

  /// Steps until the garden is back and its hand-out has acted.
  void back_in_the_garden(int limit = 600) {
    for (int n = 0; n < limit && here() != "lvGardenDay1"; ++n) step(1);
    ASSERT_EQ(here(), "lvGardenDay1");
    step(3);
  }

  /// Waits for the next choice panel to open and picks the sign that beats the rival's.
  bool win_a_round(bool lose_instead = false) {
    // Looked up again on each frame, because the panel may not exist yet or may still be fading in
    // with choosing false.
    oChooseRPC* panel = nullptr;
    for (int n = 0; n < 600; ++n) {
      panel = rt::instance_first<oChooseRPC>();
      if (panel && panel->choosing) break;
      step(1);
    }
    if (!panel || !panel->choosing) return false;
    // The rival's sign is already settled while the panel is open, so reading it here lets the
    // test decide the round's outcome.
    const int rival = rt::instance_first<oHandpalRPC>()->attack;
    // What beats the rival's sign: rock breaks scissors, paper wraps rock, scissors cut paper.
    int pick = rival == rps::kScissors ? rps::kRock : rival == rps::kRock ? rps::kPaper
                                                                          : rps::kScissors;
    if (lose_instead) pick = rival == rps::kScissors ? rps::kPaper
                             : rival == rps::kRock   ? rps::kScissors
                                                     : rps::kRock;
    // Paper lies to the left, scissors to the right and rock up. Against a rival's scissors, a win
    // picks rock and presses Up; a deliberate loss picks paper and presses Left.
    press_verb(pick == rps::kPaper ? Verb::Left : pick == rps::kScissors ? Verb::Right : Verb::Up);
    press_verb(Verb::Interact);
    oHandyRPC* h = rt::instance_first<oHandyRPC>();
    if (h->attack != pick) return false;
    // The round runs: walk-in, count-in, signs, result, walk-apart.
    for (int n = 0; n < 800 && !(h->state == "IDLE" && !rt::instance_exists<oChooseRPC>()) &&
                    h->state != "END" &&
                    !(h->state == "IDLE" && rt::instance_first<oChooseRPC>() != panel);
         ++n)
      step(1);
    // The wait above ends when the Hand is idle with no panel, when the match reaches END, or when
    // the Hand is idle and a different panel has opened for the next round. True means that the
    // sign was taken, not that the round went as wished; callers judge that from the banners and
    // tallies.
    return true;
  }

  /// Plays one hoops shot that scores: the aim fixed about two thirds up, the meter stopped
  /// between frames 12 and 14. False when the ball went without a basket.
  bool score_a_basket() {
    oPointHoop* aim = nullptr;
    // The arrow is assigned inside the loop condition, so the wait stops on the first frame it
    // exists and leaves the pointer set.
    for (int n = 0; n < 400 && !(aim = rt::instance_first<oPointHoop>()); ++n) step(1);
    if (!aim) return false;
    for (int n = 0; n < 300; ++n) {
      const oPointHoop* a = rt::instance_first<oPointHoop>();
      if (!a) return false;
      // The swing steps before the press is read: fix it one step before the height wanted.
      if (a->state == "UP" && a->dY > 42 && a->dY <= 44.5) break;
      step(1);
    }
    press_verb(Verb::Interact);
    oMeter* meter = nullptr;
    for (int n = 0; n < 10 && !(meter = rt::instance_first<oMeter>()); ++n) step(1);
    if (!meter) return false;
    // The window starts above frame 12 because the bands test expects exactly 100 there, while
    // frame 13 may give anything from 100 to 120.
    for (int n = 0; n < 120 && !(meter->state == "HOLD" && meter->image_index >= 12.2 &&
                                 meter->image_index <= 12.8);
         ++n)
      step(1);
    const oCountdownHoopin* clock = rt::instance_first<oCountdownHoopin>();
    // Taken before the throw, so a basket is recognised as a rise in points whatever the score
    // already was.
    const int before = clock->points;
    press_verb(Verb::Interact);
    for (int n = 0; n < 400; ++n) {
      const oCountdownHoopin* c = rt::instance_first<oCountdownHoopin>();
      if (!c) return true;  // the game ended on this basket
      if (c->points > before) return true;
      // With neither ball nor meter left and no new point, the shot missed. The first 21 frames
      // are exempt, as the meter may be gone before the ball has appeared.
      if (!rt::instance_exists<oBasketball>() && !rt::instance_exists<oMeter>() &&
          n > 20)
        return false;
      step(1);
    }
    return false;
  }

  // Read by press_verb on each call. Plain TEST_F cases that don't set it play with the keyboard.
  Device device = Device::Keyboard;
};

// --- Rock-paper-scissors -------------------------------------------------------------------------

struct MatchCase {
  // Doubles as the test's name suffix through the lambda at the suite's instantiation, so it must
  // be unique there and use only characters GoogleTest allows in a name.
  const char* name;
  Device device;
  int rounds_lost_first;  // rounds given away before the three wins
  bool won;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// MatchCase. Failure messages then show the case's name and not its raw bytes.
void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }

class RockPaperScissors : public QuestGames, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(RockPaperScissors, TheMatchPaysItsRoundsAndThePaperOnAWin) {
  const MatchCase& c = GetParam();
  device = c.device;
  oSettings* s = Controller();
  s->coins = 100;
  board(1, "qmrRockPaperScissors");
  // At most two rounds can be given away here, because a third loss would end the match before the
  // wins begin.
  for (int r = 0; r < c.rounds_lost_first; ++r) ASSERT_TRUE(win_a_round(true)) << "round " << r;
  // In a lost case win_a_round is called with lose_instead true, so the same three rounds go to
  // the rival. The loop also stops early if a banner is already up.
  for (int r = 0; r < 3 && !rt::instance_exists<oGoodJob>() && !rt::instance_exists<oTooBad>();
       ++r)
    ASSERT_TRUE(win_a_round(!c.won)) << "round " << r;
  for (int n = 0; n < 10 && !rt::instance_exists<oGoodJob>() && !rt::instance_exists<oTooBad>();
       ++n)
    step(1);
  oHandyRPC* h = rt::instance_first<oHandyRPC>();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->state, "END");
  EXPECT_EQ(rt::instance_exists<oGoodJob>(), c.won);
  EXPECT_EQ(rt::instance_exists<oTooBad>(), !c.won);
  // The player's rounds are counted in right and the rival's in left. KeyboardThreeTwo must end
  // with right 3 and left 2; KeyboardLost with left 3 and right 0.
  EXPECT_EQ(c.won ? h->right : h->left, 3);
  EXPECT_EQ(c.won ? h->left : h->right, c.won ? c.rounds_lost_first : 0);
  back_in_the_garden();
  // The pay is the same for three straight and for three to two, 100 + 90 = 190, so lost rounds
  // take nothing off. A lost match leaves the 100 untouched.
  EXPECT_EQ(s->coins, c.won ? 100 + 90 : 100);
  EXPECT_EQ(s->q[1], c.won ? 1 : 0);
  EXPECT_EQ(rt::instance_exists<oItemCollected>(), c.won) << "the paper of a first win";
}

INSTANTIATE_TEST_SUITE_P(
    Board, RockPaperScissors,
    ::testing::Values(MatchCase{"KeyboardThreeStraight", Device::Keyboard, 0, true},
                      MatchCase{"PadThreeStraight", Device::Pad, 0, true},
                      MatchCase{"KeyboardThreeTwo", Device::Keyboard, 2, true},
                      MatchCase{"KeyboardLost", Device::Keyboard, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers all nine pairs of signs: 1 is the player's round, -1 the rival's and 0 a draw.
TEST_F(QuestGames, RockPaperScissorsScoresByTheTable) {
  struct Row {
    int player, rival, winner;
  };
  for (const Row r : {Row{rps::kScissors, rps::kPaper, 1}, Row{rps::kPaper, rps::kScissors, -1},
                      Row{rps::kRock, rps::kScissors, 1}, Row{rps::kScissors, rps::kRock, -1},
                      Row{rps::kPaper, rps::kRock, 1}, Row{rps::kRock, rps::kPaper, -1},
                      Row{rps::kRock, rps::kRock, 0}, Row{rps::kPaper, rps::kPaper, 0},
                      Row{rps::kScissors, rps::kScissors, 0}})
    EXPECT_EQ(rps::RoundWinner(r.player, r.rival), r.winner) << r.player << " vs " << r.rival;
}

TEST_F(QuestGames, QuittingRockPaperScissorsUnderGoodJobKeepsTheWin) {
  oSettings* s = Controller();
  s->coins = 0;
  board(1, "qmrRockPaperScissors");
  for (int r = 0; r < 3; ++r) ASSERT_TRUE(win_a_round());
  for (int n = 0; n < 10 && !rt::instance_exists<oGoodJob>(); ++n) step(1);
  ASSERT_TRUE(rt::instance_exists<oGoodJob>());
  step(5);
  press_verb(Verb::Interact);  // nothing to do with the banner up
  tap(rt::Key::Escape);
  step(1);
  // The test holds whether or not Escape opens the menu under the banner. If it does, three
  // presses of Down and then Z choose quitting; if not, the game simply runs on to the garden.
  if (rt::instance_exists<oPause>()) {
    step(30);
    for (int k = 0; k < 3; ++k) {
      tap(rt::Key::Down);
      step(11);
    }
    tap(rt::Key::Z);
    step(1);
  }
  EXPECT_FALSE(rt::instance_exists<oTooBad>());
  back_in_the_garden();
  // Exactly 90 shows that the win was paid once, neither lost by quitting nor paid a second time
  // on the way out.
  EXPECT_EQ(s->coins, 90);
  EXPECT_EQ(s->q[1], 1) << "the win stands";
}

TEST_F(QuestGames, APickNeedsASignAndAPanelTakesOnlyOne) {
  board(1, "qmrRockPaperScissors");
  oChooseRPC* panel = rt::instance_first<oChooseRPC>();
  ASSERT_NE(panel, nullptr);
  int frames = 0;
  // The cap of 100 keeps a panel that never opens from hanging the test; the count would then be
  // 100 and fail the check for 49 to 53 frames.
  while (!panel->choosing && frames < 100) {
    step(1);
    ++frames;
  }
  EXPECT_NEAR(frames, 51, 2) << "the panel fades in over about 51 frames";
  press_verb(Verb::Interact);
  EXPECT_TRUE(panel->choosing) << "interact with nothing selected only rumbles";
  press_verb(Verb::Left);
  // The panel's image index carries the selected sign, in the same numbering as the rps constants.
  EXPECT_EQ(static_cast<int>(panel->image_index), rps::kPaper);
  press_verb(Verb::Interact);
  EXPECT_FALSE(panel->choosing);
  EXPECT_TRUE(panel->chosen);
  // Pressed after the pick is made, to show that a later direction can't turn the paper already
  // taken into scissors.
  press_verb(Verb::Right);
  EXPECT_EQ(rt::instance_first<oHandyRPC>()->attack, rps::kPaper);
}

// --- Hoops ---------------------------------------------------------------------------------------

struct HoopsCase {
  const char* name;
  Device device;
};
void PrintTo(const HoopsCase& c, std::ostream* os) { *os << c.name; }

class Hoops : public QuestGames, public ::testing::WithParamInterface<HoopsCase> {};

TEST_P(Hoops, FifteenBasketsWithTimeToSpareWinTheTrophyAndThePaper) {
  device = GetParam().device;
  oSettings* s = Controller();
  s->coins = 50;
  board(2, "qmrHoopin");
  int baskets = 0;
  // Ten misses are allowed for, so one unlucky throw doesn't fail the test, but fifteen baskets
  // must come within 25 shots.
  for (int shot = 0; shot < 25 && baskets < 15; ++shot)
    if (score_a_basket()) ++baskets;
  ASSERT_EQ(baskets, 15);
  step(2);
  ASSERT_TRUE(rt::instance_exists<oGoodJob>());
  EXPECT_TRUE(s->ach[3]) << "CH1HOOPS with more than 90 seconds left";
  // The coins are already in the settings while the banner is up: 50 + 15 * 20 = 350. The same sum
  // is checked again in the garden, which shows that the way back doesn't pay them twice.
  EXPECT_EQ(s->coins, 50 + 15 * 20) << "no ball was lost";
  back_in_the_garden();
  EXPECT_EQ(s->coins, 350);
  EXPECT_EQ(s->q[2], 1);
  EXPECT_TRUE(rt::instance_exists<oItemCollected>()) << "the paper's pop-up on the way back";
}

INSTANTIATE_TEST_SUITE_P(Board, Hoops,
                         ::testing::Values(HoopsCase{"Keyboard", Device::Keyboard},
                                           HoopsCase{"Pad", Device::Pad},
                                           HoopsCase{"Touch", Device::Touch}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestGames, HoopsMeterBandsSetTheThrowsStrength) {
  struct Row {
    double frame, lo, hi;
  };
  for (const Row r : {Row{0, 150, 200}, Row{0.6, 150, 200}, Row{1, 100, 100}, Row{3, 0, 30},
                      Row{5, 100, 100}, Row{7.2, 30, 60}, Row{9, 100, 100}, Row{10.8, 80, 100},
                      Row{12, 100, 100}, Row{13, 100, 120}, Row{14, 100, 100},
                      Row{15.6, 150, 200}}) {
    const double v = oMeter::StrengthFor(r.frame);
    EXPECT_GE(v, r.lo) << r.frame;
    EXPECT_LE(v, r.hi) << r.frame;
  }
}

struct ClockCase {
  const char* name;
  int time_left;
  int points;
  bool won, trophy;
};
void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

class HoopsClock : public QuestGames, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(HoopsClock, TheClockEndsTheGame) {
  const ClockCase& c = GetParam();
  oSettings* s = Controller();
  s->coins = 10;
  board(2, "qmrHoopin");
  oCountdownHoopin* clock = nullptr;
  for (int n = 0; n < 400 && !(clock = rt::instance_first<oCountdownHoopin>()); ++n) step(1);
  ASSERT_NE(clock, nullptr);
  // The clock keeps its own tally, which reaches the settings only on a win: 10 + 40 = 50. On a
  // loss the player keeps the 10 and the 40 are gone.
  clock->coins = 40;
  // Time and points are set directly so that the very next step has to decide the game, without
  // fifteen real baskets.
  clock->time = c.time_left;
  clock->points = c.points;
  step(1);
  EXPECT_EQ(rt::instance_exists<oGoodJob>(), c.won);
  EXPECT_EQ(rt::instance_exists<oTooBad>(), !c.won);
  EXPECT_EQ(s->ach[3], c.trophy);
  EXPECT_EQ(s->coins, c.won ? 50 : 10);
  EXPECT_FALSE(rt::instance_exists<oPointHoop>());
  back_in_the_garden();
  EXPECT_EQ(s->q[2], c.won ? 1 : 0);
}

// The first two cases sit on either side of the trophy's limit: 91 seconds left earns it and 90
// does not. The last runs out of time one basket short.
INSTANTIATE_TEST_SUITE_P(
    Ends, HoopsClock,
    ::testing::Values(ClockCase{"Win91Left", 91, 15, true, true},
                      ClockCase{"Win90LeftNoTrophy", 90, 15, true, false},
                      ClockCase{"TimeUpAt14", 0, 14, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestGames, AMissedBallFadesAndCostsTenNeverBelowZero) {
  board(2, "qmrHoopin");
  oPointHoop* aim = nullptr;
  for (int n = 0; n < 400 && !(aim = rt::instance_first<oPointHoop>()); ++n) step(1);
  ASSERT_NE(aim, nullptr);
  oCountdownHoopin* clock = rt::instance_first<oCountdownHoopin>();
  // Less than the cost of a miss, so taking ten off without a floor would leave -5 where the test
  // expects 0.
  clock->coins = 5;
  press_verb(Verb::Interact);  // aim at once, low
  oMeter* meter = rt::instance_first<oMeter>();
  ASSERT_NE(meter, nullptr);
  // Frames between 3 and 4 are in the weak part of the meter; the bands test puts frame 3 at no
  // more than 30.
  for (int n = 0; n < 60 && !(meter->state == "HOLD" && meter->image_index > 3 &&
                              meter->image_index < 4);
       ++n)
    step(1);
  press_verb(Verb::Interact);  // a weak throw
  ASSERT_TRUE(rt::instance_exists<oBasketball>());
  for (int n = 0; n < 400 && rt::instance_exists<oBasketball>(); ++n) step(1);
  EXPECT_FALSE(rt::instance_exists<oBasketball>());
  EXPECT_EQ(clock->points, 0);
  EXPECT_EQ(clock->coins, 0);
  EXPECT_GT(clock->a2, 1.5) << "the loss flash shows";
  EXPECT_TRUE(rt::instance_exists<oPointHoop>()) << "the next shot's arrow";
}

// --- What the hoops court shows -------------------------------------------------------------------

// One shot: the aim fixed on its way up at about `aim` (the arrow's dY), the meter stopped at
// about `meter`.
struct ShotCase {
  const char* name;
  double aim;
  double meter;
};
void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.name; }

class HoopsCourt : public QuestGames, public ::testing::WithParamInterface<ShotCase> {
 protected:
  // The share of the box's pixels on screen that are not the court's plain background.
  static double drawn_share(const rt::Image& img, double x0, double y0, double x1, double y1) {
    // One pixel near the left edge at mid-height stands for the background, so it must show plain
    // court in each frame that is measured.
    const rt::Colour bg = test::colour_at(img, 2, 90);
    int n = 0, drawn = 0;
    for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y)
      for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x) {
        // Pixels off the screen count neither as drawn nor towards the total, so the share covers
        // only the visible part of the box. A box wholly off the screen gives 0 and no division by
        // zero.
        if (x < 0 || y < 0 || x >= img.width || y >= img.height) continue;
        ++n;
        if (test::colour_at(img, x, y) != bg) ++drawn;
      }
    return n ? double(drawn) / n : 0;
  }
};

TEST_P(HoopsCourt, TheHoopStaysInViewAndNoBallRestsInTheAir) {
  const ShotCase& c = GetParam();
  board(2, "qmrHoopin");
  for (int n = 0; n < 400 && !rt::instance_exists<oPointHoop>(); ++n) step(1);
  ASSERT_TRUE(rt::instance_exists<oPointHoop>());
  for (int n = 0; n < 300; ++n) {
    const oPointHoop* a = rt::instance_first<oPointHoop>();
    // For the Scoring case, 43.25 gives the window from 42 to 44.5, the same one score_a_basket
    // uses. Negative heights work too: -30 waits for -31.25 to -28.75.
    if (a->state == "UP" && a->dY > c.aim - 1.25 && a->dY <= c.aim + 1.25) break;
    step(1);
  }
  press_verb(Verb::Interact);
  oMeter* meter = rt::instance_first<oMeter>();
  ASSERT_NE(meter, nullptr);
  for (int n = 0; n < 120 && !(meter->state == "HOLD" && meter->image_index >= c.meter - 0.3 &&
                               meter->image_index <= c.meter + 0.3);
       ++n)
    step(1);
  press_verb(Verb::Interact);
  ASSERT_TRUE(rt::instance_exists<oBasketball>());

  // The hoop as the player reads it: the board and the rim and net, each whole in the view on
  // every frame of the flight, the rim wide enough to see and drawn.
  int frames_out_of_view = 0, most_frames_at_rest_in_air = 0, at_rest = 0;
  // Starts at the largest possible share, so the first measured frame replaces it. Were the hoop
  // out of view throughout, it would stay 1 and the count of frames out of view would fail the
  // test instead.
  double least_drawn = 1;
  const oHoopBounce* board_piece = nullptr;
  // Takes the tallest of the bounce pieces, by scaled sprite height, as the backboard. The rim is
  // looked up apart, as a layer sprite.
  rt::with<oHoopBounce>([&](oHoopBounce& b) {
    if (!board_piece || rt::sprite_get_height(b.sprite_index) * b.image_yscale >
                            rt::sprite_get_height(board_piece->sprite_index) *
                                board_piece->image_yscale)
      board_piece = &b;
  });
  ASSERT_NE(board_piece, nullptr);
  const rt::LayerSprite* rim = rt::layer_sprite_get("Hoop", "rim");
  ASSERT_NE(rim, nullptr) << "the hoop's rim and net are drawn";
  const double rim_w = rt::sprite_get_width(rim->sprite) * rim->xscale;
  const double rim_h = rt::sprite_get_height(rim->sprite) * rim->yscale;
  EXPECT_GE(rim_w, 24) << "a rim a player can read";
  for (int n = 0; n < 400 && rt::instance_exists<oBasketball>(); ++n) {
    step(1);
    const double vx = rt::view_x();
    // A sprite is placed by its origin, so the left edge is x less the scaled origin offset: x
    // 300, offset 10 and scale 2 would give 280. The rim's edges are found the same way, each
    // frame, against the view's current position.
    const double board_left = board_piece->x - rt::sprite_get_xoffset(board_piece->sprite_index) *
                                                   board_piece->image_xscale;
    const double board_right =
        board_left + rt::sprite_get_width(board_piece->sprite_index) * board_piece->image_xscale;
    const double rim_x = rim->x - rt::sprite_get_xoffset(rim->sprite) * rim->xscale;
    const double rim_y = rim->y - rt::sprite_get_yoffset(rim->sprite) * rim->yscale;
    if (board_left < vx || board_right > vx + rt::kScreenWidth || rim_x < vx ||
        rim_x + rim_w > vx + rt::kScreenWidth)
      ++frames_out_of_view;
    else
      least_drawn = std::min(least_drawn, drawn_share(screen(), rim_x - vx, rim_y - rt::view_y(),
                                                      rim_x - vx + rim_w,
                                                      rim_y - rt::view_y() + rim_h));
    if (const oBasketball* ball = rt::instance_first<oBasketball>()) {
      const double speed = std::hypot(ball->x - ball->xprevious, ball->y - ball->yprevious);
      // Tests the ball two pixels lower than it is, so a ball resting just above the floor without
      // overlapping it still counts as being on it.
      const bool on_floor = rt::place_meeting<oHoopDeadZone>(*ball, ball->x, ball->y + 2);
      // Standing still off the floor and not yet being given up: hanging in the air.
      at_rest = speed < 0.05 && !on_floor && !ball->fade ? at_rest + 1 : 0;
      // The running count drops to 0 as soon as the ball moves, so this keeps the longest unbroken
      // rest. Five still frames, one moving and eight still give 8, not 13.
      most_frames_at_rest_in_air = std::max(most_frames_at_rest_in_air, at_rest);
    }
  }
  EXPECT_FALSE(rt::instance_exists<oBasketball>());
  EXPECT_EQ(frames_out_of_view, 0) << "the board or the rim left the view during the flight";
  EXPECT_GT(least_drawn, 0.3) << "the rim and net are drawn where they stand";
  EXPECT_LE(most_frames_at_rest_in_air, 20) << "a ball stopped off the floor hangs in the air";
}

// A ball that comes to rest on the rim's top is given up as a miss within a second, not left
// hanging there until the give-up timer.
TEST_F(HoopsCourt, ABallStoppedOnTheRimIsGivenUp) {
  board(2, "qmrHoopin");
  for (int n = 0; n < 400 && !rt::instance_exists<oPointHoop>(); ++n) step(1);
  const oHoopBounce* rim = nullptr;
  // Here the shortest piece by bounding box is wanted, the opposite of the choice made for the
  // backboard in the flight test.
  rt::with<oHoopBounce>([&](oHoopBounce& b) {
    if (!rim || b.bbox_bottom() - b.bbox_top() < rim->bbox_bottom() - rim->bbox_top()) rim = &b;
  });
  ASSERT_NE(rim, nullptr);
  // Set down on the middle of the rim's top, with no throw.
  const double cx = (rim->bbox_left() + rim->bbox_right()) / 2;
  auto* ball = rt::instance_create_depth<oBasketball>(cx, rim->bbox_top() - 6.5, 200);
  // Turns alarm 0 off, so the ball's removal can't come from that timer and has to come from its
  // lying still.
  ball->alarm[0] = -1;
  // A handle can still be asked about after the ball is destroyed, when the raw pointer would
  // dangle.
  const rt::Handle h = ball->handle();
  int frames = 0;
  // Runs to 120, twice the limit checked below, so a ball given up late is told apart from one
  // that stays for good.
  for (; frames < 120 && rt::instance_exists(h); ++frames) step(1);
  EXPECT_FALSE(rt::instance_exists(h)) << "the ball still hangs on the rim";
  EXPECT_LT(frames, 60);
}

INSTANTIATE_TEST_SUITE_P(Shots, HoopsCourt,
                         ::testing::Values(ShotCase{"Scoring", 43.25, 12.5},
                                           ShotCase{"ShortAndLow", 100, 3},
                                           ShotCase{"FlatAndMedium", 70, 10.5},
                                           ShotCase{"HighAndStrong", -30, 15},
                                           ShotCase{"MidAndLong", 20, 13},
                                           ShotCase{"FullAtOnce", 55, 0.5},
                                           ShotCase{"HighAndWeak", 0, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Hide-and-seek -------------------------------------------------------------------------------

struct SeekCase {
  const char* name;
  int finds;
  bool won;
};
void PrintTo(const SeekCase& c, std::ostream* os) { *os << c.name; }

class HideAndSeek : public QuestGames, public ::testing::WithParamInterface<SeekCase> {};

TEST_P(HideAndSeek, FindingAllSixWinsAndTheClockLoses) {
  const SeekCase& c = GetParam();
  oSettings* s = Controller();
  s->coins = 7;
  board(3, "qmrHideSeek");
  oCountdownHideSeek* clock = nullptr;
  for (int n = 0; n < 400 && !(clock = rt::instance_first<oCountdownHideSeek>()); ++n) step(1);
  ASSERT_NE(clock, nullptr);
  oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  ASSERT_FALSE(hand->idle) << "the launch frees the Hand";
  int found = 0;
  std::vector<oHandpalHidden*> hiders;
  // Gathered before the first press, so the test walks a fixed list while finding hiders changes
  // their state.
  rt::with<oHandpalHidden>([&](oHandpalHidden& h) { hiders.push_back(&h); });
  ASSERT_EQ(hiders.size(), 6u);
  for (oHandpalHidden* h : hiders) {
    if (found == c.finds) break;
    hand->Place(h->x, h->y);
    step(2);
    press_verb(Verb::Interact);
    ++found;
    // The sixth find ends the game at once, so the checks on the hider and the clock are made only
    // while the round is still running.
    if (found < 6) {
      EXPECT_EQ(h->hide, 1);
      EXPECT_DOUBLE_EQ(h->depth, -50);
      EXPECT_EQ(clock->points, found);
      press_verb(Verb::Interact);
      EXPECT_EQ(clock->points, found) << "a found hider counts once";
    }
  }
  if (!c.won) {
    // The clock is left to run out by itself from 1, with 70 frames to do it, so the ordinary
    // ending is what gets tested.
    clock->time = 1;
    for (int n = 0; n < 70 && rt::instance_exists<oCountdownHideSeek>(); ++n) step(1);
  }
  EXPECT_EQ(rt::instance_exists<oGoodJob>(), c.won);
  EXPECT_EQ(rt::instance_exists<oTooBad>(), !c.won);
  EXPECT_FALSE(rt::instance_exists<oMousePlayer>()) << "the Hand leaves with the result";
  back_in_the_garden();
  // Six finds pay 7 + 120 = 127. Five finds pay nothing once the time is up, so the player is left
  // with the 7.
  EXPECT_EQ(s->coins, c.won ? 7 + 120 : 7);
  EXPECT_EQ(s->q[3], c.won ? 1 : 0);
  EXPECT_EQ(rt::instance_exists<oItemCollected>(), c.won);
}

INSTANTIATE_TEST_SUITE_P(Board, HideAndSeek,
                         ::testing::Values(SeekCase{"AllSix", 6, true},
                                           SeekCase{"FiveWhenTimeRunsOut", 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each of the six stands under the room's cover while hidden: drawn or not, the screen over it
// is the same; found, it comes out in front of the cover.
TEST_F(QuestGames, EachHiderStaysUnderCoverUntilFound) {
  board(3, "qmrHideSeek");
  for (int n = 0; n < 400 && !rt::instance_exists<oCountdownHideSeek>(); ++n) step(1);
  ASSERT_TRUE(rt::instance_exists<oCountdownHideSeek>());
  oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  ASSERT_NE(hand, nullptr);
  std::vector<oHandpalHidden*> hiders;
  rt::with<oHandpalHidden>([&](oHandpalHidden& h) { hiders.push_back(&h); });
  ASSERT_EQ(hiders.size(), 6u);
  // The screen over a hider's box (it is 24 px square about its position).
  const auto patch = [this](const oHandpalHidden& h) {
    std::vector<rt::Colour> px;
    const int x0 = static_cast<int>(h.x - rt::view_x()) - 12;
    const int y0 = static_cast<int>(h.y - rt::view_y()) - 12;
    for (int y = y0; y < y0 + 24; ++y)
      for (int x = x0; x < x0 + 24; ++x)
        if (x >= 0 && y >= 0 && x < 320 && y < 180) px.push_back(test::colour_at(screen(), x, y));
    return px;
  };
  for (oHandpalHidden* h : hiders) {
    hand->Place(h->x, h->y);
    step(90);  // the camera comes round to it
    const std::vector<rt::Colour> hidden = patch(*h);
    // The patch leaves out pixels off the screen, so a full 576 proves that the whole box is in
    // view. Without this, two empty patches would compare equal and prove nothing.
    ASSERT_EQ(hidden.size(), 24u * 24u) << "the hider at (" << h->x << ", " << h->y << ") is in view";
    // Hiding the hider for one frame gives the picture without it. An equal patch means the cover
    // hides it fully, provided nothing else in the box changes between the two frames.
    h->visible = false;
    step(1);
    EXPECT_EQ(patch(*h), hidden) << "the hider at (" << h->x << ", " << h->y << ") shows";
    // Must be visible again before the press, or the found hider couldn't show up in the
    // comparison that follows.
    h->visible = true;
    step(1);
    press_verb(Verb::Interact);
    step(1);
    EXPECT_EQ(h->hide, 1);
    EXPECT_NE(patch(*h), hidden) << "the found hider at (" << h->x << ", " << h->y
                                 << ") stays under cover";
    if (!rt::instance_exists<oCountdownHideSeek>()) break;  // the sixth wins at once
  }
}

// --- In a window ---------------------------------------------------------------------------------

// The two games won again in a real SDL window (the offscreen driver: no display needed), its
// events polled and its frames presented, with a virtual pad whose presses read what each game
// shows that frame: the rival's sign, the aim's height, the meter's frame.
class QuestGamesInAWindow : public QuestGames {
 protected:
  bool windowed() const override { return true; }
};

TEST_F(QuestGamesInAWindow, APadWinsRockPaperScissorsAndHoops) {
  // Makes sure that the window was really opened; otherwise the test could pass on the headless
  // path and cover nothing new.
  ASSERT_FALSE(runtime().backend().headless());
  device = Device::Pad;
  oSettings* s = Controller();
  s->coins = 0;
  board(1, "qmrRockPaperScissors");
  for (int r = 0; r < 3 && !rt::instance_exists<oGoodJob>(); ++r)
    ASSERT_TRUE(win_a_round()) << "round " << r;
  for (int n = 0; n < 10 && !rt::instance_exists<oGoodJob>(); ++n) step(1);
  EXPECT_TRUE(rt::instance_exists<oGoodJob>());
  back_in_the_garden();
  EXPECT_EQ(s->coins, 90);
  EXPECT_EQ(s->q[1], 1);
  // The pop-up from the first win is dismissed before the next quest is boarded. Each try takes
  // two frames, so this gives up after 600.
  for (int n = 0; n < 300 && rt::instance_exists<oItemCollected>(); ++n) {
    press_verb(Verb::Interact);  // the paper's pop-up, away
  }
  step(30);

  board(2, "qmrHoopin");
  int baskets = 0;
  for (int shot = 0; shot < 25 && baskets < 15; ++shot)
    if (score_a_basket()) ++baskets;
  ASSERT_EQ(baskets, 15);
  step(2);
  EXPECT_TRUE(rt::instance_exists<oGoodJob>());
  EXPECT_TRUE(s->ach[3]) << "CH1HOOPS";
  back_in_the_garden();
  // Both wins add up in the same settings: 90 from the signs and 15 * 20 = 300 from the baskets
  // make 390.
  EXPECT_EQ(s->coins, 90 + 300);
  EXPECT_EQ(s->q[2], 1);
}

}  // namespace
}  // namespace gardentest
