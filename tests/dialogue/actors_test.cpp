// The gardener, Boxers and Handpal actors, and the scene props.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/startup.h"
#include "assets/names.h"
#include "core/oSettings.h"
#include "cutscene_fixture.h"
#include "dialogue/actors/boxers.h"
#include "dialogue/actors/gardeners.h"
#include "dialogue/actors/handpals.h"
#include "dialogue/actors/props.h"
#include "dialogue/directors/oCTSBoxersPages.h"
#include "dialogue/oItemCollected.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "support/param_name.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/transitions/oFadeIn.h"

namespace dialoguetest {
namespace {

class Actors : public CutsceneTest {};

// The cabin gardener's fade to the night cabin comes 86 frames after it passes y 270, long after
// it has become invisible.
TEST_F(Actors, TheCabinGardenerLeaves86FramesAfterTheDoorLine) {
  start_in({"lvCabin", "lvCabinNight"}, 320, 400);
  auto* g = rt::instance_create_layer<oGardenerCabin>(160, 260, "Instances");
  const rt::Handle g_handle = g->handle();
  g->walk = true;
  const int at_line = step_until([&] { return g->y > 270; }, 20);
  ASSERT_LE(at_line, 20);
  int invisible = -1;
  int n = 1;  // the frame that passed the line faded once already
  while (rt::instance_exists(g_handle) && n < 200) {
    if (invisible < 0 && g->image_alpha <= 0) invisible = n;
    step(1);
    ++n;
  }
  EXPECT_EQ(n, 86);
  EXPECT_EQ(invisible, 15);
  ASSERT_TRUE(rt::instance_exists<oFadeIn>());
  EXPECT_EQ(rt::instance_first<oFadeIn>()->rm, rt::room_get_index("lvCabinNight"));
}

TEST_F(Actors, TheOpenCabinsGardenerNeverLeavesTheRoom) {
  start_in({"lvCabin"}, 320, 400);
  auto* g = rt::instance_create_layer<oGardenerCabinOpen>(160, 260, "Instances");
  const rt::Handle g_handle = g->handle();
  g->walk = true;
  step(200);
  EXPECT_TRUE(rt::instance_exists(g_handle));
  EXPECT_FALSE(rt::instance_exists<oFadeIn>());
}

// The labyrinth gardener falls faster and faster from 0.03 px a frame and lands past y 476;
// the crowd looks at the Hand, then shakes on the whistle and bursts on the next beat.
TEST_F(Actors, TheLabyrinthGardenerLandsWhistlesAndTheCrowdBursts) {
  start_in({"lvLabyrinthEntrance"}, 640, 600);
  hand_at(300, 500);
  auto* g = rt::instance_create_layer<oGardenerMadLabyrinth>(300, 300, "Instances");
  auto* pal = rt::instance_create_layer<oHandPalLabyrinth>(320, 520, "Instances");
  // The gate's director, whose next beat the cry hands back; its opening talk is not this test's.
  rt::Instance* gate = cts::CreateAtDepth("oCTSLabyrinthEntrance", 0, 0, -999999);
  ASSERT_NE(gate, nullptr);
  cts::DestroyAll("oTextLabyrinthEntrance");
  g->alarm[0] = 1;
  ASSERT_LE(step_until([&] { return g->state == "LAND"; }, 200), 200);
  EXPECT_GT(g->y, 476);
  EXPECT_EQ(g->sprite_index, sGardenerMadWhistle);
  EXPECT_EQ(pal->state, "LOOK_PLAYER");
  step(1);
  EXPECT_EQ(pal->sprite_index, sHandpalDown);
  ASSERT_LE(step_until([&] { return pal->state == "SHAKE"; }, 132), 132);
  const std::set<double> speeds{1, 1.1, 1.2, 1.3, 0.9, 0.8};
  EXPECT_TRUE(speeds.count(pal->image_speed));
  ASSERT_LE(step_until([&] { return pal->state == "EXPLODE"; }, 102), 102);
  EXPECT_TRUE(pal->sprite_index == sHandpalExplode || pal->sprite_index == sHandpalExplode1);
  EXPECT_EQ(g->sprite_index, sGardenerTalkMad4);
  ASSERT_LE(step_until([&] { return gate->alarm[8] > 0; }, 400), 400);
  EXPECT_NEAR(gate->alarm[8], 200, 1) << "the gate's next beat, 200 frames from the cry";
}

// A new random wait of 100 to 500 frames each time it starts moving.
TEST_F(Actors, TheGardenerAfterVomitingWaitsAFreshRandomTimeEachTime) {
  start_in({"lvWoodsLake3"}, 320, 180);
  rt::random_set_seed(7);
  auto* g = rt::instance_create_layer<oGardenerAfterVomit>(100, 100, "Instances");
  std::set<int> waits;
  for (int k = 0; k < 4; ++k) {
    const int w = g->alarm[0];
    EXPECT_GE(w, 100);
    EXPECT_LE(w, 500);
    waits.insert(w);
    ASSERT_LE(step_until([&] { return g->state == "MOVE"; }, 501), 501);
    ASSERT_LE(step_until([&] { return g->state == "IDLE"; }, 100), 100);
  }
  EXPECT_GT(waits.size(), 1u);
}

TEST_F(Actors, TheMadGardenersEyesOpenOnce) {
  start_in({"lvWoodsLake2"}, 320, 180);
  auto* g = rt::instance_create_layer<oGardenerMad>(100, 100, "Instances");
  g->sprite_index = sGardenRidaTalk_TextGardenerMad_1;
  g->image_index = 11;
  g->image_speed = 0;
  step(1);
  EXPECT_EQ(g->eyes, 1);
  EXPECT_TRUE(playing("aGardener_OpenEyes"));
  rt::audio_stop_sound(aGardener_OpenEyes);
  step(5);
  EXPECT_FALSE(playing("aGardener_OpenEyes"));
}

struct DepthCase {
  const char* name;
  double handY;
  double depth;
};
std::string RowName(const DepthCase& c) {
  return c.name;
}
void PrintTo(const DepthCase& c, std::ostream* os) {
  *os << RowName(c);
}

class BoxersDepth : public CutsceneTest, public ::testing::WithParamInterface<DepthCase> {};

// The Boxers pass behind the Hand when it stands lower in the room, and in front otherwise (level
// with them too).
TEST_P(BoxersDepth, FollowsTheHand) {
  start_in({"lvBoxersWell1"}, 320, 300);
  hand_at(100, GetParam().handY);
  auto* b = rt::instance_create_layer<oBoxers>(150, 150, "Instances");
  step(1);
  EXPECT_DOUBLE_EQ(b->depth, GetParam().depth);
}

INSTANTIATE_TEST_SUITE_P(Hand, BoxersDepth,
                         ::testing::Values(DepthCase{"Below", 151, 31}, DepthCase{"Level", 150, -2},
                                           DepthCase{"Above", 100, -2}),
                         test::NameRows());

TEST_F(Actors, TheBoxersShowLoopsItsTailAndTheirTimerWipesToTheShow) {
  start_in({"lvGardenWell1", "qmrBoxers"}, 320, 180);
  auto* b = rt::instance_create_layer<oBoxers>(150, 150, "Instances");
  b->state = "SHOW";
  b->image_speed = 1;
  step(1);
  EXPECT_EQ(b->sprite_index, sBoxersShow);
  double lowest_after_loop = 99;
  for (int k = 0; k < 30; ++k) {
    step(1);
    if (k > 10) lowest_after_loop = std::min(lowest_after_loop, b->image_index);
  }
  EXPECT_GE(lowest_after_loop, 4);
  b->alarm[0] = 1;
  step(1);
  ASSERT_TRUE(rt::instance_exists<oTransitionCreate>());
  EXPECT_EQ(rt::instance_first<oTransitionCreate>()->rm, rt::room_get_index("qmrBoxers"));
}

// The pages start once the three paper quests are done, and only after the third quest's pop-up
// has closed, once.
TEST_F(Actors, TheBoxersPagesStartOnceAfterTheLastPopUpCloses) {
  oSettings* s = start_in({"lvGardenDay1"}, 2000, 2000);
  hand_at(500, 500);
  rt::instance_create_layer<oBoxersPages>(0, 0, "Instances");
  s->q[1] = s->q[2] = 1;
  step(5);
  EXPECT_FALSE(rt::instance_exists<oCTSBoxersPages>());
  auto* popup = rt::instance_create_depth<oItemCollected>(0, 0, -100);
  s->q[3] = 1;
  step(5);
  EXPECT_FALSE(rt::instance_exists<oCTSBoxersPages>());
  rt::instance_destroy(popup);
  step(2);
  EXPECT_EQ(rt::instance_number<oCTSBoxersPages>(), 1);
  rt::instance_destroy_all<oCTSBoxersPages>();
  step(5);
  EXPECT_EQ(rt::instance_number<oCTSBoxersPages>(), 0);
}

TEST_F(Actors, TheFarHandpalWavesThenFadesToTheTaskAndWalksOn) {
  start_in({"qmrRidaGameOver", "qmrTask1"}, 320, 180);
  auto* p = rt::instance_create_layer<oHandpalFar>(-152, 53, "Instances");
  EXPECT_TRUE(playing("aGarden1"));
  ASSERT_LE(step_until([&] { return p->state == "NOTICE"; }, 300), 300);
  EXPECT_GT(p->x, 119);
  ASSERT_LE(step_until([&] { return p->state == "WAVE"; }, 121), 121);
  ASSERT_LE(step_until([] { return rt::instance_exists<oFadeIn>(); }, 121), 121);
  const double x = p->x;
  step(5);
  EXPECT_GT(p->x, x);
}

TEST_F(Actors, TheShowsStripOfHandsJumpsBackOnce) {
  start_in({"qmrTask1"}, 320, 180);
  auto* h = rt::instance_create_layer<oHandsBG>(-100, 0, "Instances");
  step(2499);
  EXPECT_GT(h->x, 2000);
  step(1);
  EXPECT_LT(h->x, -90);
  step(2600);
  EXPECT_GT(h->x, 2000);  // never again
}

// --- Props -------------------------------------------------------------------------------------

TEST_F(Actors, PropsFadeAndDriftAsTheyShould) {
  start_in({"DAY1"}, 320, 180);
  auto* petal = rt::instance_create_layer<oFlowerBG>(100, 100, "Instances");
  auto* print = rt::instance_create_layer<oFootstep>(50, 50, "Instances");
  const rt::Handle print_handle = print->handle();
  auto* cloud = rt::instance_create_layer<oGardenClouds>(40, 20, "Instances");
  cloud->sprite_index = sBag;  // 16 wide
  const double aa = petal->aa;
  step(60);
  // The coloured petal gains without end; its dark copy keeps its alpha.
  EXPECT_NEAR(petal->a, 60 * petal->s, 1e-9);
  EXPECT_DOUBLE_EQ(petal->aa, aa);
  EXPECT_NEAR(petal->y, 100 - 60 * 0.2, 1e-9);
  // The footprint is gone after 50 frames but stays in the room.
  EXPECT_LE(print->image_alpha, 0);
  EXPECT_TRUE(rt::instance_exists(print_handle));
  EXPECT_DOUBLE_EQ(cloud->image_alpha, 0.2);
  // The cloud wraps to the right edge once wholly past the left.
  ASSERT_LE(step_until([&] { return cloud->x > 300; }, 200), 200);
  EXPECT_DOUBLE_EQ(cloud->x, 320);
}

TEST_F(Actors, TwoFlashesPlayOverEachOtherUntilEachEnds) {
  start_in({"lvQuiet"}, 320, 180);
  rt::instance_create_depth<oFlash>(0, 0, -999);
  step(3);
  rt::instance_create_depth<oFlash>(0, 0, -999);
  step(1);
  EXPECT_EQ(rt::instance_number<oFlash>(), 2);
  ASSERT_LE(step_until([] { return rt::instance_number<oFlash>() == 1; }, 20), 20);
  ASSERT_LE(step_until([] { return rt::instance_number<oFlash>() == 0; }, 5), 5);
}

}  // namespace
}  // namespace dialoguetest

