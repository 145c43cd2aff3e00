// The well's cutscenes on the game's own rooms: the elevator rides, the training room's talks,
// the ring's entrance and pointing, the pan into the ring, the night that ends the well, and a
// Handpal torn apart. The scenes the directors open stand in by name until they are built; a
// test ends one as its last page does.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/startup.h"
#include "assets/names.h"
#include "core/oRoomRestart.h"
#include "cutscene_fixture.h"
#include "dialogue/actors/boxers.h"
#include "dialogue/actors/oDummyOW.h"
#include "dialogue/oItemCollected.h"
#include "dialogue/oText.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "support/param_name.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/transitions/oFadeIn.h"
#include "world/zones/oColButton.h"

namespace dialoguetest {
namespace {

class WellCutscenes : public CutsceneTest {
 protected:
  void SetUp() override {
    CutsceneTest::SetUp();
    ASSERT_TRUE(app::load_game_assets());
  }
  void enter(const char* room) {
    start(rt::room_get_index(room));
    ASSERT_EQ(here(), room);
  }
  static rt::Instance* director(const char* name) { return world::first_named(name); }
  // Reads a scene through as a player does: "action" held to hurry the typing, "interact" to turn
  // each page. Returns the pages turned.
  int read_through(const char* scene, int page_limit = 40) {
    int pages = 0;
    press(rt::Key::X);
    while (const auto* box = dynamic_cast<const oText*>(world::first_named(scene))) {
      if (pages++ >= page_limit) break;
      type_out(*box);
      step(1);
      interact();
    }
    release(rt::Key::X);
    return pages;
  }
};

// --- The elevator ------------------------------------------------------------------------------

struct RideCase {
  const char* name;
  const char* ride;
  int frames;
  const char* floor;
  bool restart;
};
std::string RowName(const RideCase& c) {
  return c.name;
}
void PrintTo(const RideCase& c, std::ostream* os) {
  *os << RowName(c);
}

class ElevatorRide : public WellCutscenes, public ::testing::WithParamInterface<RideCase> {};

TEST_P(ElevatorRide, LastsItsLengthAndFadesToItsFloor) {
  const RideCase& c = GetParam();
  enter(c.ride);
  ASSERT_NE(director("oCTSWellElevator"), nullptr);
  rt::instance_destroy_all<oRoomRestart>();
  step(c.frames - 1);
  EXPECT_EQ(rt::instance_number<oFadeIn>(), 0);
  step(1);
  ASSERT_EQ(rt::instance_number<oFadeIn>(), 1);
  EXPECT_EQ(rt::room_get_name(rt::instance_first<oFadeIn>()->rm), c.floor);
  const oRoomRestart* r = rt::instance_first<oRoomRestart>();
  if (c.restart) {
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(rt::room_get_name(r->lastRoom), c.floor);
  } else {
    EXPECT_EQ(r, nullptr);
  }
  // The hum fades out over a second.
  step(61);
  EXPECT_LT(rt::audio_sound_get_gain(aElevator), 0.05);
  ASSERT_LE(step_until([&] { return here() == c.floor; }, 200), 200);
}

INSTANTIATE_TEST_SUITE_P(
    Rides, ElevatorRide,
    ::testing::Values(RideCase{"Down", "lvBoxersElevatorDown", 300, "lvBoxersWell2", true},
                      RideCase{"Up", "lvBoxersElevatorUp", 300, "lvBoxersWell1", true},
                      RideCase{"ToSleep", "lvBoxersElevatorSleep", 600, "lvBoxersWell5", false}),
    test::NameRows());

// The ride took its length when the room started; a later change of `t` leaves it.
TEST_F(WellCutscenes, ALaterLengthDoesNotChangeTheRide) {
  enter("lvBoxersElevatorDown");
  rt::Instance* ride = director("oCTSWellElevator");
  ASSERT_NE(ride, nullptr);
  world::set_field(*ride, "t", 50.0);
  step(60);
  EXPECT_EQ(rt::instance_number<oFadeIn>(), 0);
  ASSERT_LE(step_until([] { return rt::instance_exists<oFadeIn>(); }, 300), 300);
}

// --- The training room -------------------------------------------------------------------------

TEST_F(WellCutscenes, TheFirstTalkOpensEightyFramesIn) {
  enter("ctsWellTrainingRoom");
  step(79);
  EXPECT_FALSE(open("oTextBoxersTrainingRoom"));
  step(1);
  EXPECT_TRUE(open("oTextBoxersTrainingRoom"));
  EXPECT_NE(director("oCTSBoxersTrainingRoom"), nullptr);
}

TEST_F(WellCutscenes, TheSecondTalkRemovesTheDummyAndGivesTheBoxersTheirStance) {
  enter("ctsWellTrainingRoom1");
  rt::instance_create_layer<oDummyOW>(100, 100, "Instances");
  oBoxers* b = rt::instance_first<oBoxers>();
  ASSERT_NE(b, nullptr);
  b->state = "IDLE";
  step(4);
  EXPECT_FALSE(open("oTextBoxersTrainingRoom1"));
  EXPECT_TRUE(rt::instance_exists<oDummyOW>());
  step(1);
  EXPECT_TRUE(open("oTextBoxersTrainingRoom1"));
  EXPECT_FALSE(rt::instance_exists<oDummyOW>());
  EXPECT_EQ(b->state, "");
  EXPECT_EQ(b->sprite_index, sBoxersDudadaz);
  step(1);
  EXPECT_EQ(director("oCTSBoxersTrainingRoom"), nullptr);
}

// The dummy stands in the training room the Hand walks before its fight.
TEST_F(WellCutscenes, TheDummyStandsInTheTrainingRoom) {
  enter("lvWellTrainingRoom1");
  const oDummyOW* d = rt::instance_first<oDummyOW>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->sprite_index, sDummy);
}

// --- The ring ----------------------------------------------------------------------------------

TEST_F(WellCutscenes, TheEntranceAndThePointingLeadToTheFirstFightsLine) {
  enter("lvFightBoxers");
  rt::Instance* intro = cts::CreateOnLayer("oCTSHandpalIntro", 0, 0, "Text");
  ASSERT_NE(intro, nullptr);
  EXPECT_TRUE(playing("aApplause"));
  step(1);
  EXPECT_DOUBLE_EQ(intro->depth, -500);
  step(198);
  EXPECT_FALSE(open("oTextBoxersRing1"));
  step(1);
  EXPECT_TRUE(open("oTextBoxersRing1"));
  EXPECT_EQ(director("oCTSHandpalIntro"), nullptr);

  // The second talk's end: the Boxers point, over the end of the build-up.
  cts::Play(aFightPrepare, true);
  ASSERT_TRUE(read_out("oTextBoxersRing1"));
  rt::Instance* point = director("oCTSBoxersPoint");
  ASSERT_NE(point, nullptr);
  step(1);
  EXPECT_TRUE(playing("aReverseCymbal2"));
  EXPECT_FALSE(playing("aFightPrepare"));
  step(19);
  EXPECT_TRUE(playing("aCinematicHit"));
  EXPECT_TRUE(playing("aShine2"));
  step(1);
  EXPECT_FALSE(playing("aReverseCymbal2"));
  step(59);
  ASSERT_TRUE(open("oTextBoxersRing2"));
  const rt::Instance* line = world::first_named("oTextBoxersRing2");
  EXPECT_DOUBLE_EQ(line->x, 69);
  // The pointing holds on its tail and stays.
  step(200);
  EXPECT_GE(point->image_index, 7);
  EXPECT_NE(director("oCTSBoxersPoint"), nullptr);
}

TEST_F(WellCutscenes, ThePanIntoTheRingPointsTheCameraAndWipes) {
  enter("ctsGardenWell2Intro");
  ASSERT_NE(director("oCTSWellFightTransition"), nullptr);
  const rt::Instance* anchor = rt::instance_first<oPoint>();
  ASSERT_NE(anchor, nullptr);
  step(10);
  EXPECT_EQ(camera_target(), anchor);
  step(189);
  EXPECT_EQ(rt::instance_number<oTransitionCreate>(), 0);
  step(1);
  ASSERT_EQ(rt::instance_number<oTransitionCreate>(), 1);
  ASSERT_LE(step_until([] { return rt::room_get_name(rt::room()) == "lvFightBoxers"; }, 300),
            300);
}

// --- The night ---------------------------------------------------------------------------------

// From the bed in the quarters, down the long ride, to the second day.
TEST_F(WellCutscenes, TheNightEndsTheWellAtTheSecondDay) {
  enter("ctsBoxersWell2");
  oMousePlayer* h = rt::instance_first<oMousePlayer>();
  ASSERT_NE(h, nullptr);
  const oColButton* bed = rt::instance_first<oColButton>();
  ASSERT_NE(bed, nullptr);
  h->Place(bed->x + 4, bed->y + 4);
  ASSERT_LE(step_until([] { return rt::layer_get_visible("Boxers"); }, 10), 10);
  EXPECT_TRUE(h->idle);
  EXPECT_TRUE(camera_target() && camera_target()->is<oPoint>());
  EXPECT_EQ(director("oCTSWellSleep")->alarm[0], 160);
  ASSERT_LE(step_until([] { return open("oTextBoxersSleep"); }, 161), 161);
  // The good-night talk's end stands the Hand up and fades to the ride down.
  ASSERT_TRUE(read_out("oTextBoxersSleep"));
  EXPECT_EQ(h->state, "UP") << "the good-night talk stands the Hand up";
  ASSERT_LE(step_until([] { return rt::room_get_name(rt::room()) == "lvBoxersElevatorSleep"; },
                       200),
            200);
  ASSERT_LE(step_until([] { return rt::room_get_name(rt::room()) == "lvBoxersWell5"; }, 700),
            700);

  // The sleep floor starts in the dark; 200 frames on the light comes on.
  h = rt::instance_first<oMousePlayer>();
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(rt::layer_get_visible("Black"));
  step(199);
  EXPECT_TRUE(rt::layer_get_visible("Black"));
  step(1);
  EXPECT_FALSE(rt::layer_get_visible("Black"));
  EXPECT_TRUE(playing("aLightSwitch"));
  EXPECT_TRUE(playing("aAmbienceSlow"));
  EXPECT_TRUE(camera_target() && camera_target()->is<oPoint>());
  step(199);
  EXPECT_FALSE(open("oTextBoxersSleep1"));
  step(1);
  ASSERT_TRUE(open("oTextBoxersSleep1"));
  ASSERT_TRUE(read_out("oTextBoxersSleep1"));
  step(100);
  EXPECT_EQ(h->sprite_index, sHandThumbsUp);
  EXPECT_TRUE(playing("aWhistle"));
  step(159);
  EXPECT_FALSE(open("oTextBoxersSleep2"));
  step(1);
  ASSERT_TRUE(open("oTextBoxersSleep2"));
  EXPECT_EQ(h->sprite_index, sHandUp);
  ASSERT_TRUE(read_out("oTextBoxersSleep2"));
  step(10);
  const oBoxers* b = rt::instance_first<oBoxers>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->sprite_index, sBoxersLookDown);
  EXPECT_EQ(h->state, "DOWN");
  EXPECT_EQ(h->sprite_index, sHandDown);
  step(19);
  EXPECT_EQ(rt::instance_number<oFadeIn>(), 0);
  step(1);
  ASSERT_EQ(rt::instance_number<oFadeIn>(), 1);
  EXPECT_EQ(rt::room_get_name(rt::instance_first<oFadeIn>()->rm), "DAY2");
  step(121);
  EXPECT_LT(rt::audio_sound_get_gain(aAmbienceSlow), 0.1);
  ASSERT_LE(step_until([] { return rt::room_get_name(rt::room()) == "DAY2"; }, 300), 300);
}

