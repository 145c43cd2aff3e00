// Weather: streaks that land as splashes (and ripples on the lake), drops of the well's drip,
// leaves that fade and die far from the Hand, and particle streams of which only part lives.
#include <gtest/gtest.h>

#include <ostream>

#include "runtime/audio.h"
#include "runtime/particles.h"
#include "runtime/view.h"
#include "world/avatar/oMousePlayer.h"
#include "world/scenery/well.h"
#include "world/weather/leaves.h"
#include "world/weather/rain.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

class Weather : public WorldTest {
 protected:
  void enter(const std::string& room) {
    const rt::Room first = add_room(test::controller_room_def("rmStart", false));
    make_room(room, {{"Instances", 0}, {"WaterTop", -5}, {"Text", -20}}, 640, 360);
    start(first);
    go(room);
  }
};

TEST_F(Weather, AStreakLandsOnItsFifteenthFrameAsASplash) {
  enter("lvRainy");
  auto* streak = rt::instance_create_depth<obj_rain>(160, 90, 0);
  const rt::Handle streak_id = streak->handle();
  for (int f = 1; f < 15; ++f) {
    step(1);
    ASSERT_TRUE(rt::instance_exists(streak_id)) << "frame " << f;
  }
  EXPECT_EQ(rt::instance_number<obj_splash>(), 0);
  step(1);
  EXPECT_EQ(rt::instance_number<obj_rain>(), 0);
  ASSERT_EQ(rt::instance_number<obj_splash>(), 1);
  EXPECT_DOUBLE_EQ(rt::instance_first<obj_splash>()->x, 160);
  EXPECT_EQ(rt::instance_number<oRainDropWater>(), 0);  // no ripple away from the lake
}

TEST_F(Weather, OnTheLakeALandingLeavesARippleThatPlaysTwice) {
  enter("lvGardenLakeCabin");
  rt::instance_create_depth<obj_rain>(160, 90, 0);
  step(15);
  ASSERT_EQ(rt::instance_number<oRainDropWater>(), 1);
  int second = 0;
  for (int f = 0; f < 40 && !second; ++f) {
    step(1);
    second = rt::instance_number<oRainDropWater1>();
  }
  EXPECT_EQ(second, 1);
  const double speed = rt::instance_first<oRainDropWater1>()->image_speed;
  EXPECT_TRUE(speed == 0.7 || speed == 0.8 || speed == 0.9 || speed == 1.0) << speed;
}

TEST_F(Weather, InTheWellEveryLandingDrips) {
  enter("lvGardenWell");
  rt::instance_create_depth<obj_rain>(160, 90, 0);
  step(15);
  EXPECT_TRUE(rt::audio_is_playing(rt::sound_find("aWaterDrop")));
}

TEST_F(Weather, ASourceColoursItsOwnStreaksAndStreaksFarFromTheHandGo) {
  enter("lvRainy");
  hand_at(160, 90);
  auto* red = rt::instance_create_depth<oRain>(0, 0, 0);
  red->c = rt::c_red;
  auto* blue = rt::instance_create_depth<oRain>(0, 0, 0);
  blue->c = rt::c_blue;
  step(1);
  int reds = 0, blues = 0;
  rt::with<obj_rain>([&](obj_rain& r) { (r.c == rt::c_red ? reds : blues) += 1; });
  EXPECT_EQ(reds, 3);
  EXPECT_EQ(blues, 3);
  // A streak 300 px or more away from the Hand is removed at its next step.
  rt::instance_create_depth<obj_rain>(160 + 301, 90, 0)->c = rt::c_lime;
  step(1);
  rt::with<obj_rain>([](obj_rain& r) { EXPECT_NE(r.c, rt::c_lime); });
}

TEST_F(Weather, TheWellDripLeansFurtherUpThanRain) {
  enter("lvRainy");
  auto* drip = rt::instance_create_depth<oWellWaterDrop>(0, 0, 0);
  drip->c = rt::c_aqua;
  const int t = drip->alarm[0];
  EXPECT_TRUE(t == 300 || t == 400 || t == 600 || t == 700 || t == 800) << t;
  step(t);
  ASSERT_EQ(rt::instance_number<obj_rain>(), 1);
  const obj_rain* drop = rt::instance_first<obj_rain>();
  EXPECT_DOUBLE_EQ(drop->mid, 2);
  EXPECT_EQ(drop->c, rt::c_aqua);
  EXPECT_GE(drop->y, rt::view_y() - 100 + 245);
  EXPECT_LE(drop->y, rt::view_y() - 100 + 255);
}

