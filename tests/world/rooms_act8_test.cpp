// The rooms of act 8 and the chapter's end as the game loads them: every room enters with its
// start code and presets and no error line; the hedge labyrinth's presets come from its map; a
// tour through every door, warp and tunnel choice; the tunnels' way drawn from the seed; the
// checkpoint rooms' files; the zone rows of the labyrinth, the town and the flashlight strand;
// walkable routes; pictures of the labyrinth and the town.
//
// The stand-ins below take the names of classes still to come for the rest of the program's run:
// this file sorts after the class check of room_tour_test.cpp, which must not meet them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "dialogue/directors/oCTSLabyrinthHole.h"
#include "app/startup.h"
#include "chases/labyrinth/oFlowerEyeLight.h"
#include "chases/labyrinth/oRuviduLabyrinth.h"
#include "collectibles/documents.h"
#include "collectibles/oBunBun.h"
#include "cursor/oMouse.h"
#include "flashlight/directors/oCTSAragor.h"
#include "flashlight/oPlayer.h"
#include "flashlight/oSpirit.h"
#include "runtime/audio.h"
#include "runtime/codec.h"
#include "runtime/collision.h"
#include "runtime/files.h"
#include "runtime/log.h"
#include "runtime/rng.h"
#include "stand_ins.h"
#include "support/param_name.h"
#include "world/camera/oCamera.h"
#include "world/camera/oColCamera.h"
#include "world/light/lights.h"
#include "world/rooms/labyrinth_rooms.h"
#include "world/shared/still_to_come.h"
#include "world/shared/world_util.h"
#include "world/transitions/oFadeIn.h"
#include "world/zones/markers.h"
#include "world/zones/oColButton.h"
#include "world/zones/zone_table.h"
#include "game_rooms_fixture.h"
#include "room_checks.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

namespace fs = std::filesystem;

// The game's assets with a controller room in front.
class Act8 : public GameRoomsTest {
 protected:
  // The act's rooms are looked at from their first frame, before a falling Hand has landed.
  void enter(const std::string& room) { enter_now(room); }
  // The tunnel cue as the first choice room leaves it, carried into a later room.
  void cue(double path) {
    // An existing cue is reused, so the room keeps one instance and path(), which reads the first
    // it finds, sees the value set here. Only a room without a cue gets a new one.
    rt::Instance* c = world::first_named("oLabyrinthTunnel");
    if (!c) c = rt::instance_create_depth(0, 0, 0, *rt::object_find("oLabyrinthTunnel"));
    world::set_field(*c, "path", path);
  }
  // Empty when there is no cue or the cue has no "path" field. A cue set to -1 still counts as
  // present, so a bare ASSERT_TRUE(path()) proves that a way exists but not that it is 0 or 1. The
  // field must hold a double, or std::get throws.
  std::optional<double> path() const {
    const rt::Instance* c = world::first_named("oLabyrinthTunnel");
    if (!c) return std::nullopt;
    auto v = world::get_field(*c, "path");
    return v ? std::optional<double>(std::get<double>(*v)) : std::nullopt;
  }
  // Returns the first zone in iteration order that matches, or nullptr if none does. Callers that
  // dereference the result directly rely on the room holding a zone with that button.
  oColButton* zone(int button) {
    oColButton* out = nullptr;
    rt::with<oColButton>([&](oColButton& z) {
      if (!out && (button == kAnyZone || z.button == button)) out = &z;
    });
    return out;
  }
  // Two taps on the zone 10 frames apart, the cursor following the mouse there.
  void double_tap(const oColButton& z) {
    // The centre is worked out once and the zone is not read again below. The first or second tap
    // may therefore remove the zone, or change the room, without leaving this loop with a dead
    // reference.
    const double x = (z.bbox_left() + z.bbox_right()) / 2, y = (z.bbox_top() + z.bbox_bottom()) / 2;
    mouse_move(x, y);
    step(2);
    // Each round is one frame pressed and nine released, so the two presses start 10 frames apart.
    // With the two frames above, the whole call takes 22 frames, and the scene it triggers may
    // already be running when it returns.
    for (int n = 0; n < 2; ++n) {
      mouse_button(1, true, x, y);
      step(1);
      mouse_button(1, false, x, y);
      step(9);
    }
  }
  // Steps frame by frame until the current room is no longer `from`, and returns the frames used.
  // It gives up at `limit` without failing the test, so a caller must check the room reached or
  // compare the count with the limit.
  int until_room_changes(const std::string& from, int limit = 400) {
    int frames = 0;
    while (here() == from && frames < limit) {
      step(1);
      ++frames;
    }
    return frames;
  }
};

// --- Every room enters ---------------------------------------------------------------------------

const std::vector<std::string> kRooms{
    "lvWoods",         "lvGardenDay2Night", "lvGardenLabyrinth", "lvGardenLabyrinth1",
    "lvLabyrinth",     "qmrLabyrinth",      "qmrLabyrinth1",     "qmrLabyrinth2",
    "qmrLabyrinth3",   "qmrLabyrinth4",     "qmrLabyrinth5",     "qmrLabyrinthL",
    "qmrLabyrinthL1",  "qmrLabyrinthL2",    "qmrLabyrinthL3",    "qmrLabyrinthL4",
    "qmrLabyrinthR",   "qmrLabyrinthR1",    "qmrLabyrinthR2",    "qmrLabyrinthR3",
    "qmrLabyrinthR4",  "qmrLabyrinthEnd",   "lvGardenLabyrinth2", "lvLabyrinthEnd",
    "lvLabyrinthEnd1", "lvLabyrinthEnd2",   "ctsLabyrinthEnd",   "ctsLabyrinthEnd1",
    "lvPortal",        "lvDunmere",         "ctsDunmere1",       "ctsZuzurCredits",
    "ctsZuzurCredits1", "ctsDunmere"};

class Act8Entry : public Act8, public ::testing::WithParamInterface<std::string> {};

TEST_P(Act8Entry, LoadsWithItsCodeAndNoErrorLine) {
  // The log is emptied before the entry, not after it, so lines written while the room loads and
  // runs its start code are kept, and lines from earlier rooms are not blamed on this one.
  rt::log_clear();
  enter(GetParam());
  step(5);
  ExpectEnteredCleanly(GetParam());
}

