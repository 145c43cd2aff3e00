// The laid-out rooms of the lake, the night woods, Rida's cabin and the basement as the game loads
// them: every room loads with its start code and presets and no error line; a tour through every
// door and warp; the lake's knock-back walls, the lantern that stays on the Hand, the crawl race's
// finish line and the basement's dark moment; the checkpoint rooms' files; a picture of the woods.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/startup.h"
#include "chases/basement/oHandCrawl.h"
#include "dialogue/actors/oZizCrawl.h"
#include "chases/basement/oRidaPiano.h"
#include "core/oRoomRestart.h"
#include "dialogue/actors/gardeners.h"
#include "dialogue/actors/oHandFall.h"
#include "dialogue/oColText.h"
#include "minigames/vent/oZizVent.h"
#include "runtime/audio.h"
#include "runtime/codec.h"
#include "runtime/collision.h"
#include "runtime/files.h"
#include "runtime/log.h"
#include "runtime/view.h"
#include "stand_ins.h"
#include "support/param_name.h"
#include "world/avatar/oHandEffects.h"
#include "world/camera/oCamera.h"
#include "world/creatures/pages.h"
#include "world/light/lights.h"
#include "world/scenery/trees.h"
#include "world/shared/still_to_come.h"
#include "world/shared/world_util.h"
#include "world/transitions/oFadeIn.h"
#include "world/transitions/oWarpRoom.h"
#include "world/zones/markers.h"
#include "world/zones/oColButton.h"
#include "game_rooms_fixture.h"
#include "room_checks.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

namespace fs = std::filesystem;

// The game's assets with a controller room in front, as the game's first room holds it.
class LakeLaidOut : public GameRoomsTest {
 protected:
  // The zone (by number; -1 the first) or the marker (by its place) the Hand is put on.
  const rt::Instance* spot(int button, int marker) {
    if (marker >= 0) return rt::instance_find(oColQuestion::object_type(), marker);
    const rt::Instance* found = nullptr;
    rt::with<oColButton>([&](oColButton& z) {
      if (!found && (button < 0 || z.button == button)) found = &z;
    });
    return found;
  }
  void stand_on(oMousePlayer& h, const rt::Instance& s) {
    h.Place((s.bbox_left() + s.bbox_right()) / 2, (s.bbox_top() + s.bbox_bottom()) / 2);
  }
};

const std::vector<std::string> kRooms{
    // the lake
    "lvWoodsLake", "lvGardenLake", "lvGardenLakeStart", "lvGardenLakeStart1", "lvGardenLake2",
    "lvGardenLake3", "lvGardenLakeBelowStart", "lvGardenLakeBelow", "lvGardenLakeBelow1",
    "lvGardenLakeBelow2", "lvGardenLakeEnd", "lvGardenLakeCabin", "lvGardenLakeCabin1",
    "lvGardenLakeCabinInside", "lvGardenLakeCabinInside1", "lvLake", "qmrDazoro",
    // the night woods, the cabins and the basement
    "lvGardenLakeCabin2", "lvGardenLakeCabinInside2", "lvGardenLakeCabinAttic", "lvWoodsLakeStart",
    "lvWoodsLake1", "lvWoodsLake2", "lvWoodsLake2CTS", "ctsWoodsDeath", "lvWoodsLake3",
    "lvRidaCabin", "lvRidaCabinHallway", "lvRidaCabinRoom", "ctsRidaCabinRug",
    "lvRidaCabinRoomOpen", "ctsRidaCabinFind", "lvRidaBasement", "qmrZiz", "qmrZiz1",
    "ctsZizStory7", "ctsZizStory8",
    "lvRidaBasement1", "ctsRidaBasement", "lvZizVentStart", "lvZizVentEnter", "lvZizVentDeadEnd",
    "lvZizVentEnd", "lvRidaBasementSneak", "ctsWoodsEndStart", "ctsWoodsEnd", "lvWoods1",
    "lvNightmareHand", "lvNightmareHandDraw",
    // the death films
    "ctsWoodsDeath1", "ctsWoodsDeath2", "ctsWoodsDeath3", "ctsWoodsDeath4", "ctsWoodsDeath5"};

class LakeRoomEntry : public LakeLaidOut, public ::testing::WithParamInterface<std::string> {};

TEST_P(LakeRoomEntry, LoadsWithItsCodeAndNoErrorLine) {
  rt::log_clear();
  enter(GetParam());
  step(5);
  ExpectEnteredCleanly(GetParam());
  EXPECT_GT(rt::room_def(rt::room())->instances.size(), 0u) << "an empty map";
}