namespace dialoguetest {
namespace {

// The Handpal outside walks down-left until the gardener jumps down on it 250 frames in; caught,
// it stands beside the gardener, and 200 frames after the jump the wipe leaves for the show.
TEST_F(Actors, TheGardenerJumpsDownOnTheHandpalOutside) {
  start_in({"lvGardenDay1Night", "qmrRidaMad"}, 2000, 2000);
  rt::instance_create_layer<oCamera>(1200, 1100, "Instances");
  auto* pal = rt::instance_create_layer<oHandpalOutside>(1300, 1100, "Instances");
  step(100);
  EXPECT_NEAR(pal->x, 1300 - 0.4 * 100, 1e-6);
  ASSERT_LE(step_until([] { return rt::instance_exists<oGardenerJumpDown>(); }, 151), 151);
  oGardenerJumpDown* g = rt::instance_first<oGardenerJumpDown>();
  EXPECT_DOUBLE_EQ(g->x, 1235);
  EXPECT_DOUBLE_EQ(g->depth, -200);
  ASSERT_LE(step_until([&] { return g->state == "CAUGHT"; }, 100), 100);
  step(1);
  EXPECT_FALSE(pal->walk);
  EXPECT_DOUBLE_EQ(pal->x, g->x + 10);
  EXPECT_DOUBLE_EQ(pal->y, g->y + 5);
  EXPECT_EQ(pal->sprite_index, sHandpalUpLeftScared);
  EXPECT_EQ(camera_target(), g);
  ASSERT_LE(step_until([] { return rt::instance_exists<oTransitionCreate>(); }, 200), 200);
  EXPECT_EQ(rt::instance_first<oTransitionCreate>()->rm, rt::room_get_index("qmrRidaMad"));
}

// While the bush scene stands, the gardener seen from behind and the Handpal on the right count
// down their 121 frames; the Handpal frees the Hand as it goes.
TEST_F(Actors, TheBushFiguresLeaveOnTheirOwnClock) {
  start_in({"lvGarden", "qmrRida"}, 640, 360);
  oMousePlayer* h = hand_at(100, 100);
  auto* back = rt::instance_create_layer<oGardenerBack>(200, 100, "Instances");
  const rt::Handle back_handle = back->handle();
  auto* right = rt::instance_create_layer<oHandpalRight>(240, 100, "Instances");
  const rt::Handle right_handle = right->handle();
  step(10);
  EXPECT_EQ(back->timer, 120);  // no bush scene yet
  rt::instance_create_layer(0, 0, "Text", *rt::object_find("oCTSBushRida"));
  EXPECT_TRUE(h->idle);
  step(120);
  EXPECT_TRUE(rt::instance_exists(back_handle));
  step(1);
  EXPECT_FALSE(rt::instance_exists(back_handle));
  EXPECT_FALSE(rt::instance_exists(right_handle));
  EXPECT_FALSE(h->idle);
}

TEST_F(Actors, TheBagIsPickedUpWithInteract) {
  start_in({"lvGarden"}, 640, 360);
  oMousePlayer* h = hand_at(100, 100);
  rt::Instance* bag = rt::instance_create_layer(100, 100, "Instances", *rt::object_find("oCTSBag"));
  const rt::Handle bag_handle = bag->handle();
  step(2);
  EXPECT_TRUE(h->question);
  tap(rt::Key::Z);
  step(1);
  EXPECT_FALSE(rt::instance_exists(bag_handle));
  EXPECT_FALSE(h->question);
}

}  // namespace
}  // namespace dialoguetest