// The room name serves as the test name. gtest takes only letters, digits and underscores there
// and refuses duplicates, so a room may stand in kRooms only once.
INSTANTIATE_TEST_SUITE_P(Rooms, Act8Entry, ::testing::ValuesIn(kRooms),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

// The portal's retry room lands in the portal with its start code and presets run again.
TEST_F(Act8, PortalRetryStartsTheFallAfresh) {
  enter("lvPortal");
  // The layer and the Hand's state are first set to values the portal does not start with. If the
  // retry kept anything from the earlier visit, "MOVE" or the visible layer would still be there
  // and the checks below would fail.
  rt::layer_set_visible("Static", true);
  rt::instance_first<oMousePlayer>()->state = "MOVE";
  rt::room_goto(rt::room_get_index("lvPortalRestart"));
  step(2);
  EXPECT_EQ(here(), "lvPortal");
  EXPECT_FALSE(rt::layer_get_visible("Static"));
  ASSERT_NE(rt::instance_first<oMousePlayer>(), nullptr);
  EXPECT_EQ(rt::instance_first<oMousePlayer>()->state, "MOVE_PORTAL");
  EXPECT_FALSE(rt::instance_first<oMousePlayer>()->shadow);
}

// --- The hedge labyrinth's presets are its map's ----------------------------------------------------

TEST_F(Act8, LabyrinthMapHoldsAllItsPresetsAndEachReachesItsInstance) {
  // This half reads the room's definition, before any instance exists. The second half enters the
  // room and checks that the same values arrived in the live instances.
  const rt::RoomDef* def = rt::room_def(rt::room_get_index("lvLabyrinth"));
  ASSERT_NE(def, nullptr);
  std::set<std::string> names;
  for (const rt::PlacedInstance& p : def->instances)
    if (!p.name.empty()) {
      // insert() reports false for a name already in the set, so a duplicate is named here instead
      // of only showing up as a wrong total further down.
      EXPECT_TRUE(names.insert(p.name).second) << "two objects named " << p.name;
      EXPECT_FALSE(p.properties.empty()) << p.name << " has no fields";
    }
  // The ten single names listed below are part of the 219, so the numbered families have to supply
  // the other 209. Adding an object to the map means changing this number and either the list or a
  // family's count.
  EXPECT_EQ(names.size(), 219u);
  std::set<std::string> preset_names{"camera", "hand",  "lantern", "chaserLantern", "hole1",
                                     "hole2",  "exit",  "noBack",  "spray",         "page"};
  // Numbering starts at 1: a family with a count of 3 adds its stem followed by 1, 2 and 3. The
  // sets are compared whole, so a name only in the map and a name only in the table both fail.
  for (const LabyrinthPresetFamily& f : LabyrinthPresetFamilies())
    for (int n = 1; n <= f.count; ++n) preset_names.insert(f.stem + std::to_string(n));
  EXPECT_EQ(names, preset_names);
  // The holes drop the Hand on open floor, and each camera zone's fixed point is floor too.
  auto in_wall = [&](double x, double y) {
    // A wall covers its left and top edges but not its right and bottom ones, so a point exactly
    // where a wall ends counts as floor. A wall without a width or height is taken as 0 and covers
    // nothing.
    for (const rt::PlacedInstance& p : def->instances)
      if (p.object == "oCollision" && x >= p.x && y >= p.y &&
          x < p.x + p.properties.value("width", 0.0) && y < p.y + p.properties.value("height", 0.0))
        return true;
    return false;
  };
  // These are the landing points that the fall test further down expects in xx and yy. A landing
  // that moves has to be changed in both places.
  for (const auto& [x, y] : {std::pair{2601.0, 4129.0}, std::pair{297.0, 4255.0}})
    EXPECT_FALSE(in_wall(x, y)) << "a hole lands the Hand in the hedge at " << x << ", " << y;
  for (const rt::PlacedInstance& p : def->instances) {
    if (p.object != "oColCamera") continue;
    // A camera zone without xTo or yTo is tested at its own centre. A zone at x 100 that is 320
    // wide gives 260, unless xTo names another point. Each axis falls back on its own.
    const double cx = p.x + p.properties.value("width", 0.0) / 2;
    const double cy = p.y + p.properties.value("height", 0.0) / 2;
    EXPECT_FALSE(in_wall(p.properties.value("xTo", cx), p.properties.value("yTo", cy))) << p.name;
  }

  enter("lvLabyrinth");
  int silent = 0;
  rt::with<oColGrass>([&](oColGrass& g) { silent += g.grassType == -1; });
  EXPECT_EQ(silent, 164);
  std::multiset<int> types;
  rt::with<oColButton>([&](oColButton& z) { types.insert(z.zoneType); });
  // A multiset keeps duplicates, so this also proves that there is one zone of each type. The
  // tests that search by zoneType depend on that.
  EXPECT_EQ(types, (std::multiset<int>{1, 2, 3}));
  EXPECT_EQ(rt::instance_number<oColCamera>(), 19);
  // Camera zones are found by their position in instance order, where 3 is the second hole's
  // landing and 18 the last of the 19. The picture table at the end uses the same indices, so
  // inserting a camera zone earlier in the map shifts both.
  const oColCamera* hole2_landing = static_cast<const oColCamera*>(
      rt::instance_find(oColCamera::object_type(), 3));
  EXPECT_DOUBLE_EQ(hole2_landing->xTo, 294);
  EXPECT_DOUBLE_EQ(hole2_landing->yTo, 4202);
  const oColCamera* last =
      static_cast<const oColCamera*>(rt::instance_find(oColCamera::object_type(), 18));
  EXPECT_DOUBLE_EQ(last->offsety, -45);
  EXPECT_DOUBLE_EQ(last->xTo, 5448);
  const oCPage* page = rt::instance_first<oCPage>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->page, 14);
  EXPECT_FALSE(page->depthCheck);
  EXPECT_DOUBLE_EQ(page->depth, 5);
  int large = 0;
  rt::with<oBunBun>([&](oBunBun& c) { large += c.coinType == 1; });
  EXPECT_EQ(large, 4);
  const oLightLantern* lantern = rt::instance_first<oLightLantern>();
  ASSERT_NE(lantern, nullptr);
  EXPECT_DOUBLE_EQ(lantern->aMax, 0.7);
  EXPECT_DOUBLE_EQ(lantern->aMin, 0.4);
  EXPECT_EQ(lantern->c, 14281970u);
  EXPECT_DOUBLE_EQ(lantern->offsety, 10);
  // `follow` holds a handle, not a pointer, so it is resolved before it is compared with the Hand
  // itself.
  EXPECT_EQ(rt::resolve(lantern->follow), rt::instance_first<oMousePlayer>());
  EXPECT_TRUE(rt::instance_first<oMousePlayer>()->lantern);
  EXPECT_FALSE(rt::layer_get_visible("WallsREF"));
  EXPECT_FALSE(rt::layer_get_visible("WallsTopREF"));
  EXPECT_TRUE(rt::layer_get_visible("Lights"));
  {
    // The posts are looked up by object name and read through their dumped fields. A post without
    // a point would show up as -1, and as the vector keeps the instance order, posts numbered out
    // of order fail too.
    std::vector<double> points;
    world::with_named("oLabyrinthMapPost", [&](rt::Instance& p) {
      nlohmann::json f;
      p.dump_fields(f);
      points.push_back(f.value("point", -1.0));
    });
    EXPECT_EQ(points, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8}));
  }
  // The three vectors are filled in one pass, so index n means the same light in each of them. The
  // loop below relies on that when it pairs a type with its angle and eye.
  std::vector<double> kinds, angles, flowers;
  rt::with<oFlowerEyeLight>([&](oFlowerEyeLight& s) {
    kinds.push_back(s.lightType);
    angles.push_back(s.angle);
    flowers.push_back(s.flowerIndex);
  });
  EXPECT_EQ(kinds, (std::vector<double>{1, 1, 2, 3, 5, 4, 6, 7, 8, 9, 10, 11, 12, 13}));
  for (size_t n = 0; n < kinds.size(); ++n) {
    const int k = static_cast<int>(kinds[n]);
    // Types 4, 7 and 13 expect angle 1, types 6, 9 and 12 expect angle 2, and the rest 0. For
    // example, the sixth light (n = 5) has type 4, so it must have angle 1 and eye 5.
    const double want = (k == 4 || k == 7 || k == 13) ? 1 : (k == 6 || k == 9 || k == 12) ? 2 : 0;
    EXPECT_EQ(angles[n], want) << "searchlight of type " << k;
    EXPECT_EQ(flowers[n], static_cast<double>(n)) << "each light has its own eye";
  }
}

