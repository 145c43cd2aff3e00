// The flashlight strand's warp zones: how long Rida must stand in one, the spawn point carried over
// the change, a second warp reusing the spawn, and the rearming variant.
#include <gtest/gtest.h>

#include <string>

#include "assets/names.h"
#include "flashlight/oPlayer.h"
#include "support/param_name.h"
#include "world/transitions/oWarp.h"
#include "world/transitions/oWarpPlayer.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

class WarpZone : public WorldTest {
 protected:
  template <class Zone>
  Zone* zone(double x, double y, const char* target) {
    auto* z = rt::instance_create_layer<Zone>(x, y, "Instances");
    z->image_xscale = 4;
    z->image_yscale = 4;
    z->rm = rt::room_get_index(target);
    z->xTo = 30;
    z->yTo = 40;
    return z;
  }
  oPlayer* rida_at(double x, double y) {
    auto* p = rt::instance_create_layer<oPlayer>(x, y, "Instances");
    p->sprite_index = sWarpRoom;  // a mask to overlap with
    return p;
  }
  int frames_until_left(const std::string& from, int max = 200) {
    for (int n = 1; n <= max; ++n) {
      step(1);
      if (here() != from) return n;
    }
    return -1;
  }
};

struct StayCase {
  const char* name;
  bool from_outside;
  int frames;
};

std::string RowName(const StayCase& c) {
  return c.name;
}

void PrintTo(const StayCase& c, std::ostream* os) {
  *os << RowName(c);
}

class WarpStay : public WarpZone, public ::testing::WithParamInterface<StayCase> {};

TEST_P(WarpStay, ChangesRoomAfterTheStayAndPlacesRidaAtTheTarget) {
  start_in({"lvA", "lvB"});
  oWarp* z = zone<oWarp>(100, 100, "lvB");
  oPlayer* p = rida_at(GetParam().from_outside ? 400 : 105, 105);
  // Facing a diagonal she stands in a warp until it fires; facing straight she would walk on.
  p->face = 315;
  if (GetParam().from_outside) {
    step(1);
    EXPECT_DOUBLE_EQ(z->a, 40);
    p->x = 105;
  }
  EXPECT_EQ(frames_until_left("lvA"), GetParam().frames);
  oWarpPlayer* spawn = rt::instance_first<oWarpPlayer>();
  ASSERT_NE(spawn, nullptr);
  EXPECT_DOUBLE_EQ(spawn->xx, 30);
  step(1);
  oPlayer* there = rt::instance_first<oPlayer>();
  ASSERT_NE(there, nullptr);
  EXPECT_DOUBLE_EQ(there->x, 30);
  EXPECT_DOUBLE_EQ(there->y, 40);
  step(25);
  EXPECT_FALSE(rt::instance_exists<oWarpPlayer>());  // 20 frames of placing
}

INSTANTIATE_TEST_SUITE_P(Stays, WarpStay,
                         ::testing::Values(StayCase{"FromOutside", true, 41},
                                           StayCase{"FromTheStart", false, 71}),
                         test::NameRows());

TEST_F(WarpZone, SecondWarpReusesTheSpawnWithItsPoint) {
  start_in({"lvA", "lvB"});
  // The last warp is still placing Rida, and placed her inside the next zone.
  auto* spawn = rt::instance_create_depth<oWarpPlayer>(0, 0, 0);
  spawn->xx = 105;
  spawn->yy = 105;
  oWarp* z = zone<oWarp>(100, 100, "lvB");
  z->xTo = 77;
  rida_at(105, 105);
  z->a = 0;
  step(1);
  EXPECT_EQ(rt::instance_number<oWarpPlayer>(), 1);
  EXPECT_EQ(rt::instance_first<oWarpPlayer>(), spawn);
  EXPECT_DOUBLE_EQ(spawn->xx, 77);
}

TEST_F(WarpZone, CountingVariantRearmsAfterFiring) {
  start_in({"lvA", "lvB"});
  oWarpHTML* z = zone<oWarpHTML>(100, 100, "lvB");
  z->persistent = true;  // so it can still be read after the room change it starts
  const rt::Ref<oWarpHTML> ref = z;
  rida_at(105, 105);
  z->a = 0;
  step(1);
  ASSERT_NE(ref.get(), nullptr);
  EXPECT_DOUBLE_EQ(ref->a, 40);
  EXPECT_TRUE(rt::instance_exists<oWarpPlayer>());
}

}  // namespace
}  // namespace worldtest
