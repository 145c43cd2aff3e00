// Rooms: the entry order, presets and start code, the room order, persistent rooms.
#include <string>
#include <vector>

#include "runtime/room.h"
#include "support/harness.h"

namespace {

// Shared by the instance events, the presets and the start code, so one list holds their order
// relative to each other. It is a global that outlives a test, which is why Rooms::SetUp empties
// it.
std::vector<std::string> g_trace;

// An instance that writes its events to g_trace. Creation is logged by x, because the label is
// still empty until a preset sets it; room start is logged by label, which shows that the presets
// have run by then.
class oPlaced : public rt::Instance {
  RT_OBJECT(oPlaced, rt::Instance)
 public:
  std::string label;
  int steps = 0;
  // The cast drops the fraction, so an x of 1.0 is logged as "create 1" and not "create 1.000000".
  void on_create() override { g_trace.push_back("create " + std::to_string(int(x))); }
  void on_step() override { ++steps; }
  void on_room_start() override { g_trace.push_back("room_start " + label); }
};
RT_DEFINE_OBJECT(oPlaced)

class oReader : public oPlaced {
  // Adds nothing to oPlaced. It is there to show that a lookup or count of oPlaced takes in
  // derived classes too.
  RT_OBJECT(oReader, oPlaced)
};
RT_DEFINE_OBJECT(oReader)

rt::PlacedInstance placed(const std::string& object, const std::string& name, double x) {
  rt::PlacedInstance p;
  p.object = object;
  p.name = name;
  // Has to match the layer that room_def() makes.
  p.layer = "Instances";
  p.x = x;
  return p;
}

rt::RoomDef room_def(const std::string& name, std::vector<rt::PlacedInstance> instances) {
  rt::RoomDef d;
  d.name = name;
  rt::LayerDef l;
  l.name = "Instances";
  // The room's single layer, and the one placed() puts its instances on.
  d.layers.push_back(l);
  d.instances = std::move(instances);
  return d;
}

// Room code for rmEntryOrder, registered as world/rooms/ files do.
const rt::RoomCodeRegistrar kEntryOrderCode(
    "rmEntryOrder",
    rt::RoomCode{
        [] {
          // In rmEntryOrder this logs 3: two oPlaced and one oReader. The unknown object was never
          // created, so it does not count.
          g_trace.push_back("start code sees " + std::to_string(rt::instance_number<oPlaced>()));
        },
        {{"first",
          [](rt::Instance& i) {
            static_cast<oPlaced&>(i).label = "first";
            g_trace.push_back("preset first");
          }},
         {"second",
          [](rt::Instance& i) {
            // A preset may read an instance placed earlier in the order.
            auto* first = rt::instance_find<oPlaced>(0);
            // Index 0 is the instance placed first, and its own preset has already run, so its
            // label reads "first" and this one becomes "second after first". The pointer is used
            // unchecked, so "first" must stay ahead of "second" in the room.
            static_cast<oPlaced&>(i).label = "second after " + first->label;
            g_trace.push_back("preset second");
          }}}});

class Rooms : public test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // Drops the entries left by an earlier test in the same process, which would otherwise stand
    // in front of this test's trace.
    g_trace.clear();
  }
};

TEST_F(Rooms, EntryCreatesEachInstanceThenItsPresetThenStartCodeThenRoomStart) {
  const rt::Room r = add_room(room_def(
      "rmEntryOrder", {placed("oPlaced", "first", 1), placed("oReader", "second", 2),
                       placed("oNoSuchObject", "ghost", 3), placed("oPlaced", "", 4)}));
  start(r);
  // Creation and preset alternate per instance instead of running in two passes. There is no
  // "create 3", since the ghost's class is unknown, and the instance at 4 has no name, so no
  // preset runs and its room_start line ends in an empty label.
  const std::vector<std::string> expected = {
      "create 1",        "preset first",      "create 2",
      "preset second",   "create 4",          "start code sees 3",
      "room_start first", "room_start second after first", "room_start "};
  EXPECT_EQ(g_trace, expected);
  EXPECT_TRUE(logged("room rmEntryOrder: unknown object class \"oNoSuchObject\""));
}

TEST_F(Rooms, RoomOrderAndNames) {
  const rt::Room a = make_room("rmFirst");
  const rt::Room b = make_room("rmSecond");
  EXPECT_EQ(rt::room_next(a), b);
  // Past either end of the order the answer is no_room; the order does not wrap around.
  EXPECT_EQ(rt::room_next(b), rt::no_room);
  EXPECT_EQ(rt::room_previous(b), a);
  EXPECT_EQ(rt::room_get_index("rmSecond"), b);
  EXPECT_EQ(rt::room_get_index("rmMissing"), rt::no_room);
  EXPECT_EQ(rt::room_get_name(a), "rmFirst");
  EXPECT_EQ(rt::room_get_name(rt::no_room), "<none>");
  start(a);
  rt::room_goto_next();
  step();
  EXPECT_EQ(rt::room(), b);
  // Already in the last room: the request changes nothing and leaves a log line instead.
  rt::room_goto_next();
  step();
  EXPECT_EQ(rt::room(), b);
  EXPECT_TRUE(logged("rmSecond is the last room"));
}