// --- The tour ------------------------------------------------------------------------------------

struct DoorCase {
  // The test picks the spot in a fixed order: `tap` first, then `warp`, then `marker`, then
  // `zoneType`, and `button` last. A tapped row looks at `button` alone, so setting a marker or
  // zone type there changes nothing.
  const char* name;
  const char* room;
  int button;      // the zone to use (kAnyZone: the room's first)
  int zoneType;    // >= 0: the labyrinth zone of that type instead
  int marker;      // >= 0: the marker the Hand stands on instead
  bool interact;   // "interact" on the spot
  bool tap;        // a double tap with the cursor instead of the Hand
  bool warp;       // an edge exit: the Hand stands at its entry and walks on by itself
  double path;     // the tunnel cue's way (-1: none given)
  const char* to;
};

// The row name becomes part of the test's name, so within one table it must be unique and hold
// only letters, digits and underscores.
std::string RowName(const DoorCase& c) {
  return c.name;
}

// gtest finds this through the argument's namespace when it reports a failing row, so it has to
// stay in the same namespace as the struct. Without it the row would be printed as raw bytes.
void PrintTo(const DoorCase& c, std::ostream* os) {
  *os << RowName(c);
}

class Act8Tour : public Act8, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(Act8Tour, LeadsToItsRoom) {
  const DoorCase& c = GetParam();
  enter(c.room);
  // The cue is written after the entry, so it replaces a way that the room drew while it started.
  // Rows with -1 leave alone whatever the room set up.
  if (c.path >= 0) cue(c.path);
  step(12);
  if (c.tap) {
    oColButton* z = zone(c.button);
    ASSERT_NE(z, nullptr);
    double_tap(*z);
  } else {
    oMousePlayer* h = rt::instance_first<oMousePlayer>();
    ASSERT_NE(h, nullptr);
    // An idle Hand is frozen and does not use zones, so it is released here in case the room's
    // opening still holds it.
    h->idle = false;
    const rt::Instance* spot = nullptr;
    if (c.warp) {
      spot = world::first_named("oWarpRoom");
    } else if (c.marker >= 0) {
      spot = rt::instance_find(oColQuestion::object_type(), c.marker);
    } else {
      // A zone type of 0 or more overrides the button. The first match is kept, because `spot` is
      // no longer null for the zones that follow.
      rt::with<oColButton>([&](oColButton& z) {
        if (!spot && (c.zoneType < 0 ? (c.button == kAnyZone || z.button == c.button)
                                     : z.zoneType == c.zoneType))
          spot = &z;
      });
    }
    ASSERT_NE(spot, nullptr) << "nothing to stand on";
    // An edge exit is entered at its lower left corner, where the path comes in.
    if (c.warp)
      h->Place(spot->bbox_left() + 20, spot->bbox_bottom() - 12);
    else
      h->Place((spot->bbox_left() + spot->bbox_right()) / 2,
               (spot->bbox_top() + spot->bbox_bottom()) / 2);
    if (c.interact) tap(rt::Key::Z);
  }
  // The frame count is dropped on purpose of the next check: a door that does not open leaves the
  // Hand in c.room after 400 frames, and the comparison of rooms then fails.
  until_room_changes(c.room);
  EXPECT_EQ(here(), c.to);
}

constexpr int A = kAnyZone;

