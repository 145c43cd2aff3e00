// The portal fall on its own, entered as the act-8 scene menu enters it and played by the keys:
// the Hand steered off the path of every rock on its way, through the four phases, to the town,
// untouched, whatever the draws that throw the rocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "chapter/autoplayer.h"
#include "chapter/portal_dodge.h"
#include "core/oSettings.h"
#include "minigames/portal/oPortal.h"
#include "runtime/rng.h"
#include "support/harness.h"

namespace chapter {
namespace {

constexpr int kPortalHealth = 6;
constexpr int kCH1Portal = 16;
constexpr long kFallFrames = 4200;  // the fall's 3,270 frames, the end flash and the fade

// The draws the rocks are thrown by: the chapter run's own, and others set after the room's
// start, each of which once cost the Hand a hit.
class PortalFallSteered : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(PortalFallSteered, TheHandSteeredOffTheRocksComesThroughToTown) {
  test::TempDir tmp;
  Autoplayer p(tmp.path() / "save", {}, "lvPortal");
  ASSERT_EQ(p.room(), "lvPortal");
  if (GetParam() != kSeed) rt::random_set_seed(GetParam());
  int health = kPortalHealth;
  long steered = 0;  // frames with an arrow held
  bool blocked = false;
  const std::string why = p.play({{"the fall steered through to the town",
                                   [](Autoplayer& a) { return a.room() == "lvDunmere"; },
                                   [&](Autoplayer& a) {
                                     if (const oPortal* portal = rt::instance_first<oPortal>())
                                       health = portal->hp;
                                     DodgeTheRocks(a);
                                     for (const char* k : {"left", "right", "up", "down"})
                                       steered += a.held(k) ? 1 : 0;
                                   },
                                   kFallFrames,
                                   {},
                                   nullptr}},
                                 blocked);
  EXPECT_EQ(why, "");
  EXPECT_FALSE(blocked);
  EXPECT_EQ(p.room(), "lvDunmere");
  EXPECT_EQ(p.entered("lvPortalRestart"), -1) << "the fall was never lost";
  EXPECT_EQ(health, kPortalHealth) << "steered clear of every rock";
  EXPECT_EQ(Controller()->ach[kCH1Portal], 1) << "a fall without a hit earns its achievement";
  EXPECT_GT(steered, 100) << "the Hand was steered, not left where it fell";
}

INSTANTIATE_TEST_SUITE_P(Draws, PortalFallSteered,
                         ::testing::Values(kSeed, 12, 13, 18, 23, 25, 35, 37, 57),
                         [](const ::testing::TestParamInfo<std::uint64_t>& i) {
                           return i.param == kSeed ? std::string("TheChapterRuns")
                                                   : "Seed" + std::to_string(i.param);
                         });

}  // namespace
}  // namespace chapter
