// The fall through the portal on the game's own lvPortal: its fixed schedule, its walls and the
// Hand's posts, which rocks may hit, the warning, the retry after six hits and the end in town.
#include <gtest/gtest.h>

#include "core/oSettings.h"
#include "garden_fixture.h"
#include "minigames/oGoodJob.h"
#include "minigames/portal/oPortal.h"
#include "minigames/portal/oPortalProjectile.h"
#include "minigames/portal/oPortalTalk.h"
#include "runtime/assets.h"
#include "runtime/rng.h"
#include "world/avatar/oCollision.h"
#include "world/effects/rings.h"

namespace gardentest {
namespace {

constexpr int kCH1Portal = 16;

class PortalFall : public GardenTest {
 protected:
  void enter_fall() {
    rt::random_set_seed(35);
    start_in_game_room("lvPortal");
    ASSERT_EQ(here(), "lvPortal");
    frame = 0;
  }
  oPortal* portal() { return rt::instance_first<oPortal>(); }
  oMousePlayer* hand() { return rt::instance_first<oMousePlayer>(); }
  // Steps to frame f of the fall; with `away`, the Hand is held out of every rock's reach.
  void to_frame(int f, bool away = false) {
    while (frame < f) {
      if (away)
        if (oMousePlayer* h = hand()) h->Place(-1000, -1000);
      step(1);
      ++frame;
    }
  }
  const rt::Instance* wall(bool top) {
    const rt::Handle h = top ? portal()->topWall : portal()->sideWall;
    return rt::resolve(h);
  }
  static bool at_post(const rt::Instance* w) { return w->x == w->xstart && w->y == w->ystart; }
  // A rock of the kind made right on the Hand, as the controller would make one.
  template <class Rock>
  Rock* rock_on_hand() {
    return rt::instance_create_layer<Rock>(hand()->x, hand()->y, "Point");
  }
  int frame = 0;
};

TEST_F(PortalFall, UntouchedItRunsItsScheduleUnlocksTheAchievementAndEndsInTown) {
  enter_fall();
  ASSERT_NE(portal(), nullptr);
  ASSERT_NE(wall(true), nullptr);
  ASSERT_NE(wall(false), nullptr);
  EXPECT_EQ(hand()->state, "MOVE_PORTAL");
  EXPECT_FALSE(rt::layer_get_visible("Static"));
  to_frame(1, true);
  EXPECT_TRUE(at_post(wall(true)));
  EXPECT_FALSE(at_post(wall(false))) << "the side wall waits outside the picture";
  to_frame(459, true);
  EXPECT_EQ(rt::instance_number<oPortalProjectile>(), 0) << "no rock before frame 460";
  EXPECT_GT(rt::instance_number<oPortalProjectileBG>(), 0) << "debris from frame 50";
  to_frame(461, true);
  EXPECT_EQ(rt::instance_number<oPortalProjectile>(), 1);
  to_frame(689, true);
  EXPECT_FALSE(portal()->side);
  // The speed lines: each side phase turns them sideways and leaves their downward drift as it
  // finds it (here a drift of our own, so that a phase that rewrote it would show); the second
  // top phase sets both.
  oSpeedLines* lines = rt::instance_first<oSpeedLines>();
  ASSERT_NE(lines, nullptr);
  lines->yy = 0.25;
  to_frame(690, true);
  EXPECT_TRUE(portal()->side);
  EXPECT_FALSE(portal()->flip);
  EXPECT_DOUBLE_EQ(lines->xx, 3);
  EXPECT_DOUBLE_EQ(lines->yy, 0.25) << "the left phase sets only the sideways drift";
  to_frame(750, true);
  EXPECT_EQ(hand()->state, "MOVE_TO");
  EXPECT_DOUBLE_EQ(hand()->targetx, 268);
  EXPECT_TRUE(at_post(wall(false)));
  EXPECT_TRUE(at_post(wall(true)));
  to_frame(810, true);
  EXPECT_EQ(hand()->state, "MOVE_PORTAL");
  EXPECT_FALSE(at_post(wall(true)));
  to_frame(1365, true);
  EXPECT_FALSE(portal()->side);
  EXPECT_DOUBLE_EQ(lines->xx, 0);
  EXPECT_DOUBLE_EQ(lines->yy, 0.6);
  lines->yy = 0.25;
  EXPECT_EQ(hand()->state, "MOVE_TO");
  EXPECT_DOUBLE_EQ(hand()->targety, 146);
  EXPECT_TRUE(at_post(wall(true)));
  to_frame(1425, true);
  EXPECT_FALSE(at_post(wall(false)));
  to_frame(1990, true);
  EXPECT_TRUE(portal()->side);
  EXPECT_TRUE(portal()->flip);
  EXPECT_DOUBLE_EQ(lines->xx, -3);
  EXPECT_DOUBLE_EQ(lines->yy, 0.25) << "the right phase sets only the sideways drift";
  to_frame(2050, true);
  EXPECT_EQ(hand()->image_xscale, -1) << "mirrored for the right phase";
  EXPECT_DOUBLE_EQ(hand()->targetx, 50);
  to_frame(3080, true);
  const rt::Layer* flash = rt::layer_get("Flash");
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->effect.kind, rt::LayerEffect::Kind::Colourise);
  to_frame(3100, true);
  EXPECT_GT(flash->effect.intensity, 0.05);
  EXPECT_EQ(rt::instance_number<oCollision>(), 6);
  to_frame(3205, true);
  EXPECT_EQ(rt::instance_number<oCollision>(), 0) << "every wall goes";
  EXPECT_DOUBLE_EQ(hand()->targetx, 400);
  to_frame(3269, true);
  EXPECT_EQ(Controller()->ach[kCH1Portal], 0);
  ASSERT_NE(portal(), nullptr);
  EXPECT_FALSE(portal()->hit);
  to_frame(3270, true);
  EXPECT_EQ(Controller()->ach[kCH1Portal], 1);
  EXPECT_EQ(portal(), nullptr);
  EXPECT_TRUE(rt::instance_exists<oPortalEnd>());
  to_frame(3919, true);
  EXPECT_EQ(here(), "lvPortal");
  for (int n = 0; n < 120 && here() == "lvPortal"; ++n) step(1);
  EXPECT_EQ(here(), "lvDunmere");
}

TEST_F(PortalFall, SixHitsGiveTheBannerAndTheRetryStartsAfreshWithFullHealth) {
  enter_fall();
  to_frame(700);
  for (int k = 0; k < 5; ++k) {
    rock_on_hand<oPortalProjectileSide>();
    to_frame(frame + 2);
  }
  ASSERT_NE(portal(), nullptr);
  EXPECT_EQ(portal()->hp, 1);
  EXPECT_TRUE(portal()->warn);
  EXPECT_EQ(portal()->state, "WARN");
  EXPECT_TRUE(rt::instance_exists<oPortalDust>());
  rock_on_hand<oPortalProjectileSide>();
  to_frame(frame + 2);
  EXPECT_EQ(portal(), nullptr);
  EXPECT_EQ(hand(), nullptr);
  ASSERT_TRUE(rt::instance_exists<oTooBad>());
  EXPECT_EQ(rt::instance_first<oTooBad>()->rm, rt::room_get_index("lvPortalRestart"));
  bool restarted = false;
  for (int n = 0; n < 600 && !restarted; ++n) {
    step(1);
    restarted = here() == "lvPortal" && portal() && rt::instance_exists<oMousePlayer>() &&
                !rt::instance_exists<oTooBad>();
  }
  ASSERT_TRUE(restarted);
  EXPECT_EQ(portal()->hp, 6);
  EXPECT_FALSE(portal()->hit);
  EXPECT_FALSE(portal()->side);
}

TEST_F(PortalFall, HitsLeavingHealthEndTheFallInTownWithoutTheAchievement) {
  enter_fall();
  to_frame(700);
  rock_on_hand<oPortalProjectileSide>();
  to_frame(702);
  EXPECT_EQ(portal()->hp, 5);
  to_frame(3270, true);
  EXPECT_EQ(Controller()->ach[kCH1Portal], 0);
  EXPECT_TRUE(rt::instance_exists<oPortalEnd>());
}

// Which rock may hit: the phase, the armed band of the rocks from above, and the glide.
struct HitCase {
  const char* name;
  int at;  // frame of the fall the rock is made on the Hand
  int kind;  // 0 above, 1 left, 2 right
  bool armed;
  bool hits;
};

class PortalHits : public PortalFall, public ::testing::WithParamInterface<HitCase> {};

TEST_P(PortalHits, TakeHealthOnlyWhenTheirRuleAllows) {
  const HitCase& c = GetParam();
  enter_fall();
  to_frame(c.at, true);
  // Only the test's rock flies: the Hand is put where the rock from above is not yet armed.
  rt::instance_destroy_all<oPortalProjectile>();
  rt::instance_destroy_all<oPortalProjectileSide>();
  rt::instance_destroy_all<oPortalProjectileSide1>();
  hand()->Place(200, 100);
  if (c.kind == 0) {
    auto* r = rock_on_hand<oPortalProjectile>();
    r->hit = c.armed;
    r->size = 1;
  } else if (c.kind == 1) {
    rock_on_hand<oPortalProjectileSide>();
  } else {
    rock_on_hand<oPortalProjectileSide1>();
  }
  to_frame(c.at + 1);
  EXPECT_EQ(portal()->hp, c.hits ? 5 : 6);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PortalHits,
    ::testing::Values(HitCase{"ArmedRockFromAboveInTopPhase", 600, 0, true, true},
                      HitCase{"UnarmedRockFromAbove", 600, 0, false, false},
                      HitCase{"RockFromAboveInLeftPhase", 900, 0, true, false},
                      HitCase{"LeftRockInLeftPhase", 900, 1, false, true},
                      HitCase{"LeftRockWhileGlidingToItsPost", 760, 1, false, true},
                      HitCase{"LeftRockInSecondTopPhase", 1500, 1, false, false},
                      HitCase{"RightRockWhileGlidingToItsPost", 2060, 2, false, false},
                      HitCase{"RightRockInRightPhase", 2200, 2, false, true}),
    [](const ::testing::TestParamInfo<HitCase>& i) { return std::string(i.param.name); });

// The figure of the scene before the fall loops the tail of each talk animation.
TEST_F(PortalFall, TheTalkingFigureLoopsEachTalkFromItsHoldFrame) {
  enter_fall();
  auto* talk = rt::instance_create_depth<oPortalTalk>(160, 90, 0);
  const std::pair<const char*, double> rows[] = {{"sPortalRuviduTalk1_0", 24},
                                                 {"sPortalRuviduTalk1_5", 37},
                                                 {"sPortalRuviduTalk1_12", 3},
                                                 {"sHandFall", 0}};
  for (const auto& [sprite, from] : rows) {
    talk->sprite_index = rt::sprite_find(sprite);
    talk->image_index = rt::sprite_get_number(talk->sprite_index) - 0.5;
    talk->image_speed = 1;
    step(1);
    EXPECT_NEAR(talk->image_index, from, 1.0) << sprite;
  }
}

}  // namespace
}  // namespace gardentest
