// The zone rows of the titles, the PC, the garden hub, the storm garden, the well's switch room and
// the storage room, each in its room with stand-ins for the actors it addresses.
#include <gtest/gtest.h>

#include "dialogue/scenes/well/oWellHandSight.h"

#include <map>
#include <string>

#include "cursor/oMouse.h"
#include "dialogue/actors/boxers.h"
#include "runtime/audio.h"
#include "stand_ins.h"
#include "support/param_name.h"
#include "world/camera/oCamera.h"
#include "world/light/lights.h"
#include "world/shared/still_to_come.h"
#include "world/shared/world_util.h"
#include "world/transitions/oFadeIn.h"
#include "world/zones/oColButton.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

class SmallCursorStandIn : public rt::Instance {
  WORLD_STAND_IN(SmallCursorStandIn, "oMouseSmall")
};
class MazeAvatarStandIn : public rt::Instance {
  WORLD_STAND_IN(MazeAvatarStandIn, "oMousePlayerSmall")
};
class BoxersPagesStandIn : public rt::Instance {
  WORLD_STAND_IN(BoxersPagesStandIn, "oCTSBoxersPages")
};
// An actor whose fields the rows write through its class's setter: the test reads them back.
class FieldsStandIn : public rt::Instance {
  WORLD_STAND_IN(FieldsStandIn, "tFieldsActor")
 public:
  std::map<std::string, ActorFieldValue> fields;
};
class BoxersStandIn : public FieldsStandIn {
  WORLD_STAND_IN(BoxersStandIn, "oBoxers")
};
class LightStandIn : public FieldsStandIn {
  WORLD_STAND_IN(LightStandIn, "oLightPost")
};

template <class T>
void record_fields() {
  ActorFieldSetters()[actor_type<T>().name()] = [](rt::Instance& i, std::string_view f,
                                                   const ActorFieldValue& v) {
    if (!stand_in_in_use<T>()) return false;
    static_cast<FieldsStandIn&>(i).fields[std::string(f)] = v;
    return true;
  };
}

// Common ground of the room tests: start_in enters the room first, then these helpers put zones
// and actors into the room that is current.
class ZoneRooms : public WorldTest {
 protected:
  // The number picks the row that serves the zone, within the rows of the current room. With the
  // zone at 100, 100, an actor at 110, 110 overlaps it.
  oColButton* zone_at(double x, double y, int button) {
    auto* z = rt::instance_create_layer<oColButton>(x, y, "Instances");
    z->image_xscale = z->image_yscale = 2;  // 32 x 32
    z->button = button;
    return z;
  }
  // The instance comes from actor_type<T>() and not from T itself, and may be the real class, so
  // the result is a plain Instance and callers must cast with a check. The sPoint mask makes
  // contact depend on the given position rather than on the actor's own sprite.
  template <class T>
  rt::Instance* actor_at(double x, double y) {
    rt::Instance* a = rt::instance_create_layer(x, y, "Instances", actor_type<T>());
    a->mask_index = rt::sprite_find("sPoint");
    return a;
  }
};

TEST_F(ZoneRooms, PcCloseRuleTakesAnyZoneZeroBackToTheDesktop) {
  start_in({"PCPAINT", "PCINTRO"});
  zone_at(100, 100, 1);  // not a close button
  rt::Instance* cursor = actor_at<SmallCursorStandIn>(110, 110);
  // The real small cursor follows the pointer; held still, it stays where the test puts it.
  if (auto* m = dynamic_cast<oMouse*>(cursor)) m->idle = true;
  cursor->x = 110;
  cursor->y = 110;
  // Interact over a zone numbered 1 must leave the room as it is, which shows that the number
  // decides and not the press alone.
  tap(rt::Key::Z);
  step(2);
  EXPECT_EQ(here(), "PCPAINT");
  zone_at(200, 100, 0);
  // Only x moves: y stays 110, which is also inside the new zone, and 210 is well clear of the
  // first one.
  cursor->x = 210;
  step(1);  // no click yet
  EXPECT_EQ(here(), "PCPAINT");
  tap(rt::Key::Z);
  step(2);
  EXPECT_EQ(here(), "PCINTRO");
  EXPECT_FALSE(world::exists_named("oMouseSmall"));
}

// One passage of the maze: the room entered, the room it leads to, and whether aJinglePC sounds on
// the way.
struct MazeCase {
  const char* room;
  const char* next;
  bool jingle;
};

