// The woods' cutscenes on the game's own rooms: the two Handpals by the lake and the count of
// their ends, the creature's arrival and the downhill run, the trunk and the fall, the slash of
// light, the creature at night, and the death films back to the gardener's house, with the
// gardener's voice over them. Scenes of other parts stand in by name until they are built; a test
// ends one as its last page does.
#include <gtest/gtest.h>

#include <string>

#include "app/startup.h"
#include "assets/names.h"
#include "chases/jumpscares.h"
#include "cutscene_fixture.h"
#include "dialogue/directors/oCTSHandFallWoods.h"
#include "dialogue/directors/oCTSHandThing.h"
#include "dialogue/directors/oCTSHandpalWoodsCheck.h"
#include "dialogue/directors/oCTSRidaSlash.h"
#include "runtime/audio.h"
#include "runtime/paths.h"
#include "runtime/room.h"
#include "support/param_name.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/transitions/oFadeIn.h"
#include "world/zones/oColButton.h"

namespace dialoguetest {
namespace {

class WoodsCutscenes : public CutsceneTest {
 protected:
  void SetUp() override {
    CutsceneTest::SetUp();
  }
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
  // The Hand stands in the middle of the zone, free to walk.
  static oMousePlayer* into(const oColButton& z) {
    oMousePlayer* h = cts::Hand();
    h->idle = false;
    h->Place(z.bbox_left() + (z.bbox_right() - z.bbox_left()) / 2,
             z.bbox_top() + (z.bbox_bottom() - z.bbox_top()) / 2);
    return h;
  }
  static rt::Instance* director(const char* name) { return world::first_named(name); }
  static double field_num(const rt::Instance& i, const char* f) {
    nlohmann::json j;
    i.dump_fields(j);
    return j[f].get<double>();
  }
  static std::string field_str(const rt::Instance& i, const char* f) {
    nlohmann::json j;
    i.dump_fields(j);
    return j[f].get<std::string>();
  }
  static bool field_bool(const rt::Instance& i, const char* f) {
    nlohmann::json j;
    i.dump_fields(j);
    return j[f].get<bool>();
  }
};

// --- The Handpals by the lake ------------------------------------------------------------------

// The scared Handpal: held by the camera from its zone, it jumps 30 frames in, runs off right
// under a black 80 frames later, gives the Hand back 60 after that and is gone 80 later; its end
// is the first, so the one-page line opens and the fishing gardener goes.
TEST_F(WoodsCutscenes, TheScaredHandpalRunsOffUnderTheBlackAndIsCountedFirst) {
  enter("lvWoodsLake");
  rt::Instance* d = director("oCTSHandpalWoods");
  ASSERT_NE(d, nullptr);
  ASSERT_NE(director("oCTSRidaWoods"), nullptr);
  oMousePlayer* h = into(*zone(0));
  ASSERT_LE(step_until([&] { return field_bool(*d, "start"); }, 3), 3);  // the zone has acted
  EXPECT_TRUE(h->idle);
  step(1);
  EXPECT_EQ(camera_target(), d);
  step(28);
  EXPECT_NE(d->sprite_index, sHandpalScared2);
  step(1);
  EXPECT_EQ(d->sprite_index, sHandpalScared2);
  step(80);
  EXPECT_EQ(d->sprite_index, sHandpalRight);
  const double x0 = d->x;
  step(10);
  EXPECT_NEAR(d->x - x0, 5, 1e-6) << "half a pixel a frame";
  EXPECT_NEAR(field_num(*d, "aa"), 0.33, 1e-9) << "the black rises from the frame it is on";
  step(50);
  EXPECT_FALSE(h->idle) << "the Hand is given back at the end of the black";
  EXPECT_EQ(h->state, "MOVE");
  EXPECT_FALSE(field_bool(*d, "start"));
  step(79);
  EXPECT_NE(director("oCTSHandpalWoods"), nullptr);
  EXPECT_FALSE(open("oTextHandpalWoods"));
  step(1);
  EXPECT_EQ(director("oCTSHandpalWoods"), nullptr);
  EXPECT_EQ(rt::instance_first<oCTSHandpalWoodsCheck>()->check, 1);
  EXPECT_TRUE(open("oTextHandpalWoods"));
  step(1);
  EXPECT_EQ(director("oCTSRidaWoods"), nullptr) << "the gardener's scene goes with the first end";
}

// Whichever ends second opens the four-page line, which brings the two waving Handpals.
TEST_F(WoodsCutscenes, TheSecondEndOpensTheLongLineWithTheWavingHandpals) {
  enter("lvWoodsLake");
  rt::instance_destroy(director("oCTSHandpalWoods1"));
  EXPECT_TRUE(open("oTextHandpalWoods"));
  EXPECT_FALSE(open("oTextHandpalWoods1"));
  rt::instance_destroy_all(*rt::object_find("oTextHandpalWoods"));
  rt::instance_destroy(director("oCTSHandpalWoods"));
  EXPECT_TRUE(open("oTextHandpalWoods1"));
  EXPECT_EQ(rt::instance_number(*rt::object_find("oCTSHandpalWoods2")), 2);
  EXPECT_EQ(rt::instance_first<oCTSHandpalWoodsCheck>()->check, 2);
}

// The leading Handpal walks its first stretch, then waits at each end for the Hand to come within
// 20 px before it walks the next; at the fifth the Hand is held, the Handpal is frightened off,
// and the Hand goes free again 220 frames after the last stretch began.
TEST_F(WoodsCutscenes, TheLeadingHandpalWaitsForTheHandAtEachStretch) {
  enter("lvWoodsLake");
  // Rida's talk by the lake comes first; the Hand walks on once it is over.
  ASSERT_LE(step_until([] { return open("oTextGardenerWoods"); }, 90), 90);
  ASSERT_TRUE(read_out("oTextGardenerWoods"));
  auto* d = director("oCTSHandpalWoods1");
  ASSERT_NE(d, nullptr);
  oMousePlayer* h = into(*zone(1));
  ASSERT_LE(step_until([&] { return d->alarm[0] > 0; }, 3), 3);  // the zone has acted
  step(9);
  EXPECT_FALSE(rt::path_is_following(*d));
  step(1);
  EXPECT_EQ(rt::path_index(*d), pHandpalWoods);
  step(99);
  EXPECT_NE(field_str(*d, "state"), "PATH_1");
  step(1);
  EXPECT_EQ(field_str(*d, "state"), "PATH_1");
  EXPECT_TRUE(rt::path_at_end(*d));
  const rt::Path next[] = {pHandpalWoods1, pHandpalWoods2, pHandpalWoods3, pHandpalWoods4};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    // Far off, it waits.
    h->Place(d->x - 21, d->y);
    step(5);
    EXPECT_EQ(field_str(*d, "state"), "PATH_" + std::to_string(k + 1));
    h->Place(d->x - 19, d->y);
    step(1);
    EXPECT_EQ(rt::path_index(*d), next[k]);
    if (k < 3) {
      EXPECT_EQ(field_str(*d, "state"), "");
      ASSERT_LE(
          step_until([&] { return field_str(*d, "state") == "PATH_" + std::to_string(k + 2); }, 80),
          80);
      EXPECT_TRUE(rt::path_at_end(*d)) << "the stretch is walked before it waits again";
    }
  }
  EXPECT_TRUE(h->idle);
  EXPECT_EQ(h->state, "");
  EXPECT_EQ(camera_target(), d);
  ASSERT_LE(step_until([&] { return d->sprite_index == sHandpalScared3; }, 139), 139);
  EXPECT_EQ(h->sprite_index, sHandUp);
  EXPECT_TRUE(playing("aScare2"));
  step(139 + 80 - 1 - 0);  // well past the black's start
  ASSERT_LE(step_until([&] { return !h->idle; }, 80), 80);
  EXPECT_EQ(h->state, "MOVE");
  ASSERT_LE(step_until([] { return !world::exists_named("oCTSHandpalWoods1"); }, 81), 81);
  EXPECT_EQ(rt::instance_first<oCTSHandpalWoodsCheck>()->check, 1);
}

// --- The chase, the fall and the slash ---------------------------------------------------------

// From its zone the creature comes 100 frames later, stops, comes on, and 250 frames after the
// zone the Hand runs downhill; it runs down to the trunk, which breaks, and the fall lands at y
// 3810; the second creature walks out, the slash of light cuts it, and 200 frames after the slash
// began the night scene's room starts, where the creature speaks 40 frames in.
TEST_F(WoodsCutscenes, TheRunDownhillToTheFallAndTheSlash) {
  enter("lvWoodsLake2");
  oMousePlayer* h = into(*zone(0));
  step(1);
  ASSERT_NE(director("oCTSHandChase"), nullptr);
  EXPECT_EQ(h->state, "IDLE");
  step(99);
  EXPECT_FALSE(rt::instance_exists<oCTSHandThing>());
  step(1);
  oCTSHandThing* thing = rt::instance_first<oCTSHandThing>();
  ASSERT_NE(thing, nullptr);
  EXPECT_TRUE(playing("aHandGrowl2"));
  step(60);
  EXPECT_FALSE(thing->walk);
  step(60);
  EXPECT_TRUE(thing->walk);
  EXPECT_TRUE(thing->follow);
  EXPECT_DOUBLE_EQ(thing->spd, 2);
  step(29);
  EXPECT_EQ(h->state, "IDLE");
  step(1);
  EXPECT_EQ(h->state, "RUN_DOWN");
  EXPECT_EQ(h->face, 270);
  EXPECT_TRUE(playing("aChase1"));
  EXPECT_DOUBLE_EQ(cts::Camera()->offsety, 30);
  const double y0 = h->y;
  step(10);
  EXPECT_GT(h->y, y0 + 15) << "running downhill";
  // Down to the trunk.
  ASSERT_LE(step_until([] { return rt::instance_exists<oCTSHandFallWoods>(); }, 1200), 1200);
  EXPECT_FALSE(rt::instance_exists<oMousePlayer>());
  EXPECT_FALSE(rt::instance_exists<oJumpscare>()) << "the creature never reached the Hand";
  oCTSHandFallWoods* fall = rt::instance_first<oCTSHandFallWoods>();
  EXPECT_FALSE(thing->walk) << "the trunk's zone stops the creature";
  ASSERT_LE(step_until([&] { return fall->state == "LAND"; }, 600), 600);
  EXPECT_DOUBLE_EQ(fall->y, 3810);
  EXPECT_FALSE(rt::instance_exists<oCTSHandThing>()) << "the landing takes the first creature";
  step(1);
  EXPECT_EQ(fall->sprite_index, sHandFallEnd);
  EXPECT_DOUBLE_EQ(fall->depth, 0);
  step(279);
  ASSERT_TRUE(rt::instance_exists<oCTSHandThing1>());
  oCTSHandThing1* thing1 = rt::instance_first<oCTSHandThing1>();
  EXPECT_DOUBLE_EQ(thing1->x, 1003);
  EXPECT_EQ(camera_target(), thing1);
  step(10);
  EXPECT_TRUE(thing1->walk);
  step(250);
  ASSERT_TRUE(rt::instance_exists<oCTSRidaSlash>());
  EXPECT_TRUE(playing("aLaugh8Bit"));
  ASSERT_LE(step_until([] { return !rt::instance_exists<oCTSHandThing1>(); }, 20), 20)
      << "the slash cuts the creature";
  ASSERT_LE(step_until([] { return !rt::instance_exists<oCTSRidaSlash>(); }, 40), 40);
  EXPECT_TRUE(playing("aTrunkBreak"));
  ASSERT_LE(step_until([this] { return here() == "lvWoodsLake2CTS"; }, 200), 200);
  rt::Instance* night = director("oCTSHandThing2");
  ASSERT_NE(night, nullptr);
  // Its first beat is the frame after the room starts; the creature speaks 40 frames on.
  step(40);
  EXPECT_FALSE(open("oTextWoodsNight"));
  step(1);
  EXPECT_TRUE(open("oTextWoodsNight"));
}

struct CatchCase {
  const char* name;
  const char* handState;
  bool caught;
};
std::string RowName(const CatchCase& c) {
  return c.name;
}
void PrintTo(const CatchCase& c, std::ostream* os) {
  *os << RowName(c);
}

class CreatureCatch : public WoodsCutscenes, public ::testing::WithParamInterface<CatchCase> {};

// The creature takes the Hand once it is past it, only while the Hand is not standing still, and
// once: the Hand stands still after it.
TEST_P(CreatureCatch, OnlyAMovingHandIsTakenAndOnce) {
  const CatchCase& c = GetParam();
  enter("lvWoodsLake2");
  oMousePlayer* h = cts::Hand();
  h->state = c.handState;
  h->idle = true;
  auto* t = rt::instance_create_depth<oCTSHandThing>(h->x, h->y - 4, 0);
  t->spd = 5;  // faster than the Hand runs
  step(5);
  EXPECT_EQ(rt::instance_number<oJumpscare>(), c.caught ? 1 : 0);
  if (!c.caught) return;
  EXPECT_EQ(h->state, "IDLE");
  rt::instance_destroy_all<oJumpscare>();
  step(10);
  EXPECT_EQ(rt::instance_number<oJumpscare>(), 0) << "the catch does not repeat";
}

INSTANTIATE_TEST_SUITE_P(Hands, CreatureCatch,
                         ::testing::Values(CatchCase{"Running", "RUN_DOWN", true},
                                           CatchCase{"Walking", "MOVE", true},
                                           CatchCase{"StandingStill", "IDLE", false}),
                         test::NameRows());

class FallFrom : public WoodsCutscenes, public ::testing::WithParamInterface<double> {};

// The fall kicks up first, gains 0.1 a frame, and always lands at y 3810.
TEST_P(FallFrom, KicksUpThenLandsAt3810) {
  enter("lvWoodsLake2");
  const double y0 = GetParam();
  auto* f = rt::instance_create_depth<oCTSHandFallWoods>(900, y0, 0);
  step(1);
  EXPECT_NEAR(f->y, y0 - 0.3, 1e-9);
  ASSERT_LE(step_until([&] { return f->state == "LAND"; }, 2000), 2000);
  EXPECT_DOUBLE_EQ(f->y, 3810);
  step(50);
  EXPECT_DOUBLE_EQ(f->y, 3810);
}

INSTANTIATE_TEST_SUITE_P(Heights, FallFrom, ::testing::Values(2700.0, 3700.0, 3809.0));

// --- The death films ---------------------------------------------------------------------------

// The films in order as a player sees them: the scenes' ends change room as their last pages do,
// the two films on their own, the shocked close-up from the last scene's end, and the last
// close-up fades back to the woods, where the camera rests on the house 200 frames.
TEST_F(WoodsCutscenes, TheDeathFilmsInOrderAndTheWakeAtTheHouse) {
  enter("ctsWoodsDeath");
  // Each scene's pages read as they can be turned; its end cuts to the next shot.
  auto next_by_scene = [&](const char* scene, const char* room) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(open(scene));
    for (int pages = 0; pages < 5 && open(scene); ++pages) {
      auto* s = dynamic_cast<oText*>(world::first_named(scene));
      type_out(*s);
      interact();
    }
    // The cut comes in the frame of the last turn.
    ASSERT_EQ(here(), room);
  };
  next_by_scene("oTextGardenerMad1", "ctsWoodsDeath1");
  next_by_scene("oTextGardenerMad2", "ctsWoodsDeath2");
  rt::Instance* film = director("oCTSWoodsDeath");
  ASSERT_NE(film, nullptr);
  EXPECT_DOUBLE_EQ(film->image_speed, 0);
  step(99);
  EXPECT_DOUBLE_EQ(film->image_speed, 0);
  step(1);
  EXPECT_DOUBLE_EQ(film->image_speed, 1);
  EXPECT_TRUE(playing("aGardenerLaugh"));
  ASSERT_LE(step_until([&] { return field_str(*film, "state") == "END"; }, 200), 200);
  ASSERT_LE(step_until([this] { return here() == "ctsWoodsDeath3"; }, 451), 451);
  // The pan eases to a stop past y 270.
  double top = 0;
  for (int n = 0; n < 390; ++n) {
    step(1);
    top = std::max<double>(top, cts::Camera()->y);
  }
  EXPECT_GT(top, 270);
  EXPECT_LT(top, 300);
  EXPECT_NEAR(field_num(*director("oCTSWoodsDeath1"), "spd"), 0, 0.1);
  ASSERT_LE(step_until([this] { return here() == "ctsWoodsDeath4"; }, 20), 20);
  EXPECT_NE(director("oCTSWoodsDeathRida1"), nullptr);
  next_by_scene("oTextGardenerMad3", "ctsWoodsDeath5");
  rt::Instance* gardener = director("oCTSWoodsDeathRida2");
  ASSERT_NE(gardener, nullptr);
  ASSERT_TRUE(open("oTextGardenerMad4"));
  // Her last scene ends by itself once its last line has been heard.
  for (int pages = 0; pages < 2; ++pages) {
    type_out(*dynamic_cast<oText*>(world::first_named("oTextGardenerMad4")));
    interact();
  }
  ASSERT_LE(step_until([] { return !open("oTextGardenerMad4"); }, 1200), 1200);
  ASSERT_TRUE(open("oCTSWoodsDeathRidaShocked"));
  step(1);
  EXPECT_TRUE(rt::layer_get_visible("Shake"));
  EXPECT_TRUE(rt::layer_get_visible("Edge"));
  EXPECT_GT(rt::layer_get("Flash")->effect.intensity, 0.9) << "the purple flash";
  step(10);
  EXPECT_FALSE(rt::layer_get_visible("Edge"));
  step(10);
  EXPECT_FALSE(rt::layer_get_visible("Shake"));
  const double gx = gardener->x;
  step(100);
  ASSERT_NE(director("oCTSWoodsDeathRida3"), nullptr);
  EXPECT_EQ(director("oCTSWoodsDeathRida2"), nullptr);
  EXPECT_DOUBLE_EQ(director("oCTSWoodsDeathRida3")->x, gx);
  EXPECT_EQ(director("oCTSWoodsDeathRidaShocked"), nullptr);
  EXPECT_TRUE(playing("aGardenerVomit"));
  ASSERT_LE(step_until([] { return rt::instance_exists<oFadeIn>(); }, 600), 600);
  EXPECT_EQ(rt::instance_first<oFadeIn>()->rm, rt::room_get_index("lvWoodsLake3"));
  ASSERT_LE(step_until([this] { return here() == "lvWoodsLake3"; }, 200), 200);
  step(1);
  oMousePlayer* h = cts::Hand();
  ASSERT_NE(h, nullptr);
  ASSERT_NE(director("oCTSGardenerAfterVomit"), nullptr);
  EXPECT_TRUE(h->idle);
  EXPECT_EQ(h->state, "IDLE");
  EXPECT_EQ(camera_target(), cts::NamedRole("house"));
  ASSERT_LE(step_until([] { return !world::exists_named("oCTSGardenerAfterVomit"); }, 200), 200);
  EXPECT_FALSE(h->idle);
  EXPECT_EQ(h->state, "MOVE");
}

}  // namespace
}  // namespace dialoguetest