namespace dialoguetest {
namespace {

// The Handpal leaving the cabin at night: 50 frames left, 60 down, a look each way with a
// whistle, then down again out of the door and, 200 frames on, the fade to the night garden.
TEST_F(Actors, TheCabinHandpalWalksOutAndLeadsToTheNightGarden) {
  start_in({"lvCabin", "lvGardenDay1Night"}, 320, 400);
  rt::instance_create_layer<oCamera>(160, 90, "Instances");
  rt::Instance* a = rt::instance_create_layer<oPoint>(160, 300, "Instances");
  auto* p = rt::instance_create_layer<oHandpalCabin1>(200, 100, "Instances");
  ASSERT_LE(step_until([&] { return p->walk == 1; }, 200), 200);
  ASSERT_LE(step_until([&] { return p->walk == 2; }, 50), 50);
  EXPECT_NEAR(p->x, 150, 1);
  ASSERT_LE(step_until([&] { return p->walk == 0; }, 60), 60);
  EXPECT_NEAR(p->y, 160, 1);
  EXPECT_TRUE(playing("aWhistle"));
  ASSERT_LE(step_until([&] { return p->sprite_index == sHandpalRight8; }, 50), 50);
  ASSERT_LE(step_until([&] { return p->walk == 2; }, 50), 50);
  EXPECT_EQ(camera_target(), a);
  ASSERT_LE(step_until([] { return rt::instance_exists<oFadeIn>(); }, 200), 200);
  EXPECT_EQ(rt::instance_first<oFadeIn>()->rm, rt::room_get_index("lvGardenDay1Night"));
  EXPECT_LT(p->image_alpha, 0);  // faded once past y 230
}

// The portal's figures follow the paths that come with their rooms and stop at the paths' ends:
// the held Boxers and the invisible hand from where they stand, the flying Boxers in the path's
// own place.
struct PortalPathCase {
  const char* name;
  const char* room;
  bool boxers;          // oBoxersHeld, else oHandInvisiblePortal
  double endDx, endDy;  // where it stops, from where it stood
  bool absolute;        // the path's own place: endDx/endDy are the path's last point
};
std::string RowName(const PortalPathCase& c) {
  return c.name;
}
void PrintTo(const PortalPathCase& c, std::ostream* os) {
  *os << RowName(c);
}

class PortalPath : public CutsceneTest, public ::testing::WithParamInterface<PortalPathCase> {};

TEST_P(PortalPath, FollowsItsPathToTheEnd) {
  const PortalPathCase& c = GetParam();
  ASSERT_TRUE(app::load_game_assets());
  start_in({c.room}, 320, 180);
  const double x0 = 150, y0 = 120;
  rt::Instance* who =
      c.boxers
          ? static_cast<rt::Instance*>(rt::instance_create_layer<oBoxersHeld>(x0, y0, "Instances"))
          : rt::instance_create_layer<oHandInvisiblePortal>(x0, y0, "Instances");
  step(400);
  const double ex = c.absolute ? c.endDx : x0 + c.endDx, ey = c.absolute ? c.endDy : y0 + c.endDy;
  EXPECT_NEAR(who->x, ex, 0.5);
  EXPECT_NEAR(who->y, ey, 0.5);
  EXPECT_FALSE(logged("pPortal"));  // its path is there
}

INSTANTIATE_TEST_SUITE_P(
    Portal, PortalPath,
    ::testing::Values(PortalPathCase{"HeldBoxers", "lvLabyrinthEnd1", true, 58, -52, false},
                      PortalPathCase{"FlyingBoxers", "lvLabyrinthEnd2", true, 330, 295, true},
                      PortalPathCase{"InvisibleHand", "lvLabyrinthEnd", false, 78, -58, false}),
    test::NameRows());

}  // namespace
}  // namespace dialoguetest
