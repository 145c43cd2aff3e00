// The laid-out rooms of the garden, the well and the Boxers' club as the game loads them: every
// placed class the game does not define yet is one of a later part's; every room loads with its
// start code and presets and no error line; a tour through every door; the checkpoint rooms'
// files; pictures of three layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "runtime/audio.h"
#include "runtime/codec.h"
#include "runtime/collision.h"
#include "runtime/files.h"
#include "runtime/log.h"
#include "stand_ins.h"
#include "support/game_rooms.h"
#include "support/param_name.h"
#include "world/light/lights.h"
#include "world/shared/still_to_come.h"
#include "world/transitions/oFadeOut.h"
#include "world/zones/oColButton.h"
#include "world/zones/markers.h"
#include "game_rooms_fixture.h"
#include "room_checks.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

namespace fs = std::filesystem;

// Classes the room maps place that later parts of the game build, by the part that builds them.
// An entry goes once its class exists; a placed class missing from here is a slip of a map.
const std::map<std::string, std::string>& StillToCome() {
  static const std::map<std::string, std::string> classes{
  };
  return classes;
}

// The undefined classes of the placed set that the list does not expect, and those it names.
std::vector<std::string> unexpected_classes(
    const std::map<std::string, std::set<std::string>>& placed, std::vector<std::string>& to_come) {
  std::vector<std::string> faults;
  for (const auto& [cls, rooms] : placed) {
    if (rt::object_find(cls)) continue;
    auto it = StillToCome().find(cls);
    if (it == StillToCome().end())
      faults.push_back(cls + " (in " + *rooms.begin() + ")");
    else
      to_come.push_back(cls + ": " + it->second);
  }
  return faults;
}

// The list of classes still to come only shrinks, and every class the maps place is now built:
// the list stays empty.
TEST(RoomClasses, NoPlacedClassIsStillToCome) {
  for (const auto& [cls, part] : StillToCome())
    ADD_FAILURE() << cls << " is back on the list of classes to come (" << part << ")";
}

TEST(RoomClasses, EveryPlacedClassIsTheGamesOrOneOfALaterPart) {
  const auto placed = PlacedClasses(fs::path(GAME_ASSET_DIR) / "rooms");
  ASSERT_GT(placed.size(), 20u);
  std::vector<std::string> to_come;
  const std::vector<std::string> faults = unexpected_classes(placed, to_come);
  for (const std::string& f : faults)
    ADD_FAILURE() << "placed class the game does not define: " << f;
  std::string list;
  for (const std::string& c : to_come) list += "\n  " + c;
  std::cout << "placed classes still to come (" << to_come.size() << "):" << list << "\n";
}

// The check must be able to fail: a map placing a class nobody builds is caught, by its room.
TEST(RoomClasses, AClassNoPartBuildsIsCaught) {
  std::map<std::string, std::set<std::string>> placed{
      {"oColButton", {"lvA"}}, {"oAutoSave", {"lvA"}}, {"oBoxersTypo", {"lvB"}}};
  std::vector<std::string> to_come;
  const std::vector<std::string> faults = unexpected_classes(placed, to_come);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0], "oBoxersTypo (in lvB)");
  if (!rt::object_find("oAutoSave")) {
    EXPECT_EQ(to_come.size(), 1u);
  }
}

// A class named in a string of the code (a scene opened by name, a prop destroyed by name) or
// placed by a map is the game's, or one the registry of what is still to come (or, for a map, the
// list above) waits for: a misspelt scene would otherwise open nothing, silently.
bool StillToComeAnywhere(const std::string& cls) {
  return later::Awaited(cls) || StillToCome().count(cls) > 0;
}

TEST(RoomClasses, EveryClassNamedInTheCodeOrTheMapsIsTheGamesOrStillToCome) {
  auto named = ClassNamesInSources(fs::path(GAME_SOURCE_DIR));
  ASSERT_GT(named.size(), 100u);
  ASSERT_TRUE(named.count("oTextHandpal4")) << "the scan reads the directors' scene names";
  for (const auto& [cls, rooms] : PlacedClasses(fs::path(GAME_ASSET_DIR) / "rooms"))
    named[cls].insert(*rooms.begin() + ".tmj");
  for (const std::string& f : UnknownClassNames(named, StillToComeAnywhere))
    ADD_FAILURE() << "no class of this name, nor one still to come: " << f;
}

