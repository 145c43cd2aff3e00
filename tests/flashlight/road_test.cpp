// The strand's road on its own maps: every room loads with its code, and the way from the photo
// intro through the controls screen into the house, the wake-up, the bed close-up and out.
#include <algorithm>
#include <string>
#include <vector>

#include "assets/names.h"
#include "cursor/oMouse.h"
#include "flashlight/directors/oCTSStreet.h"
#include "flashlight/oDoor.h"
#include "flashlight/oFlashlight.h"
#include "flashlight/oGhabitt.h"
#include "flashlight/oHouseCTS.h"
#include "flashlight/oPhotos.h"
#include "core/Text.h"
#include "runtime/src/gfx/raster.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "strand_fixture.h"
#include "world/camera/oCamera.h"

namespace strandtest {
namespace {

using rt::Key;

const std::vector<std::string> kStrandRooms{
    "lvPhotoIntro", "lvHouse",      "lvHouse1",    "lvHouse2",       "lvBed",
    "lvSink",       "lvNewspaper",  "lvHouseOutside", "lvStreetSave", "lvStreet",
    "lvStreet1",    "lvStreet2",    "lvStreetHidden", "lvStreetHidden1", "lvShoes",
    "ctsSlide",     "lvPlaygroundTunnel", "lvPlayground", "lvFlashback", "lvVictims",
    "lvFlashbackEnd", "CREDITS",    "DEMOEND",     "DEMOEND1",       "DEMOEND2",
    "DEMOEND3",     "DEMOEND4",     "DEMOEND5",    "CREDITSEND",     "CREDITSEND1"};

class StrandRoom : public StrandTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(StrandRoom, LoadsFromItsMapWithNoUnknownClass) {
  rt::log_clear();
  enter(GetParam());
  step(5);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(GAME_ASSET_DIR) / "rooms" /
                                      (GetParam() + ".tmj")));
  for (const std::string& l : rt::log_lines()) {
    EXPECT_EQ(l.find("unknown object class"), std::string::npos) << l;
    EXPECT_EQ(l.find("no usable map"), std::string::npos) << l;
    EXPECT_EQ(l.find("no sprite named"), std::string::npos) << l;
  }
  // A walking room's Rida stands on its floor, never stuck in a wall.
  if (const oPlayer* r = rida()) {
    EXPECT_GT(r->x, 0);
    EXPECT_LT(r->x, rt::room_width());
    EXPECT_GT(r->y, 0);
    EXPECT_LT(r->y, rt::room_height());
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, StrandRoom, ::testing::ValuesIn(kStrandRooms),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

// Every warp of the strand puts Rida down on floor of its room, away from that room's warps, and
// she can walk from there.
TEST_F(StrandTest, EveryWarpLeadsToFloorSheCanWalkOn) {
  struct Arrival {
    const char* room;
    double x, y;
  };
  Controller()->cutscene = 2;  // the yard's arrival and the street's walk-in seen
  for (const Arrival& a : {Arrival{"lvHouse1", 300, 106}, Arrival{"lvHouse", 159, 247},
                           Arrival{"lvHouseOutside", 633, 463}, Arrival{"lvHouse2", 132, 280},
                           Arrival{"lvHouse1", 780, 218}, Arrival{"lvStreet", 357, 156},
                           Arrival{"lvStreetHidden", 169, 830}, Arrival{"lvStreetHidden1", 85, 849},
                           Arrival{"lvHouseOutside", 827, 410}, Arrival{"lvHouseOutside", 1414, 1009},
                           Arrival{"lvStreet1", 27, 2386}, Arrival{"lvStreet2", 36, 193},
                           Arrival{"lvHouseOutside", 1722, 1383}}) {
    enter(a.room);
    step(2);  // the street's start zone has placed its own Rida and gone
    // In the same frame: the yard puts a Rida of its own back into an empty yard.
    rt::instance_destroy_all<oPlayer>();
    oPlayer* r = rt::instance_create_layer<oPlayer>(a.x, a.y, "Instances");
    step(2);
    r = rida();
    ASSERT_NE(r, nullptr) << a.room;
    EXPECT_NEAR(r->x, a.x, 4) << a.room << " (" << a.x << ", " << a.y << ")";
    EXPECT_NEAR(r->y, a.y, 4) << a.room << " (" << a.x << ", " << a.y << ")";
    EXPECT_EQ(r->state, "MOVE") << a.room;
    const double x0 = r->x, y0 = r->y;
    const Key way = a.x < 200 ? Key::Right : Key::Left;
    walk({way}, 10);
    EXPECT_GT(std::abs(r->x - x0) + std::abs(r->y - y0), 5) << a.room << " she can't walk";
  }
}

TEST_F(StrandTest, ThePhotosHandOverToTheControlsScreenAndItLeadsIntoTheHouse) {
  rt::audio_play_sound(aStory, 0, true);
  enter("lvPhotoIntro");
  const oPhotos* photo = rt::instance_first<oPhotos>();
  ASSERT_NE(photo, nullptr);
  // The narration is read through; the photos hand over once it is gone.
  EXPECT_TRUE(play_to("CONTROLS", 6000));
  EXPECT_FALSE(rt::audio_is_playing(aStory));
  step(70);
  // The screen says what it is for: its title, a line for each control beside its key, and
  // the prompt to go on, on the screen; a few frames later the prompt has pulsed in.
  rt::gfx::text_boxes_watch(&screen());
  step(40);
  std::vector<std::string> drawn;
  for (const rt::gfx::TextBox& b : rt::gfx::text_boxes())
    if (!b.ink.empty()) drawn.push_back(b.text);
  rt::gfx::text_boxes_watch(nullptr);
  for (const char* key : {"changeControls", "textControlsWalk", "textControlsRun",
                          "textControlsFlashlight", "textControlsInteract", "pressAnyKey"})
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), Text(key)), drawn.end())
        << Text(key) << " is not on the controls screen";
  int lit = 0;
  for (int y = 0; y < 180; ++y)
    for (int x = 0; x < 320; ++x) lit += test::colour_at(screen(), x, y) != 0 ? 1 : 0;
  EXPECT_GT(lit, 500) << "the key pictures and the lines light the screen";
  tap(Key::Z);
  int frames = 0;
  while (here() == "CONTROLS" && frames < 200) {
    step(1);
    ++frames;
  }
  EXPECT_EQ(here(), "lvHouse");
}

