// The tool chain's pieces: the holes and the seed, the health the hands and the can bring, and a
// can that goes by any other road than its last turn.
#include <gtest/gtest.h>

#include "garden_fixture.h"
#include "minigames/oMeterHUD.h"
#include "minigames/oWatcherTalk.h"

namespace gardentest {
namespace {

// Checks what the garden tools leave behind when they dig or are removed: holes, a seed, the next
// tool, health and coins, plus two looping Watcher animations. A test calls in_task_room first,
// because later creations name the layers it makes. dig then plays one turn through key presses,
// while the removal tests destroy a tool directly or let a banner do it, and read the result from
// the HUD or the controller.
class Tools : public GardenTest {
 protected:
  void in_task_room() {
    const rt::Room first = add_room(test::controller_room_def("rmStart", false));
    make_room("qmrTask2", {{"Instances", 0}, {"Meter", -5}, {"Text", -20}}, 1400, 180);
    start(first);
    go("qmrTask2");
  }

  /// One good dig of the shovel: "interact", then up inside the ring's window.
  void dig(oShovel& s) {
    // The last dig and its oNice must be over before the next press; the cap of 200 frames keeps a
    // stuck shovel from hanging the run.
    for (int n = 0; n < 200 && (s.state != "IDLE" || rt::instance_exists<oNice>()); ++n) step(1);
    press_now(rt::Key::Z);
    rt::Ref<oButton> ring;
    for (int n = 0; n < 30 && !(ring = rt::instance_first<oButton>()); ++n) step(1);
    ASSERT_TRUE(ring);
    ASSERT_TRUE(wait_for_window(ring));
    press_now(rt::Key::Up);
  }
};

TEST_F(Tools, ThreeGoodDigsMakeAHoleAndDropASeed) {
  in_task_room();
  auto* s = rt::instance_create_layer<oShovel>(61, 14, "Instances");
  dig(*s);
  step(1);
  const oHole* hole = rt::instance_first<oHole>();
  ASSERT_NE(hole, nullptr);
  // The hole lies 100 right of and 130 below the point where the shovel was created: 61 + 100 =
  // 161, 14 + 130 = 144.
  EXPECT_DOUBLE_EQ(hole->x, 161);
  EXPECT_DOUBLE_EQ(hole->y, 144);
  EXPECT_EQ(hole->image_index, 0);
  dig(*s);
  step(1);
  EXPECT_EQ(rt::instance_first<oHole>()->image_index, 1);
  dig(*s);
  step(1);
  EXPECT_FALSE(rt::instance_exists<oHole>());
  // The third dig swaps oHole for oHoleDone, so the hole pointer taken earlier must not be read
  // from here on.
  const oHoleDone* done = rt::instance_first<oHoleDone>();
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(done->image_index, 2);
  EXPECT_EQ(s->turn, 1);
  const oSeed* seed = rt::instance_first<oSeed>();
  ASSERT_NE(seed, nullptr);
  step(60);
  EXPECT_DOUBLE_EQ(seed->y, 145);
  EXPECT_DOUBLE_EQ(seed->image_angle, 0) << "it lies unrotated where it lands";
}

TEST_F(Tools, TheHandsAndTheCanBringHealthWhileBelowFull) {
  // Health is compared with 7 before 1 is added, and the sum is not clamped: 6.9 becomes 7.9,
  // which then gets nothing from the can, while 7 stays 7.
  struct Case {
    const char* name;
    double hp_before, after_hands, after_can;
  };
  for (const Case c :
       {Case{"Hurt", 5, 6, 7}, Case{"JustBelow", 6.9, 7.9, 7.9}, Case{"Full", 7, 7, 7}}) {
    SCOPED_TRACE(c.name);
    in_task_room();
    auto* hud = rt::instance_create_depth<oMeterHUD>(0, 0, 0);
    hud->hp = c.hp_before;
    auto* shovel = rt::instance_create_layer<oShovel>(61, 30, "Instances");
    // The hands appear and bring their health inside this call, with no frame stepped, so hp has
    // to be set beforehand.
    rt::instance_destroy(shovel);
    const oHands* hands = rt::instance_first<oHands>();
    ASSERT_NE(hands, nullptr) << "removing the shovel brings the hands";
    EXPECT_DOUBLE_EQ(hands->x, 61);
    EXPECT_DOUBLE_EQ(hands->y, 30);
    EXPECT_NEAR(hud->hp, c.after_hands, 1e-9);
    rt::instance_destroy_all<oHands>();
    ASSERT_TRUE(rt::instance_exists<oWateringCan>()) << "removing the hands brings the can";
    EXPECT_NEAR(hud->hp, c.after_can, 1e-9);
    // Gives the next row a fresh world; the pointers of this row are stale afterwards, and the
    // last SetUp is matched by the fixture's own TearDown.
    TearDown();
    SetUp();
  }
}

TEST_F(Tools, ACanRemovedByAnythingElsePaysNothing) {
  in_task_room();
  auto* ctl = rt::instance_create_depth<oCTSGardening>(0, 0, 0);
  // The two purses differ, so a payout from these 300 would move Controller()'s 5.
  ctl->coins = 300;
  Controller()->coins = 5;
  auto* can = rt::instance_create_layer<oWateringCan>(61, 14, "Instances");
  can->turn = 6;
  rt::instance_create_depth<oTooBad>(0, 0, 0);
  step(2);
  EXPECT_FALSE(rt::instance_exists<oWateringCan>());
  EXPECT_FALSE(rt::instance_exists<oGoodJob>());
  EXPECT_EQ(Controller()->coins, 5);
}

TEST_F(Tools, TheCreditsAndBlinkingWatchersLoopTheirWay) {
  in_task_room();
  auto* credits = rt::instance_create_layer<oWatcherCredits>(160, 90, "Instances");
  step(41);
  EXPECT_EQ(credits->sprite_index, sWatcherCredits1);
  EXPECT_TRUE(playing(aLaugh));
  auto* blink = rt::instance_create_layer<oWatcherTalk1>(160, 0, "Instances");
  EXPECT_FALSE(blink->visible);
  blink->visible = true;
  blink->image_speed = 1;
  double lowest_after_wrap = 99, last = 0;
  bool wrapped = false;
  for (int n = 0; n < 80; ++n) {
    step(1);
    // A falling index is how the wrap shows; the same frame then enters the minimum, so the frame
    // it lands on is tested too.
    if (blink->image_index < last) wrapped = true;
    if (wrapped) lowest_after_wrap = std::min(lowest_after_wrap, blink->image_index);
    last = blink->image_index;
  }
  EXPECT_TRUE(wrapped);
  EXPECT_GE(lowest_after_wrap, 3) << "the blink repeats from frame 3";
}

}  // namespace
}  // namespace gardentest