TEST(RoomClasses, AMisspeltSceneIsCaught) {
  const std::map<std::string, std::set<std::string>> named{
      {"oShine", {"a.cpp"}}, {"oJumpscare", {"b.cpp"}}, {"oTextHandpa14", {"c.cpp"}}};
  const std::vector<std::string> faults = UnknownClassNames(named, StillToComeAnywhere);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0], "oTextHandpa14 (in c.cpp)");
}

// The game's assets with a controller room in front, as the game's first room holds it.
class LaidOut : public GameRoomsTest {};

// The rooms this part lays out.
const std::vector<std::string> kRooms{"lvGarden",
                                      "lvGardenDay1",
                                      "lvGardenDay1Night",
                                      "lvGardenNightSky",
                                      "lvCabin",
                                      "lvCabinNight",
                                      "lvGardenDay2",
                                      "lvGardenDay2Start",
                                      "lvCabinDay2",
                                      "ctsGardenWalkDay2",
                                      "qmrRida",
                                      "qmrRidaFootsteps",
                                      "qmrRida1",
                                      "qmrRida3",
                                      "qmrRida4",
                                      "qmrRida5",
                                      "qmrTask3",
                                      "qmrRidaGameOverDay2",
                                      "qmrEntrance",
                                      "qmrSpray",
                                      "qmrCabinOutside",
                                      "qmrBoxers",
                                      "qmrWarning",
                                      "lvGardenWell",
                                      "lvGardenWellHallway",
                                      "lvGardenWellHallway1",
                                      "lvGardenWell1",
                                      "lvElevatorStart",
                                      "ctsGardenWell2",
                                      "ctsGardenWell2Intro",
                                      "lvGardenWell2",
                                      "lvWellTrainingRoom",
                                      "ctsWellTrainingRoom",
                                      "BOARD",
                                      "ctsWellTrainingRoom1",
                                      "ctsWellTrainingRoom2",
                                      "ctsWellWaitingRoom",
                                      "BOARDCHOOSE",
                                      "ctsWellWaitingRoom1",
                                      "ctsWellWaitingRoom2",
                                      "lvBoxersElevatorDown",
                                      "lvBoxersElevatorUp",
                                      "lvBoxersElevatorSleep",
                                      "lvBoxersWell1",
                                      "lvBoxersWell2",
                                      "lvBoxersWell3",
                                      "lvBoxersWell4",
                                      "lvBoxersWell5",
                                      "lvBoxersWellHallway",
                                      "lvBoxersWellHallway1",
                                      "lvWellTrainingRoom1",
                                      "lvWellWaitingRoom",
                                      "ctsBoxersWell3",
                                      "ctsBoxersWell2",
                                      "qmrBoxers1",
                                      // The screens: day cards, films, credits, game over, the
                                      // in-fiction title's neighbours.
                                      "DAY1",
                                      "DAY2",
                                      "DAY3",
                                      "GAMEOVER",
                                      "qmrIntro",
                                      "qmrIntro_TITLE",
                                      "lvHouseIntro",
                                      "CREDITSCH1",
                                      "ctsWoodsDay2",
                                      "ROOMRESTART",
                                      "CONTROLS",
                                      // Act 1 on the PC, the setup rooms, naming the Hand.
                                      "PCWALK",
                                      "PCINTRO",
                                      "PCPAINT",
                                      "PCINTERNET",
                                      "PCHEARTBEAT",
                                      "PCINTROMAZE",
                                      "PCINTROMAZE1",
                                      "PCINTROMAZE2",
                                      "PCINTROMAZE3",
                                      "PCINTROMAZE4",
                                      "PCINTROMAZE5",
                                      "PCINTROMAZE6",
                                      "PCINTROMAZE7",
                                      "PCINTROMAZE8",
                                      "PCINTRO1",
                                      "PCMOUSE",
                                      "PCSHUTDOWN",
                                      "qmrTitle",
                                      "CONTROLSETUP",
                                      "CURSORSETUP",
                                      "CONTROLTEST",
                                      "NAMECHOOSE",
                                      "qmrGlitch",
                                      "qmrHome",
                                      "qmrTitleDemo",
                                      // The flashlight strand.
                                      "lvPhotoIntro",
                                      "lvHouse",
                                      "lvHouse1",
                                      "lvHouse2",
                                      "lvBed",
                                      "lvSink",
                                      "lvNewspaper",
                                      "lvHouseOutside",
                                      "lvStreetSave",
                                      "lvStreet",
                                      "lvStreet1",
                                      "lvStreet2",
                                      "lvStreetHidden",
                                      "lvStreetHidden1",
                                      "lvShoes",
                                      "ctsSlide",
                                      "lvPlaygroundTunnel",
                                      "lvPlayground",
                                      "lvFlashback",
                                      "lvVictims",
                                      "lvFlashbackEnd",
                                      "CREDITS",
                                      "DEMOEND",
                                      "DEMOEND1",
                                      "DEMOEND2",
                                      "DEMOEND3",
                                      "DEMOEND4",
                                      "DEMOEND5",
                                      "CREDITSEND",
                                      "CREDITSEND1"};