// --- The second day's find ----------------------------------------------------------------------

// The morning after the well, as a player comes to it: the day card leads to the stormy garden,
// the find's zone starts Number 8's director, the glint and the ring follow, and the narrator's
// line about the ring hands over to the sad gardener.
TEST_F(WellCutscenes, TheSecondDaysFindRunsFromTheDayCardToTheSadGardener) {
  enter("DAY2");
  ASSERT_LE(step_until([] { return rt::room_get_name(rt::room()) == "lvGardenDay2"; }, 900), 900);
  // The Hand jumps out of the well first; the find waits for it to walk.
  ASSERT_LE(step_until(
                [] {
                  const oMousePlayer* p = rt::instance_first<oMousePlayer>();
                  return p && !p->idle;
                },
                1500),
            1500);
  oMousePlayer* h = rt::instance_first<oMousePlayer>();
  ASSERT_NE(h, nullptr);
  const oColButton* find = nullptr;
  rt::with<oColButton>([&](oColButton& z) {
    if (z.button == 0) find = &z;
  });
  ASSERT_NE(find, nullptr);
  step(30);
  h->Place(find->x + 4, find->y + 4);
  ASSERT_LE(step_until(
                [&] {
                  if (world::exists_named("oCTSDead8")) return true;
                  interact();
                  return false;
                },
                20),
            20);
  rt::Instance* dead8 = director("oCTSDead8");
  ASSERT_NE(dead8, nullptr);
  EXPECT_TRUE(h->idle);
  ASSERT_LE(step_until([] { return open("oTextHandpal4"); }, 90), 90);
  EXPECT_GT(read_through("oTextHandpal4"), 0);
  EXPECT_EQ(dead8->alarm[2], 100);
  ASSERT_LE(step_until([] { return rt::instance_exists<oItemCollected>(); }, 400), 400);
  // The pop-up takes no press for its first frames; then one closes it.
  step(140);
  interact();
  ASSERT_LE(step_until([] { return !rt::instance_exists<oItemCollected>(); }, 5), 5);
  ASSERT_LE(step_until([] { return open("oTextHandpalNightmare"); }, 3), 3);
  EXPECT_TRUE(h->idle);
  EXPECT_GT(read_through("oTextHandpalNightmare"), 0);
  EXPECT_EQ(dead8->alarm[5], 60);
  ASSERT_LE(step_until([] { return open("oTextGardenerSad"); }, 61), 61);
  EXPECT_TRUE(world::exists_named("oGardenerSad"));
  EXPECT_TRUE(h->idle);
}

