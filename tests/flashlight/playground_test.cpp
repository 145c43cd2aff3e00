// The playground's props on their own maps: the wall claw's rhythm, the curve roofs that open
// over Rida, the ball pit that silences her steps, and the loose balls she kicks.
#include "assets/names.h"
#include "flashlight/oBalls.h"
#include "flashlight/oBed.h"
#include "flashlight/oFlashlight.h"
#include "flashlight/oTunnel.h"
#include "runtime/collision.h"
#include "strand_fixture.h"

namespace strandtest {
namespace {

using rt::Key;

// 200 frames idle, 200 tracking her row with a flickering light, 60 with a red one, 10 locked,
// then the strike, which only shakes and sounds; her light is forced on throughout.
TEST_F(StrandTest, TheWallClawKeepsItsRhythmAndNeverTakesHer) {
  enter("lvPlaygroundTunnel");
  oPlayer* r = rida_at(60, 240);  // the crawl's figure stands in for her there: she is put down
  ASSERT_NE(r, nullptr);
  oSpiderClaw* claw = rt::instance_first<oSpiderClaw>();
  ASSERT_NE(claw, nullptr);
  step(2);
  EXPECT_TRUE(r->flashlight);
  EXPECT_EQ(claw->state, "IDLE");
  step(200);
  EXPECT_EQ(claw->state, "PREPARE");
  EXPECT_EQ(claw->y, r->y);
  EXPECT_EQ(flashlight::State(), "BROKEN");
  step(200);
  EXPECT_EQ(claw->state, "DODGE");
  EXPECT_EQ(flashlight::State(), "SCARED");
  step(61);
  EXPECT_FALSE(claw->pos);
  const double row = claw->y;
  r->Place(r->x + 4, r->y + 20);
  step(5);
  EXPECT_EQ(claw->y, row);  // locked on the row
  step(6);
  EXPECT_EQ(claw->state, "CATCH");
  step(60);
  EXPECT_EQ(claw->state, "IDLE");
  EXPECT_TRUE(rt::instance_exists<oPlayer>());
}

TEST_F(StrandTest, ACurveRoofOpensOverHerAndClosesAfter) {
  enter("lvPlaygroundTunnel");
  oTunnelCurveTop* roof = rt::instance_first<oTunnelCurveTop>();
  ASSERT_NE(roof, nullptr);
  oPlayer* r = rida_at(60, 240);
  r->Place(roof->x + 80, roof->y + 80);
  step(2);
  EXPECT_EQ(roof->state, "OPEN");
  step(20);
  EXPECT_LT(roof->a, 0);
  r->Place(40, 240);
  step(2);
  EXPECT_EQ(roof->state, "CLOSE");
  step(20);
  EXPECT_GT(roof->a, 1);
}

TEST_F(StrandTest, InThePitHerStepsGoQuietAndHerLightGoesOut) {
  enter("lvPlayground");
  oPlayer* r = rida_at(290, 2200);  // where the ball pit's scene leaves her
  ASSERT_NE(r, nullptr);
  const oBalls* pit = rt::instance_first<oBalls>();
  ASSERT_NE(pit, nullptr);
  ASSERT_TRUE(rt::place_meeting<oBalls>(*r, r->x, r->y))
      << r->x << "," << r->y << " pit " << pit->bbox_left() << "," << pit->bbox_top() << ","
      << pit->bbox_right() << "," << pit->bbox_bottom();
  tap(Key::X);
  step(3);
  EXPECT_FALSE(rt::instance_exists<oFlashlight>());
  EXPECT_TRUE(rt::instance_exists<oBallsCol>());
  EXPECT_FALSE(r->step);
  press(Key::LShift);
  press(Key::Right);
  step(4);
  EXPECT_NEAR(r->spd, 1, 1e-9);  // no running in the pit
  EXPECT_EQ(rt::instance_first<oBallsCol>()->state, "MOVING");
  release(Key::LShift);
  release(Key::Right);
}

TEST_F(StrandTest, ABallJumpsAwayFromHerAndComesBackToItsPlace) {
  enter("lvPlayground");
  oBall* ball = rt::instance_first<oBall>();
  ASSERT_NE(ball, nullptr);
  oPlayer* r = rida_at(290, 2200);
  step(2);
  EXPECT_EQ(ball->image_alpha, 0);  // hidden while she is near its place
  r->Place(1000, 1700);
  step(2);
  EXPECT_EQ(ball->image_alpha, 1);
  r->Place(ball->x - 8, ball->y);
  step(2);
  EXPECT_EQ(ball->state, "KICK");
  r->Place(1000, 1700);
  step(120);
  EXPECT_EQ(ball->state, "IDLE");
  EXPECT_NE(ball->x, ball->xstart);
}

TEST_F(StrandTest, MomsBedKeepsOneSleepingZ) {
  enter("lvHouse2");
  step(3);
  EXPECT_EQ(rt::instance_number<oSleepZs>(), 1);
}

}  // namespace
}  // namespace strandtest