INSTANTIATE_TEST_SUITE_P(Rooms, LakeRoomEntry, ::testing::ValuesIn(kRooms),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

TEST_F(LakeLaidOut, TheRoomsTheGameResetsOnPurposeKeepTheirInstances) {
  for (const char* p : {"lvWoodsLake", "lvGardenLakeCabinInside2", "lvGardenLakeCabinAttic",
                        "lvRidaCabin", "lvRidaCabinHallway", "lvZizVentStart"})
    EXPECT_TRUE(rt::room_get_persistent(rt::room_get_index(p))) << p;
}

// --- The tour ---------------------------------------------------------------------------------

// The zone acts in the first frame and makes the fade, which changes room at the end of the frame
// its 30 held steps run out.
constexpr int kFadeFrames = 44;

struct DoorCase {
  const char* name;
  const char* room;
  int button;  // the zone the Hand stands on (-1: the room's first zone)
  int marker;  // >= 0: the marker the Hand stands on instead
  bool interact;
  const char* to;
  bool lantern = false;  // oSettings.handLantern before the Hand reaches the door
  int frames = kFadeFrames;
};

std::string RowName(const DoorCase& c) {
  return c.name;
}

void PrintTo(const DoorCase& c, std::ostream* os) {
  *os << RowName(c);
}

class LakeTour : public LakeLaidOut, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(LakeTour, TheDoorLeadsToItsRoomAtTheFadesFrame) {
  const DoorCase& c = GetParam();
  enter(c.room);
  Controller()->handLantern = c.lantern;
  step(2);  // the lantern's row moves the woods path's marker into reach
  oMousePlayer* h = rt::instance_first<oMousePlayer>();
  ASSERT_NE(h, nullptr);
  h->idle = false;
  const rt::Instance* s = spot(c.button, c.marker);
  ASSERT_NE(s, nullptr) << "no zone or marker to stand on";
  stand_on(*h, *s);
  if (c.interact) tap(rt::Key::Z);
  int frames = 0;
  while (here() == c.room && frames < 300) {
    step(1);
    ++frames;
  }
  EXPECT_EQ(here(), c.to);
  EXPECT_EQ(frames, c.frames);
}

INSTANTIATE_TEST_SUITE_P(
    Doors, LakeTour,
    ::testing::Values(
        DoorCase{"CabinNightDoor", "lvGardenLakeCabin2", -1, 0, true, "lvGardenLakeCabinInside2"},
        DoorCase{"CabinNightWoodsPath", "lvGardenLakeCabin2", -1, 1, true, "lvWoodsLakeStart",
                 true},
        DoorCase{"CabinInsideToAttic", "lvGardenLakeCabinInside2", -1, 0, true,
                 "lvGardenLakeCabinAttic"},
        DoorCase{"CabinInsideOut", "lvGardenLakeCabinInside2", -1, 1, true, "lvGardenLakeCabin2"},
        DoorCase{"AtticDown", "lvGardenLakeCabinAttic", -1, 0, true, "lvGardenLakeCabinInside2"},
        DoorCase{"WoodsStartOn", "lvWoodsLakeStart", 1, -1, false, "lvWoodsLake1"},
        DoorCase{"WoodsChaseOut", "lvWoodsLake1", 0, -1, false, "lvWoodsLake2"},
        DoorCase{"RidaCabinDoor", "lvRidaCabin", -1, 0, true, "lvRidaCabinHallway"},
        DoorCase{"HallwayFrontDoor", "lvRidaCabinHallway", -1, 0, true, "lvRidaCabin"},
        DoorCase{"HallwayRoomDoor", "lvRidaCabinHallway", -1, 1, true, "lvRidaCabinRoom"},
        DoorCase{"RoomBackToHallway", "lvRidaCabinRoom", -1, 0, true, "lvRidaCabinHallway"},
        DoorCase{"WoodsEndPath", "ctsWoodsEnd", -1, 0, true, "DAY3"},
        // The cell's zone wipes to Ziz's close-up 30 frames after the press.
        DoorCase{"CellToZiz", "lvRidaBasement", -1, -1, true, "qmrZiz", false, 31}),
    test::NameRows());

// The rug's placed fade carries the room on by itself, after its 10 held steps.
TEST_F(LakeLaidOut, RugRoomFadesOnToTheOpenRoom) {
  const rt::Sound pull = rt::sound_find("aRugPull");
  enter("ctsRidaCabinRug");
  EXPECT_TRUE(rt::audio_is_playing(pull));
  int frames = 1;
  while (here() == "ctsRidaCabinRug" && frames < 100) {
    step(1);
    ++frames;
  }
  EXPECT_EQ(here(), "lvRidaCabinRoomOpen");
  EXPECT_LT(frames, kFadeFrames);
}

struct WarpCase {
  const char* name;
  const char* room;
  const char* warp;  // the warp's name in the map
  double x, y;       // where the Hand is put
};

std::string RowName(const WarpCase& c) {
  return c.name;
}

void PrintTo(const WarpCase& c, std::ostream* os) {
  *os << RowName(c);
}

class LakeWarps : public LakeLaidOut, public ::testing::WithParamInterface<WarpCase> {};

TEST_P(LakeWarps, TheWarpPutsTheHandDownAtItsPoint) {
  const WarpCase& c = GetParam();
  enter(c.room);
  step(2);
  const oWarpRoom* w = nullptr;
  const rt::RoomDef* def = rt::room_def(rt::room());
  int n = 0;
  for (const rt::PlacedInstance& p : def->instances) {
    if (p.object != "oWarpRoom") continue;
    if (p.name == c.warp) w = rt::instance_find<oWarpRoom>(n);
    ++n;
  }
  ASSERT_NE(w, nullptr);
  EXPECT_DOUBLE_EQ(w->xTo, c.x);
  EXPECT_DOUBLE_EQ(w->yTo, c.y);
  oMousePlayer* h = rt::instance_first<oMousePlayer>();
  ASSERT_NE(h, nullptr);
  h->idle = false;
  // In at the side the warp walks the Hand from, as a Hand walking into it comes.
  h->Place((w->bbox_left() + w->bbox_right()) / 2,
           w->face == 1 ? w->bbox_top() + 8 : w->bbox_bottom() - 8);
  bool arrived = false;
  for (int f = 0; f < 400 && !arrived; ++f) {
    step(1);
    arrived = std::abs(h->x - c.x) < 1 && std::abs(h->y - c.y) < 1;
  }
  EXPECT_TRUE(arrived) << "the Hand is at (" << h->x << ", " << h->y << ")";
  EXPECT_EQ(here(), c.room);
}

INSTANTIATE_TEST_SUITE_P(
    Warps, LakeWarps,
    ::testing::Values(WarpCase{"WoodsLakeDown", "lvWoodsLake", "warpDown", 1370, 1150},
                      WarpCase{"WoodsLakeUp", "lvWoodsLake", "warpUp", 350, 1042},
                      WarpCase{"WoodsLakeBack", "lvWoodsLake", "warpBack", 1370, 1224},
                      WarpCase{"WoodsLakeStart", "lvWoodsLake", "warpStart", 199, 1597},
                      WarpCase{"LakeCabinPorch", "lvGardenLakeCabin", "warpPorch", 500, 610},
                      WarpCase{"NightWoodsStart", "lvWoodsLakeStart", "warp", 300, 780},
                      WarpCase{"WoodsChaseUp", "lvWoodsLake2", "warpUp", 1805, 1482},
                      WarpCase{"WoodsChaseDown", "lvWoodsLake2", "warpDown", 492, 610},
                      WarpCase{"WoodsChaseBack", "lvWoodsLake2", "warpBack", 495, 580}),
    test::NameRows());

// --- The lake's walls
// ------------------------------------------------------------------------------

struct WallCase {
  const char* name;
  int button;
  double x, y;  // where the Hand is put (NaN: the axis is kept)
  int knockdir;
};

std::string RowName(const WallCase& c) {
  return c.name;
}

void PrintTo(const WallCase& c, std::ostream* os) {
  *os << RowName(c);
}

class LakeWalls : public LakeLaidOut, public ::testing::WithParamInterface<WallCase> {};

TEST_P(LakeWalls, KnockTheSwimmerBackOnceAndNotAgainWhileKnocked) {
  const WallCase& c = GetParam();
  enter("lvGardenLakeBelow1");
  oMousePlayer* h = rt::instance_first<oMousePlayer>();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->state, "SWIM");
  const rt::Instance* wall = spot(c.button, -1);
  ASSERT_NE(wall, nullptr);
  stand_on(*h, *wall);
  const double before_x = h->x, before_y = h->y;
  step(1);
  EXPECT_EQ(h->state, "SWIM_KNOCKBACK");
  EXPECT_EQ(h->knockdir, c.knockdir);
  EXPECT_EQ(h->sprite_index, rt::sprite_find("sHandFall"));
  EXPECT_NEAR(h->x, std::isnan(c.x) ? before_x : c.x, 9);
  EXPECT_NEAR(h->y, std::isnan(c.y) ? before_y : c.y, 9);
  // Put back on the wall while still knocked back, it is not put back again.
  stand_on(*h, *wall);
  const double on_x = h->x, on_y = h->y;
  h->knockback = 5;
  step(1);
  EXPECT_NEAR(h->x, on_x, 6);
  EXPECT_NEAR(h->y, on_y, 6);
}

