// Trigger zones: a door fading to its room, the question prompt, the doors that want a free Hand,
// the garden's one-shot zones and their actors, and the double tap by mouse and by touch.
#include <gtest/gtest.h>

#include <string>

#include "assets/names.h"
#include "dialogue/actors/boxers.h"
#include "dialogue/actors/gardeners.h"
#include "dialogue/oText.h"
#include "runtime/input.h"
#include "world/zones/oColButton.h"
#include "world/transitions/oFadeIn.h"
#include "world/zones/zone_table.h"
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

TEST_F(Zone, PromptClearsOffTheZone) {
  start_in({"lvGardenDay1", "lvGardenWell"});
  oMousePlayer* h = hand_at(110, 110);
  zone_at(100, 100, 0);
  step(1);
  EXPECT_TRUE(h->question);
  h->Place(300, 300);
  step(1);
  EXPECT_FALSE(h->question);
}

// The hub's well door asks nothing of the Hand but to stand there: a frozen Hand opens it too.
TEST_F(Zone, AFrozenHandStillOpensTheHubsWellDoor) {
  start_in({"lvGardenDay1", "lvGardenWell"});
  oMousePlayer* h = hand_at(110, 110);
  h->idle = true;
  zone_at(100, 100, 0);
  step(1);
  ASSERT_FALSE(rt::instance_exists<oFadeIn>());
  tap(rt::Key::Z);
  step(1);
  ASSERT_EQ(rt::instance_number<oFadeIn>(), 1);
  EXPECT_EQ(rt::instance_first<oFadeIn>()->rm, rt::room_get_index("lvGardenWell"));
}

// The Boxers' hall doors want a free Hand and no one talking.
struct HallDoorCase {
  const char* name;
  int zone;
  bool frozen;
  bool talking;
  const char* to;  // null: no door opens
};

void PrintTo(const HallDoorCase& c, std::ostream* os) {
  *os << c.name;
}

class ZoneHallDoor : public Zone, public ::testing::WithParamInterface<HallDoorCase> {};

TEST_P(ZoneHallDoor, OpensForAFreeHandWhileNoOneTalks) {
  const HallDoorCase& c = GetParam();
  start_in({"lvGardenWell2", "lvWellTrainingRoom", "ctsWellWaitingRoom"});
  oMousePlayer* h = hand_at(110, 110);
  h->idle = c.frozen;
  zone_at(100, 100, c.zone);
  if (c.talking) rt::instance_create_depth<oText>(0, 0, -10);
  step(1);
  tap(rt::Key::Z);
  step(1);
  if (!c.to) {
    EXPECT_FALSE(rt::instance_exists<oFadeIn>());
    return;
  }
  ASSERT_EQ(rt::instance_number<oFadeIn>(), 1);
  EXPECT_EQ(rt::instance_first<oFadeIn>()->rm, rt::room_get_index(c.to));
  EXPECT_TRUE(h->idle);
}

INSTANTIATE_TEST_SUITE_P(
    Doors, ZoneHallDoor,
    ::testing::Values(HallDoorCase{"TrainingRoomDoor", 0, false, false, "lvWellTrainingRoom"},
                      HallDoorCase{"WaitingRoomDoor", 1, false, false, "ctsWellWaitingRoom"},
                      HallDoorCase{"FrozenHand", 0, true, false, nullptr},
                      HallDoorCase{"FrozenHandAtTheOtherDoor", 1, true, false, nullptr},
                      HallDoorCase{"WhileSomeoneTalks", 0, false, true, nullptr},
                      HallDoorCase{"WhileSomeoneTalksAtTheOtherDoor", 1, false, true, nullptr}),
    [](const ::testing::TestParamInfo<HallDoorCase>& info) {
      return std::string(info.param.name);
    });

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

// The garden's zones 2 and 3 turn the gardener to look up and play the Boxers' shadow once.
TEST_F(Zone, GardenZonesTurnTheGardenerAndPlayTheShadow) {
  start_in({"lvGarden"});
  auto* gardener = rt::instance_create_layer<oGardenerSmile>(400, 300, "Instances");
  auto* shadow = rt::instance_create_layer<oBoxersShadow>(400, 200, "Instances");
  shadow->image_index = 3;
  shadow->image_speed = 0;  // frozen at its creation
  oMousePlayer* h = hand_at(110, 110);
  zone_at(100, 100, 3);
  zone_at(100, 300, 2);
  step(1);
  EXPECT_DOUBLE_EQ(shadow->image_speed, 1);
  EXPECT_LT(shadow->image_index, 3);  // played from its first frame
  EXPECT_NE(gardener->sprite_index, sGardenerUp);
  h->Place(110, 310);
  step(1);
  EXPECT_EQ(gardener->sprite_index, sGardenerUp);
  EXPECT_EQ(rt::instance_number<oColButton>(), 0);
}

enum class Tapper { Mouse, Touch };

struct TapCase {
  const char* name;
  Tapper by;
  int gap;  // frames from the first tap to the second
  bool acts;
};

void PrintTo(const TapCase& c, std::ostream* os) {
  *os << c.name;
}

class ZoneDoubleTap : public Zone, public ::testing::WithParamInterface<TapCase> {
 protected:
  void tap_at(Tapper by, bool down) {
    if (by == Tapper::Mouse)
      mouse_button(1, down, 110, 110);
    else
      touch(0, down, 110, 110);
  }
};

TEST_P(ZoneDoubleTap, SecondTapActsWithinThirtyFrames) {
  const TapCase c = GetParam();
  start_in({"lvTest"});
  oColButton* z = zone_at(100, 100, 0);
  // A cursor over the zone: the zone's `meet` reads the cursor family.
  rt::Instance* cursor = rt::instance_create_layer(110, 110, "Mouse", *rt::object_find("oMouse"));
  cursor->mask_index = rt::sprite_find("sPoint");
  step(1);
  ASSERT_TRUE(z->meet);
  tap_at(c.by, true);
  step(1);
  tap_at(c.by, false);
  EXPECT_FALSE(z->tapAction);
  step(c.gap - 1);
  tap_at(c.by, true);
  step(1);
  EXPECT_EQ(z->tapAction, c.acts);
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, ZoneDoubleTap,
    ::testing::Values(TapCase{"MouseOneFrameApart", Tapper::Mouse, 1, true},
                      TapCase{"MouseThirtyFramesApart", Tapper::Mouse, 30, true},
                      TapCase{"MouseThirtyOneFramesApart", Tapper::Mouse, 31, false},
                      TapCase{"TouchOneFrameApart", Tapper::Touch, 1, true},
                      TapCase{"TouchThirtyFramesApart", Tapper::Touch, 30, true},
                      TapCase{"TouchThirtyOneFramesApart", Tapper::Touch, 31, false}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace worldtest
