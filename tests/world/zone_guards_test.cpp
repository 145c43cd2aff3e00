// The zone table's guards, one row at a time: who stands on the zone, the Hand free, interact, no
// fade, no dialogue, a marker read instead of the zone, the cursor's click and double tap, the
// zone's numbers, and a main action that alone removes the zone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/oText.h"
#include "flashlight/oPlayer.h"
#include "stand_ins.h"
#include "world/shared/still_to_come.h"
#include "world/zones/oColButton.h"
#include "world/transitions/oFadeIn.h"
#include "world/zones/zone_table.h"
#include "world/zones/markers.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

// Runs the rows under test for one zone, after the zone's own step of the frame.
class RowRunner : public rt::Instance {
  WORLD_STAND_IN(RowRunner, "tZoneRowRunner")
 public:
  rt::Handle zone = rt::noone;
  std::vector<ZoneRow> rows;
  void on_step() override {
    if (auto* z = static_cast<oColButton*>(rt::resolve(zone))) RunZoneRows(*z, rows);
  }
};

constexpr double kZoneX = 100, kZoneY = 100;  // a 32 x 32 zone
constexpr double kOn = 110, kOff = 300;

struct GuardCase {
  const char* name;
  ZoneGuards guards = {};
  int button = kAnyZone, except = kAnyZone, zoneType = kAnyZone;
  // The world of the frame.
  bool handOn = true;
  bool handIdle = false;
  bool ridaOn = false;
  bool cursorOn = false;
  int markerMet = -1;  // the marker (by its place in the room) whose meet is true
  int zoneButton = 0, zoneTypeValue = 0;
  bool fade = false, dialogue = false;
  bool interact = false, click = false;
  int taps = 0, touches = 0;  // 10 frames apart
  bool acts = false;
};

void PrintTo(const GuardCase& c, std::ostream* os) {
  *os << c.name;
}

class ZoneGuard : public WorldTest, public ::testing::WithParamInterface<GuardCase> {
 protected:
  void TearDown() override {
    WorldTest::TearDown();
  }
};

TEST_P(ZoneGuard, RowActsOnlyWhenItsGuardsHold) {
  const GuardCase& c = GetParam();
  start_in({"lvTest"});
  auto* z = rt::instance_create_layer<oColButton>(kZoneX, kZoneY, "Instances");
  z->image_xscale = z->image_yscale = 2;
  z->button = c.zoneButton;
  z->zoneType = c.zoneTypeValue;
  oMousePlayer* h = hand_at(c.handOn ? kOn : kOff, c.handOn ? kOn : kOff);
  h->idle = c.handIdle;
  if (c.ridaOn)
    rt::instance_create_layer<oPlayer>(kOn, kOn, "Instances")->mask_index =
        rt::sprite_find("sPoint");
  rt::Instance* cursor =
      rt::instance_create_layer(c.cursorOn ? kOn : kOff, kOn, "Mouse", *rt::object_find("oMouse"));
  cursor->mask_index = rt::sprite_find("sPoint");
  // Three markers far from the zone; the one the test names sits on the Hand, so it meets it.
  for (int n = 0; n < 3; ++n) {
    const bool met = n == c.markerMet;
    rt::instance_create_layer<oColQuestion>(met ? h->x : 500, met ? h->y : 50.0 + 60 * n,
                                            "Instances");
  }
  if (c.fade) rt::instance_create_depth<oFadeIn>(0, 0, -10)->rm = rt::room();
  if (c.dialogue) rt::instance_create_depth<oText>(0, 0, -10);
  // The row: its act counts the frames it ran in.
  static int acted;
  acted = 0;
  ZoneRow row{.room = "lvTest",
              .button = c.button,
              .except = c.except,
              .zoneType = c.zoneType,
              .when = c.guards,
              .act = [](oColButton&) { ++acted; }};
  auto* runner =
      static_cast<RowRunner*>(rt::instance_create_depth(0, 0, 0, RowRunner::object_type()));
  runner->zone = z->handle();
  runner->rows = {row};
  if (c.interact) tap(rt::Key::Z);
  // Clicks land where the cursor is: the cursor follows the mouse.
  const double cx = c.cursorOn ? kOn : kOff;
  if (c.click) mouse_button(1, true, cx, kOn);
  for (int n = 0; n < c.taps; ++n) {
    mouse_button(1, true, cx, kOn);
    step(1);
    mouse_button(1, false, cx, kOn);
    step(9);
  }
  for (int n = 0; n < c.touches; ++n) {
    touch(0, true, kOn, kOn);
    step(1);
    touch(0, false, kOn, kOn);
    step(9);
  }
  step(1);
  EXPECT_EQ(acted > 0, c.acts);
}

