// The piano sneak in the game's basement: the stop scares every crawler and catches, 20 frames
// on, the one in the open (the Hand's crawler, and Ziz beside it, who crawls in step with the
// player's hand); a hide spot at the moment of the stop saves it for that stop; the
// gardener's scare puts the crawl back in the room; a player who crawls while Rida plays and hides
// when the warning builds reaches the finish line. The warning, the flash and the turn back.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "chase_fixture.h"
#include "chases/basement/oHandCrawl.h"
#include "chases/basement/oRidaPiano.h"
#include "chases/jumpscares.h"
#include "chases/oJumpscareEnd.h"
#include "dialogue/actors/oZizCrawl.h"
#include "core/oSettings.h"
#include "runtime/collision.h"
#include "runtime/room.h"
#include "support/param_name.h"
#include "world/camera/oCamera.h"
#include "world/effects/overlays.h"
#include "world/transitions/oFadeIn.h"
#include "world/zones/oColButton.h"

namespace chasetest {
namespace {

constexpr double kOpenX = 1500;  // in the open, far from every hide spot
constexpr double kSpotX = 1130;  // inside the hide spot at 1100..1160

class Sneak : public ChaseTest {
 protected:
  void SetUp() override {
    ChaseTest::SetUp();
    enter("lvRidaBasementSneak");
    crawl_ = rt::instance_first<oHandCrawl>();
    piano_ = rt::instance_first<oRidaPiano>();
    ASSERT_NE(crawl_, nullptr);
    ASSERT_NE(piano_, nullptr);
    // The crawl's opening scene is played by the cabin and basement tests; here the room is as a
    // respawn leaves it: the opening gone, the player on the crawl, Rida's stops at random.
    rt::instance_destroy_all(*rt::object_find("oCTSRidaPiano"));
    rt::instance_destroy_all<oBorder>();
    crawl_->state = "MOVE";
    crawl_->spd = 0.25;
    crawl_->x = kOpenX;
    piano_->StopLater();
  }
  // The piano stops on the next frame.
  void stop_now() { piano_->alarm[oRidaPiano::kStopTimer] = 1; }
  bool layer_shown(const char* name) const {
    const rt::Layer* l = rt::layer_get(name);
    return l && l->visible;
  }