INSTANTIATE_TEST_SUITE_P(Walls, LakeWalls,
                         ::testing::Values(WallCase{"RightWallKnocksUp", 0, 1702, std::nan(""), 2},
                                           WallCase{"TopWallKnocksRight", 1, std::nan(""), 216, 1},
                                           WallCase{"BottomWallKnocksLeft", 2, std::nan(""), 696,
                                                    0}),
                         test::NameRows());

// --- The lantern
// -----------------------------------------------------------------------------------

TEST_F(LakeLaidOut, TheLanternOnceTakenStaysOnTheHandAndOpensTheWoodsPath) {
  Controller()->handLantern = true;
  enter("lvGardenLakeCabin2");
  EXPECT_FALSE(Controller()->handLantern) << "the cabin puts the lantern back on every entry";
  oMousePlayer* h = rt::instance_first<oMousePlayer>();
  auto* lantern = rt::instance_first<oLightLantern>();
  ASSERT_NE(h, nullptr);
  ASSERT_NE(lantern, nullptr);
  step(3);
  EXPECT_FALSE(h->lantern);
  EXPECT_TRUE(lantern->follow.is_none()) << "the lantern stays put until it is taken";
  auto* path = rt::instance_find<oColQuestion>(1);
  ASSERT_NE(path, nullptr);
  EXPECT_LT(path->x, 0) << "the woods path is out of reach";

  Controller()->handLantern = true;  // the lantern question's yes
  step(1);
  EXPECT_TRUE(h->lantern);
  EXPECT_EQ(rt::resolve(lantern->follow), h);
  EXPECT_DOUBLE_EQ(path->x, 123);
  EXPECT_LT(rt::instance_first<oColText>()->x, -9999);
  for (int n = 0; n < 3; ++n) {
    h->lantern = false;  // whatever puts it down, it is back next frame
    lantern->follow = rt::noone;
    step(1);
    EXPECT_TRUE(h->lantern);
    EXPECT_EQ(rt::resolve(lantern->follow), h);
  }
}