// --- The lake cabin's door -------------------------------------------------------------------

// The door stands in front of the cabin's wall in both lake-cabin rooms.
TEST_F(WellCutscenes, TheLakeCabinsDoorStandsInFrontOfItsWall) {
  for (const char* room : {"lvGardenLakeCabin", "lvGardenLakeCabin2"}) {
    enter(room);
    step(1);
    const rt::Instance* door = world::first_named("oCabinDoor1");
    ASSERT_NE(door, nullptr) << room;
    EXPECT_DOUBLE_EQ(door->depth, 101) << room;
    EXPECT_EQ(door->sprite_index, sCabinDoor1) << room;
  }
}

// --- A Handpal torn apart ----------------------------------------------------------------------

TEST_F(WellCutscenes, AHandpalIsTornApartWithOneRip) {
  enter("lvFightBoxers");
  rt::Instance* dies = cts::CreateAtDepth("oCTSHandpalDies", 0, 0, 7);
  ASSERT_NE(dies, nullptr);
  step(199);
  EXPECT_EQ(world::first_named("oCTSHandpalDies1"), nullptr);
  step(1);
  rt::Instance* film = world::first_named("oCTSHandpalDies1");
  ASSERT_NE(film, nullptr);
  EXPECT_DOUBLE_EQ(film->x, 0);
  EXPECT_DOUBLE_EQ(film->y, 50);
  EXPECT_DOUBLE_EQ(film->depth, 7);
  EXPECT_TRUE(playing("aHandGrowl2"));
  ASSERT_LE(step_until([&] { return film->image_index > 5; }, 100), 100);
  step(1);
  EXPECT_EQ(world::first_named("oCTSHandpalDies"), nullptr);
  ASSERT_LE(step_until([&] { return film->image_index > 10; }, 100), 100);
  step(1);
  EXPECT_TRUE(playing("aHandRip"));
  const int voices = rt::audio_voice_count();
  step(5);
  EXPECT_NEAR(rt::audio_sound_get_gain(aHandRip), 0.1, 1e-9);
  EXPECT_LE(rt::audio_voice_count(), voices);
  ASSERT_LE(step_until([] { return !world::exists_named("oCTSHandpalDies1"); }, 200), 200);
}

}  // namespace
}  // namespace dialoguetest
