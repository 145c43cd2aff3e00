// Rida's cabin and basement on the game's own rooms: the camera rising over the cabin, the trap
// door under the rug and the gardener's find that drops the Hand into the basement, the basement
// wall's close-up, the piano sneak's opening, and the woods' chained gate that opens once the old
// chest does.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "assets/names.h"
#include "chases/basement/oHandCrawl.h"
#include "chases/basement/oRidaPiano.h"
#include "chases/jumpscares.h"
#include "cutscene_fixture.h"
#include "dialogue/actors/oBasementWall.h"
#include "dialogue/actors/oHandFall.h"
#include "minigames/locks/oOldChest.h"
#include "runtime/physics.h"
#include "runtime/room.h"
#include "runtime/vibration.h"
#include "world/avatar/oMousePlayer.h"
#include "world/effects/overlays.h"
#include "world/zones/markers.h"
#include "world/zones/oColButton.h"

namespace dialoguetest {
namespace {

class CabinBasement : public CutsceneTest {
 protected:
  void enter(const char* room) {
    start_in_game_room(room);
    ASSERT_EQ(here(), room);
  }
  static oColButton* zone(int button) {
    oColButton* found = nullptr;
    rt::with<oColButton>([&](oColButton& z) {
      if (!found && z.button == button) found = &z;
    });
    return found;
  }
  static oMousePlayer* onto(const rt::Instance& i) {
    oMousePlayer* h = cts::Hand();
    h->idle = false;
    h->Place((i.bbox_left() + i.bbox_right()) / 2, (i.bbox_top() + i.bbox_bottom()) / 2);
    return h;
  }
  static std::string field_str(const rt::Instance& i, const char* f) {
    nlohmann::json j;
    i.dump_fields(j);
    return j[f].get<std::string>();
  }
  /// Turns every page of the open scene as soon as it can be turned.
  void read_through(const char* scene, int pages) {
    for (int p = 0; p < pages; ++p) {
      const rt::Instance* s = world::first_named(scene);
      ASSERT_NE(s, nullptr) << scene << " page " << p;
      type_out(static_cast<const oText&>(*s));
      interact();
    }
    step(1);
    ASSERT_FALSE(open(scene));
  }
};

// --- The cabin in the night woods --------------------------------------------------------------

// From the woods' first zone the camera holds the house's anchor, which rests 60 frames, rises
// 100 px over 200 and holds 100 more; then the narrator's two lines, whose end removes the
// director and frees the Hand.
TEST_F(CabinBasement, TheCameraRisesOverTheCabinAndTheNarratorGivesTheHandBack) {
  enter("lvWoodsLake3");
  oMousePlayer* h = onto(*zone(0));
  ASSERT_LE(step_until([] { return open("oCTSRidaCabin"); }, 3), 3);
  EXPECT_TRUE(h->idle);
  EXPECT_EQ(h->sprite_index, sHandUp);
  rt::Instance* house = cts::NamedRole("house");
  ASSERT_NE(house, nullptr);
  step(1);
  EXPECT_EQ(camera_target(), house);
  const double y0 = house->y;
  step(58);
  EXPECT_EQ(house->y, y0) << "it rests first";
  step(201);
  EXPECT_NEAR(y0 - house->y, 100, 1e-6) << "half a pixel a frame for 200 frames";
  EXPECT_FALSE(open("oTextRidaCabin"));
  ASSERT_LE(step_until([] { return open("oTextRidaCabin"); }, 101), 101);
  step(1);
  EXPECT_EQ(camera_target(), h);
  read_through("oTextRidaCabin", 2);
  EXPECT_FALSE(open("oCTSRidaCabin"));
  EXPECT_FALSE(h->idle);
}

// --- The trap door and the find ----------------------------------------------------------------

// Under the rug: the Hand is held through the jingle, interact at the trap door opens it, and 80
// frames later the gardener finds the Hand: two films, each holding its last picture, the
// vignettes swapped, and the Hand wakes in the basement, fallen.
TEST_F(CabinBasement, TheTrapDoorDropsTheHandIntoTheBasement) {
  enter("lvRidaCabinRoomOpen");
  rt::Instance* door = world::first_named("oCTSRidaCabinRoomOpen");
  ASSERT_NE(door, nullptr);
  oMousePlayer* h = cts::Hand();
  EXPECT_TRUE(h->idle);
  ASSERT_LE(step_until([&] { return !h->idle; }, 160), 160);
  EXPECT_EQ(door->image_speed, 0) << "the door waits for the Hand";
  onto(*zone(0));
  step(1);
  interact();
  EXPECT_TRUE(h->idle);
  EXPECT_EQ(door->image_speed, 1);
  EXPECT_TRUE(playing("aOpenChest"));
  ASSERT_LE(step_until([&] { return here() == "ctsRidaCabinFind"; }, 81), 81);

  rt::Instance* find = world::first_named("oCTSRidaCabinFind");
  ASSERT_NE(find, nullptr);
  EXPECT_EQ(field_str(*find, "state"), "FIND");
  EXPECT_EQ(find->image_speed, 0);
  step(11);
  EXPECT_EQ(find->image_speed, 1);
  EXPECT_TRUE(playing("aGardenerStomp"));
  ASSERT_LE(step_until([&] { return field_str(*find, "state").empty(); }, 60), 60);
  EXPECT_EQ(find->image_index, 7) << "the first film holds its last picture";
  EXPECT_TRUE(rt::layer_get_visible("Vignette_1"));
  ASSERT_LE(step_until([&] { return field_str(*find, "state") == "FIND1"; }, 61), 61);
  step(1);
  EXPECT_EQ(find->sprite_index, sRidaCabinFind1);
  EXPECT_FALSE(rt::layer_get_visible("Vignette_1"));
  EXPECT_TRUE(rt::layer_get_visible("Vignette"));
  EXPECT_TRUE(rt::layer_get_visible("Shake"));
  step(10);
  EXPECT_FALSE(rt::layer_get_visible("Shake"));
  ASSERT_LE(step_until([&] { return field_str(*find, "state").empty(); }, 60), 60);
  EXPECT_EQ(find->image_index, 6);
  ASSERT_LE(step_until([&] { return !find->visible; }, 92), 92);
  EXPECT_TRUE(playing("aGardenerLaugh1"));
  ASSERT_LE(step_until([&] { return here() == "lvRidaBasement"; }, 381), 381);
  step(1);
  EXPECT_TRUE(rt::instance_exists<oHandFall>()) << "the Hand lies fallen in the basement";
}

// --- The basement wall -------------------------------------------------------------------------

// The wall's close-up ignores interact for its first 5 frames, so the press that opened it does
// not close it; a later press closes it 2 frames on and frees the Hand.
TEST_F(CabinBasement, TheBasementWallCloseUpTakesItsExitPressOnlyAfterFiveFrames) {
  enter("lvRidaBasement1");
  oMousePlayer* h = onto(*zone(0));
  step(1);
  interact();
  oBasementWall* wall = rt::instance_first<oBasementWall>();
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(h->state, "IDLE");
  EXPECT_TRUE(playing("aOpen"));
  step(1);
  interact();  // too soon
  step(3);
  EXPECT_TRUE(rt::instance_exists<oBasementWall>());
  EXPECT_TRUE(wall->accept);
  interact();
  EXPECT_EQ(wall->i, 0) << "the button shows pressed";
  EXPECT_TRUE(playing("aClose"));
  step(2);
  EXPECT_FALSE(rt::instance_exists<oBasementWall>());
  EXPECT_EQ(h->state, "MOVE");
  EXPECT_FALSE(h->idle);
}

// --- The garden's cabin door -------------------------------------------------------------------

// Interact at the door knocks twice, 40 frames apart, holds the Hand at the door's step, and 300
// frames after the knock the narrator says nobody answers; the door can't be knocked again until
// that box has ended.
TEST_F(CabinBasement, TheCabinDoorIsKnockedTwiceAndNobodyAnswers) {
  enter("lvGarden");
  rt::Instance* door = world::first_named("oCabinDoor");
  ASSERT_NE(door, nullptr);
  // The garden's Hand comes in by its fall; here it stands up at once.
  if (!cts::Hand()) rt::instance_create_layer<oMousePlayer>(door->x, door->y + 20, "Instances");
  oMousePlayer* h = onto(*door);
  step(1);
  interact();
  EXPECT_EQ(field_str(*door, "state"), "LOOK");
  EXPECT_EQ(h->state, "KNOCK");
  EXPECT_TRUE(h->idle);
  EXPECT_TRUE(playing("aHit"));
  ASSERT_LE(step_until([] { return open("oTextHandpalDoor"); }, 301), 301);
  EXPECT_NEAR(h->x, door->x, 0.5) << "held on the step in front of the door";
  EXPECT_NEAR(h->y, door->y + 12, 0.5);
  EXPECT_EQ(field_str(*door, "state"), "LOOK") << "no second knock while the box is up";
  read_through("oTextHandpalDoor", 2);
  EXPECT_EQ(field_str(*door, "state"), "IDLE");
  EXPECT_FALSE(h->idle);
}

// --- The piano sneak ---------------------------------------------------------------------------

// The opening of the crawl: the crawler comes in by itself under the bars while the piano's own
// stop is disarmed; she stops once, exactly at the scripted beat; then the player has the crawl
// and her stops come at random again.
TEST_F(CabinBasement, ThePianoSneaksDirectorDisarmsAndRearmsThePiano) {
  enter("lvRidaBasementSneak");
  ASSERT_TRUE(open("oCTSRidaPiano"));
  oRidaPiano* piano = rt::instance_first<oRidaPiano>();
  oHandCrawl* crawl = rt::instance_first<oHandCrawl>();
  ASSERT_NE(piano, nullptr);
  ASSERT_NE(crawl, nullptr);
  EXPECT_TRUE(rt::instance_exists<oBorder>());
  EXPECT_EQ(crawl->state, "CUTSCENE");
  EXPECT_EQ(crawl->spd, 1);
  EXPECT_GT(piano->alarm[oRidaPiano::kStopTimer], 100000) << "her own stop is disarmed";
  ASSERT_LE(step_until([&] { return crawl->state.empty(); }, 121), 121);
  step(39);
  EXPECT_NE(camera_target(), piano);
  step(1);
  EXPECT_EQ(camera_target(), piano);
  // Timer 3 fires 150 frames on; the piano's own timer then runs out on the next frame.
  for (int n = 0; n <= 150; ++n) {
    ASSERT_EQ(piano->state, "IDLE") << "no stop before the scripted one, frame " << n;
    step(1);
  }
  EXPECT_EQ(piano->state, "STOP") << "the scripted stop, on the frame after timer 3";
  EXPECT_TRUE(crawl->hidden) << "the crawl in came to rest on a hide spot";
  step(25);
  EXPECT_FALSE(rt::instance_exists<oJumpscare>());
  ASSERT_LE(step_until([] { return !open("oCTSRidaPiano"); }, 150), 150);
  EXPECT_EQ(camera_target(), crawl);
  EXPECT_EQ(crawl->state, "MOVE");
  EXPECT_EQ(crawl->spd, 0.25);
  EXPECT_TRUE(rt::instance_first<oBorder>() == nullptr || rt::instance_first<oBorder>()->destroy);
  EXPECT_GE(piano->alarm[oRidaPiano::kStopTimer], oRidaPiano::kStopLo - 1);
  EXPECT_LE(piano->alarm[oRidaPiano::kStopTimer], oRidaPiano::kStopHi);
}

// --- The chained gate --------------------------------------------------------------------------

class ChainGate : public CabinBasement {
 protected:
  void SetUp() override {
    CabinBasement::SetUp();
    enter("lvWoodsLake2");
    gate = world::first_named("oChainWoods");
    ASSERT_NE(gate, nullptr);
    chest = rt::instance_first<oOldChest>();
    ASSERT_NE(chest, nullptr);
    marker = static_cast<oColQuestion*>(cts::NamedRole("chainMarker"));
    ASSERT_NE(marker, nullptr);
    h = cts::Hand();
    step(2);
  }
  // The Hand walks down into the gap from just above it; true when it got through.
  bool walks_through() {
    h->idle = false;
    h->state = "MOVE";
    h->Place(gate->xstart + 40, gate->ystart - 20);
    press(rt::Key::Down);
    step(90);
    release(rt::Key::Down);
    step(1);
    return h->y > gate->ystart + 45;
  }
  rt::Instance* gate = nullptr;
  oOldChest* chest = nullptr;
  oColQuestion* marker = nullptr;
  oMousePlayer* h = nullptr;
};

// While the chest is shut the gate stands in the gap and its marker stays away.
TEST_F(ChainGate, AShutChestKeepsTheGateLocked) {
  EXPECT_EQ(field_str(*gate, "state"), "LOCKED");
  EXPECT_TRUE(rt::physics_body_exists(*gate));
  const double mx = marker->x, my = marker->y;
  EXPECT_FALSE(walks_through());
  EXPECT_EQ(marker->x, mx);
  EXPECT_EQ(marker->y, my);
  EXPECT_EQ(field_str(*gate, "state"), "LOCKED");
}

// Once the chest is "OPENED" the marker comes to the gate; interact there unchains it: the chain
// falls to frame 12, the Hand is held 220 frames, and the path is free for good.
TEST_F(ChainGate, TheGateOpensWhenTheOldChestIsOpened) {
  chest->state = "OPENED";
  step(1);
  EXPECT_EQ(cts::NamedRole("chainTalk"), nullptr) << "the examine spot gives way";
  onto(*marker);
  step(2);
  ASSERT_TRUE(marker->meet);
  interact();
  EXPECT_TRUE(h->idle);
  EXPECT_TRUE(playing("aOpenGateWoods"));
  EXPECT_TRUE(playing("aOpenChest"));
  EXPECT_EQ(chest->state, "") << "the chest's key is used";
  EXPECT_EQ(camera_target(), gate);
  EXPECT_LT(marker->y, -900);
  step(120);
  EXPECT_TRUE(playing("aJingleSlow"));
  EXPECT_EQ(gate->image_index, 12) << "the chain lies on its last picture";
  EXPECT_EQ(field_str(*gate, "state"), "LOCKED");
  step(100);
  EXPECT_EQ(field_str(*gate, "state"), "OPEN");
  EXPECT_FALSE(h->idle);
  EXPECT_EQ(camera_target(), h);
  step(2);
  EXPECT_LT(gate->x, -90000) << "its body is out of the room";
  EXPECT_TRUE(walks_through());
}

}  // namespace
}  // namespace dialoguetest