// The lantern is fetched from the attic, so the Hand brings it back out through the cabin's door:
// the return is no new entry, and the checkpoint that puts the lantern back (a continue there)
// must not take it from the Hand on its way to the woods.
TEST_F(LakeLaidOut, TheLanternBroughtOutOfTheCabinStillOpensTheWoodsPath) {
  enter("lvGardenLakeCabin2");
  step(2);
  auto use_marker = [&](int marker, const std::string& to) {
    oMousePlayer* h = rt::instance_first<oMousePlayer>();
    ASSERT_NE(h, nullptr);
    h->idle = false;
    stand_on(*h, *spot(-1, marker));
    tap(rt::Key::Z);
    // The inside is entered afresh without the lantern, through the restart room.
    auto arrived = [&] {
      const oMousePlayer* a = rt::instance_first<oMousePlayer>();
      return here() == to && a && !a->idle;
    };
    int settled = 0;
    for (int n = 0; n < kHandArrivalFrames && settled < 30; ++n) {
      step(1);
      settled = arrived() ? settled + 1 : 0;
    }
    ASSERT_TRUE(arrived()) << "in " << here();
  };
  use_marker(0, "lvGardenLakeCabinInside2");
  if (HasFatalFailure()) return;
  Controller()->handLantern = true;  // the attic's lantern question answered Yes
  step(2);
  use_marker(1, "lvGardenLakeCabin2");
  if (HasFatalFailure()) return;
  step(2);
  EXPECT_TRUE(Controller()->handLantern) << "the lantern was taken from the Hand at the door";
  const oMousePlayer* h = rt::instance_first<oMousePlayer>();
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(h->lantern);
  EXPECT_EQ(rt::instance_number<oMousePlayer>(), 1);
  const auto* path = rt::instance_find<oColQuestion>(1);
  ASSERT_NE(path, nullptr);
  EXPECT_DOUBLE_EQ(path->x, 123) << "the woods path stays out of reach";
}

// A Hand carrying the lantern goes into the cabin without the inside room's reset; without it the
// inside room starts afresh.
TEST_F(LakeLaidOut, TheCabinDoorResetsTheInsideOnlyWithoutTheLantern) {
  for (const bool carried : {false, true}) {
    rt::with<oRoomRestart>([](oRoomRestart& r) { rt::instance_destroy(&r); });
    step(1);
    enter("lvGardenLakeCabin2");
    Controller()->handLantern = carried;
    step(2);
    oMousePlayer* h = rt::instance_first<oMousePlayer>();
    ASSERT_NE(h, nullptr);
    h->idle = false;
    stand_on(*h, *spot(-1, 0));
    tap(rt::Key::Z);
    step(2);
    const oRoomRestart* r = rt::instance_first<oRoomRestart>();
    if (carried) {
      EXPECT_TRUE(r == nullptr || r->lastRoom != rt::room_get_index("lvGardenLakeCabinInside2"));
    } else {
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(r->lastRoom, rt::room_get_index("lvGardenLakeCabinInside2"));
    }
    step(60);
  }
}

// --- The crawl race
// --------------------------------------------------------------------------------

