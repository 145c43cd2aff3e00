// Small pieces the rooms place, on the game's own maps: the lantern waiting in the attic until
// the Hand takes it, the loading screens' turning mark, the bridge in the woods, which the Hand
// stops at once per press and then walks on from, and the storm garden's rain.
#include <gtest/gtest.h>

#include <string>

#include "core/oLoadingAnim.h"
#include "core/oSettings.h"
#include "dialogue/DialogueScene.h"
#include "dialogue/dialogue_fixture.h"
#include "dialogue/oYesNo.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/scenery/oHandLantern.h"
#include "world/shared/world_util.h"
#include "world/weather/rain.h"
#include "world/zones/markers.h"
#include "world/zones/oColButton.h"

namespace dialoguetest {
namespace {

class SmallProps : public DialogueTest {
 protected:
  void enter(const char* room) {
    start_in_game_room(room);
    // An ASSERT can only be used in a function that returns void, and it leaves this helper alone,
    // not the test that called it.
    ASSERT_EQ(rt::room_get_name(rt::room()), room);
  }
  // Frees the Hand at once by setting the two fields that mean free in these tests, whatever the
  // room's opening did to it. Gives null if the room has no Hand.
  oMousePlayer* free_hand() {
    oMousePlayer* h = rt::instance_first<oMousePlayer>();
    if (h) {
      h->idle = false;
      h->state = "MOVE";
    }
    return h;
  }
  // Turns pages until no scene of that name is left, looking it up each time because the last
  // press removes it. The limit of 10 keeps a scene that never ends from hanging the test.
  void read_through(const char* name) {
    for (int pages = 0; pages < 10; ++pages) {
      auto* s = dynamic_cast<DialogueScene*>(world::first_named(name));
      if (!s) return;
      type_out(*s);
      interact();
    }
  }
};

TEST_F(SmallProps, TheAtticsLanternIsThereUntilTheHandTakesIt) {
  enter("lvGardenLakeCabinAttic");
  step(2);
  const oHandLantern* prop = rt::instance_first<oHandLantern>();
  ASSERT_NE(prop, nullptr) << "the attic shows the lantern it offers";
  // The zone that asks about the lantern is found by distance from the prop, so the test holds no
  // map coordinates. The Hand then goes to the middle of its box.
  const oColQuestion* spot = rt::instance_nearest<oColQuestion>(prop->x, prop->y);
  ASSERT_NE(spot, nullptr);
  free_hand()->Place((spot->bbox_left() + spot->bbox_right()) / 2,
                     (spot->bbox_top() + spot->bbox_bottom()) / 2);
  step(2);
  interact();
  ASSERT_TRUE(world::exists_named("oTextHandpalLantern"));
  read_through("oTextHandpalLantern");
  ASSERT_NE(rt::instance_first<oYesNo>(), nullptr);
  // The question ignores presses for its first kDeafFrames frames, so the answer has to wait them
  // out.
  step(static_cast<int>(oYesNo::kDeafFrames));
  interact();  // Yes
  step(1);
  EXPECT_EQ(rt::instance_first<oHandLantern>(), nullptr) << "taken, it is no longer on the floor";
  EXPECT_TRUE(rt::instance_first<oMousePlayer>()->lantern);
  // The zone is read through the pointer taken before the answer: taking the lantern moves the
  // zone to x 0 and does not destroy it.
  EXPECT_DOUBLE_EQ(spot->x, 0) << "nor asked about";

  // Leaving and coming back builds the attic again from its map, so the lantern stays away only if
  // the game remembers that it was taken.
  rt::room_goto(rt::room_get_index("lvGardenLakeCabinInside2"));
  step(2);
  rt::room_goto(rt::room_get_index("lvGardenLakeCabinAttic"));
  step(2);
  EXPECT_EQ(rt::instance_first<oHandLantern>(), nullptr) << "and not there on a later visit";
}

TEST_F(SmallProps, TheLoadingMarkTurnsUntilTheLoadingScreensFade) {
  enter("LOADING1");
  const oLoadingAnim* mark = rt::instance_first<oLoadingAnim>();
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(mark->sprite_index.valid());
  int frames = 0;
  // Counts the frames the mark lives: if it is gone after step 300, frames is 300. A mark that
  // never goes stops the loop at 600 and fails the second check.
  for (; frames < 600 && rt::instance_exists<oLoadingAnim>(); ++frames) step(1);
  EXPECT_GE(frames, 290) << "it stays for the loading time";
  EXPECT_LT(frames, 600) << "and goes when the screen fades";
}

TEST_F(SmallProps, TheBridgeStopsTheHandOncePerPressAndLetsItGo) {
  enter("lvWoods");
  step(2);
  const rt::ObjectType* bridge = rt::object_find("oCTSBridge");
  ASSERT_NE(bridge, nullptr);
  const oColButton* zone = nullptr;
  // Keeps the first zone whose button is 0 and passes over the rest, since with visits every zone
  // in the room.
  rt::with<oColButton>([&](oColButton& z) {
    if (!zone && z.button == 0) zone = &z;
  });
  ASSERT_NE(zone, nullptr);
  oMousePlayer* h = free_hand();
  h->Place((zone->bbox_left() + zone->bbox_right()) / 2,
           (zone->bbox_top() + zone->bbox_bottom()) / 2);
  step(2);
  // The Hand already stands in the zone here, so this shows that standing there is not enough.
  EXPECT_EQ(rt::instance_number(*bridge), 0) << "not without interact";
  interact();
  EXPECT_EQ(rt::instance_number(*bridge), 1);
  EXPECT_TRUE(h->idle);
  step(2);
  interact();
  EXPECT_EQ(rt::instance_number(*bridge), 1) << "no second one while it lasts";
  int frames = 0;
  // Waits for the bridge to end by itself, with a limit of 600 frames so that one that never ends
  // fails instead of hanging.
  for (; frames < 600 && rt::instance_number(*bridge) > 0; ++frames) step(1);
  ASSERT_LT(frames, 600) << "the look at the bridge ends";
  EXPECT_FALSE(h->idle);
  EXPECT_EQ(h->state, "MOVE");
}

// The storm garden of the second day rains, as its thunder says.
TEST_F(SmallProps, TheStormGardenRains) {
  enter("lvGardenDay2");
  ASSERT_NE(rt::instance_first<oRain>(), nullptr);
  // The rain object makes its streaks while the room runs, so some frames pass before they are
  // counted.
  step(5);
  EXPECT_GT(rt::instance_number<obj_rain>(), 0) << "streaks fall over the view";
}

}  // namespace
}  // namespace dialoguetest
