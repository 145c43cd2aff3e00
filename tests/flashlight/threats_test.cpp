// The strand's threats on their own maps: the look-back stalkers of the street and the lower
// street, the catch and the way back from the game over, and the spirits' presence bands.
#include "assets/names.h"
#include "chases/jumpscares.h"
#include "flashlight/oFlashlight.h"
#include "flashlight/oGhabitt.h"
#include "flashlight/oSpirit.h"
#include "runtime/collision.h"
#include "strand_fixture.h"

namespace strandtest {
namespace {

using rt::Key;

class Stalkers : public StrandTest {
 protected:
  // The street with Rida at the warp's point and the light on; the stalker woken by hand.
  oGhabitt* street(const char* state) {
    enter_seen("lvStreet");
    oPlayer* r = rida_at(357, 156);
    r->flashlight = true;
    step(3);
    oGhabitt* g = rt::instance_first<oGhabitt>();
    EXPECT_NE(g, nullptr);
    if (g) {
      g->alarm[0] = -1;
      g->state = state;
    }
    return g;
  }
};

TEST_F(Stalkers, TheStreetsStalkerCreepsUpWhileSheLooksAwayAndCatchesHer) {
  oGhabitt* g = street("WALKING");
  ASSERT_NE(g, nullptr);
  oPlayer* r = rida();
  r->face = 0;
  g->timer = 5;
  step(1);
  EXPECT_NEAR(g->x, r->x - 100, 1e-9);  // near, behind her
  EXPECT_EQ(flashlight::State(), "NORMAL");
  step(5);
  EXPECT_EQ(g->state, "CREEP");
  g->timer1 = 3;
  step(1);
  EXPECT_NEAR(g->x, r->x - 30, 1e-9);
  EXPECT_EQ(flashlight::State(), "SCARED");
  step(3);  // the count reaches 0 and then falls below it
  EXPECT_EQ(g->state, "DIE");
  step(1);  // the catch comes in the next frame
  EXPECT_FALSE(rt::instance_exists<oPlayer>());
  EXPECT_FALSE(rt::instance_exists<oGhabitt>());
  EXPECT_TRUE(rt::instance_exists<oJumpscareGhabbit>());
  for (int n = 0; n < 300 && here() != "GAMEOVER"; ++n) step(1);
  EXPECT_EQ(here(), "GAMEOVER");
}

TEST_F(Stalkers, FacingItExactlyDrivesItOffAndASuccessorWaits) {
  oGhabitt* g = street("WALKING");
  ASSERT_NE(g, nullptr);
  oPlayer* r = rida();
  r->face = 180;
  step(1);
  EXPECT_NEAR(g->x, r->x - 360, 1e-9);  // far back, out of the view
  g->state = "CREEP";
  r->face = 135;  // a diagonal towards it does not count
  step(1);
  EXPECT_EQ(g->state, "CREEP");
  r->face = 180;
  step(1);
  EXPECT_EQ(g->state, "DIE");
  step(1);
  EXPECT_EQ(g->state, "END");
  EXPECT_TRUE(rt::instance_exists<oPlayer>());
  int frames = 0;
  while (rt::instance_number<oGhabitt>() == 1 && rt::instance_first<oGhabitt>() == g &&
         frames < 200) {
    step(1);
    ++frames;
  }
  const oGhabitt* next = rt::instance_first<oGhabitt>();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, g);
  EXPECT_EQ(next->state, "");
  EXPECT_EQ(next->x, 0);
}

TEST_F(Stalkers, TheLowerStreetsStalkerComesFromAboveAndFears90) {
  enter("lvStreet2");
  oPlayer* r = rida_at(400, 180);  // inside the stalker zone, which makes it
  step(2);
  oGhabittDown* g = rt::instance_first<oGhabittDown>();
  ASSERT_NE(g, nullptr);
  g->alarm[0] = -1;
  g->state = "WALKING";
  r->face = 0;
  step(1);
  EXPECT_NEAR(g->y, r->y - 40, 1e-9);
  EXPECT_EQ(g->depth, -300);
  r->face = 90;
  step(1);
  EXPECT_NEAR(g->y, r->y - 640, 1e-9);
  g->state = "CREEP";
  step(1);
  EXPECT_EQ(g->state, "DIE");
  step(1);
  EXPECT_EQ(g->state, "END");
  // Leaving the zone ends a running stalker too.
  g->state = "WALKING";
  r->Place(40, 180);
  step(2);
  EXPECT_EQ(g->state, "END");
}

// The most likely death: caught after the bus stop, the game over leads back there, and Rida
// stands there again.
TEST_F(Stalkers, AGameOverAtTheBusStopFindsRidaThere) {
  enter("lvStreetSave");
  ASSERT_NE(rida(), nullptr);
  EXPECT_EQ(rt::room_get_name(std::get<rt::Room>(Controller()->deathRoom)), "lvStreetSave");
  enter("lvStreet2");
  rt::instance_destroy_all<oPlayer>();
  enter("GAMEOVER");
  enter("lvStreetSave");
  EXPECT_NE(rida(), nullptr);
}

TEST_F(StrandTest, TheSideStreetKeepsTheYardAsTheCheckpoint) {
  enter_seen("lvHouseOutside");
  enter("lvStreetHidden");
  EXPECT_EQ(rt::room_get_name(std::get<rt::Room>(Controller()->deathRoom)), "lvHouseOutside");
}

// --- Spirits ----------------------------------------------------------------------------------------

struct BandCase {
  const char* name;
  double gap;
  bool forced;
  const char* state;
};

void PrintTo(const BandCase& c, std::ostream* os) {
  *os << c.name;
}

class SpiritBands : public StrandTest, public ::testing::WithParamInterface<BandCase> {};

// The spirit of the street by the playground, with Rida put beside it at a gap.
TEST_P(SpiritBands, TheGapSetsTheLight) {
  const BandCase& c = GetParam();
  enter("lvStreet1");
  step(1);
  oSpirit* s = rt::instance_first<oSpirit>();
  ASSERT_NE(s, nullptr);
  oPlayer* r = rida();
  ASSERT_NE(r, nullptr);
  r->flashlight = true;
  step(2);
  r->flashlight = false;
  flashlight::SetState("BROKEN");
  // Below her spirit: the gap is from the spirit's box bottom to her box top.
  const double below = s->bbox_bottom() - (r->bbox_top() - r->y);
  r->Place(s->x, below + c.gap);
  step(2);
  EXPECT_NEAR(rt::distance_to_object(*s, *r), c.gap, 1.01);
  ASSERT_TRUE(rt::instance_exists<oSpirit>());
  EXPECT_EQ(r->flashlight, c.forced);
  EXPECT_EQ(flashlight::State(), c.state);
}

INSTANTIATE_TEST_SUITE_P(Gaps, SpiritBands,
                         ::testing::Values(BandCase{"Scared", 50, true, "SCARED"},
                                           BandCase{"Broken", 100, true, "BROKEN"},
                                           BandCase{"Released", 140, false, "NORMAL"},
                                           BandCase{"Far", 300, false, "BROKEN"}),
                         [](const ::testing::TestParamInfo<BandCase>& i) {
                           return std::string(i.param.name);
                         });

TEST_F(StrandTest, ASpiritVanishesWhenSheComesClose) {
  enter("lvStreet1");
  step(1);
  oSpirit* s = rt::instance_first<oSpirit>();
  ASSERT_NE(s, nullptr);
  oPlayer* r = rida();
  r->flashlight = true;
  step(2);
  ASSERT_TRUE(rt::instance_exists<oFlashlight>());
  r->Place(s->x, s->y + 20);
  step(2);
  EXPECT_FALSE(rt::instance_exists<oSpirit>());
  EXPECT_TRUE(rt::instance_exists<oSpiritTeleport>());
  EXPECT_FALSE(r->flashlight);
  EXPECT_EQ(flashlight::State(), "NORMAL");
}

TEST_F(StrandTest, ALeavingSpiritLaughsEveryTwentyFramesAndFades) {
  enter("lvStreetHidden");
  oSpiritLeave* s = rt::instance_first<oSpiritLeave>();
  ASSERT_NE(s, nullptr);
  oPlayer* r = rida_at(s->x, s->y + 10);
  (void)r;
  step(1);
  EXPECT_TRUE(s->walk);
  const double y0 = s->y;
  step(21);
  EXPECT_NEAR(s->y - y0, 2.5 * 21, 1e-6);  // down, unmirrored
  EXPECT_GE(rt::instance_number<oHa>(), 1);
  step(40);
  EXPECT_TRUE(s->destroy);
  step(60);
  EXPECT_FALSE(rt::instance_exists<oSpiritLeave>());
}

}  // namespace
}  // namespace strandtest
