// The garden's second day: out of the well, the gardener's fright behind the bush, Number 8 and
// his ring, the whistle in the cabin and the walk through the rain to the woods.
#include <gtest/gtest.h>

#include <string>

#include "assets/names.h"
#include "core/oRoomRestart.h"
#include "core/oSettings.h"
#include "cutscene_fixture.h"
#include "dialogue/actors/gardeners.h"
#include "dialogue/actors/handpals.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/oItemCollected.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "world/camera/oCamera.h"
#include "world/light/lights.h"
#include "world/transitions/oFadeIn.h"
#include "world/avatar/oMousePlayer.h"

namespace dialoguetest {
namespace {

class GardenDay2 : public CutsceneTest {
 protected:
  void SetUp() override {
    CutsceneTest::SetUp();
  }
  void garden_day2(std::vector<std::string> more = {}) {
    std::vector<std::string> rooms{"lvGardenDay2"};
    rooms.insert(rooms.end(), more.begin(), more.end());
    start_in(rooms, 2000, 2000);
    cam = rt::instance_create_layer<oCamera>(900, 1600, "Instances");
    anchor = rt::instance_create_layer<oPoint>(1000, 1100, "Instances");
  }
  rt::Instance* create(const char* object, double x = 0, double y = 0) {
    return rt::instance_create_layer(x, y, "Text", *rt::object_find(object));
  }
  oCamera* cam = nullptr;
  rt::Instance* anchor = nullptr;
};

TEST_F(GardenDay2, TheHandJumpsOutOfTheWellWithoutItsShovel) {
  garden_day2();
  Controller()->handShovel = 1;
  auto* pool = rt::instance_create_layer<oTreeLight>(960, 1500, "Instances");
  auto* dim = rt::instance_create_layer<oTreeLight1>(900, 1700, "Instances");
  rt::Instance* d = create("oCTSHandWell", 940, 1600);
  // The garden's light pools take their brightness from the jump.
  EXPECT_EQ(pool->follow, d->handle());
  EXPECT_EQ(dim->follow, d->handle());
  EXPECT_FALSE(d->visible);
  EXPECT_EQ(camera_target(), anchor);
  step(199);
  EXPECT_FALSE(d->visible);
  step(1);
  EXPECT_TRUE(d->visible);
  EXPECT_TRUE(playing("aWhistle"));
  ASSERT_LE(step_until([] { return rt::instance_exists<oMousePlayer>(); }, 100), 100);
  oMousePlayer* h = rt::instance_first<oMousePlayer>();
  EXPECT_DOUBLE_EQ(h->x, 941);
  EXPECT_DOUBLE_EQ(h->y, 1638);
  EXPECT_EQ(h->face, 270);
  EXPECT_TRUE(h->idle);
  EXPECT_EQ(Controller()->handShovel, 0);
  EXPECT_FALSE(world::exists_named("oCTSHandWell"));
  EXPECT_EQ(camera_target(), h);
  step(31);
  EXPECT_FALSE(h->idle);  // its timer 1 frees it
}

// Number 8: the Hand is walked right 1 px a frame for 24 frames and again for 25 after the
// narrator; the ring's pop-up follows, and once it is closed the director opens the narrator's line
// about the ring (nothing else opens it, and the Hand was held for ever), whose end brings the sad
// gardener.
TEST_F(GardenDay2, NumberEightsRingLeadsToTheSadGardenerWithoutASoftLock) {
  garden_day2();
  oMousePlayer* h = hand_at(900, 1100);
  create("oCTSDead8");
  step(24);
  EXPECT_NEAR(h->x, 924, 1);
  EXPECT_EQ(camera_target(), anchor);
  const double after_first = h->x;
  step(60);
  EXPECT_DOUBLE_EQ(h->x, after_first);
  ASSERT_TRUE(open("oTextHandpal4"));
  ASSERT_TRUE(read_out("oTextHandpal4")) << "the narrator's line hands back to the director";
  step(100);
  EXPECT_EQ(h->face, 0);
  EXPECT_EQ(h->sprite_index, sHandRight);
  step(25);
  EXPECT_NEAR(h->x, after_first + 25, 1);
  ASSERT_LE(step_until([] { return rt::instance_exists<oItemCollected>(); }, 130), 130);
  // The pop-up frees the Hand when it closes; the director freezes it again.
  rt::instance_destroy_all<oItemCollected>();
  step(2);
  EXPECT_TRUE(h->idle);
  // Then the narrator's line about the ring, whose end hands back timer 5.
  ASSERT_TRUE(open("oTextHandpalNightmare"));
  ASSERT_TRUE(read_out("oTextHandpalNightmare"));
  ASSERT_LE(step_until([] { return open("oTextGardenerSad"); }, 70), 70);
  const oGardenerSad* sad = rt::instance_first<oGardenerSad>();
  ASSERT_NE(sad, nullptr);
  EXPECT_DOUBLE_EQ(sad->x, 1088);
  EXPECT_DOUBLE_EQ(sad->y, 1088);
  EXPECT_DOUBLE_EQ(sad->depth, 0);
  // The sad gardener's scene ends it all: the director goes and the Hand is free.
  step(1);
  EXPECT_EQ(h->sprite_index, sHandUpLeft) << "the Hand looks up at her";
  int pages = 0;
  for (; pages < 10 && open("oTextGardenerSad"); ++pages) {
    auto* s = dynamic_cast<oText*>(world::first_named("oTextGardenerSad"));
    type_out(*s);
    if (s->page == 3) {
      EXPECT_EQ(sad->sprite_index, sGardenerUp);
    }
    interact();
  }
  EXPECT_EQ(pages, 7);
  EXPECT_FALSE(open("oCTSDead8"));
  step(2);
  EXPECT_FALSE(h->idle);
  EXPECT_EQ(h->state, "MOVE");
  EXPECT_EQ(camera_target(), h) << "the camera is back on the Hand";
  EXPECT_NE(rt::instance_first<oGardenerSad>(), nullptr);
  step(15);
  EXPECT_EQ(rt::instance_first<oGardenerSad>(), nullptr) << "she goes a moment later";
}

TEST_F(GardenDay2, TheGardenersFrightWipesIntoTheShow) {
  garden_day2({"qmrRida3"});
  oMousePlayer* h = hand_at(600, 600);
  auto* g = rt::instance_create_layer<oGardenerDay2>(0, 0, "Instances");
  create("oCTSBushRida2");
  EXPECT_DOUBLE_EQ(g->x, 634);
  EXPECT_DOUBLE_EQ(g->y, 597);
  EXPECT_DOUBLE_EQ(g->image_index, 14);
  EXPECT_DOUBLE_EQ(g->image_speed, 0);
  EXPECT_TRUE(h->idle);
  EXPECT_TRUE(playing("aScare2"));
  ASSERT_LE(step_until([&] { return g->image_speed == 1; }, 101), 101);
  ASSERT_LE(step_until([] { return rt::instance_exists<oTransitionCreate>(); }, 161), 161);
  EXPECT_EQ(rt::instance_first<oTransitionCreate>()->rm, rt::room_get_index("qmrRida3"));
}

TEST_F(GardenDay2, TheWhistleWakesTheHandpalsAndTheGardenerTalksTheHandOut) {
  start_in({"lvCabinDay2", "ctsGardenWalkDay2"}, 320, 180);
  make_room("lvCabinDay2Room", {{"Instances", 0}, {"Shake", -5}, {"Text", -20}});
  go("lvCabinDay2Room");
  rt::instance_create_layer<oCamera>(160, 90, "Instances");
  rt::Instance* a = rt::instance_create_layer<oPoint>(100, 90, "Instances");
  auto* gardener = rt::instance_create_layer<oGardenerCabin>(160, 90, "Instances");
  auto* pal = rt::instance_create_layer<oHandpalCabinScared>(120, 120, "Instances");
  auto* pal1 = rt::instance_create_layer<oHandpalCabinScared1>(200, 120, "Instances");
  rt::layer_set_visible("Shake", false);
  create("oCTSCabinDay2");
  ASSERT_LE(step_until([] { return open("oTextCabin2"); }, 250), 250);
  ASSERT_TRUE(read_out("oTextCabin2"));
  step(50);
  EXPECT_EQ(camera_target(), a);
  ASSERT_LE(step_until([&] { return gardener->sprite_index == sGardenerWhistleBlow; }, 101), 101);
  EXPECT_EQ(pal->sprite_index, sHandpalScared);
  EXPECT_EQ(pal1->sprite_index, sHandpalScared1);
  EXPECT_TRUE(rt::layer_get_visible("Shake"));
  ASSERT_LE(step_until([] { return !rt::layer_get_visible("Shake"); }, 71), 71);
  EXPECT_EQ(gardener->sprite_index, sGardenerUp);
  ASSERT_LE(step_until([] { return open("oTextCabin3"); }, 31), 31);
  EXPECT_EQ(camera_target(), gardener);
  ASSERT_TRUE(read_out("oTextCabin3"));
  ASSERT_LE(step_until([] { return open("oTextCabin4"); }, 181), 181);
  EXPECT_EQ(gardener->sprite_index, sGardenerTalk4);
}

// The walk lives on from the garden into the woods' film room, its rain looping across the room
// change, and fades to the woods with a fresh start there.
TEST_F(GardenDay2, TheWalkCrossesThreeRoomsToTheWoods) {
  start_in({"ctsGardenWalkDay2", "ctsWoodsDay2", "lvWoodsLake"}, 320, 180);
  create("oCTSGardenWalk");
  EXPECT_TRUE(logged("oCTSGardenWalk - Cutscene has begun"));
  EXPECT_TRUE(playing("aRainInside"));
  ASSERT_LE(step_until([] { return cts::Here() == "ctsWoodsDay2"; }, 481), 481);
  EXPECT_TRUE(world::exists_named("oCTSGardenWalk"));
  EXPECT_TRUE(playing("aRainInside"));
  ASSERT_LE(step_until([] { return !world::exists_named("oCTSGardenWalk"); }, 481), 481);
  EXPECT_FALSE(playing("aRainInside"));
  EXPECT_TRUE(logged("oCTSGardenWalk - Cutscene has been deleted"));
  const oFadeIn* f = rt::instance_first<oFadeIn>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->rm, rt::room_get_index("lvWoodsLake"));
  EXPECT_EQ(f->timer, 80);
  const oRoomRestart* r = rt::instance_first<oRoomRestart>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->lastRoom, rt::room_get_index("lvWoodsLake"));
}

TEST_F(GardenDay2, TheWalkEndsItselfInAThirdRoom) {
  start_in({"ctsGardenWalkDay2", "lvElsewhere"}, 320, 180);
  create("oCTSGardenWalk");
  step(10);
  go("lvElsewhere");
  step(1);
  EXPECT_FALSE(world::exists_named("oCTSGardenWalk"));
}

}  // namespace
}  // namespace dialoguetest
