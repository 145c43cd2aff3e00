// The lighting pass: the view multiplied by the light map (the ambient colour plus the lights of
// the layer "Lights"), the posts, pools, lantern and lampposts that draw into it.
#include <gtest/gtest.h>

#include <ostream>

#include "core/globals.h"
#include "dialogue/choice_table.h"
#include "runtime/collision.h"
#include "runtime/rng.h"
#include "runtime/view.h"
#include "support/golden.h"
#include "world/light/lights.h"
#include "world/light/oLight.h"
#include "world/avatar/oMousePlayer.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

constexpr rt::Colour kDefaultAmbient = 9467766;

class Lighting : public WorldTest {
 protected:
  // A white room (so a pixel shows the light map itself), a layer in front of the lights and
  // one for the lights.
  void enter_lit_room(int w = 320, int h = 180) {
    rt::RoomDef def;
    def.name = "rmLit";
    def.width = w;
    def.height = h;
    rt::LayerDef back;
    back.name = "Back";
    back.kind = rt::LayerKind::Background;
    back.depth = 100;
    back.colour = rt::c_white;
    back.has_colour = true;
    def.layers.push_back(back);
    for (auto [name, depth] : {std::pair{"Instances", 0.0}, {"Lights", -50.0}, {"Front", -100.0}}) {
      rt::LayerDef l;
      l.name = name;
      l.depth = depth;
      def.layers.push_back(l);
    }
    start(add_room(std::move(def)));
    light = rt::instance_create_layer<oLight>(0, 0, "Instances");
  }

  rt::Colour at(int x, int y) const { return test::colour_at(screen(), x, y); }

  oLight* light = nullptr;
};

TEST_F(Lighting, NoLightInViewShowsTheAmbientColourExactly) {
  enter_lit_room();
  EXPECT_EQ(global.color, kDefaultAmbient);
  step(1);
  EXPECT_EQ(at(0, 0), kDefaultAmbient);
  EXPECT_EQ(at(319, 179), kDefaultAmbient);
  // A white ambient colour leaves the room as it is.
  global.color = rt::c_white;
  step(1);
  EXPECT_EQ(at(160, 90), rt::c_white);
}

TEST_F(Lighting, APostAddsItsPoolAndTwoLightsSaturate) {
  enter_lit_room();
  global.color = rt::c_black;
  auto* post = rt::instance_create_layer<oLightPost>(100, 90, "Lights");
  step(1);
  const rt::Colour centre = at(100, 90);
  EXPECT_GT(rt::colour_get_red(centre), 200);
  EXPECT_EQ(at(10, 10), rt::c_black);  // outside the pool nothing is lit
  // A second light on the same spot adds up to full white; a light never darkens.
  rt::instance_create_layer<oLightPost>(100, 90, "Lights");
  step(1);
  EXPECT_EQ(at(100, 90), rt::c_white);
  // Towards the pool's edge the light fades out.
  EXPECT_GT(rt::colour_get_red(at(100, 130)), 0);
  EXPECT_LT(rt::colour_get_red(at(100, 130)), rt::colour_get_red(centre));
  (void)post;
}

TEST_F(Lighting, WhatIsDrawnAfterTheLightsIsNotDarkened) {
  enter_lit_room();
  global.color = rt::c_black;
  auto* front = rt::instance_create_layer<oLightSpot>(200, 100, "Front");
  front->image_blend = rt::c_white;
  step(1);
  // The spot on the front layer draws as an ordinary sprite over the darkness.
  EXPECT_NE(at(200, 100), rt::c_black);
  EXPECT_EQ(at(20, 20), rt::c_black);
}

TEST_F(Lighting, ABrokenPostShowsInSomeFramesOnly) {
  enter_lit_room();
  global.color = rt::c_black;
  auto* post = rt::instance_create_layer<oLightPost>(160, 90, "Lights");
  post->broken = true;
  int dark = 0, lit = 0;
  for (int f = 0; f < 160; ++f) {
    step(1);
    if (post->a <= 0) {
      ++dark;
      EXPECT_EQ(at(160, 90), rt::c_black) << "frame " << f << " a " << post->a;
    } else {
      ++lit;
      EXPECT_NE(at(160, 90), rt::c_black) << "frame " << f << " a " << post->a;
    }
  }
  // The range -5 .. 0.7 is dark in about seven frames of eight.
  EXPECT_GT(lit, 5);
  EXPECT_GT(dark, 5 * lit);
}

TEST_F(Lighting, TheMapFollowsTheViewWhenAZoomChangesIt) {
  enter_lit_room(640, 360);
  step(1);
  EXPECT_EQ(rt::surface_get_width(light->lightSurface), 320);
  // Zoomed out to twice the size: the whole of the larger view is lit, corners included.
  rt::view().w = 640;
  rt::view().h = 360;
  step(1);
  EXPECT_EQ(rt::surface_get_width(light->lightSurface), 640);
  EXPECT_EQ(rt::surface_get_height(light->lightSurface), 360);
  EXPECT_EQ(at(319, 179), kDefaultAmbient);
  EXPECT_EQ(at(0, 179), kDefaultAmbient);
}

TEST_F(Lighting, ALostMapIsMadeAgainBeforeTheNextPass) {
  enter_lit_room();
  step(1);
  rt::surface_free(light->lightSurface);
  step(1);
  EXPECT_TRUE(rt::surface_exists(light->lightSurface));
  EXPECT_EQ(at(160, 90), kDefaultAmbient);
}