// In the choice rooms button 0 goes right and button 1 left, whatever the cue says; the passage
// behind decides. Way 0 makes the right side correct and way 1 the left. So qmrLabyrinthR leads on
// to qmrLabyrinth2 with way 0 and to qmrLabyrinthWrong with way 1, and qmrLabyrinthL does the
// reverse. Each passage therefore has two rows, and a new one needs both.
INSTANTIATE_TEST_SUITE_P(
    Doors, Act8Tour,
    ::testing::Values(
        DoorCase{"WoodsEdgeToTheGarden", "lvWoods", A, -1, -1, false, false, true, -1,
                 "lvGardenDay2Night"},
        DoorCase{"GardenEdgeToTheApproach", "lvGardenDay2Night", A, -1, -1, false, false, true, -1,
                 "lvGardenLabyrinth"},
        DoorCase{"LabyrinthWayOut", "lvLabyrinth", A, 3, -1, false, false, false, -1,
                 "qmrLabyrinth"},
        DoorCase{"IntoTheTunnels", "qmrLabyrinth", A, -1, -1, false, true, false, -1,
                 "qmrLabyrinth1"},
        DoorCase{"FirstChoiceRight", "qmrLabyrinth1", 0, -1, -1, false, true, false, -1,
                 "qmrLabyrinthR"},
        DoorCase{"FirstChoiceLeft", "qmrLabyrinth1", 1, -1, -1, false, true, false, -1,
                 "qmrLabyrinthL"},
        DoorCase{"SecondChoiceLeft", "qmrLabyrinth2", 1, -1, -1, false, true, false, -1,
                 "qmrLabyrinthL1"},
        DoorCase{"SecondChoiceRight", "qmrLabyrinth2", 0, -1, -1, false, true, false, -1,
                 "qmrLabyrinthR1"},
        DoorCase{"ThirdChoiceLeft", "qmrLabyrinth3", 1, -1, -1, false, true, false, 0,
                 "qmrLabyrinthL2"},
        DoorCase{"ThirdChoiceRight", "qmrLabyrinth3", 0, -1, -1, false, true, false, 0,
                 "qmrLabyrinthR2"},
        DoorCase{"FourthChoiceLeft", "qmrLabyrinth4", 1, -1, -1, false, true, false, 0,
                 "qmrLabyrinthL3"},
        DoorCase{"FourthChoiceRight", "qmrLabyrinth4", 0, -1, -1, false, true, false, 0,
                 "qmrLabyrinthR3"},
        DoorCase{"FifthChoiceLeft", "qmrLabyrinth5", 1, -1, -1, false, true, false, 0,
                 "qmrLabyrinthL4"},
        DoorCase{"FifthChoiceRight", "qmrLabyrinth5", 0, -1, -1, false, true, false, 0,
                 "qmrLabyrinthR4"},
        DoorCase{"RightTunnelOn", "qmrLabyrinthR", A, -1, -1, false, true, false, 0,
                 "qmrLabyrinth2"},
        DoorCase{"RightTunnelWrong", "qmrLabyrinthR", A, -1, -1, false, true, false, 1,
                 "qmrLabyrinthWrong"},
        DoorCase{"RightTunnel1On", "qmrLabyrinthR1", A, -1, -1, false, true, false, 0,
                 "qmrLabyrinth3"},
        DoorCase{"RightTunnel1Wrong", "qmrLabyrinthR1", A, -1, -1, false, true, false, 1,
                 "qmrLabyrinthWrong"},
        DoorCase{"RightTunnel2On", "qmrLabyrinthR2", A, -1, -1, false, true, false, 0,
                 "qmrLabyrinth4"},
        DoorCase{"RightTunnel2Wrong", "qmrLabyrinthR2", A, -1, -1, false, true, false, 1,
                 "qmrLabyrinthWrong"},
        DoorCase{"RightTunnel3On", "qmrLabyrinthR3", A, -1, -1, false, true, false, 0,
                 "qmrLabyrinth5"},
        DoorCase{"RightTunnel3Wrong", "qmrLabyrinthR3", A, -1, -1, false, true, false, 1,
                 "qmrLabyrinthWrong"},
        DoorCase{"RightTunnel4Out", "qmrLabyrinthR4", A, -1, -1, false, true, false, 0,
                 "lvGardenLabyrinth2"},
        DoorCase{"RightTunnel4Wrong", "qmrLabyrinthR4", A, -1, -1, false, true, false, 1,
                 "qmrLabyrinthWrong"},
        DoorCase{"LeftTunnelOn", "qmrLabyrinthL", A, -1, -1, false, true, false, 1,
                 "qmrLabyrinth2"},
        DoorCase{"LeftTunnelWrong", "qmrLabyrinthL", A, -1, -1, false, true, false, 0,
                 "qmrLabyrinthWrong"},
        DoorCase{"LeftTunnel1On", "qmrLabyrinthL1", A, -1, -1, false, true, false, 1,
                 "qmrLabyrinth3"},
        DoorCase{"LeftTunnel1Wrong", "qmrLabyrinthL1", A, -1, -1, false, true, false, 0,
                 "qmrLabyrinthWrong"},
        DoorCase{"LeftTunnel2On", "qmrLabyrinthL2", 0, -1, -1, false, true, false, 1,
                 "qmrLabyrinth4"},
        DoorCase{"LeftTunnel2Wrong", "qmrLabyrinthL2", 0, -1, -1, false, true, false, 0,
                 "qmrLabyrinthWrong"},
        DoorCase{"LeftTunnel3On", "qmrLabyrinthL3", A, -1, -1, false, true, false, 1,
                 "qmrLabyrinth5"},
        DoorCase{"LeftTunnel3Wrong", "qmrLabyrinthL3", A, -1, -1, false, true, false, 0,
                 "qmrLabyrinthWrong"},
        DoorCase{"LeftTunnel4Out", "qmrLabyrinthL4", A, -1, -1, false, true, false, 1,
                 "lvGardenLabyrinth2"},
        DoorCase{"LeftTunnel4Wrong", "qmrLabyrinthL4", A, -1, -1, false, true, false, 0,
                 "qmrLabyrinthWrong"},
        DoorCase{"OutOfTheLabyrinth", "lvGardenLabyrinth2", A, -1, -1, false, false, false, -1,
                 "lvLabyrinthEnd"}),
    test::NameRows());

// An edge exit walks the Hand out by itself once it steps in, up (and right) for a while; wherever
// along its edges the Hand steps in, the walk stays inside the exit and leads on. (An exit that
// the walk leaves again holds the Hand still for good.)
struct EdgeEntry {
  const char* name;
  const char* room;
  double x, y;  // where the Hand steps in
  const char* to;
};
std::string RowName(const EdgeEntry& c) { return c.name; }
void PrintTo(const EdgeEntry& c, std::ostream* os) { *os << c.name; }

class Act8EdgeExit : public Act8, public ::testing::WithParamInterface<EdgeEntry> {};

TEST_P(Act8EdgeExit, LeadsOnWhereverTheHandStepsIn) {
  const EdgeEntry& c = GetParam();
  enter(c.room);
  step(12);
  oMousePlayer* h = rt::instance_first<oMousePlayer>();
  ASSERT_NE(h, nullptr);
  const rt::Instance* exit = world::first_named("oWarpRoom");
  ASSERT_NE(exit, nullptr);
  h->idle = false;
  h->Place(c.x, c.y);
  step(1);
  // This guards the table's coordinates. If an exit is moved or resized, the row stops here with a
  // clear message and does not wait out the frame limit as if the walk itself had failed.
  ASSERT_TRUE(rt::instance_overlaps(*h, *exit)) << "the Hand stands in the exit";
  // 400 is the default limit of until_room_changes, so a count that reaches it is taken as a Hand
  // that got stuck in the exit.
  EXPECT_LT(until_room_changes(c.room), 400);
  EXPECT_EQ(here(), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, Act8EdgeExit,
    ::testing::Values(
        EdgeEntry{"WoodsFromBelowOnTheLeft", "lvWoods", 408, 284, "lvGardenDay2Night"},
        EdgeEntry{"WoodsFromBelowOnTheRight", "lvWoods", 552, 284, "lvGardenDay2Night"},
        EdgeEntry{"GardenFromTheLeftHigh", "lvGardenDay2Night", 604, 40, "lvGardenLabyrinth"},
        EdgeEntry{"GardenFromTheLeftLow", "lvGardenDay2Night", 604, 362, "lvGardenLabyrinth"},
        EdgeEntry{"GardenFromBelowInTheMiddle", "lvGardenDay2Night", 780, 364, "lvGardenLabyrinth"},
        EdgeEntry{"GardenFromBelowOnTheRight", "lvGardenDay2Night", 926, 364, "lvGardenLabyrinth"}),
    test::NameRows());

// The whole way through the tunnels, each time by the side the cue names: out after the fifth
// passage, whatever the draws.
TEST_F(Act8, TheRightTunnelsLeadOutAfterTheLastChoice) {
  for (std::uint64_t seed : {3u, 4u, 11u}) {
    // The seed has to be set before the entry, since the first choice room draws its way as it is
    // entered.
    rt::random_set_seed(seed);
    enter("qmrLabyrinth1");
    step(2);
    for (int choice = 1; choice <= 5; ++choice) {
      ASSERT_TRUE(path()) << "no tunnel cue at choice " << choice;
      // The way is read again at each choice and not remembered from the first, because the second
      // choice room draws too and may change it.
      const int side = *path() == 0 ? 0 : 1;
      double_tap(*zone(side));
      const std::string at = here();
      until_room_changes(at);
      const std::string passage = here();
      // rfind with position 0 can match only at the start, which makes this a prefix test. It
      // accepts qmrLabyrinthR as well as qmrLabyrinthR1 to R4 as the choices go on, and refuses
      // qmrLabyrinthWrong.
      ASSERT_EQ(passage.rfind(side == 0 ? "qmrLabyrinthR" : "qmrLabyrinthL", 0), 0u) << passage;
      step(2);
      // The zone is asked for by its button and not as the room's first, as in the tour's rows for
      // qmrLabyrinthL2, a room that also holds a page to open.
      double_tap(*zone(0));
      until_room_changes(passage);
      step(2);
    }
    EXPECT_EQ(here(), "lvGardenLabyrinth2");
    EXPECT_FALSE(world::exists_named("oLabyrinthTunnel")) << "the way out removes the cue";
  }
}

// A single tap, or taps too far apart, or "interact" choose nothing.
TEST_F(Act8, TunnelsTakeOnlyADoubleTap) {
  enter("qmrLabyrinth2");
  cue(0);
  // This zone leads on when it is tapped twice in time, as the tour's SecondChoiceRight row shows.
  // The missing fade at the end is therefore due to the input and not to the zone.
  oColButton* right = zone(0);
  const double x = (right->bbox_left() + right->bbox_right()) / 2;
  const double y = (right->bbox_top() + right->bbox_bottom()) / 2;
  mouse_move(x, y);
  step(2);
  tap(rt::Key::Z);
  for (int n = 0; n < 2; ++n) {
    mouse_button(1, true, x, y);
    step(1);
    mouse_button(1, false, x, y);
    // One frame pressed and 31 released put the two presses 32 frames apart, against 10 in
    // double_tap. The wait also follows the second press, so a fade that started late would still
    // be seen.
    step(31);
  }
  EXPECT_FALSE(rt::instance_exists<oFadeIn>());
  EXPECT_TRUE(rt::instance_first<oMouse>()->detect) << "the zones make the cursor select";
}

// --- The way is drawn from the seed ----------------------------------------------------------------

TEST_F(Act8, ChoiceRoomsDrawTheSameWayForTheSameSeedAndBothWaysOverSeeds) {
  for (const char* room : {"qmrLabyrinth1", "qmrLabyrinth2"}) {
    std::set<double> seen;
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
      enter("lvDunmere");
      // A way of -1 is neither side. If the room did not draw, this value would be carried in, end
      // up in `seen` and break the comparison with {0, 1}.
      cue(-1);
      // Seeding comes after the town has been entered and directly before the room under test. Any
      // random number the town used in between would otherwise shift the draw, and the two entries
      // could not be compared. The second entry below keeps the same order.
      rt::random_set_seed(seed);
      enter(room);
      ASSERT_TRUE(path());
      const double first = *path();
      enter("lvDunmere");
      rt::random_set_seed(seed);
      enter(room);
      EXPECT_EQ(*path(), first) << room << " seed " << seed;
      seen.insert(first);
    }
    // Whole sets are compared, so both ways must turn up within the 16 seeds and no other value
    // may. A draw that always gave the same side would pass the repeat check above but fail here.
    EXPECT_EQ(seen, (std::set<double>{0, 1})) << room;
  }
}