  oHandCrawl* crawl_ = nullptr;
  oRidaPiano* piano_ = nullptr;
};

TEST_F(Sneak, PianoPlaysAtItsGainAndStopsWithinItsRange) {
  EXPECT_EQ(piano_->state, "IDLE");
  EXPECT_TRUE(playing("aSadPiano"));
  EXPECT_NEAR(rt::audio_sound_get_gain(rt::sound_find("aSadPiano")), 0.5, 1e-9);
  EXPECT_GE(piano_->alarm[0], 500 - 1);
  EXPECT_LE(piano_->alarm[0], 1500);
}

struct StopCase {
  std::string name;
  double x;          // the crawler at the stop
  double xAfter;     // where it crawls to before the catch would come
  bool caught;
};
std::string RowName(const StopCase& c) { return c.name; }
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class SneakStop : public Sneak, public ::testing::WithParamInterface<StopCase> {};

TEST_P(SneakStop, OnlyTheCrawlerInTheOpenAtTheStopIsCaught) {
  const StopCase& c = GetParam();
  crawl_->x = c.x;
  step(2);
  stop_now();
  step(1);
  EXPECT_EQ(piano_->state, "STOP");
  EXPECT_EQ(crawl_->state, "SCARE");
  EXPECT_TRUE(layer_shown("Shake"));
  EXPECT_DOUBLE_EQ(piano_->a, 1.5 - 0.01) << "the flash at the stop, fading from its frame";
  crawl_->x = c.xAfter;  // what it does after the stop does not count
  step(18);
  EXPECT_FALSE(rt::instance_exists<oJumpscare>()) << "the catch comes 20 frames on";
  step(2);
  EXPECT_EQ(rt::instance_exists<oJumpscareGardener>(), c.caught);
  if (c.caught) {
    EXPECT_TRUE(crawl_->state.empty()) << "the scare freezes the crawler";
  } else {
    step(60);
    EXPECT_EQ(crawl_->state, "MOVE") << "the scared animation ends";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stops, SneakStop,
    ::testing::Values(StopCase{"in the open", kOpenX, kSpotX, true},
                      StopCase{"on a hide spot", kSpotX, kOpenX, false},
                      // The Hand is past the piano there, but Ziz, brought in behind it, crawls
                      // in the open: the stop catches him.
                      StopCase{"on the finish line", 120, kOpenX, true}),
    test::NameRows());

// Caught in the open: the gardener, the black, the fade into the same room, and 200 frames into
// the fade the Hand's crawler takes the player's hand again wherever it lies, the piano's next
// stop drawn anew.
TEST_F(Sneak, TheGardenersScarePutsTheCrawlBackInTheRoom) {
  crawl_->x = kOpenX;
  stop_now();
  const int toScare = step_until([] { return rt::instance_exists<oJumpscareGardener>(); }, 40);
  EXPECT_EQ(toScare, 21);
  EXPECT_TRUE(playing("aJumpscareHand"));
  const int toEnd = step_until([] { return rt::instance_exists<oJumpscareEnd>(); }, 600);
  ASSERT_LE(toEnd, 600);
  // A second stop while the black holds makes no second scare.
  rt::instance_first<oRidaPiano>()->alarm[0] = 1;
  step(30);
  EXPECT_FALSE(rt::instance_exists<oJumpscareGardener>());
  const rt::Handle first = crawl_->handle();
  ASSERT_LE(step_until([] { return rt::instance_exists<oFadeIn>(); }, 400), 400);
  int fading = 0;
  for (; rt::instance_exists<oJumpscareEnd>() && fading < 400; ++fading) step(1);
  EXPECT_NEAR(fading, 200, 2) << "put back 200 frames after the fade began";
  EXPECT_FALSE(rt::instance_exists(first)) << "the room is entered again";
  EXPECT_EQ(here(), "lvRidaBasementSneak");
  oHandCrawl* again = rt::instance_first<oHandCrawl>();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->state, "MOVE");
  EXPECT_DOUBLE_EQ(again->spd, 0.25);
  EXPECT_EQ(rt::instance_first<oCamera>()->follow.get(), again);
  const int next = rt::instance_first<oRidaPiano>()->alarm[0];
  EXPECT_GE(next, 500 - 2);
  EXPECT_LE(next, 1500);
}

// The warning builds over the last 199 frames, then the stop hides it; Rida turns back 300 frames
// on and plays again at her gain.
TEST_F(Sneak, WarningFlashAndTurnBack) {
  piano_->alarm[0] = 250;
  step(49);
  EXPECT_FALSE(layer_shown("Shake_1"));
  EXPECT_DOUBLE_EQ(piano_->aa, 0);
  step(10);
  EXPECT_TRUE(layer_shown("Shake_1"));
  EXPECT_GT(piano_->aa, 0.05);
  crawl_->x = kSpotX;  // safe for this stop
  step_until([this] { return piano_->state == "STOP"; }, 300);
  EXPECT_FALSE(layer_shown("Shake_1"));
  EXPECT_NEAR(piano_->aa, 0, 1e-9);
  step(11);
  EXPECT_FALSE(layer_shown("Shake")) << "the shake holds 10 frames";
  step(150);
  EXPECT_DOUBLE_EQ(piano_->a, 0) << "the flash is gone in 150 frames";
  EXPECT_EQ(rt::layer_get("Flash")->effect.kind, rt::LayerEffect::Kind::Colourise);
  const int back = step_until([this] { return piano_->state == "IDLE"; }, 400);
  EXPECT_GT(back, 130);
  step(40);
  EXPECT_NEAR(rt::audio_sound_get_gain(rt::sound_find("aSadPiano")), 0.5, 1e-6);
  EXPECT_GE(piano_->alarm[0], 400);
}

// A player who runs while Rida plays and waits on a hide spot while she warns or looks up reaches
// the finish line uncaught, for every seed.
class SneakThrough : public Sneak, public ::testing::WithParamInterface<int> {};

TEST_P(SneakThrough, CrawlingWhileThePianoLooksAwayReachesTheEnd) {
  rt::random_set_seed(static_cast<std::uint64_t>(GetParam()));
  piano_->StopLater();
  const oColButton* finish = nullptr;
  rt::with<oColButton>([&](oColButton& z) {
    if (z.button == 1) finish = &z;
  });
  ASSERT_NE(finish, nullptr);
  press(rt::Key::LShift);
  int frames = 0;
  for (; frames < 8000 && crawl_->state != "CUTSCENE"; ++frames) {
    ASSERT_FALSE(rt::instance_exists<oJumpscare>()) << "caught at x " << crawl_->x;
    // In the open: on to the next spot. On a spot: set out only while she plays and the next
    // spot (400 frames on at a run) is reached before she stops.
    const bool go = !crawl_->hidden ||
                    (piano_->state == "IDLE" && piano_->alarm[oRidaPiano::kStopTimer] > 420);
    if (go)
      press(rt::Key::Left);
    else
      release(rt::Key::Left);
    step(1);
  }
  release(rt::Key::Left);
  EXPECT_EQ(crawl_->state, "CUTSCENE") << "the finish line takes it";
  EXPECT_TRUE(Controller()->handBasement);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SneakThrough, ::testing::Values(1, 2, 3, 4));

// --- Ziz beside the Hand ---------------------------------------------------------------------

// The Hand at the finish line brings Ziz in where his crawl begins; he crawls the same lane as the
// Hand did, so the room's hide spots hide him and its finish line takes him on to his house
// (a lane of their own would leave him in the open at every stop and never let him finish).
TEST_F(Sneak, ZizBroughtInAtTheFinishCrawlsTheLaneOfTheSpotsToHisHouse) {
  piano_->alarm[oRidaPiano::kStopTimer] = 100000;  // she plays on: the lane alone is looked at
  const oColButton* finish = nullptr;
  std::vector<const oColButton*> spots;
  rt::with<oColButton>([&](oColButton& z) {
    if (z.button == 1)
      finish = &z;
    else
      spots.push_back(&z);
  });
  ASSERT_NE(finish, nullptr);
  ASSERT_FALSE(spots.empty());
  crawl_->x = (finish->bbox_left() + finish->bbox_right()) / 2;
  step(2);
  oZizCrawl* ziz = rt::instance_first<oZizCrawl>();
  ASSERT_NE(ziz, nullptr) << "the Hand at the finish line brings Ziz in";
  EXPECT_EQ(crawl_->state, "CUTSCENE");
  press(rt::Key::Left);
  press(rt::Key::LShift);
  std::set<const oColButton*> hid_on;
  int frames = 0;
  for (; frames < 2000 && ziz->state == "MOVE"; ++frames) {
    step(1);
    for (const oColButton* z : spots)
      if (std::abs(ziz->x - (z->bbox_left() + z->bbox_right()) / 2) <= 1 && ziz->hidden)
        hid_on.insert(z);
  }
  release(rt::Key::Left);
  EXPECT_EQ(hid_on.size(), spots.size()) << "hidden on every spot he crawled over";
  EXPECT_EQ(ziz->state, "CUTSCENE") << "the finish line takes him";
  const oFadeIn* fade = rt::instance_first<oFadeIn>();
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(rt::room_get_name(fade->rm), "ctsWoodsEndStart");
}


// Ziz crawls in step with the player's hand: forwards going left, backwards going right, on his
// first frame with neither, in place and backwards with both; faster at a run.
struct ZizCrawlCase {
  std::string name;
  bool left, right, run;
  double dx;     // px over 10 frames
  double speed;  // his animation speed then
};
std::string RowName(const ZizCrawlCase& c) { return c.name; }
void PrintTo(const ZizCrawlCase& c, std::ostream* os) { *os << c.name; }

class ZizCrawls : public Sneak, public ::testing::WithParamInterface<ZizCrawlCase> {};

TEST_P(ZizCrawls, InStepWithThePlayersHand) {
  const ZizCrawlCase& c = GetParam();
  piano_->alarm[oRidaPiano::kStopTimer] = 100000;
  auto* ziz = rt::instance_create_depth<oZizCrawl>(kOpenX, crawl_->y, crawl_->depth);
  ziz->image_index = 2;
  if (c.left) press(rt::Key::Left);
  if (c.right) press(rt::Key::Right);
  if (c.run) press(rt::Key::LShift);
  step(1);
  const double x0 = ziz->x;
  step(10);
  EXPECT_NEAR(ziz->x - x0, c.dx, 1e-9);
  EXPECT_DOUBLE_EQ(ziz->image_speed, c.speed);
  if (!c.left && !c.right) {
    EXPECT_DOUBLE_EQ(ziz->image_index, 0);
  }
  EXPECT_EQ(ziz->sprite_index, rt::sprite_find("sZizCrawl"));
}

INSTANTIATE_TEST_SUITE_P(
    Input, ZizCrawls,
    ::testing::Values(ZizCrawlCase{"neither", false, false, false, 0, 0},
                      ZizCrawlCase{"left", true, false, false, -2.5, 1},
                      ZizCrawlCase{"right", false, true, false, 2.5, -1},
                      ZizCrawlCase{"both", true, true, false, 0, -1},
                      ZizCrawlCase{"left at a run", true, false, true, -10, 1.4}),
    test::NameRows());

// The stop scares Ziz too: caught in the open 20 frames on; on a hide spot he only flinches.
class ZizStop : public Sneak, public ::testing::WithParamInterface<StopCase> {};

TEST_P(ZizStop, InTheOpenAtTheStopHeIsCaughtOnASpotHeOnlyFlinches) {
  const StopCase& c = GetParam();
  crawl_->x = kSpotX;  // the Hand's crawler hides: only Ziz can be caught
  auto* ziz = rt::instance_create_depth<oZizCrawl>(c.x, crawl_->y, crawl_->depth);
  step(2);
  stop_now();
  step(1);
  EXPECT_EQ(ziz->state, "SCARE");
  EXPECT_EQ(ziz->sprite_index, rt::sprite_find("sZizCrawlScared"));
  ziz->x = c.xAfter;
  step(18);
  EXPECT_FALSE(rt::instance_exists<oJumpscare>());
  step(2);
  EXPECT_EQ(rt::instance_exists<oJumpscareGardener>(), c.caught);
  if (c.caught) {
    EXPECT_TRUE(ziz->state.empty()) << "the scare freezes him";
  } else {
    step(60);
    EXPECT_EQ(ziz->state, "MOVE");
    EXPECT_GT(ziz->a, 0) << "his shadow deepened on the spot";
  }
}

INSTANTIATE_TEST_SUITE_P(Stops, ZizStop,
                         ::testing::Values(StopCase{"in the open", kOpenX, kSpotX, true},
                                           StopCase{"on a hide spot", kSpotX, kOpenX, false}),
                         test::NameRows());

// Past the finish line the Hand's crawler crawls on by itself while Ziz crawls: one stop can catch
// both in the open, in the same frame. That is one catch: one scare, one way back into the room.
TEST_F(Sneak, BothCrawlersCaughtAtOneStopMakeOneScareAndOneRespawn) {
  crawl_->x = kOpenX;
  auto* ziz = rt::instance_create_depth<oZizCrawl>(kOpenX - 40, crawl_->y, crawl_->depth);
  step(2);
  stop_now();
  ASSERT_LE(step_until([] { return rt::instance_exists<oJumpscareGardener>(); }, 40), 40);
  EXPECT_TRUE(ziz->state.empty());
  EXPECT_TRUE(crawl_->state.empty());
  EXPECT_EQ(rt::instance_number<oJumpscareGardener>(), 1);
  ASSERT_LE(step_until([] { return rt::instance_exists<oJumpscareEnd>(); }, 600), 600);
  step(1);
  EXPECT_EQ(rt::instance_number<oJumpscareEnd>(), 1);
  EXPECT_FALSE(rt::instance_exists<oJumpscareGardener>());
}

}  // namespace
}  // namespace chasetest