TEST_F(LakeLaidOut, CrawlRaceEndsWhenZizReachesTheFinishLineAfterTheHand) {
  const rt::Sound piano = rt::sound_find("aSadPiano");
  rt::audio_play_sound(piano, 0, true);
  enter("lvRidaBasementSneak");
  const rt::Instance* finish = spot(1, -1);
  ASSERT_NE(finish, nullptr);
  // The room's own crawler, the piano kept from stopping.
  auto* crawl = rt::instance_first<oHandCrawl>();
  ASSERT_NE(crawl, nullptr);
  rt::with<oRidaPiano>([](oRidaPiano& p) { p.alarm[oRidaPiano::kStopTimer] = 100000; });
  crawl->x = finish->x + 20;
  crawl->y = finish->y + 60;
  // Hidden or scared, the hand does not finish.
  crawl->state = "";
  step(3);
  EXPECT_FALSE(Controller()->handBasement);
  EXPECT_FALSE(rt::instance_exists<oZizCrawl>());

  crawl->state = "MOVE";
  step(1);
  EXPECT_EQ(crawl->state, "CUTSCENE");
  EXPECT_DOUBLE_EQ(crawl->spd, 0.5);
  EXPECT_TRUE(Controller()->handBasement);
  ASSERT_EQ(rt::instance_number<oZizCrawl>(), 1);
  auto* ziz = rt::instance_first<oZizCrawl>();
  EXPECT_DOUBLE_EQ(ziz->x, 1273);
  EXPECT_DOUBLE_EQ(ziz->y, 105);
  EXPECT_EQ(rt::instance_first<oCamera>()->follow.get(), ziz);
  EXPECT_FALSE(rt::instance_exists<oFadeIn>());

  // Ziz crawls up behind the hand: his arrival ends the room.
  ziz->mask_index = rt::sprite_find("sPoint");
  ziz->x = finish->x + 4;
  ziz->y = finish->y + 4;
  step(1);
  EXPECT_EQ(ziz->state, "CUTSCENE");
  EXPECT_EQ(rt::instance_first<oCamera>()->follow.get(), nullptr);
  EXPECT_EQ(rt::instance_number<oZizCrawl>(), 1) << "no second Ziz";
  int frames = 1;
  while (here() == "lvRidaBasementSneak" && frames < 100) {
    step(1);
    ++frames;
  }
  EXPECT_EQ(here(), "ctsWoodsEndStart");
  EXPECT_EQ(frames, kFadeFrames);
  step(60);  // the piano's 1.5 s fade
  EXPECT_NEAR(rt::audio_sound_get_gain(piano), 0, 1e-6);
}

// --- The vent puzzle
// --------------------------------------------------------------------------------

// The dead end puts the count of right picks back to 0 on every entry; the sneak, past the
// puzzle, removes the controller and its panned piano loops.
TEST_F(LakeLaidOut, DeadEndResetsTheRightPicksAndTheSneakEndsThePuzzle) {
  enter("lvZizVentStart");
  oZizVent* vent = rt::instance_first<oZizVent>();
  ASSERT_NE(vent, nullptr);
  for (int n = 0; n < 2; ++n) {
    vent->vent = 3;
    enter("lvZizVentDeadEnd");
    EXPECT_EQ(vent->vent, 0);
    enter("lvZizVentEnter");
  }
  EXPECT_EQ(rt::instance_number<oZizVent>(), 1);
  enter("lvRidaBasementSneak");
  step(1);
  EXPECT_FALSE(rt::instance_exists<oZizVent>());
  EXPECT_FALSE(rt::audio_is_playing(rt::sound_find("aSadPianoL")));
  EXPECT_FALSE(rt::audio_is_playing(rt::sound_find("aSadPianoR")));
}

// --- The basement's dark moment
// --------------------------------------------------------------------

// The fade of the basement's Ziz zone has no room to go to: it darkens the screen and holds it,
// whoever is late to take it away, and the room stays.
TEST_F(LakeLaidOut, TheBasementsTargetlessFadeNeverChangesRoom) {
  enter("lvRidaBasement1");
  EXPECT_TRUE(Controller()->pausing);
  oMousePlayer* h = rt::instance_first<oMousePlayer>();
  ASSERT_NE(h, nullptr);
  h->idle = false;
  stand_on(*h, *spot(1, -1));
  step(1);
  ASSERT_TRUE(rt::instance_exists<oFadeIn>());
  EXPECT_TRUE(h->idle);
  EXPECT_EQ(spot(1, -1), nullptr) << "the zone acts once";
  // Ziz's timer takes the fade away; without him it runs out, and uncovers the room it is in.
  step(300);
  EXPECT_EQ(here(), "lvRidaBasement1");
  EXPECT_FALSE(rt::instance_exists<oFadeIn>()) << "the screen is left covered";
}

// The cell lets the Hand go whatever froze it, until its zone wipes to the close-up.
TEST_F(LakeLaidOut, TheCellNeverHoldsTheHand) {
  enter("lvRidaBasement");
  oMousePlayer* h = rt::instance_first<oMousePlayer>();
  ASSERT_NE(h, nullptr);
  h->idle = true;
  step(1);
  EXPECT_FALSE(h->idle);
}