TEST_F(Weather, LeavesFadeInAndDiePastAHundredAndFiftyPixels) {
  enter("lvRainy");
  oMousePlayer* hand = hand_at(300, 180);
  auto* leaf = rt::instance_create_depth<oLeaf>(300, 100, 0);
  const rt::Handle leaf_id = leaf->handle();
  step(10);
  EXPECT_NEAR(leaf->image_alpha, 0.1, 1e-9);
  EXPECT_GT(leaf->y, 100);
  hand->Place(300 + 151, leaf->y);
  step(1);
  EXPECT_FALSE(rt::instance_exists(leaf_id));
  // Without the Hand a leaf ends by its own timers only.
  rt::instance_destroy(hand);
  auto* lone = rt::instance_create_depth<oLeaf>(2000, 2000, 0);
  const rt::Handle lone_id = lone->handle();
  const int fade_at = lone->alarm[0];
  step(fade_at + 97);
  EXPECT_TRUE(rt::instance_exists(lone_id));
  EXPECT_FALSE(lone->fadein);
  step(3);
  EXPECT_FALSE(rt::instance_exists(lone_id));
}

TEST_F(Weather, ALeafSourceMakesALeafEveryTenFrames) {
  enter("lvRainy");
  hand_at(160, 90);
  rt::instance_create_depth<oLeaves>(0, 0, 0);
  step(1);
  const int first = rt::instance_number<oLeaf>();
  step(10);
  EXPECT_EQ(first, 1);
  EXPECT_GE(rt::instance_number<oLeaf>(), 1);
  EXPECT_LE(rt::instance_number<oLeaf>(), 2);
}

struct StreamCase {
  const char* name;
  double upper, lower;  // the type's life bounds
  double living;        // the share of particles that live
};
// A failing row reads as its name in the test output.
void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }

class Streams : public Weather, public ::testing::WithParamInterface<StreamCase> {};

// The life bounds reach far below 0: a particle whose life comes out at 0 or below ends at once.
TEST_P(Streams, OnlyPartOfAStreamLives) {
  enter("lvRainy");
  if (std::string(GetParam().name) == "RainCurtain") {
    rt::instance_create_depth<oParticlesSetup>(0, 0, 100);
    rt::instance_create_depth<oParticleSnow>(0, 0, 100);
  } else if (std::string(GetParam().name) == "Leaves") {
    rt::instance_create_depth<oParticlesSetup1>(0, 0, 100);
  } else {
    rt::instance_create_depth<oParticlesSetupDust>(0, 0, 100);
  }
  rt::ParticleSystem ps;
  rt::with<oParticlesSetup>([&](oParticlesSetup& s) { ps = s.particleSystem; });
  rt::with<oParticlesSetup1>([&](oParticlesSetup1& s) { ps = s.particleSystem; });
  rt::with<oParticlesSetupDust>([&](oParticlesSetupDust& s) { ps = s.particleSystem; });
  ASSERT_TRUE(rt::part_system_exists(ps));
  const int frames = 200;
  step(frames);
  // None reaches the end of its life in these frames, so the count is what was kept.
  const double kept = rt::part_particles_count(ps) / (5.0 * frames);
  EXPECT_NEAR(kept, GetParam().living, 0.05) << kept;
}

INSTANTIATE_TEST_SUITE_P(Setups, Streams,
                         ::testing::Values(StreamCase{"RainCurtain", 1100, -2700, 0.29},
                                           StreamCase{"Leaves", 600, -26000, 0.02},
                                           StreamCase{"Motes", 800, -2600, 0.24}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Weather, RemovingTheRainSetUpEndsTheCurtainAtOnce) {
  enter("lvRainy");
  auto* setup = rt::instance_create_depth<oParticlesSetup>(0, 0, 100);
  auto* line = rt::instance_create_depth<oParticleSnow>(0, 0, 100);
  const rt::Handle line_id = line->handle();
  step(20);
  const rt::ParticleSystem ps = setup->particleSystem;
  EXPECT_GT(rt::part_particles_count(ps), 0);
  rt::instance_destroy(setup);
  step(5);
  EXPECT_FALSE(rt::part_system_exists(ps));
  EXPECT_TRUE(rt::instance_exists(line_id));
}

}  // namespace
}  // namespace worldtest