// Rida sleeps until the cursor holds her; she gets up with her light, and her bed opens the
// close-up, whose exit finds her where she was.
TEST_F(StrandTest, TheWakeUpGivesRidaAndHerLight) {
  enter("lvHouse");
  EXPECT_EQ(rida(), nullptr);
  step(200);
  int frames = 0;
  while (!rt::instance_exists<oMouse>() && frames < 400) {
    step(1);
    ++frames;
  }
  ASSERT_TRUE(rt::instance_exists<oMouse>());
  const oHouseCTS* bed = rt::instance_first<oHouseCTS>();
  ASSERT_NE(bed, nullptr);
  point_at(bed->x, bed->y);
  step(2);
  button_at(true, bed->x, bed->y);
  step(2);
  button_at(false, bed->x, bed->y);
  EXPECT_EQ(bed->sprite_index, sPlayerWakeUp);
  // She calls for her brother (the wake-up scene), then climbs out of bed.
  ASSERT_TRUE(play_until([&] { return rida() != nullptr; }, 1500));
  step(2);
  EXPECT_TRUE(rt::instance_exists<oFlashlight>());
  EXPECT_FALSE(rt::instance_exists<oMouse>());
  oPlayer* r = rida();
  r->Place(160, 100);
  step(2);
  EXPECT_TRUE(r->question);
  tap(Key::Z);
  step(3);
  EXPECT_EQ(here(), "lvBed");
}

}  // namespace
}  // namespace strandtest

