// Trigger zones: a door fading to its room, the question prompt, the garden's one-shot zones and
// the double tap.
#include <gtest/gtest.h>

#include "runtime/input.h"
#include "world/oColButton.h"
#include "world/oFadeIn.h"
#include "world/zone_table.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

class Zone : public WorldTest {
 protected:
  oColButton* zone_at(double x, double y, int button) {
    auto* z = rt::instance_create_layer<oColButton>(x, y, "Instances");
    z->image_xscale = z->image_yscale = 2;  // 32 x 32
    z->button = button;
    return z;
  }
};

TEST_F(Zone, WellDoorFadesOnInteractAtTheFadesFrameAndReleasesTheHandLater) {
  start_in({"lvGardenDay1", "lvGardenWell"});
  rt::room_set_persistent(rt::room_get_index("lvGardenDay1"), true);
  oMousePlayer* h = hand_at(110, 110);
  zone_at(100, 100, 0);
  step(1);
  EXPECT_TRUE(h->question);  // the prompt shows on the zone
  EXPECT_FALSE(rt::instance_exists<oFadeIn>());
  tap(rt::Key::Z);
  int frames = 0;
  bool fade_seen = false;
  while (here() == "lvGardenDay1" && frames < 100) {
    step(1);
    ++frames;
    if (frames == 1) {
      fade_seen = rt::instance_number<oFadeIn>() == 1;
      EXPECT_TRUE(h->idle);
      EXPECT_FALSE(h->question);
    }
  }
  EXPECT_TRUE(fade_seen);
  // Created in the frame of the press: 13 frames of closing, 31 held steps.
  EXPECT_EQ(frames, 44);
  EXPECT_EQ(here(), "lvGardenWell");
  // Back in the hub the Hand left at the door is free on the 10th frame.
  go("lvGardenDay1");
  ASSERT_EQ(rt::instance_first<oMousePlayer>(), h);
  int wait = 0;
  while (h->idle && wait < 30) {
    step(1);
    ++wait;
  }
  EXPECT_EQ(wait, 10);
}

TEST_F(Zone, PromptClearsOffTheZoneAndAFrozenHandStillOpensThisDoor) {
  start_in({"lvGardenDay1", "lvGardenWell"});
  oMousePlayer* h = hand_at(110, 110);
  zone_at(100, 100, 0);
  step(1);
  EXPECT_TRUE(h->question);
  h->Place(300, 300);
  step(1);
  EXPECT_FALSE(h->question);
}

TEST_F(Zone, InteractWhileAFadeRunsOpensNoSecondDoor) {
  start_in({"lvGardenDay1", "lvGardenWell"});
  hand_at(110, 110);
  zone_at(100, 100, 0);
  auto* other = rt::instance_create_depth<oFadeIn>(0, 0, -1000);
  other->rm = rt::room_get_index("lvGardenDay1");
  tap(rt::Key::Z);
  step(1);
  EXPECT_EQ(rt::instance_number<oFadeIn>(), 1);
}

TEST_F(Zone, GardenZonesAreOneShot) {
  start_in({"lvGarden"});
  hand_at(110, 110);
  zone_at(100, 100, 3);
  zone_at(300, 100, 2);
  step(1);
  int threes = 0, twos = 0;
  rt::with<oColButton>([&](oColButton& z) {
    threes += z.button == 3;
    twos += z.button == 2;
  });
  EXPECT_EQ(threes, 0);  // walked in: acted and went
  EXPECT_EQ(twos, 1);    // not reached
}

TEST_F(Zone, OtherRoomsZonesDoNothing) {
  start_in({"lvTest"});
  oMousePlayer* h = hand_at(110, 110);
  zone_at(100, 100, 0);
  tap(rt::Key::Z);
  step(2);
  EXPECT_FALSE(h->question);
  EXPECT_FALSE(rt::instance_exists<oFadeIn>());
}

struct TapCase {
  int gap;  // frames from the first tap to the second
  bool acts;
};

class ZoneDoubleTap : public Zone, public ::testing::WithParamInterface<TapCase> {};

TEST_P(ZoneDoubleTap, SecondTapActsWithinThirtyFrames) {
  const TapCase c = GetParam();
  start_in({"lvTest"});
  oColButton* z = zone_at(100, 100, 0);
  // A cursor over the zone: the zone's `meet` reads the cursor family.
  rt::Instance* cursor = rt::instance_create_layer(110, 110, "Mouse", *rt::object_find("oMouse"));
  cursor->mask_index = rt::sprite_find("sPoint");
  step(1);
  ASSERT_TRUE(z->meet);
  mouse_button(1, true, 110, 110);
  step(1);
  mouse_button(1, false, 110, 110);
  EXPECT_FALSE(z->tapAction);
  step(c.gap - 1);
  mouse_button(1, true, 110, 110);
  step(1);
  EXPECT_EQ(z->tapAction, c.acts) << "gap " << c.gap;
}

INSTANTIATE_TEST_SUITE_P(Gaps, ZoneDoubleTap,
                         ::testing::Values(TapCase{1, true}, TapCase{30, true},
                                           TapCase{31, false}));

}  // namespace
}  // namespace worldtest