const ZoneMarker kDoor{"the door", 1};

INSTANTIATE_TEST_SUITE_P(
    Guards, ZoneGuard,
    ::testing::Values(
        GuardCase{.name = "HandWalksIn", .guards = {.walkIn = WalkIn::Hand}, .acts = true},
        GuardCase{.name = "HandOffTheZone", .guards = {.walkIn = WalkIn::Hand}, .handOn = false},
        GuardCase{
            .name = "HandFree", .guards = {.walkIn = WalkIn::Hand, .free = true}, .acts = true},
        GuardCase{.name = "HandFrozen",
                  .guards = {.walkIn = WalkIn::Hand, .free = true},
                  .handIdle = true},
        GuardCase{.name = "FreeNeedsNoWalkIn",
                  .guards = {.free = true},
                  .handOn = false,
                  .handIdle = false,
                  .acts = true},
        GuardCase{.name = "InteractPressed",
                  .guards = {.interact = true},
                  .interact = true,
                  .acts = true},
        GuardCase{.name = "InteractNotPressed", .guards = {.interact = true}},
        GuardCase{.name = "NoFadeWhileOneRuns", .guards = {.noFade = true}, .fade = true},
        GuardCase{.name = "NoFade", .guards = {.noFade = true}, .acts = true},
        GuardCase{
            .name = "NoDialogueWhileOneIsOpen", .guards = {.noDialogue = true}, .dialogue = true},
        GuardCase{.name = "NoDialogue", .guards = {.noDialogue = true}, .acts = true},
        GuardCase{.name = "MarkerMetWithTheHandOffTheZone",
                  .guards = {.marker = kDoor, .interact = true},
                  .handOn = false,
                  .markerMet = 1,
                  .interact = true,
                  .acts = true},
        GuardCase{.name = "AnotherMarkerMet",
                  .guards = {.marker = kDoor, .interact = true},
                  .markerMet = 0,
                  .interact = true},
        GuardCase{.name = "FrozenHandAtTheMarkerWithInteract",
                  .guards = {.marker = kDoor, .free = true, .interact = true},
                  .handIdle = true,
                  .markerMet = 1,
                  .interact = true},
        GuardCase{.name = "CursorClickOnTheZone",
                  .guards = {.cursorClick = true},
                  .cursorOn = true,
                  .click = true,
                  .acts = true},
        GuardCase{.name = "CursorClickOffTheZone", .guards = {.cursorClick = true}, .click = true},
        GuardCase{.name = "CursorOnTheZoneWithoutAClick",
                  .guards = {.cursorClick = true},
                  .cursorOn = true},
        GuardCase{.name = "OneTapIsNoAction",
                  .guards = {.cursorAction = true},
                  .cursorOn = true,
                  .taps = 1},
        GuardCase{.name = "DoubleTapActs",
                  .guards = {.cursorAction = true},
                  .cursorOn = true,
                  .taps = 2,
                  .acts = true},
        GuardCase{.name = "DoubleTouchActs",
                  .guards = {.cursorAction = true},
                  .cursorOn = true,
                  .touches = 2,
                  .acts = true},
        GuardCase{.name = "DoubleTapOffTheZone", .guards = {.cursorAction = true}, .taps = 2},
        GuardCase{.name = "InteractIsNoAction",
                  .guards = {.cursorAction = true},
                  .cursorOn = true,
                  .interact = true},
        GuardCase{.name = "RidaWalksIn",
                  .guards = {.walkIn = WalkIn::Rida},
                  .ridaOn = true,
                  .acts = true},
        GuardCase{.name = "TheHandIsNotRida", .guards = {.walkIn = WalkIn::Rida}},
        GuardCase{.name = "ActorWalksIn",
                  .guards = {.walkIn = WalkIn::Actor, .actor = "oMouse"},
                  .cursorOn = true,
                  .acts = true},
        GuardCase{.name = "ActorElsewhere", .guards = {.walkIn = WalkIn::Actor, .actor = "oMouse"}},
        GuardCase{.name = "UnbuiltActorNeverWalksIn",
                  .guards = {.walkIn = WalkIn::Actor, .actor = "oNoSuchActor"}},
        GuardCase{.name = "HandExists", .guards = {.handExists = true}, .acts = true},
        GuardCase{.name = "ItsNumber", .button = 2, .zoneButton = 2, .acts = true},
        GuardCase{.name = "AnotherNumber", .button = 2, .zoneButton = 0},
        GuardCase{.name = "AnyOtherNumber", .except = 0, .zoneButton = 3, .acts = true},
        GuardCase{.name = "AnyOtherIsNotTheExcepted", .except = 0, .zoneButton = 0},
        GuardCase{.name = "ItsType", .zoneType = 3, .zoneTypeValue = 3, .acts = true},
        GuardCase{.name = "AnotherType", .zoneType = 3, .zoneTypeValue = 1},
        GuardCase{.name = "ConditionHolds",
                  .guards = {.when = [](const oColButton&) { return true; }},
                  .acts = true},
        GuardCase{.name = "ConditionFails",
                  .guards = {.when = [](const oColButton&) { return false; }}}),
    [](const ::testing::TestParamInfo<GuardCase>& info) { return std::string(info.param.name); });