TEST_F(Lighting, TheLitRoomMatchesItsPicture) {
  rt::random_set_seed(7);
  enter_lit_room();
  // A lamppost on the ground makes its light 70 px above itself three frames later.
  rt::instance_create_layer<oLamppost>(80, 140, "Instances");
  auto* colored = rt::instance_create_layer<oLightPostColored>(230, 80, "Lights");
  colored->c = rt::make_colour_rgb(255, 140, 60);
  rt::instance_create_layer<oTreeLight>(160, 150, "Lights");
  step(4);
  EXPECT_TRUE(test::MatchesGolden(screen(), "lit_room", 2));
}

// --- Tree pools --------------------------------------------------------------------------------

struct BandCase {
  const char* name;
  double distance;
  double alpha;  // -1: no band, the pool keeps its alpha
};
// A failing row reads as its name in the test output.
void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }

class TreeBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(TreeBands, AlphaByDistance) {
  EXPECT_DOUBLE_EQ(TreeLightBandAlpha(GetParam().distance), GetParam().alpha);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, TreeBands,
    ::testing::Values(BandCase{"Overlapping", 0, 0.9}, BandCase{"Near", 51.9, 0.9},
                      BandCase{"Edge52", 52, -1}, BandCase{"Band53", 53, 0.8},
                      BandCase{"Edge56", 56, -1}, BandCase{"Band62", 62, 0.6},
                      BandCase{"SkipsHalf", 65, 0.4}, BandCase{"Band79", 79, 0.1},
                      BandCase{"Edge80", 80, -1}, BandCase{"Far", 80.5, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lighting, APoolOnABandEdgeKeepsItsAlphaAndOneWithoutTargetToo) {
  start_in({"lvPools"});
  // Both shapes are boxes: the pool's box from its sprite, the Hand's from its own.
  oMousePlayer* hand = hand_at(100, 100);
  auto* pool = rt::instance_create_layer<oTreeLight>(400, 100, "Instances");
  step(1);
  EXPECT_DOUBLE_EQ(pool->image_alpha, 0);
  // Walk the Hand to exactly 56 px from the pool's box: the alpha stays at the last band's.
  const double gap = rt::distance_to_object(*hand, *pool);
  hand->Place(hand->x + gap - 54, hand->y);
  step(1);
  EXPECT_DOUBLE_EQ(pool->image_alpha, 0.8);
  hand->Place(hand->x - 2, hand->y);
  step(1);
  EXPECT_NEAR(rt::distance_to_object(*hand, *pool), 56, 1e-9);
  EXPECT_DOUBLE_EQ(pool->image_alpha, 0.8);
  rt::instance_destroy(hand);
  step(1);
  EXPECT_DOUBLE_EQ(pool->image_alpha, 0.8);
}

// --- The lantern and the lampposts ---------------------------------------------------------------

TEST_F(Lighting, TheLanternDimsInTallGrassAndFollowsTheHand) {
  start_in({"lvLantern"});
  oMousePlayer* hand = hand_at(100, 100);
  auto* lantern = rt::instance_create_layer<oLightLantern>(0, 0, "Instances");
  lantern->offsety = -4;
  const rt::ObjectType* grass = rt::object_find("oColGrass");
  ASSERT_NE(grass, nullptr);
  rt::Instance* patch = rt::instance_create_layer(300, 80, "Instances", *grass);
  patch->image_xscale = 2;
  step(1);
  EXPECT_DOUBLE_EQ(lantern->x, hand->x);
  EXPECT_DOUBLE_EQ(lantern->y, hand->y - 4);
  EXPECT_DOUBLE_EQ(lantern->a, 1);
  hand->Place(310, 90);
  step(10);
  EXPECT_TRUE(lantern->fade);
  EXPECT_NEAR(lantern->a, 0.6, 1e-9);
  hand->Place(100, 100);
  step(10);
  EXPECT_NEAR(lantern->a, 1, 1e-9);
}

TEST_F(Lighting, LamppostsMakeTheirLightAboveThemHonouringBrokenFromSetUp) {
  start_in({"lvPosts"});
  rt::Layer& lights = rt::layer_create(-50, "Lights");
  (void)lights;
  auto* post = rt::instance_create_layer<oLamppost>(100, 200, "Instances");
  post->broken = true;  // what room set-up gives, right after creation
  auto* side = rt::instance_create_layer<oLamppostSide>(200, 200, "Instances");
  step(2);
  EXPECT_EQ(rt::instance_number<oLightPostBroken>(), 0);
  EXPECT_EQ(rt::instance_number<oLightPost>(), 1);  // the side post's, before its first step
  step(1);
  ASSERT_EQ(rt::instance_number<oLightPostBroken>(), 1);
  const auto* broken_light = rt::instance_first<oLightPostBroken>();
  EXPECT_DOUBLE_EQ(broken_light->x, 100);
  EXPECT_DOUBLE_EQ(broken_light->y, 130);
  EXPECT_EQ(rt::instance_first<oLightPost>()->handle(), side->light);
}

}  // namespace
}  // namespace worldtest

namespace worldtest {
namespace {

TEST_F(WorldTest, TheYesNoBoxHandsEveryLanternToTheHand) {
  start_in({"lvGardenLakeCabin2"});
  auto* lantern = rt::instance_create_layer<oLightLantern>(0, 0, "Instances");
  EXPECT_TRUE(rt::resolve(lantern->follow) == nullptr);
  oMousePlayer* hand = hand_at(120, 80);
  LanternToHand();
  step(1);
  EXPECT_EQ(lantern->follow, hand->handle());
  EXPECT_DOUBLE_EQ(lantern->x, hand->x);
}

}  // namespace
}  // namespace worldtest