TEST_F(Rooms, APersistentRoomKeepsInstancesFieldsAndPausedTimers) {
  rt::RoomDef kept = room_def("rmKept", {placed("oPlaced", "", 10)});
  kept.persistent = true;
  const rt::Room k = add_room(kept);
  const rt::Room away = make_room("rmAway");
  start(k);
  auto* p = rt::instance_first<oPlaced>();
  ASSERT_NE(p, nullptr);
  p->label = "changed";
  p->alarm[2] = 5;
  // Taken while the room is active. The handle has to stop resolving while the player is away and
  // resolve to the same address after the return.
  const rt::Handle h = p->handle();
  step(2);
  // Two steps take the alarm from 5 to 3.
  EXPECT_EQ(p->alarm[2], 3);

  rt::room_goto(away);
  step();  // the frame that asks for the change still runs in rmKept
  // p is still valid here although the room has been left: a persistent room's instances are set
  // aside, not destroyed. The one frame that still ran there took the alarm from 3 to 2.
  EXPECT_EQ(p->alarm[2], 2);
  step(10);
  EXPECT_FALSE(rt::instance_exists<oPlaced>());  // not in the room the player is in
  EXPECT_EQ(rt::resolve(h), nullptr);

  // Leaves just the events of the return in the trace, so a second "create 10" would show up in
  // the comparison below.
  g_trace.clear();
  rt::room_goto(k);
  step();
  ASSERT_EQ(rt::instance_number<oPlaced>(), 1);  // not created again
  EXPECT_EQ(rt::resolve(h), p);                  // the same instance, handle valid again
  EXPECT_EQ(p->label, "changed");
  EXPECT_EQ(p->alarm[2], 2);                     // timers did not run while away
  EXPECT_EQ(g_trace, (std::vector<std::string>{"room_start changed"}));
}

TEST_F(Rooms, AResetPersistentRoomStartsFreshOnItsNextEntry) {
  rt::RoomDef kept = room_def("rmResettable", {placed("oPlaced", "", 10)});
  kept.persistent = true;
  const rt::Room k = add_room(kept);
  const rt::Room away = make_room("rmElsewhere");
  start(k);
  rt::instance_first<oPlaced>()->label = "old";
  rt::room_goto(away);
  step();
  // The reset comes while the room is set aside, so the stored instances are dropped and the next
  // entry builds them from the definition, with an empty label.
  rt::room_reset(k);
  rt::room_goto(k);
  step();
  ASSERT_EQ(rt::instance_number<oPlaced>(), 1);
  EXPECT_EQ(rt::instance_first<oPlaced>()->label, "");

  // Reset while inside: the next entry after leaving is fresh too.
  rt::instance_first<oPlaced>()->label = "inside";
  // The current visit goes on; the reset takes effect for the visit after it.
  rt::room_reset(k);
  rt::room_goto(away);
  step();
  rt::room_goto(k);
  step();
  EXPECT_EQ(rt::instance_first<oPlaced>()->label, "");

  // Turning persistence off at run time: the room is built anew on each entry.
  rt::room_set_persistent(k, false);
  rt::instance_first<oPlaced>()->label = "lost";
  rt::room_goto(away);
  step();
  rt::room_goto(k);
  step();
  EXPECT_EQ(rt::instance_first<oPlaced>()->label, "");
}

TEST_F(Rooms, AnOrdinaryRoomIsBuiltAnewOnEveryEntry) {
  const rt::Room r = add_room(room_def("rmPlain", {placed("oPlaced", "", 1)}));
  start(r);
  rt::instance_first<oPlaced>()->label = "x";
  // A restart counts as a new entry and, like room_goto, is carried out by the step that follows.
  rt::room_restart();
  step();
  ASSERT_EQ(rt::instance_number<oPlaced>(), 1);
  EXPECT_EQ(rt::instance_first<oPlaced>()->label, "");
}

TEST_F(Rooms, LayersCanBeFoundShownAndHidden) {
  start(make_room("rmLayers", {{"Instances", 0}, {"Lights", -100}}));
  ASSERT_TRUE(rt::layer_exists("Lights"));
  EXPECT_TRUE(rt::layer_get_visible("Lights"));
  rt::layer_set_visible("Lights", false);
  EXPECT_FALSE(rt::layer_get("Lights")->visible);
  EXPECT_FALSE(rt::layer_exists("Missing"));
  rt::layer_set_visible("Missing", true);  // nothing to do, no crash
  rt::Layer& added = rt::layer_create(-500, "Text");
  EXPECT_EQ(added.depth, -500);
  // Indexes count from 0, so the layer added after Instances and Lights gets 2.
  EXPECT_EQ(rt::layer_get_index("Text"), 2);
}

}  // namespace