// Every entry draws anew: a retry meets a new choice (over a few entries both ways come).
TEST_F(Act8, EveryEntryDrawsTheWayAnew) {
  // The generator is seeded once, outside the loop, so the entries draw one after another from a
  // single sequence. Seeding inside the loop would give the same way twelve times. The fixed seed
  // also makes the outcome the same in every run.
  rt::random_set_seed(5);
  std::set<double> seen;
  for (int n = 0; n < 12; ++n) {
    enter("qmrLabyrinthWrong");
    enter("qmrLabyrinth1");
    seen.insert(*path());
  }
  EXPECT_EQ(seen.size(), 2u);
}

// --- Checkpoints -------------------------------------------------------------------------------------

struct SaveCase {
  // The room entered and the room saved can differ: qmrLabyrinth stores qmrLabyrinth1 as the place
  // to resume from.
  const char* room;
  const char* resume;  // deathRoom in save.txt, or nullptr: no save.txt written
  int act;             // currentAct in settings.txt
  bool beat;           // beatChapter1 in settings.txt
};

// The room is the row's name, so this table can hold only one row for each room.
std::string RowName(const SaveCase& c) {
  return c.room;
}

void PrintTo(const SaveCase& c, std::ostream* os) {
  *os << RowName(c);
}

class Act8Checkpoint : public Act8, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(Act8Checkpoint, EntryWritesTheCheckpointAsTheTableSays) {
  const SaveCase& c = GetParam();
  // Both files are removed first, so whatever is found afterwards was written by this entry and
  // not by an earlier test.
  rt::file_delete("save.txt");
  rt::file_delete("settings.txt");
  // Starting from act 7 makes the 8 in the labyrinth rows an effect of the entry. The town's row
  // expects 7, which shows that the town saves the settings without touching the act.
  Controller()->currentAct = 7;
  enter(c.room);
  step(2);
  EXPECT_EQ(rt::file_exists("save.txt"), c.resume != nullptr);
  if (c.resume) {
    // The last argument turns off parse exceptions. Broken text gives a discarded value, which is
    // not an object, so the ASSERT below ends the test with an ordinary failure.
    const nlohmann::json save =
        nlohmann::json::parse(rt::file_text_read_all("save.txt").value_or("{}"), nullptr, false);
    ASSERT_TRUE(save.is_object());
    EXPECT_EQ(save.value("deathRoom", std::string()), c.resume);
  }
  // Unlike save.txt, the settings are stored as base64 around the JSON, so they are decoded before
  // parsing. Text that cannot be decoded becomes an empty object, whose act reads as 0 and matches
  // no row.
  const nlohmann::json settings = nlohmann::json::parse(
      rt::base64_decode(rt::file_text_read_all("settings.txt").value_or("")).value_or("{}"),
      nullptr, false);
  ASSERT_TRUE(settings.is_object());
  EXPECT_EQ(settings.value("currentAct", 0), c.act);
  EXPECT_EQ(settings.value("beatChapter1", false), c.beat);
}

INSTANTIATE_TEST_SUITE_P(Rooms, Act8Checkpoint,
                         ::testing::Values(SaveCase{"lvGardenLabyrinth", "lvGardenLabyrinth", 8,
                                                    false},
                                           SaveCase{"lvLabyrinth", "lvLabyrinth", 8, false},
                                           SaveCase{"qmrLabyrinth", "qmrLabyrinth1", 8, false},
                                           SaveCase{"lvGardenLabyrinth2", "lvGardenLabyrinth2", 8,
                                                    false},
                                           SaveCase{"lvDunmere", nullptr, 7, true}),
                         test::NameRows());

// The town saves the settings again on every entry, and never the progress file.
TEST_F(Act8, TownSetsTheChapterBeatOnEveryEntry) {
  enter("lvDunmere");
  // The first entry has already set the flag and written the file. Both are undone here, so the
  // checks at the end can be met only by the second entry. The room in between makes that a real
  // entry.
  Controller()->beatChapter1 = false;
  rt::file_delete("settings.txt");
  enter("lvLabyrinthEnd2");
  enter("lvDunmere");
  EXPECT_TRUE(Controller()->beatChapter1);
  EXPECT_TRUE(rt::file_exists("settings.txt"));
}