// The main action behind its own guards: the prompt part runs on the zone, the main part only with
// interact, and a zone removed "on acting" goes only with the main part.
class ZoneMainAction : public WorldTest {};

TEST_F(ZoneMainAction, OnlyTheMainActionRemovesAZoneOnActing) {
  start_in({"lvTest"});
  auto* z = rt::instance_create_layer<oColButton>(kZoneX, kZoneY, "Instances");
  z->image_xscale = z->image_yscale = 2;
  oMousePlayer* h = hand_at(kOn, kOn);
  static int prompted, opened, cleared;
  prompted = opened = cleared = 0;
  auto* runner =
      static_cast<RowRunner*>(rt::instance_create_depth(0, 0, 0, RowRunner::object_type()));
  runner->zone = z->handle();
  runner->rows = {{.room = "lvTest",
                   .when = {.walkIn = WalkIn::Hand},
                   .act = [](oColButton&) { ++prompted; },
                   .then = {.interact = true},
                   .main = [](oColButton&) { ++opened; },
                   .otherwise = [](oColButton&) { ++cleared; },
                   .once = ZoneOnce::OnActing}};
  step(3);
  EXPECT_EQ(prompted, 3);
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(rt::instance_number<oColButton>(), 1);  // the prompt alone keeps the zone
  h->Place(kOff, kOff);
  step(1);
  EXPECT_EQ(cleared, 1);
  h->Place(kOn, kOn);
  tap(rt::Key::Z);
  step(1);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(rt::instance_number<oColButton>(), 0);
  step(2);
  EXPECT_EQ(opened, 1);
}

// A row of every room (the PC's close rule) serves the zones of any room; a row of another room
// serves none here.
TEST_F(ZoneMainAction, EveryRoomRowsServeAnyRoomOtherRoomsRowsNone) {
  start_in({"lvTest"});
  auto* z = rt::instance_create_layer<oColButton>(kZoneX, kZoneY, "Instances");
  static int everywhere, elsewhere;
  everywhere = elsewhere = 0;
  auto* runner =
      static_cast<RowRunner*>(rt::instance_create_depth(0, 0, 0, RowRunner::object_type()));
  runner->zone = z->handle();
  runner->rows = {{.room = kEveryRoom, .button = 0, .act = [](oColButton&) { ++everywhere; }},
                  {.room = "lvElsewhere", .act = [](oColButton&) { ++elsewhere; }}};
  step(2);
  EXPECT_EQ(everywhere, 2);
  EXPECT_EQ(elsewhere, 0);
}

// Without the marker's own hook, a marker counts as met while the Hand stands on it, and the log
// says once that the hook is missing.
TEST_F(ZoneMainAction, AMarkerIsMetOnceTheHandWalksOntoIt) {
  start_in({"lvTest"});
  auto* z = rt::instance_create_layer<oColButton>(kZoneX, kZoneY, "Instances");
  oMousePlayer* h = hand_at(kOff, kOff);
  auto* m = rt::instance_create_layer<oColQuestion>(400, 100, "Instances");
  m->sprite_index = rt::sprite_find("sColButton");
  static int acted;
  acted = 0;
  auto* runner =
      static_cast<RowRunner*>(rt::instance_create_depth(0, 0, 0, RowRunner::object_type()));
  runner->zone = z->handle();
  runner->rows = {
      {.room = "lvTest", .when = {.marker = {"the sign", 0}}, .act = [](oColButton&) { ++acted; }}};
  step(1);
  EXPECT_EQ(acted, 0);
  h->Place(405, 105);
  step(1);
  EXPECT_EQ(acted, 1);
}

}  // namespace
}  // namespace worldtest