class RoomEntry : public LaidOut, public ::testing::WithParamInterface<std::string> {};

TEST_P(RoomEntry, LoadsWithItsCodeAndNoErrorLine) {
  rt::log_clear();
  enter(GetParam());
  step(5);
  ExpectEnteredCleanly(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomEntry, ::testing::ValuesIn(kRooms),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

TEST_F(LaidOut, RoomOrderHoldsEveryLaidOutRoomAndTheNextRoomsThePartsExpect) {
  for (const std::string& r : kRooms) EXPECT_TRUE(rt::room_get_index(r).valid()) << r;
  const std::pair<const char*, const char*> next[] = {
      {"qmrWarning", "LOADING"},    // the autosave notice moves on
      {"qmrEntrance", "lvGarden"},  // the arrival film
      {"qmrRida4", "qmrRida5"},     // the host's fade after the Watcher's stare
      {"qmrLabyrinth", "qmrLabyrinth1"},
      {"lvGardenLake3", "lvLake"},  // the lake's evil fish banner without a room
  };
  for (const auto& [from, to] : next)
    EXPECT_EQ(rt::room_get_name(rt::room_next(rt::room_get_index(from))), to) << from;
  for (const char* p :
       {"lvGarden", "lvGardenDay1", "lvGardenWell", "lvBoxersWell1", "lvBoxersWell2",
        "lvBoxersWellHallway1", "lvWellWaitingRoom", "lvWellTrainingRoom1"})
    EXPECT_TRUE(rt::room_get_persistent(rt::room_get_index(p))) << p;
}

// --- The tour ---------------------------------------------------------------------------------

// The zone acts in the first frame and makes the fade, which changes room at the end of the frame
// its 30 held steps run out, as a fade made by any other creator.
constexpr int kFadeFrames = 44;

struct GainCase {
  const char* sound;
  double gain;
};

struct DoorCase {
  const char* name;
  const char* room;
  int button;  // the zone the Hand stands on (-1: the room's only zone)
  int marker;  // >= 0: the marker the Hand stands on instead
  bool interact;
  const char* to;
  std::vector<const char*> playing = {};  // loops already playing when the Hand reaches the door
  std::vector<GainCase> gains = {};       // the gains the door fades to, a moment after the arrival
};

std::string RowName(const DoorCase& c) {
  return c.name;
}

void PrintTo(const DoorCase& c, std::ostream* os) {
  *os << RowName(c);
}

class Tour : public LaidOut, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(Tour, TheDoorLeadsToItsRoomAtTheFadesFrame) {
  const DoorCase& c = GetParam();
  const rt::ObjectType& marker_type = oColQuestion::object_type();
  for (const char* s : c.playing) rt::audio_play_sound(rt::sound_find(s), 0, true);
  enter(c.room);
  step(12);  // past the Hand's arrival freeze of the hubs
  oMousePlayer* h = rt::instance_first<oMousePlayer>();
  ASSERT_NE(h, nullptr);
  h->idle = false;
  const rt::Instance* spot = nullptr;
  if (c.marker >= 0) {
    rt::with<rt::Instance>([&](rt::Instance& i) {
      if (&i.type() == &marker_type) i.sprite_index = rt::sprite_find("sColButton");
    });
    spot = rt::instance_find(marker_type, c.marker);
  } else {
    rt::with<oColButton>([&](oColButton& z) {
      if (c.button < 0 || z.button == c.button) spot = &z;
    });
  }
  ASSERT_NE(spot, nullptr) << "no zone or marker to stand on";
  h->Place((spot->bbox_left() + spot->bbox_right()) / 2,
           (spot->bbox_top() + spot->bbox_bottom()) / 2);
  if (c.interact) tap(rt::Key::Z);
  int frames = 0;
  while (here() == c.room && frames < 200) {
    step(1);
    ++frames;
  }
  EXPECT_EQ(here(), c.to);
  EXPECT_EQ(frames, kFadeFrames);
  step(100);  // the longest door fade is 1.5 s
  for (const GainCase& g : c.gains)
    EXPECT_NEAR(rt::audio_sound_get_gain(rt::sound_find(g.sound)), g.gain, 1e-6) << g.sound;
}

INSTANTIATE_TEST_SUITE_P(
    Doors, Tour,
    ::testing::Values(
        DoorCase{"GardenWellDoor",
                 "lvGardenDay1",
                 0,
                 -1,
                 true,
                 "lvGardenWell",
                 {"aGardenBG", "aGardenEnd"},
                 {{"aGardenBG", 0}, {"aGardenEnd", 0}, {"aAmbienceSlow", 1}}},
        DoorCase{"WellTopBack",
                 "lvGardenWell",
                 -1,
                 -1,
                 true,
                 "lvGardenDay1",
                 {"aGardenBG", "aGardenEnd", "aAmbienceSlow"},
                 {{"aGardenBG", 0.39}, {"aGardenEnd", 0.28}, {"aAmbienceSlow", 0}}},
        DoorCase{"WellHallway", "lvGardenWellHallway", -1, -1, false, "lvGardenWellHallway1"},
        DoorCase{"WellHallway1", "lvGardenWellHallway1", -1, -1, false, "lvGardenWell1"},
        DoorCase{"HallTrainingDoor", "lvGardenWell2", 0, -1, true, "lvWellTrainingRoom"},
        DoorCase{"HallWaitingDoor", "lvGardenWell2", 1, -1, true, "ctsWellWaitingRoom"},
        DoorCase{"TrainingRoomExit", "lvWellTrainingRoom", -1, -1, false, "lvGardenWell2"},
        DoorCase{"CabinDoor", "lvCabin", -1, -1, true, "lvCabinNight"},
        DoorCase{"CabinNightDoor", "lvCabinNight", -1, -1, true, "lvGardenDay1Night"},
        DoorCase{"BoxersHallway", "lvBoxersWellHallway", -1, -1, false, "lvBoxersWellHallway1"},
        DoorCase{"Hallway1ToHallway", "lvBoxersWellHallway1", 1, -1, false, "lvBoxersWellHallway"},
        DoorCase{"Hallway1ToUpperHub",
                 "lvBoxersWellHallway1",
                 0,
                 -1,
                 false,
                 "lvBoxersWell1",
                 {"aAmbienceSlow"},
                 {{"aAmbienceSlow", 0}}},
        DoorCase{"UpperHubToHallway1",
                 "lvBoxersWell1",
                 -1,
                 1,
                 true,
                 "lvBoxersWellHallway1",
                 {"aBoxers"},
                 {{"aBoxers", 0}}},
        DoorCase{"HubTrainingDoor", "lvBoxersWell2", -1, 0, true, "lvWellTrainingRoom1"},
        DoorCase{"HubWaitingDoor", "lvBoxersWell2", -1, 2, true, "lvWellWaitingRoom"},
        DoorCase{"HubStorageDoor",
                 "lvBoxersWell2",
                 -1,
                 3,
                 true,
                 "lvBoxersWell4",
                 {"aExplain"},
                 {{"aExplain", 0}}},
        DoorCase{"HubSleepingDoor", "lvBoxersWell2", -1, 4, true, "lvBoxersWell3"},
        DoorCase{"SleepingBack", "lvBoxersWell3", -1, 0, true, "lvBoxersWell2"},
        DoorCase{
            "StorageExit", "lvBoxersWell4", 0, -1, false, "lvBoxersWell2", {}, {{"aThink", 0}}},
        DoorCase{"TrainingRoom1Exit", "lvWellTrainingRoom1", 0, -1, false, "lvBoxersWell2"},
        DoorCase{"WaitingRoomExit", "lvWellWaitingRoom", 0, -1, false, "lvBoxersWell2"},
        DoorCase{"NightDoor", "ctsBoxersWell3", -1, 0, true, "ctsBoxersWell2"}),
    test::NameRows());

// --- Checkpoints --------------------------------------------------------------------------------

struct SaveCase {
  const char* room;
  const char* resume;  // deathRoom in save.txt, or nullptr: no save
  int act;             // currentAct in settings.txt
  int afterFight;      // -1: not looked at
};

std::string RowName(const SaveCase& c) {
  return c.room;
}

void PrintTo(const SaveCase& c, std::ostream* os) {
  *os << RowName(c);
}

class CheckpointFiles : public LaidOut, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(CheckpointFiles, EntryWritesTheCheckpointAsTheTableSays) {
  const SaveCase& c = GetParam();
  rt::file_delete("save.txt");
  rt::file_delete("settings.txt");
  enter(c.room);
  step(2);
  if (!c.resume) {
    EXPECT_FALSE(rt::file_exists("save.txt"));
    return;
  }
  const nlohmann::json save =
      nlohmann::json::parse(rt::file_text_read_all("save.txt").value_or("{}"), nullptr, false);
  ASSERT_TRUE(save.is_object());
  EXPECT_EQ(save.value("deathRoom", std::string()), c.resume);
  if (c.afterFight >= 0) {
    EXPECT_EQ(save.value("afterFight", c.afterFight != 1), c.afterFight == 1);
  }
  const nlohmann::json settings = nlohmann::json::parse(
      rt::base64_decode(rt::file_text_read_all("settings.txt").value_or("")).value_or("{}"),
      nullptr, false);
  ASSERT_TRUE(settings.is_object());
  EXPECT_EQ(settings.value("currentAct", 0), c.act);
}

INSTANTIATE_TEST_SUITE_P(Rooms, CheckpointFiles,
                         ::testing::Values(SaveCase{"lvGardenDay1", "lvGardenDay1", 3, -1},
                                           SaveCase{"lvGardenWell", nullptr, 0, -1},
                                           SaveCase{"lvElevatorStart", "lvElevatorStart", 4, -1},
                                           SaveCase{"lvGardenWell2", "lvGardenWell2", 4, 0},
                                           SaveCase{"lvWellTrainingRoom", "lvWellTrainingRoom", 4,
                                                    -1},
                                           SaveCase{"lvBoxersElevatorDown", "lvBoxersWell2", 5, -1},
                                           SaveCase{"lvBoxersElevatorUp", "lvBoxersWell1", 5, -1},
                                           SaveCase{"lvBoxersWell2", "lvBoxersWell2", 5, 1},
                                           SaveCase{"ctsBoxersWell3", "ctsBoxersWell3", 5, -1},
                                           SaveCase{"lvGardenDay2", "lvGardenDay2", 6, -1}),
                         test::NameRows());

// The well top changes the resume room without saving: the next save carries it.
TEST_F(LaidOut, WellTopResumesInTheGardenHubInMemory) {
  enter("lvGardenWell");
  EXPECT_EQ(std::get<rt::Room>(Controller()->deathRoom), rt::room_get_index("lvGardenDay1"));
}

// --- Pictures
// -------------------------------------------------------------------------------------

class Layout : public LaidOut, public ::testing::WithParamInterface<std::string> {};

TEST_P(Layout, ScreenshotShowsTheWallsAroundTheHand) {
  enter(GetParam());
  step(30);
  const fs::path shot = fs::path(GAME_BUILD_DIR) / (GetParam() + "_layout.png");
  ASSERT_TRUE(rt::screen_save(shot));
  const rt::Image& img = screen();
  std::set<rt::Colour> colours;
  for (int y = 0; y < img.height; y += 4)
    for (int x = 0; x < img.width; x += 4) colours.insert(test::colour_at(img, x, y));
  EXPECT_GT(colours.size(), 3u) << "a flat picture";
}

INSTANTIATE_TEST_SUITE_P(Rooms, Layout,
                         ::testing::Values("lvGardenDay1", "lvGardenWell2", "lvBoxersWell4"),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
}  // namespace worldtest

namespace worldtest {
namespace {

// --- Light and sound at start
// ---------------------------------------------------------------------

struct LightCase {
  const char* room;
  rt::Colour colour;
  bool lights;  // the "Lights" layer shown
};

std::string RowName(const LightCase& c) {
  return c.room;
}

void PrintTo(const LightCase& c, std::ostream* os) {
  *os << RowName(c);
}

class RoomLightAtStart : public LaidOut, public ::testing::WithParamInterface<LightCase> {};

TEST_P(RoomLightAtStart, SetsTheColourAndTheLightsLayer) {
  global.color = 1;  // what a previous room left
  enter(GetParam().room);
  EXPECT_EQ(global.color, GetParam().colour);
  EXPECT_EQ(rt::layer_get_visible("Lights"), GetParam().lights);
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomLightAtStart,
                         ::testing::Values(LightCase{"lvGardenDay1", 9467766, true},
                                           LightCase{"lvGardenWell", 5910055, true},
                                           LightCase{"lvGardenWellHallway1", 5910055, true},
                                           LightCase{"lvCabinNight", 5910055, true},
                                           LightCase{"lvBoxersWell4", 5910055, true},
                                           LightCase{"ctsBoxersWell3", 4264969, true},
                                           LightCase{"lvGardenWell2", 1, true},
                                           LightCase{"lvWoodsLake", 8743018, false},
                                           LightCase{"lvGardenLakeBelow1", 9467766, false},
                                           LightCase{"lvGardenLakeCabin2", 5910055, true},
                                           LightCase{"lvWoodsLakeStart", 4264969, true},
                                           LightCase{"lvWoodsLake3", 8470576, true},
                                           LightCase{"lvRidaBasementSneak", 4264969, false},
                                           LightCase{"ctsWoodsEnd", 9467766, true},
                                           LightCase{"lvGardenLakeEnd", 1, true}),
                         test::NameRows());

// The hub's loops carry over from the well top at their gain; after a quest screen stopped them
// they start again quietly.
TEST_F(LaidOut, HubKeepsACarriedLoopsGainAndStartsASilentOneQuietly) {
  const rt::Sound bg = rt::sound_find("aGardenBG");
  rt::audio_play_sound(bg, 0, true);
  rt::audio_sound_gain(bg, 0.5, 0);
  enter("lvGardenDay1");
  EXPECT_NEAR(rt::audio_sound_get_gain(bg), 0.5, 1e-9);
  rt::audio_stop_sound(bg);
  rt::room_reset(rt::room_get_index("lvGardenDay1"));
  enter("lvGardenWell");
  rt::room_reset(rt::room_get_index("lvGardenDay1"));
  rt::audio_stop_sound(bg);
  enter("lvGardenDay1");
  EXPECT_TRUE(rt::audio_is_playing(bg));
  EXPECT_NEAR(rt::audio_sound_get_gain(bg), 0.28, 1e-9);
}

// The game-over room opens in the dark: its placed reveal holds 250 frames before it plays, and
// the light over the picture stays out until the picture reaches its end.
TEST_F(LaidOut, GameOverHoldsTheDarkAndKeepsItsLightOut) {
  rt::room_goto(rt::room_get_index("GAMEOVER"));
  step(1);
  ASSERT_EQ(here(), "GAMEOVER");
  const auto* light = rt::instance_first<oLightGameOver>();
  const auto* reveal = rt::instance_first<oFadeOut>();
  ASSERT_NE(light, nullptr);
  ASSERT_NE(reveal, nullptr);
  EXPECT_EQ(light->lightType, 1);
  step(240);
  EXPECT_DOUBLE_EQ(reveal->image_speed, 0);
  step(20);
  EXPECT_GT(reveal->image_speed, 0);
  EXPECT_DOUBLE_EQ(light->a, 0);
}

// Back from a quest the Hand starts by the quest board, whatever its placed position, and the
// shovel is put away on every entry.
TEST_F(LaidOut, HandBackFromAQuestStartsByTheBoard) {
  Controller()->handShovel = 1;
  enter("lvGardenDay1");
  const oMousePlayer* h = rt::instance_first<oMousePlayer>();
  ASSERT_NE(h, nullptr);
  EXPECT_NE(h->x, 888);
  EXPECT_EQ(Controller()->handShovel, 0);
  rt::room_reset(rt::room_get_index("lvGardenDay1"));
  Controller()->q[2] = 1;
  enter("lvGardenWell");
  rt::room_reset(rt::room_get_index("lvGardenDay1"));
  enter("lvGardenDay1");
  h = rt::instance_first<oMousePlayer>();
  ASSERT_NE(h, nullptr);
  EXPECT_DOUBLE_EQ(h->x, 888);
  EXPECT_DOUBLE_EQ(h->y, 1147);
}

}  // namespace
}  // namespace worldtest

namespace worldtest {
namespace {

// --- Routes
// ---------------------------------------------------------------------------------------

// The Hand can walk from where it starts to every door, marker and examine zone of its room: a
// search over a grid of the room's floor, walls grown by the Hand's half size.
class Routes : public LaidOut, public ::testing::WithParamInterface<std::string> {};

TEST_P(Routes, TheHandReachesEveryZoneOfItsRoom) {
  if (GetParam() == "lvGarden") {
    // The Hand falls into the garden: its walk starts where the fall lands.
    rt::room_goto(test::GardenWithTheHandStanding());
    step(1);
  } else {
    enter(GetParam());
  }
  const oMousePlayer* h = rt::instance_first<oMousePlayer>();
  if (!h) GTEST_SKIP() << "a screen without the Hand";
  int targets = 0;
  for (const rt::PlacedInstance* p : Unreachable(*h, IsRouteTarget, targets))
    ADD_FAILURE() << GetParam() << ": " << p->object << " \"" << p->name << "\" at (" << p->x
                  << ", " << p->y << ") cannot be walked to";
  EXPECT_GT(targets, 0) << GetParam() << " has nothing to walk to";
}

INSTANTIATE_TEST_SUITE_P(Rooms, Routes,
                         ::testing::Values("lvGarden", "lvGardenDay1", "lvCabin", "lvCabinNight",
                                           "lvGardenDay2", "lvGardenDay2Start", "lvGardenWell",
                                           "lvGardenWellHallway", "lvGardenWellHallway1",
                                           "lvGardenWell1", "lvGardenWell2", "lvWellTrainingRoom",
                                           "lvBoxersWell1", "lvBoxersWell2", "lvBoxersWell3",
                                           "lvBoxersWell4", "lvBoxersWellHallway",
                                           "lvBoxersWellHallway1", "lvWellTrainingRoom1",
                                           "lvWellWaitingRoom", "ctsBoxersWell3", "ctsBoxersWell2"),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
}  // namespace worldtest