// --- Zone rows of the labyrinth and the town -------------------------------------------------------

TEST_F(Act8, HoleDropsTheHandThroughItsFallToItsLanding) {
  struct Hole {
    int type;
    double xx, yy;
  };
  for (const Hole& hole : {Hole{1, 2601, 4129}, Hole{2, 297, 4255}}) {
    // Both rounds use the same room. Resetting it before each entry keeps the second hole from
    // being tried in a room that the first fall has already changed.
    rt::room_reset(rt::room_get_index("lvLabyrinth"));
    enter("lvLabyrinth");
    step(2);
    oMousePlayer* h = rt::instance_first<oMousePlayer>();
    h->idle = false;
    const oColButton* z = nullptr;
    rt::with<oColButton>([&](oColButton& b) {
      if (b.zoneType == hole.type) z = &b;
    });
    ASSERT_NE(z, nullptr);
    h->Place((z->bbox_left() + z->bbox_right()) / 2, (z->bbox_top() + z->bbox_bottom()) / 2);
    // The Hand stands on the hole for two frames without a key, which shows that contact alone
    // does not start the fall. The key press that follows is then the only cause left.
    step(2);
    EXPECT_FALSE(world::exists_named("oCTSLabyrinthHole")) << "the hole waits for interact";
    tap(rt::Key::Z);
    step(2);
    const oCTSLabyrinthHole* fall = rt::instance_first<oCTSLabyrinthHole>();
    ASSERT_NE(fall, nullptr);
    EXPECT_EQ(fall->xx, hole.xx);
    EXPECT_EQ(fall->yy, hole.yy);
    EXPECT_TRUE(h->idle);
    EXPECT_EQ(rt::instance_number<oCTSLabyrinthHole>(), 1) << "a frozen Hand opens no second fall";
  }
}

TEST_F(Act8, LabyrinthWayOutStopsTheChaserAndFadesLong) {
  enter("lvLabyrinth");
  rt::Instance* chaser = world::first_named("oRuviduLabyrinth");
  ASSERT_NE(chaser, nullptr);
  // The chaser's animation and the looping sound are started by hand. Without that, the later
  // checks for a speed of 0 and for silence could pass although the exit had stopped nothing.
  chaser->image_speed = 1;
  rt::audio_play_sound(rt::sound_find("aCaughtFish"), 0, true);
  oMousePlayer* h = rt::instance_first<oMousePlayer>();
  const oColButton* exit = nullptr;
  rt::with<oColButton>([&](oColButton& b) {
    if (b.zoneType == 3) exit = &b;
  });
  ASSERT_NE(exit, nullptr);
  h->Place((exit->bbox_left() + exit->bbox_right()) / 2, (exit->bbox_top() + exit->bbox_bottom()) / 2);
  // One frame of contact is enough and no key is pressed: unlike the two holes, this zone acts by
  // itself.
  step(1);
  EXPECT_EQ(h->state, "UP");
  const oFadeIn* f = rt::instance_first<oFadeIn>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->timer, 100);
  EXPECT_FALSE(rt::audio_is_playing(rt::sound_find("aCaughtFish")));
  EXPECT_EQ(chaser->image_speed, 0);
  EXPECT_EQ(static_cast<oRuviduLabyrinth*>(chaser)->state, "") << "the chaser stops where it is";
  // The room starts with three zones, the two holes and this exit, so two left means that only the
  // used one is gone. A zone that stayed could fire again on each frame of the long fade.
  EXPECT_EQ(rt::instance_number<oColButton>(), 2) << "the way out goes once used";
}

TEST_F(Act8, MarkersOfTheEndAndTheTownOpenTheirPrompts) {
  struct Case {
    const char* room;
    const char* prompt;
  };
  for (const Case& c : {Case{"lvLabyrinthEnd", "oTextHandpalVoid"},
                        Case{"lvDunmere", "oTextHandpalHouseKnock"}}) {
    enter(c.room);
    step(12);
    oMousePlayer* h = rt::instance_first<oMousePlayer>();
    h->idle = false;
    const rt::Instance* m = rt::instance_find(oColQuestion::object_type(), 0);
    h->Place(m->x + 8, m->y + 8);
    step(2);
    tap(rt::Key::Z);
    step(2);
    EXPECT_TRUE(world::exists_named(c.prompt)) << c.room;
  }
}

// The page in the left tunnel opens on a double tap while it accepts, and only then.
TEST_F(Act8, TunnelPageOpensWhileItAccepts) {
  enter("qmrLabyrinthL2");
  cue(1);
  step(2);
  oCPage* page = rt::instance_first<oCPage>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->page, 13);
  EXPECT_TRUE(rt::instance_first<oMouse>()->detect);
  // The refused tap comes first because opening the page sets `accept` to false and leaves the
  // state at "SHOW". In the other order, the refusal could not be told apart from a page that was
  // already open.
  page->accept = false;
  double_tap(*zone(-1));
  EXPECT_NE(page->state, "SHOW");
  page->accept = true;
  double_tap(*zone(-1));
  EXPECT_EQ(page->state, "SHOW");
  EXPECT_FALSE(page->accept);
  EXPECT_FALSE(world::exists_named("oMouseQmr"));
  // The tap on the page must not count as a choice of way. The room is still the same although the
  // cue was set to the side for which this passage leads on.
  EXPECT_EQ(here(), "qmrLabyrinthL2");
}

// The maze intro in the first choice room holds the tunnels while it is open.
TEST_F(Act8, SignOpensTheMazeIntroAndTheTunnelsWait) {
  enter("qmrLabyrinth1");
  step(2);
  double_tap(*zone(2));
  EXPECT_TRUE(world::exists_named("oTextLabyrinth"));
  EXPECT_FALSE(world::exists_named("oMouseQmr")) << "the choice took the cursor";
  // Opening the intro removed the cursor, so a new one is put back by hand. Without a cursor the
  // next double tap would do nothing in any case, and the test would not show that the open text
  // is what holds the tunnels.
  rt::instance_create_layer(160, 90, "Mouse", *rt::object_find("oMouseQmr"));
  double_tap(*zone(0));
  EXPECT_FALSE(rt::instance_exists<oFadeIn>());
}

// The cursor's click on the in-fiction screens' zones: the tunnels' end door and the Watcher's
// page of act 1.
struct ClickCase {
  const char* room;
  const char* made;   // what the click makes
  bool zoneStays;
};

// Rows are named after their room, so a second click case for the same room would need a name of
// its own.
std::string RowName(const ClickCase& c) {
  return c.room;
}

void PrintTo(const ClickCase& c, std::ostream* os) {
  *os << RowName(c);
}