// --- The night woods' rows ---------------------------------------------------------------------

class NightWoods : public LakeLaidOut {
 protected:
  oMousePlayer* free_hand() {
    oMousePlayer* h = rt::instance_first<oMousePlayer>();
    if (h) h->idle = false;
    return h;
  }
};

// The creature of the woods by the lake comes out once, and the rain hushes.
TEST_F(NightWoods, TheCreatureOfTheLakeWoodsComesOutOnce) {
  const rt::Sound rain = rt::sound_find("aRainInside");
  enter("lvWoodsLake");
  step(2);
  rt::Instance* thing =
      rt::instance_create_layer(1450, 500, "Instances", oHandThingWoods::object_type());
  oMousePlayer* h = free_hand();
  stand_on(*h, *spot(2, -1));
  step(1);
  EXPECT_TRUE(static_cast<oHandThingWoods*>(thing)->start);
  EXPECT_GT(thing->alarm[0], 70);
  EXPECT_TRUE(h->idle);
  EXPECT_EQ(spot(2, -1), nullptr) << "the zone acts once";
  step(100);
  EXPECT_NEAR(rt::audio_sound_get_gain(rain), 0.1, 1e-6);
}

// The trunk breaks under the Hand: the Hand is gone into the fall, the trunk crumbles and the
// dust of the fall is left where the Hand stood.
TEST_F(NightWoods, TheTrunkBreaksUnderTheHandAndTheHandFalls) {
  enter("lvWoodsLake2");
  step(2);
  ASSERT_TRUE(rt::instance_exists<oTrunkWoods>());
  oMousePlayer* h = free_hand();
  stand_on(*h, *spot(2, -1));
  step(1);
  EXPECT_FALSE(rt::instance_exists<oMousePlayer>());
  EXPECT_TRUE(rt::instance_exists<oHandDownDust>());
  EXPECT_TRUE(rt::audio_is_playing(rt::sound_find("aTrunkBreak")));
  EXPECT_EQ(spot(2, -1), nullptr);
  step(120);
  EXPECT_FALSE(rt::instance_exists<oTrunkWoods>()) << "the trunk crumbles";
  EXPECT_EQ(here(), "lvWoodsLake2");
}

// The creature's paper opens on interact, one at a time.
TEST_F(NightWoods, TheCreaturesPaperOpensOncePerLook) {
  enter("lvWoodsLake2");
  step(2);
  oMousePlayer* h = free_hand();
  stand_on(*h, *spot(3, -1));
  step(2);
  EXPECT_EQ(rt::instance_number<oPaperHandThing>(), 0) << "not without interact";
  tap(rt::Key::Z);
  step(1);
  EXPECT_EQ(rt::instance_number<oPaperHandThing>(), 1);
  EXPECT_EQ(h->state, "IDLE");
  h->idle = false;
  tap(rt::Key::Z);
  step(1);
  EXPECT_LE(rt::instance_number<oPaperHandThing>(), 1);
}

// The turn-back warning comes once each time the Hand steps onto its zone, not every frame.
TEST_F(NightWoods, TheTurnBackWarningComesOncePerStepOntoTheZone) {
  enter("lvWoodsLake3");
  step(2);
  const rt::ObjectType* warning = rt::object_find("oTextRidaCabinWarning");
  ASSERT_NE(warning, nullptr);
  oMousePlayer* h = free_hand();
  const rt::Instance* zone = spot(3, -1);
  ASSERT_NE(zone, nullptr);
  stand_on(*h, *zone);
  step(10);
  EXPECT_EQ(rt::instance_number(*warning), 1);
  rt::instance_destroy_all(*warning);
  step(10);
  EXPECT_EQ(rt::instance_number(*warning), 0) << "standing on, it does not come again";
  h->Place(h->x, zone->bbox_top() - 60);
  step(2);
  stand_on(*h, *zone);
  step(2);
  EXPECT_EQ(rt::instance_number(*warning), 1) << "stepping on again brings it back";
}

struct SpotCase {
  const char* name;
  const char* room;
  int button;  // the zone the Hand stands on (-1: the room's first zone)
  int marker;  // >= 0: the marker the Hand stands on instead
  bool interact;
  const char* scene;  // the prompt or warning the spot opens, once
};

std::string RowName(const SpotCase& c) {
  return c.name;
}

void PrintTo(const SpotCase& c, std::ostream* os) {
  *os << RowName(c);
}

class SceneSpots : public NightWoods, public ::testing::WithParamInterface<SpotCase> {};