namespace strandtest {
namespace {

class Road : public StrandTest {
 protected:
  // Walks Rida, put at a point of the room, with a key held until the room changes.
  std::string out(double x, double y, rt::Key way) {
    oPlayer* r = rida();
    EXPECT_NE(r, nullptr) << here();
    if (!r) return here();
    const std::string from = here();
    r->Place(x, y);
    step(2);
    press(way);
    for (int n = 0; n < 400 && here() == from; ++n) step(1);
    release(way);
    step(25);  // the spawn carrier puts her down
    return here();
  }
  void open_door_at(double x, double y) {
    rida()->Place(x, y);
    step(2);
    tap(rt::Key::Z);
    step(40);
  }
};

// Through the house, the yard and the streets by the warps of the game's own maps.
TEST_F(Road, FromRidasRoomToTheStreetByThePlayground) {
  Controller()->key = 2;
  Controller()->cutscene = 2;  // the yard's arrival and the street's walk-in seen
  enter("lvHouse");
  rt::instance_create_layer<oPlayer>(300, 220, "Instances");
  step(2);
  open_door_at(378, 220);  // against the door, touching it
  EXPECT_EQ(rt::instance_first<oDoor>(), nullptr) << "the door swung open and went";
  EXPECT_EQ(out(378, 220, rt::Key::Right), "lvHouse1");
  ASSERT_NE(rida(), nullptr);
  EXPECT_NEAR(rida()->x, 300, 2);
  open_door_at(640, 378);
  EXPECT_EQ(out(640, 378, rt::Key::Down), "lvHouseOutside");
  EXPECT_EQ(out(1880, 1310, rt::Key::Right), "lvStreet");
  // The street's end zone fades to the bus stop, where Rida is put down.
  rida()->Place(2190, 156);
  press(rt::Key::Right);
  for (int n = 0; n < 200 && here() == "lvStreet"; ++n) step(1);
  release(rt::Key::Right);
  EXPECT_EQ(here(), "lvStreetSave");
  step(10);
  ASSERT_NE(rida(), nullptr);
  EXPECT_EQ(out(830, 310, rt::Key::Right), "lvStreet1");
  step(5);
  ASSERT_NE(rida(), nullptr);
  EXPECT_EQ(Controller()->cutscene, 3);
}

// The street after the yard, entered by its warp as a player does the first time: the walk-in
// takes Rida's place and carries her light, and gives her back with it, so the stalker's creep
// shows in her light before it reaches her.
TEST_F(Road, TheStreetsWalkInCarriesHerLightAndGivesHerBackWithIt) {
  Controller()->key = 2;
  Controller()->cutscene = 1;  // the yard's arrival seen: the controller stands Rida in the yard
  enter("lvHouseOutside");
  step(2);
  ASSERT_EQ(out(1880, 1310, rt::Key::Right), "lvStreet");
  const oCTSStreet* walk_in = rt::instance_first<oCTSStreet>();
  ASSERT_NE(walk_in, nullptr);
  EXPECT_EQ(rida(), nullptr) << "the walk-in stands in for her";
  const oFlashlight* light = rt::instance_first<oFlashlight>();
  ASSERT_NE(light, nullptr) << "the warp brought her light";
  EXPECT_DOUBLE_EQ(light->x, walk_in->x + 7) << "the cone is at the figure's hand";
  EXPECT_DOUBLE_EQ(light->y, walk_in->y + 6);
  EXPECT_EQ(rt::instance_first<oCamera>()->follow.get(), walk_in) << "the camera watches the walk";
  ASSERT_TRUE(play_until([&] { return rida() && !scene(); }, 3000));
  EXPECT_EQ(Controller()->cutscene, 2);
  step(2);
  const oPlayer* r = rida();
  ASSERT_NE(r, nullptr);
  light = rt::instance_first<oFlashlight>();
  ASSERT_NE(light, nullptr) << "she has her light when the scene gives her back";
  EXPECT_NEAR(light->x, r->x - 15, 1) << "at her hand, facing down";
  EXPECT_NEAR(light->y, r->y + 7, 1);
  // Standing with her back to it, she is crept up on: the light warns her first.
  const oGhabitt* stalker = rt::instance_first<oGhabitt>();
  ASSERT_NE(stalker, nullptr);
  ASSERT_TRUE(play_until([&] { return stalker->state == "CREEP"; }, 2000));
  step(1);
  ASSERT_TRUE(rt::instance_exists<oFlashlight>());
  EXPECT_EQ(rt::instance_first<oFlashlight>()->state, "SCARED");
}

}  // namespace
}  // namespace strandtest