class Act8Click : public Act8, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(Act8Click, ClickOnTheZoneMakesItsSceneAndTakesTheCursor) {
  const ClickCase& c = GetParam();
  enter(c.room);
  // The room's own zones are replaced by one at a known place, four times its normal size. The
  // click can then use fixed coordinates, and the later check for a remaining zone speaks of this
  // zone alone.
  rt::with<oColButton>([](oColButton& z) { rt::instance_destroy(&z); });
  step(1);
  auto* z = rt::instance_create_layer<oColButton>(100, 60, "Instances");
  z->image_xscale = z->image_yscale = 4;
  // The cursor starts at (40, 40), left of and above the zone at (100, 60). The first check shows
  // that nothing is made from there; only then does it move to (110, 70), inside the zone, and
  // click.
  rt::instance_create_depth(40, 40, -10, *rt::object_find("oMouseQmr"));
  mouse_move(40, 40);
  step(3);
  ASSERT_FALSE(world::exists_named(c.made));
  mouse_move(110, 70);
  step(3);
  mouse_button(1, true, 110, 70);
  step(1);
  mouse_button(1, false, 110, 70);
  step(1);
  EXPECT_TRUE(world::exists_named(c.made)) << c.made;
  EXPECT_FALSE(world::exists_named("oMouseQmr"));
  EXPECT_EQ(rt::instance_exists<oColButton>(), c.zoneStays);
  if (std::string(c.room) == "qmrLabyrinthEnd") {
    const rt::Instance* scared = world::first_named("oMouseScared");
    ASSERT_NE(scared, nullptr) << "the cursor is replaced by its scared look";
    // The scared cursor has to appear where the old one was, near the click at x 110. The
    // tolerance of 8 allows for a cursor that had not quite reached the mouse or that moves as it
    // appears.
    EXPECT_NEAR(scared->x, 110, 8);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, Act8Click,
                         ::testing::Values(ClickCase{"qmrLabyrinthEnd", "oTextGardenWatcher2", true},
                                           ClickCase{"qmrHome", "oPage1", false}),
                         test::NameRows());

// --- Faults ------------------------------------------------------------------------------------

// A fade made without a room uncovers the room it is in and goes; it never changes room.
TEST_F(Act8, FadeWithoutARoomNeverChangesRoom) {
  enter("lvLabyrinthEnd");
  // The log is emptied after the entry, so the "no such room" check covers only the fade made on
  // the next line, whose `rm` is left at its default.
  rt::log_clear();
  rt::instance_create_depth<oFadeIn>(0, 0, -10);
  step(120);
  EXPECT_EQ(here(), "lvLabyrinthEnd");
  EXPECT_FALSE(rt::instance_exists<oFadeIn>());
  EXPECT_FALSE(logged("no such room"));
  // The second fade differs from the first only in having a target room. It shows that the fade
  // without a room left nothing behind that blocks later room changes.
  rt::instance_create_depth<oFadeIn>(0, 0, -10)->rm = rt::room_get_index("lvDunmere");
  step(60);
  EXPECT_EQ(here(), "lvDunmere") << "a later fade is not refused";
}

}  // namespace
}  // namespace worldtest

namespace worldtest {
namespace {

// --- The flashlight strand's doors, in rooms built here ------------------------------------------

class StrandRows : public WorldTest {
 protected:
  void SetUp() override {
    // The base class is set up first, then the rooms these tests visit are registered. The size
    // has to leave space for the street's start point at (50, 2375). A room used with go() in this
    // group belongs in the list.
    WorldTest::SetUp();
    start_in({"lvHouse", "lvHouse1", "lvHouse2", "lvBed", "lvSink", "lvStreetSave", "lvNewspaper",
              "lvStreet", "lvStreet1", "lvShoes", "lvPlayground"},
             2000, 2500);
  }
  oColButton* zone_at(double x, double y, int button) {
    auto* z = rt::instance_create_layer<oColButton>(x, y, "Instances");
    // The zone is stretched fourfold so that it covers the spot 4 pixels in from its corner, where
    // the tests put Rida: (104, 104) for a zone at (100, 100).
    z->image_xscale = z->image_yscale = 4;
    z->button = button;
    return z;
  }
  oPlayer* rida_at(double x, double y) {
    auto* r = rt::instance_create_layer<oPlayer>(x, y, "Instances");
    // Her collision mask is replaced by that of sPoint, so whether she touches a zone depends on
    // the position given here and not on the shape of her own sprite.
    r->mask_index = rt::sprite_find("sPoint");
    return r;
  }
};

struct StrandDoor {
  const char* name;
  const char* room;
  int button;
  int key;  // oSettings.key
  bool spirit;
  const char* to;  // nullptr: stays
};

std::string RowName(const StrandDoor& c) {
  return c.name;
}

void PrintTo(const StrandDoor& c, std::ostream* os) {
  *os << RowName(c);
}

class StrandDoors : public StrandRows, public ::testing::WithParamInterface<StrandDoor> {};

TEST_P(StrandDoors, InteractOnTheZoneLeadsToTheCloseUp) {
  const StrandDoor& c = GetParam();
  go(c.room);
  // The key is set after the room is entered but before the zone exists, so the zone never runs a
  // frame with an older value. The shoe door needs this, since it stays at key 2 and removes
  // itself at key 3.
  Controller()->key = c.key;
  // The spirit stands 400 pixels from the zone in both directions, touching neither it nor Rida.
  // Its being in the room is enough to refuse the door here.
  if (c.spirit) rt::instance_create_layer<oSpirit>(500, 500, "Instances");
  zone_at(100, 100, c.button);
  rida_at(104, 104);
  step(1);
  tap(rt::Key::Z);
  step(3);
  EXPECT_EQ(here(), c.to ? c.to : c.room);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StrandDoors,
    ::testing::Values(StrandDoor{"HouseToBed", "lvHouse", 0, 0, false, "lvBed"},
                      StrandDoor{"House1ToSink", "lvHouse1", 0, 0, false, "lvSink"},
                      StrandDoor{"BusStopToNewspaper", "lvStreetSave", 0, 0, false, "lvNewspaper"},
                      StrandDoor{"StreetToShoes", "lvStreet1", 0, 2, false, "lvShoes"},
                      StrandDoor{"ShoesRefusedWhileASpiritIsNear", "lvStreet1", 0, 2, true,
                                 nullptr}),
    test::NameRows());

// The street's start zone puts Rida at the start once and goes: she can walk off afterwards.
TEST_F(StrandRows, StreetStartZoneActsOnceOnItsFirstFrame) {
  go("lvStreet1");
  Controller()->key = 2;
  zone_at(0, 0, 1);
  rida_at(300, 300);
  step(1);
  ASSERT_EQ(rt::instance_number<oPlayer>(), 1);
  // Rida is fetched again after the step, and the pointer from rida_at is not kept, because the
  // zone may have replaced her with a new instance.
  oPlayer* r = rt::instance_first<oPlayer>();
  EXPECT_DOUBLE_EQ(r->x, 50);
  EXPECT_DOUBLE_EQ(r->y, 2375);
  EXPECT_EQ(Controller()->cutscene, 3);
  EXPECT_EQ(rt::instance_number<oColButton>(), 0) << "the zone removed itself";
  r->x = 400;
  // The handle tells whether she is still the same instance, which her position alone would not.
  // She is moved to x 400 first, so a zone that acted again would show by putting her back at x
  // 50.
  const rt::Handle first = r->handle();
  step(10);
  ASSERT_EQ(rt::instance_number<oPlayer>(), 1);
  EXPECT_EQ(rt::instance_first<oPlayer>()->handle(), first) << "Rida is not made anew";
  EXPECT_DOUBLE_EQ(rt::instance_first<oPlayer>()->x, 400);
}

// The dark street's end hands its fade the bus stop, whoever made the fade.
TEST_F(StrandRows, StreetEndFadesToTheBusStop) {
  go("lvStreet");
  zone_at(100, 100, 0);
  rida_at(104, 104);
  step(1);
  // Rida is gone after a single frame on the zone and without a key press, while the room is still
  // the street. The change of room follows only when the fade has run.
  EXPECT_EQ(rt::instance_number<oPlayer>(), 0);
  int frames = 0;
  while (here() == "lvStreet" && frames++ < 200) step(1);
  EXPECT_EQ(here(), "lvStreetSave");
}

// The mother's talk in the house opens once; the street's shoe door goes at once when the shoes are
// done (it leaves the trap door in its place).
TEST_F(StrandRows, HouseTalkAndTheDoneShoeDoorActOnce) {
  go("lvHouse2");
  zone_at(100, 100, 0);
  rida_at(104, 104);
  step(1);
  tap(rt::Key::Z);
  step(2);
  EXPECT_EQ(rt::instance_number<oColButton>(), 0) << "the talk's zone goes with it";

  go("lvStreet1");
  Controller()->key = 3;
  // No Rida is made in this room: the zone goes after one frame because of the key alone, without
  // anyone standing on it.
  zone_at(100, 100, 0);
  step(1);
  EXPECT_EQ(rt::instance_number<oColButton>(), 0) << "no shoe door once the shoes are done";
}

// The playground's zones: the encounter, then the steps, then the flashlight, each once.
TEST_F(StrandRows, PlaygroundZonesActOnce) {
  go("lvPlayground");
  zone_at(100, 100, 0);
  oPlayer* r = rida_at(104, 104);
  // The flag is raised by hand so that finding it cleared one frame later is the zone's work. No
  // key is pressed, so contact alone starts the encounter.
  r->question = true;
  step(1);
  EXPECT_TRUE(r->idle);
  EXPECT_FALSE(r->question);
  EXPECT_EQ(rt::instance_number<oColButton>(), 0);
  EXPECT_EQ(rt::instance_number<oCTSAragor>(), 1);
}

}  // namespace
}  // namespace worldtest