TEST_P(SceneSpots, OpenTheirSceneOnceAndNotWithoutTheirPress) {
  const SpotCase& c = GetParam();
  const rt::ObjectType* scene = rt::object_find(c.scene);
  ASSERT_NE(scene, nullptr) << c.scene << " is built";
  enter(c.room);
  step(2);
  oMousePlayer* h = free_hand();
  const rt::Instance* s = spot(c.button, c.marker);
  ASSERT_NE(s, nullptr);
  stand_on(*h, *s);
  step(2);
  if (c.interact) {
    EXPECT_EQ(rt::instance_number(*scene), 0) << "not without interact";
    tap(rt::Key::Z);
  }
  step(10);
  EXPECT_EQ(rt::instance_number(*scene), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Spots, SceneSpots,
    ::testing::Values(
        SpotCase{"DazoroDoor", "lvGardenLakeCabin", -1, 0, true, "oTextHandpalDazoroDoor"},
        SpotCase{"AtticLantern", "lvGardenLakeCabinAttic", -1, 1, true, "oTextHandpalLantern"},
        SpotCase{"BearTrapWarning", "lvWoodsLake1", 1, -1, false, "oTextHandpalHandThing"},
        SpotCase{"GardenerHouseDoor", "lvWoodsLake3", -1, 0, true, "oTextHandpalGardenerHouseDoor"},
        SpotCase{"RugQuestion", "lvRidaCabinRoom", -1, -1, true, "oTextRidaCabin1"}),
    test::NameRows());

// The gardener who was sick goes at the Hand's first step by him, with his cough.
TEST_F(NightWoods, TheSickGardenerGoesWithHisCough) {
  enter("lvWoodsLake3");
  step(2);
  ASSERT_TRUE(rt::instance_exists<oGardenerAfterVomit>());
  oMousePlayer* h = free_hand();
  stand_on(*h, *spot(1, -1));
  step(1);
  EXPECT_FALSE(rt::instance_exists<oGardenerAfterVomit>());
  EXPECT_TRUE(rt::audio_is_playing(rt::sound_find("aGardenerCough")));
}

// --- Checkpoints and start code ----------------------------------------------------------------

struct SaveCase {
  const char* room;
  const char* resume;
  int act;
};

std::string RowName(const SaveCase& c) {
  return c.room;
}

void PrintTo(const SaveCase& c, std::ostream* os) {
  *os << RowName(c);
}

class LakeCheckpointFiles : public LakeLaidOut, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(LakeCheckpointFiles, EntryWritesTheCheckpointAsTheTableSays) {
  const SaveCase& c = GetParam();
  rt::file_delete("save.txt");
  rt::file_delete("settings.txt");
  enter(c.room);
  step(2);
  EXPECT_EQ(Controller()->currentAct, c.act);
  const nlohmann::json save =
      nlohmann::json::parse(rt::file_text_read_all("save.txt").value_or("{}"), nullptr, false);
  ASSERT_TRUE(save.is_object());
  EXPECT_EQ(save.value("deathRoom", std::string()), c.resume);
  const nlohmann::json settings = nlohmann::json::parse(
      rt::base64_decode(rt::file_text_read_all("settings.txt").value_or("")).value_or("{}"),
      nullptr, false);
  ASSERT_TRUE(settings.is_object());
  EXPECT_EQ(settings.value("currentAct", 0), c.act);
}

INSTANTIATE_TEST_SUITE_P(Rooms, LakeCheckpointFiles,
                         ::testing::Values(SaveCase{"lvWoodsLake", "lvWoodsLake", 6},
                                           SaveCase{"lvGardenLake", "lvGardenLake", 6},
                                           SaveCase{"lvGardenLakeStart", "lvGardenLakeStart", 6},
                                           SaveCase{"lvGardenLakeStart1", "lvGardenLakeStart1", 6},
                                           SaveCase{"lvGardenLakeEnd", "lvGardenLakeEnd", 6},
                                           SaveCase{"lvGardenLakeCabin", "lvGardenLakeCabin", 6},
                                           SaveCase{"lvGardenLakeCabin2", "lvGardenLakeCabin2", 7},
                                           SaveCase{"lvWoodsLake1", "lvWoodsLake1", 7},
                                           SaveCase{"lvWoodsLake2", "lvWoodsLake2", 7},
                                           SaveCase{"lvWoodsLake3", "lvWoodsLake3", 7},
                                           SaveCase{"lvRidaBasement", "lvRidaBasement", 7},
                                           SaveCase{"lvZizVentStart", "lvZizVentStart", 7},
                                           SaveCase{"lvZizVentEnd", "lvRidaBasementSneak", 7},
                                           SaveCase{"ctsWoodsEndStart", "ctsWoodsEndStart", 7}),
                         test::NameRows());

// Rooms of these areas that are no checkpoint write no save.
TEST_F(LakeLaidOut, OtherRoomsOfTheLakeAndWoodsSaveNothing) {
  for (const char* r : {"lvGardenLakeBelow1", "lvGardenLakeCabinInside2", "lvRidaBasement1",
                        "lvRidaBasementSneak", "ctsWoodsEnd"}) {
    rt::file_delete("save.txt");
    enter(r);
    step(2);
    EXPECT_FALSE(rt::file_exists("save.txt")) << r;
  }
}

// Back with the chest's key the Hand starts at the chest; without it where it is placed.
TEST_F(LakeLaidOut, ChaseWoodsStartTheHandAtTheChestOnceTheKeyIsTaken) {
  enter("lvWoodsLake2");
  const oMousePlayer* h = rt::instance_first<oMousePlayer>();
  ASSERT_NE(h, nullptr);
  EXPECT_NE(h->x, 857);
  Controller()->handWoodsKey = true;
  enter("lvWoodsLake3");
  enter("lvWoodsLake2");
  h = rt::instance_first<oMousePlayer>();
  ASSERT_NE(h, nullptr);
  EXPECT_DOUBLE_EQ(h->x, 857);
  EXPECT_DOUBLE_EQ(h->y, 635);
  EXPECT_TRUE(h->lantern);
}

TEST_F(LakeLaidOut, WoodsByTheLakeAreLitByTheirCloudsAndDarkLayer) {
  enter("lvWoodsLake");
  for (const char* l : {"Clouds", "Clouds_1", "Clouds_1_2", "Dark"})
    EXPECT_TRUE(rt::layer_get_visible(l)) << l;
  EXPECT_FALSE(rt::layer_get_visible("Lights"));
}

// --- Routes and the picture
// ------------------------------------------------------------------------

// The Hand can walk from where it starts to every door, marker and examine zone of its room that
// lies inside the room: a search over a grid of the floor, walls grown by the Hand's half size.
class LakeRoutes : public LakeLaidOut, public ::testing::WithParamInterface<std::string> {};

TEST_P(LakeRoutes, TheHandReachesEveryZoneOfItsRoom) {
  enter(GetParam());
  const oMousePlayer* h = rt::instance_first<oMousePlayer>();
  ASSERT_NE(h, nullptr);
  int targets = 0;
  for (const rt::PlacedInstance* p : Unreachable(*h, [](const rt::PlacedInstance& p) {
         // A marker waiting off the room (the woods path before the lantern) is not yet a route;
         // the zone that serves a room's markers stands walled off in a corner.
         if (p.x < 0 || p.name == "markerZone" || p.name == "doorZone") return false;
         return IsRouteTarget(p) || p.object == "oWarpRoom";
       }, targets))
    ADD_FAILURE() << GetParam() << ": " << p->object << " \"" << p->name << "\" at (" << p->x
                  << ", " << p->y << ") cannot be walked to";
  EXPECT_GT(targets, 0) << GetParam() << " has nothing to walk to";
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, LakeRoutes,
    ::testing::Values("lvWoodsLake", "lvGardenLakeCabin", "lvGardenLakeCabinInside1",
                      "lvGardenLakeCabin2", "lvGardenLakeCabinInside2", "lvGardenLakeCabinAttic",
                      "lvWoodsLakeStart", "lvWoodsLake1", "lvWoodsLake2", "lvWoodsLake3",
                      "lvRidaCabin", "lvRidaCabinHallway", "lvRidaCabinRoom", "lvRidaCabinRoomOpen",
                      "lvRidaBasement", "lvRidaBasement1", "ctsWoodsEnd", "lvGardenLakeBelow1"),
    [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

TEST_F(LakeLaidOut, ScreenshotOfTheWoodsByTheLakeShowsItsLayout) {
  enter("lvWoodsLake");
  // The whole room in one picture: the camera draws back until the view holds it.
  oCamera* cam = rt::instance_first<oCamera>();
  ASSERT_NE(cam, nullptr);
  cam->zoom_level = static_cast<double>(rt::room_height()) / 180;
  cam->follow = CameraTarget();
  cam->x = rt::room_width() / 2.0;
  cam->y = rt::room_height() / 2.0;
  // The zones, warps and examine spots the game keeps unseen are drawn for the picture.
  for (const rt::ObjectType* t : {&oColButton::object_type(), &oColText::object_type(),
                                  &oWarpRoom::object_type(), &oColGrass::object_type()})
    rt::for_each_instance(*t, [](rt::Instance& i) { i.visible = true; });
  step(60);
  const fs::path shot = fs::path(GAME_BUILD_DIR) / "lvWoodsLake_layout.png";
  ASSERT_TRUE(rt::screen_save(shot));
  const rt::Image& img = screen();
  std::set<rt::Colour> colours;
  for (int y = 0; y < img.height; y += 4)
    for (int x = 0; x < img.width; x += 4) colours.insert(test::colour_at(img, x, y));
  EXPECT_GT(colours.size(), 3u) << "a flat picture";
}

}  // namespace
}  // namespace worldtest