std::string RowName(const MazeCase& c) {
  return c.room;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MazeCase.
void PrintTo(const MazeCase& c, std::ostream* os) {
  *os << RowName(c);
}

class Maze : public ZoneRooms, public ::testing::WithParamInterface<MazeCase> {};

TEST_P(Maze, ContactChangesRoomAtOnce) {
  const MazeCase& c = GetParam();
  start_in({c.room, c.next});
  zone_at(100, 100, 0);
  actor_at<MazeAvatarStandIn>(110, 110);
  // No key is pressed and a single frame is run: touching the zone is all it takes, with no fade
  // in between.
  step(1);
  EXPECT_EQ(here(), c.next);
  // Compared in both directions, so the row with false also proves that the sound stays silent.
  EXPECT_EQ(rt::audio_is_playing(rt::sound_find("aJinglePC")), c.jingle);
}

INSTANTIATE_TEST_SUITE_P(Rooms, Maze,
                         ::testing::Values(MazeCase{"PCINTROMAZE", "PCINTROMAZE1", true},
                                           MazeCase{"PCINTROMAZE3", "PCINTROMAZE4", true},
                                           MazeCase{"PCINTROMAZE8", "PCINTRO1", false}),
                         test::NameRows());

TEST_F(ZoneRooms, HandpalZoneOfTheHubGivesWayToTheBoxersPages) {
  start_in({"lvGardenDay1"});
  hand_at(110, 110);
  const rt::Ref<oColButton> quiet = zone_at(100, 100, 1);
  // Far from the zone and the Hand on purpose: the presence of the pages in the room counts, not
  // contact with them.
  actor_at<BoxersPagesStandIn>(500, 300);
  rt::log_clear();
  step(1);
  EXPECT_EQ(quiet.get(), nullptr);  // removed at once, without its scene
  EXPECT_FALSE(world::exists_named("oTextHandpal1"));
  // Found by type name, so it works whichever class actor_at created. With the pages gone, the
  // same Hand on a new zone 1 must get the scene.
  rt::with<rt::Instance>([](rt::Instance& i) {
    if (i.type().name() == std::string("oCTSBoxersPages")) rt::instance_destroy(&i);
  });
  step(1);
  const rt::Ref<oColButton> scene = zone_at(100, 100, 1);
  step(1);
  EXPECT_EQ(scene.get(), nullptr);
  EXPECT_TRUE(world::exists_named("oTextHandpal1"));  // the handpals' scene opens
}

TEST_F(ZoneRooms, StormGardenStopLinePutsTheHandBackEachTouchAndStays) {
  // The room is 1200 high because the line lies at y 990, below the default height of 360.
  start_in({"lvGardenDay2"}, 640, 1200);
  oMousePlayer* h = hand_at(110, 1000);
  oColButton* line = zone_at(100, 990, 3);
  const rt::Ref<oColButton> ref = line;
  step(1);
  EXPECT_DOUBLE_EQ(h->y, 1016);
  // Back to the same spot: the second touch must again end 16 pixels further down, at 1016, so the
  // line cannot be a one-shot.
  h->Place(110, 1000);
  step(1);
  EXPECT_DOUBLE_EQ(h->y, 1016);
  EXPECT_NE(ref.get(), nullptr);
}

// The switch writes the lights' alpha and the Boxers' fields by name; the real classes take them.
TEST_F(ZoneRooms, LightSwitchLightsTheRoomAndStartsTheBoxersShow) {
  start_in({"lvGardenWell1"});
  // The rooms made by level() have only the Instances, Mouse and Text layers, so this one is added
  // before the lights are placed on it.
  rt::layer_create(-5, "Lights");
  auto* l1 = rt::instance_create_layer<oLightPost>(50, 50, "Lights");
  auto* l2 = rt::instance_create_layer<oLightPost>(90, 50, "Lights");
  // Start values opposite to the expected ones, here and for dark below, so the checks can pass
  // only if the switch wrote them.
  l1->a = l2->a = 0;
  auto* boxers = rt::instance_create_layer<oBoxers>(300, 200, "Instances");
  boxers->dark = true;
  oMousePlayer* h = hand_at(110, 110);
  zone_at(100, 100, 0);
  step(1);
  EXPECT_FALSE(h->idle);  // the switch wants interact
  tap(rt::Key::Z);
  step(1);
  for (const oLightPost* l : {l1, l2}) EXPECT_DOUBLE_EQ(l->a, 1);
  EXPECT_FALSE(boxers->dark);
  EXPECT_EQ(boxers->state, "SHOW");
  EXPECT_EQ(boxers->alarm[0], 120);  // armed in the step, after this frame's count
  EXPECT_TRUE(h->idle);
}

struct SightCase {
  const char* name;
  bool found;
};

std::string RowName(const SightCase& c) {
  return c.name;
}

void PrintTo(const SightCase& c, std::ostream* os) {
  *os << RowName(c);
}

class HandSight : public ZoneRooms, public ::testing::WithParamInterface<SightCase> {};

TEST_P(HandSight, GlimpseShowsOnceAndNotAgainAfterItWasSeen) {
  oSettings* s = start_in({"lvBoxersWell4"});
  // Set before the zone exists, since the zone acts in the first step.
  s->foundHandSight = GetParam().found;
  rt::instance_create_depth<oCamera>(0, 0, 0);
  oWellHandSight* sight = rt::instance_create_depth<oWellHandSight>(400, 300, 0);
  oMousePlayer* h = hand_at(110, 110);
  // Held as a Ref because the zone is destroyed during the step, and a plain pointer would dangle.
  const rt::Ref<oColButton> zone = zone_at(100, 100, 1);
  step(1);
  EXPECT_EQ(zone.get(), nullptr);  // a one-shot either way
  // When already seen, the zone goes without effect: the Hand stays free and the alarm stays unset
  // at -1.
  if (GetParam().found) {
    EXPECT_FALSE(h->idle);
    EXPECT_EQ(sight->alarm[0], -1);
    return;
  }
  EXPECT_TRUE(h->idle);
  EXPECT_EQ(h->state, "IDLE");
  // The camera has to exist beforehand for this: the glimpse turns it to the sight while the Hand
  // is frozen.
  EXPECT_EQ(rt::instance_first<oCamera>()->follow.get(), sight);
  EXPECT_TRUE(sight->fade);
  EXPECT_EQ(sight->alarm[0], 100);
}

INSTANTIATE_TEST_SUITE_P(Storage, HandSight,
                         ::testing::Values(SightCase{"FirstTime", false},
                                           SightCase{"AlreadySeen", true}),
                         test::NameRows());

}  // namespace
}  // namespace worldtest