namespace worldtest {
namespace {

// --- Routes -----------------------------------------------------------------------------------------

// The Hand can walk from where it starts to every door, marker and talk zone of its room: a
// search over a grid of the room's floor, walls grown by the Hand's half size.
class Act8Routes : public Act8, public ::testing::WithParamInterface<std::string> {};

TEST_P(Act8Routes, TheHandReachesEveryZoneOfItsRoom) {
  enter(GetParam());
  const oMousePlayer* h = rt::instance_first<oMousePlayer>();
  ASSERT_NE(h, nullptr);
  int targets = 0;
  // Unreachable returns the targets the search could not get to and writes the number of targets
  // it looked at into `targets`. The condition adds exits, map posts, pages and coins to the usual
  // route targets, so a new kind of object to pick up has to be named here to be checked.
  for (const rt::PlacedInstance* p : Unreachable(*h, [](const rt::PlacedInstance& p) {
         return IsRouteTarget(p) || p.object == "oWarpRoom" || p.object == "oLabyrinthMapPost" ||
                p.object == "oCPage" || p.object == "oBunBun";
       }, targets))
    ADD_FAILURE() << GetParam() << ": " << p->object << " \"" << p->name << "\" at (" << p->x
                  << ", " << p->y << ") cannot be walked to";
  // Without this, a room in which no object matched the condition would pass with nothing checked.
  EXPECT_GT(targets, 0) << GetParam() << " has nothing to walk to";
}

INSTANTIATE_TEST_SUITE_P(Rooms, Act8Routes,
                         ::testing::Values("lvWoods", "lvGardenDay2Night", "lvGardenLabyrinth",
                                           "lvLabyrinth", "lvGardenLabyrinth2", "lvLabyrinthEnd",
                                           "lvDunmere"),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

// --- Pictures ----------------------------------------------------------------------------------------

struct ShotCase {
  // The name is also the start of the picture's file name: lvLabyrinth_start is saved as
  // lvLabyrinth_start_layout.png. Two rows with the same name would overwrite each other's
  // picture.
  const char* name;
  const char* room;
  int cameraZone;  // the Hand stands in this camera zone (-1: where it starts)
};

std::string RowName(const ShotCase& c) {
  return c.name;
}

void PrintTo(const ShotCase& c, std::ostream* os) {
  *os << RowName(c);
}

class Act8Layout : public Act8, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(Act8Layout, ScreenshotShowsTheLayout) {
  const ShotCase& c = GetParam();
  enter(c.room);
  if (c.cameraZone >= 0) {
    const rt::Instance* z = rt::instance_find(oColCamera::object_type(), c.cameraZone);
    ASSERT_NE(z, nullptr);
    oMousePlayer* h = rt::instance_first<oMousePlayer>();
    h->Place((z->bbox_left() + z->bbox_right()) / 2, (z->bbox_top() + z->bbox_bottom()) / 2);
  }
  // The 90 frames come after the Hand has been placed, so a camera that moves towards the new zone
  // has time to get there before the picture is taken.
  step(90);
  const fs::path shot = fs::path(GAME_BUILD_DIR) / (std::string(c.name) + "_layout.png");
  ASSERT_TRUE(rt::screen_save(shot));
  const rt::Image& img = screen();
  std::set<rt::Colour> colours;
  // Every fourth pixel in both directions is looked at, one in sixteen. An image of 320 by 180
  // would give 80 times 45, or 3600 samples. At least four different colours must turn up, which
  // catches a blank picture but not a wrong layout; that is for the eye to judge from the saved
  // file.
  for (int y = 0; y < img.height; y += 4)
    for (int x = 0; x < img.width; x += 4) colours.insert(test::colour_at(img, x, y));
  EXPECT_GT(colours.size(), 3u) << "a flat picture";
}

// Zones 0, 3 and 18 are positions in the order of the camera zones, the last two being those the
// preset test checks by index. The town's row uses -1 and shows the Hand where the room starts it.
INSTANTIATE_TEST_SUITE_P(Rooms, Act8Layout,
                         ::testing::Values(ShotCase{"lvLabyrinth_start", "lvLabyrinth", 0},
                                           ShotCase{"lvLabyrinth_hole2Landing", "lvLabyrinth", 3},
                                           ShotCase{"lvLabyrinth_wayOut", "lvLabyrinth", 18},
                                           ShotCase{"lvDunmere", "lvDunmere", -1}),
                         test::NameRows());

}  // namespace
}  // namespace worldtest
