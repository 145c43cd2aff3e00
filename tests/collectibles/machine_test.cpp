// The capsule machine: single and triple pulls at their prices, refused when the purse is short;
// the crank's full turn starts the pull and takes the coins; the states follow one another in
// order; the figures' counts are in settings.txt right after the draw; auto pulls while the coins
// last; over many draws the tiers come out at the chances the rates give.
#include <gtest/gtest.h>

#include <ostream>

#include <array>
#include <map>
#include <vector>

#include "assets/names.h"
#include "collect_fixture.h"
#include "collectibles/figurine_table.h"
#include "collectibles/oFigurinesMachine.h"
#include "collectibles/oFigurinesMainMenu.h"
#include "runtime/audio.h"
#include "runtime/rng.h"
#include "runtime/verbs.h"

namespace collecttest {
namespace {

class Machine : public CollectTest {
 protected:
  // Keeps the handle too, because the machine can destroy itself on leaving; machine() then gives
  // null and the helpers below check for that.
  oFigurinesMachine* open_machine() {
    auto* m = rt::instance_create_depth<oFigurinesMachine>(0, 0, -1000);
    handle_ = m->handle();
    step(10);
    return m;
  }
  oFigurinesMachine* machine() const { return static_cast<oFigurinesMachine*>(rt::resolve(handle_)); }
  int total_figures() const {
    int n = 0;
    for (int v : s_->f) n += v;
    return n;
  }
  /// Steps until the machine is in the state, at most `limit` frames; records the states seen.
  int until(const std::string& state, int limit = 400) {
    // Returns the frames it took, which the tests compare with exact durations. On a timeout the
    // result is the limit, and 0 means that the state was already there.
    int n = 0;
    while (machine() && machine()->state != state && n < limit) {
      step(1);
      ++n;
      note();
    }
    return n;
  }
  // Adds a state only when it differs from the last one noted, so seen_ reads as a sequence
  // without repeats. It looks only when called: a state that began and ended between two calls
  // would be missed.
  void note() {
    if (machine() && (seen_.empty() || seen_.back() != machine()->state)) seen_.push_back(machine()->state);
  }
  /// From "SELECT": chooses the pull (0 single, 1 triple) and asks for it.
  void choose(int pull) {
    // The first interact accepts the banner and moves from SELECT to IDLE. The single pull is then
    // selected, so only a triple needs Down before the second interact asks for the pull.
    interact();
    note();
    step(5);
    if (pull == 1) {
      key(rt::Key::Down);
      step(5);
    }
    interact();
    note();
  }
  void crank() {
    // Held and not tapped, since on the keyboard the crank turns while the key is down. 73 frames
    // is the full turn that the pull test below measures.
    press(rt::Key::Right);
    step(73);
    release(rt::Key::Right);
    note();
  }
  rt::Handle handle_ = rt::noone;
  std::vector<std::string> seen_;
};

struct PullCase {
  const char* name;
  int banner;
  int pull;
  int coins;
  int capsules;
};
// A failing row reads as its name in the test output.
void PrintTo(const PullCase& c, std::ostream* os) { *os << c.name; }

class MachinePull : public Machine, public ::testing::WithParamInterface<PullCase> {};

// Follows one pull from the banner to the lit button and checks coins, states, figures and the
// saved file on the way. The price depends on the pull and not on the banner: 100 coins on the
// summer banner become 75 after a single, and 200 become 135 after a triple.
TEST_P(MachinePull, APullTakesItsPriceAndAddsACopyPerCapsule) {
  const PullCase& c = GetParam();
  // Fixes the draw so that each run repeats. The checks ask only that a figure belongs to its
  // tier's pool, not which figure it is.
  rt::random_set_seed(20261227);
  s_->coins = c.coins;
  oFigurinesMachine* m = open_machine();
  note();
  if (c.banner == 1) key(rt::Key::Right);
  ASSERT_EQ(m->banner, c.banner);
  choose(c.pull);
  ASSERT_EQ(m->state, "GET_FIGURINE");
  EXPECT_EQ(s_->coins, c.coins) << "nothing is taken before the crank has turned";
  EXPECT_TRUE(rt::audio_is_playing(aFigureMachine_Coin));
  press(rt::Key::Right);
  // One frame short of the full turn, to pin the exact frame on which the pull starts and the
  // coins go.
  step(72);
  EXPECT_EQ(m->state, "GET_FIGURINE");
  step(1);
  release(rt::Key::Right);
  EXPECT_EQ(m->state, "SHAKE") << "the 73rd frame of turning starts the pull";
  const int price = c.pull == 1 ? 65 : 25;
  EXPECT_EQ(s_->coins, c.coins - price);
  note();
  EXPECT_EQ(until("SHOW_CAPSULE"), 80);
  int capsules = 0;
  // tier has a place for each of three capsules, and a negative value marks a place this pull
  // leaves unused. A single fills one, a triple three.
  for (int t : m->tier) {
    if (t < 0) continue;
    ++capsules;
    EXPECT_FALSE(FigurinePool(c.banner, t).empty()) << "tier " << t << " drawn on banner " << c.banner;
  }
  EXPECT_EQ(capsules, c.capsules);
  step(80);
  interact();
  note();
  ASSERT_EQ(m->state, "OPEN_CAPSULE");
  step(4);
  // Read the file right after the draw: a kill now loses nothing.
  const nlohmann::json file = saved();
  ASSERT_TRUE(file.is_object());
  EXPECT_EQ(file.value("coins", -1), c.coins - price);
  int in_file = 0;
  // Builds the keys f00 to f62 with two digits, as the file names them. A missing key counts as 0,
  // so the sum is the number of figures saved. It must equal the capsules, since the purse and the
  // collection both began without any.
  for (int n = 0; n < 63; ++n) in_file += file.value(std::string(n < 10 ? "f0" : "f") + std::to_string(n), 0);
  EXPECT_EQ(in_file, c.capsules);
  EXPECT_EQ(total_figures(), c.capsules);
  for (int n = 0; n < 3; ++n) {
    if (m->tier[static_cast<size_t>(n)] < 0) continue;
    // The machine stores the sprite it shows, so the figure's slot is looked up from that sprite
    // and then searched for in the pool of the drawn tier. This ties what the player sees to what
    // was counted.
    const FigureRow* f = FigureByMachineSprite(m->figurine[static_cast<size_t>(n)]);
    ASSERT_NE(f, nullptr);
    const std::span<const int> pool = FigurinePool(c.banner, m->tier[static_cast<size_t>(n)]);
    EXPECT_NE(std::find(pool.begin(), pool.end(), f->slot), pool.end()) << "f" << f->slot;
  }
  EXPECT_LT(until("SHOW_FIGURINE"), 30);
  step(40);
  interact();
  note();
  EXPECT_EQ(m->state, "IDLE");
  EXPECT_EQ(m->capsuleI, c.pull) << "the last pull's button lit again";
  // The whole order in one comparison; a skipped, extra or swapped state fails here even if each
  // single check above passed.
  EXPECT_EQ(seen_, (std::vector<std::string>{"SELECT", "IDLE", "GET_FIGURINE", "SHAKE", "SHOW_CAPSULE",
                                              "OPEN_CAPSULE", "SHOW_FIGURINE", "IDLE"}));
  // Slots that must stay at 0 whichever banner is pulled.
  for (int unused : {48, 49, 50, 51, 62}) EXPECT_EQ(s_->f[static_cast<size_t>(unused)], 0);
}

INSTANTIATE_TEST_SUITE_P(Pulls, MachinePull,
                         ::testing::Values(PullCase{"SingleAt25", 0, 0, 25, 1},
                                           PullCase{"TripleAt65", 0, 1, 65, 3},
                                           PullCase{"SummerSingleAt100", 1, 0, 100, 1},
                                           PullCase{"SummerTripleAt200", 1, 1, 200, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShortCase {
  const char* name;
  int pull;
  int coins;
};
// A failing row reads as its name in the test output.
void PrintTo(const ShortCase& c, std::ostream* os) { *os << c.name; }

class MachineShort : public Machine, public ::testing::WithParamInterface<ShortCase> {};

// 24 and 64 are one coin below the prices of 25 and 65. The refusal leaves the machine in IDLE
// with the stop sound and the purse as it was, so the crank is never reached.
TEST_P(MachineShort, TooFewCoinsAreRefused) {
  s_->coins = GetParam().coins;
  oFigurinesMachine* m = open_machine();
  choose(GetParam().pull);
  EXPECT_EQ(m->state, "IDLE");
  EXPECT_TRUE(rt::audio_is_playing(aStop));
  EXPECT_EQ(s_->coins, GetParam().coins);
}

INSTANTIATE_TEST_SUITE_P(Purses, MachineShort,
                         ::testing::Values(ShortCase{"SingleAt24", 0, 24}, ShortCase{"TripleAt64", 1, 64},
                                           ShortCase{"TripleAt0", 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Machine, OnAGamepadEachPressTurnsTheCrankAHundredDegrees) {
  s_->coins = 25;
  oFigurinesMachine* m = open_machine();
  choose(0);
  ASSERT_EQ(m->state, "GET_FIGURINE");
  // The button is down for one frame only, and the 24 frames after it outlast the 20 in which the
  // crank turns, so each push ends at rest.
  auto push = [this] {
    pad_button(rt::PadButton::DpadRight, true);
    step(1);
    pad_button(rt::PadButton::DpadRight, false);
    step(24);
  };
  push();
  // The pad's rule applies only once the pad counts as the input source; without this check a
  // keyboard reading could confuse the angles below.
  ASSERT_EQ(rt::input_source(), rt::InputSource::Gamepad);
  EXPECT_EQ(m->rot, -100) << "20 frames of 5 degrees";
  push();
  push();
  // Three presses make 300 degrees, short of a full 360. The fourth passes it and starts the pull,
  // which takes the last 25 coins.
  EXPECT_EQ(m->rot, -300);
  EXPECT_EQ(m->state, "GET_FIGURINE");
  push();
  EXPECT_EQ(m->state, "SHAKE") << "the fourth press completes the turn";
  EXPECT_EQ(s_->coins, 0);
}

// The price is checked twice, when the pull is asked for and again when the crank has turned. Here
// the purse drops from 25 to 10 in between, so the second check refuses, and the 10 coins stay.
TEST_F(Machine, APurseEmptiedDuringTheCrankGivesNoFreePull) {
  s_->coins = 25;
  oFigurinesMachine* m = open_machine();
  choose(0);
  ASSERT_EQ(m->state, "GET_FIGURINE");
  s_->coins = 10;
  crank();
  EXPECT_EQ(m->state, "IDLE");
  EXPECT_TRUE(rt::audio_is_playing(aStop));
  EXPECT_EQ(s_->coins, 10);
  step(200);
  EXPECT_EQ(total_figures(), 0);
}

TEST_F(Machine, AutoPullsWhileTheCoinsLastThenStops) {
  rt::random_set_seed(7);
  s_->coins = 50;  // two single pulls
  oFigurinesMachine* m = open_machine();
  choose(0);
  // Switched on after the pull was chosen; the first crank still has to be turned by hand.
  key(rt::Key::LShift);
  EXPECT_TRUE(m->autoMode);
  crank();
  ASSERT_EQ(m->state, "SHAKE");
  EXPECT_EQ(s_->coins, 25);
  // The capsules open by themselves and the next pull follows the figures.
  until("SHOW_FIGURINE");
  // Reached with no press and no crank, so the second pull started by itself. It takes the purse
  // from 25 to 0.
  until("SHAKE");
  EXPECT_EQ(s_->coins, 0);
  until("SHOW_FIGURINE");
  // The result of 40 is below the limit of 100, so IDLE was really reached and the wait did not
  // just run out. Auto mode must switch itself off there, or it would stay on with nothing to pay.
  EXPECT_EQ(until("IDLE", 100), 40) << "once the figures have shown, the purse is short";
  EXPECT_FALSE(m->autoMode);
  EXPECT_TRUE(rt::audio_is_playing(aStop));
  EXPECT_EQ(total_figures(), 2);
}

TEST_F(Machine, ATierTheBannerLacksDrawsFromTheCommonPool) {
  s_->coins = 25;
  oFigurinesMachine* m = open_machine();
  choose(0);
  crank();
  until("SHOW_CAPSULE");
  // Written over before the figure is picked. On this banner tier 4 has a chance of 0, so a normal
  // draw would not lead to this case. The machine must fall back to tier 0 and log it instead of
  // leaving the capsule empty.
  m->tier[0] = 4;  // the standard banner has no tier 4
  step(2);
  const FigureRow* f = FigureByMachineSprite(m->figurine[0]);
  ASSERT_NE(f, nullptr) << "the capsule still holds a figure";
  EXPECT_EQ(f->tier, 0);
  EXPECT_TRUE(logged("oFigurinesMachine: banner 0 has no tier 4"));
}

TEST_F(Machine, LeavingShowsTheMachinePageAndSaves) {
  open_machine();
  action();
  step(4);
  EXPECT_EQ(machine(), nullptr);
  auto* page = rt::instance_first<oFigurinesMainMenu>();
  ASSERT_NE(page, nullptr);
  // Page 1 is the machine's, so the player returns to the card the machine was opened from.
  EXPECT_EQ(page->i, 1);
  EXPECT_TRUE(saved().is_object());
}

// Action leaves the machine while a banner is being selected, as the test above shows. In
// GET_FIGURINE it must do nothing and leave the state as it is.
TEST_F(Machine, NoLeavingOnceThePullIsChosen) {
  s_->coins = 25;
  oFigurinesMachine* m = open_machine();
  choose(0);
  step(10);
  action();
  step(10);
  EXPECT_NE(machine(), nullptr);
  EXPECT_EQ(m->state, "GET_FIGURINE");
}

// Its one check is that the picture could be written; how it looks is for a person to judge.
TEST_F(Machine, Screenshot) {
  open_machine();
  step(10);
  keep_screen("capsule_machine_select");
}

// The chances of tiers 0 to 6 in order; each row adds up to 100. The summer row moves part of tier
// 2 and all of tier 3 to tiers 4 and 5.
struct RateCase {
  const char* name;
  int banner;
  std::array<double, 7> chances;  // per cent
};
// A failing row reads as its name in the test output.
void PrintTo(const RateCase& c, std::ostream* os) { *os << c.name; }

class TierRates : public ::testing::TestWithParam<RateCase> {};

// Tests the rates and the tier choice alone, with no room and no machine. For a chance of 65 per
// cent, 10000 draws scatter by about half a point, so a tolerance of 2 leaves ample room.
TEST_P(TierRates, TenThousandSeededDrawsMatchTheChances) {
  rt::random_set_seed(123456789);
  const std::array<double, 7> rates = BannerRates(GetParam().banner);
  std::array<int, 7> counts{};
  constexpr int kDraws = 10000;
  for (int n = 0; n < kDraws; ++n) ++counts[static_cast<size_t>(CapsuleTier(rt::random(100), rates))];
  for (int t = 0; t < 7; ++t) {
    const double got = 100.0 * counts[static_cast<size_t>(t)] / kDraws;
    EXPECT_NEAR(got, GetParam().chances[static_cast<size_t>(t)], 2) << "tier " << t;
    // A tier without a chance must not come up even once; the tolerance above would let up to 200
    // such draws pass.
    if (GetParam().chances[static_cast<size_t>(t)] == 0) {
      EXPECT_EQ(counts[static_cast<size_t>(t)], 0) << "tier " << t << " is empty on this banner";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Banners, TierRates,
    ::testing::Values(RateCase{"Standard", 0, {65, 21.9, 10.1, 2.5, 0, 0, 0.5}},
                      RateCase{"Summer", 1, {65, 21.9, 5.1, 0, 5, 2.5, 0.5}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each limit is the sum of the chances from the rarest tier on and belongs to its own tier. For
// banner 0 that is 0.5 for tier 6, 0.5 + 2.5 = 3 for tier 3, 3 + 10.1 = 13.1 for tier 2 and 13.1 +
// 21.9 = 35 for tier 1. Anything above 35 is tier 0. A low roll passes several tests, and the last
// one to pass decides.
TEST(CapsuleTier, ALaterPassingTestWins) {
  const std::array<double, 7> r0 = BannerRates(0);
  EXPECT_EQ(CapsuleTier(0, r0), 6) << "0 passes every test";
  EXPECT_EQ(CapsuleTier(0.5, r0), 6);
  EXPECT_EQ(CapsuleTier(0.51, r0), 3);
  EXPECT_EQ(CapsuleTier(3, r0), 3);
  EXPECT_EQ(CapsuleTier(13.1, r0), 2);
  EXPECT_EQ(CapsuleTier(35, r0), 1);
  EXPECT_EQ(CapsuleTier(35.01, r0), 0);
  EXPECT_EQ(CapsuleTier(100, r0), 0);
}

}  // namespace
}  // namespace collecttest
