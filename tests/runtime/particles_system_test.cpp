// Particles: bursts and streams, lives (with bounds below 0), alpha and colour stages, motion,
// drawing at the system's depth, systems outliving a room.
#include "runtime/src/particles/particles_system.h"

#include <gtest/gtest.h>

#include "runtime/draw.h"
#include "runtime/object.h"
#include "runtime/particles.h"
#include "runtime/room.h"
#include "runtime/runtime.h"
#include "support/harness.h"

namespace {

// A red square over (80, 80)-(120, 120) at its depth.
class oParticleTestBoard : public rt::Instance {
  RT_OBJECT(oParticleTestBoard, rt::Instance)
 public:
  void on_draw() override {
    // The colour stays set after the call, so white is put back once the square is drawn.
    rt::draw_set_colour(rt::c_red);
    rt::draw_rectangle(80, 80, 120, 120, false);
    rt::draw_set_colour(rt::c_white);
  }
};
RT_DEFINE_OBJECT(oParticleTestBoard)

class Particles : public test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // The two layers lie at different depths so that a test can move a system from in front of the
    // board, which is at depth 0, to behind it at 100.
    room_ = make_room("rmParticleTest", {{"Instances", 0}, {"Back", 100}});
    start(room_);
  }
  void TearDown() override {
    // Systems outlive rooms, so ending the room would not remove them. They are shut down here,
    // before the base fixture is torn down, to keep them out of the next test.
    rt::particles_system_shutdown();
    RuntimeTest::TearDown();
  }
  rt::Room room_;
};

TEST_F(Particles, BurstLivesItsLifeThenDies) {
  const rt::ParticleSystem ps = rt::part_system_create();
  const rt::ParticleType t = rt::part_type_create();
  // Equal bounds take the chance out of the life, so the frame in which the burst dies is exact.
  rt::part_type_life(t, 10, 10);
  const rt::ParticleEmitter em = rt::part_emitter_create(ps);
  rt::part_emitter_region(ps, em, 10, 50, 20, 40, rt::EmitterShape::Rectangle,
                          rt::EmitterDistribution::Linear);
  rt::part_emitter_burst(ps, em, t, 50);
  EXPECT_EQ(rt::part_particles_count(ps), 50);
  for (int k = 0; k < 50; ++k) {
    rt::ParticleInfo p;
    ASSERT_TRUE(rt::part_particles_get(ps, k, p));
    EXPECT_GE(p.x, 10);
    EXPECT_LE(p.x, 50);
    EXPECT_GE(p.y, 20);
    EXPECT_LE(p.y, 40);
  }
  step(10);  // drawn ten times
  EXPECT_EQ(rt::part_particles_count(ps), 50);
  // A particle is still there when its age equals its life, 10, and goes on the frame after that.
  step(1);
  EXPECT_EQ(rt::part_particles_count(ps), 0);
}

TEST_F(Particles, StreamKeepsASteadyCount) {
  const rt::ParticleSystem ps = rt::part_system_create();
  const rt::ParticleType t = rt::part_type_create();
  rt::part_type_life(t, 3, 3);
  const rt::ParticleEmitter em = rt::part_emitter_create(ps);
  rt::part_emitter_region(ps, em, 0, 300, 10, 10, rt::EmitterShape::Line,
                          rt::EmitterDistribution::Linear);
  rt::part_emitter_stream(ps, em, t, 5);
  step(1);
  EXPECT_EQ(rt::part_particles_count(ps), 5);
  // With a life of 3 the count levels off at three frames' worth, 3 * 5 = 15, however long the
  // stream runs.
  step(5);
  EXPECT_EQ(rt::part_particles_count(ps), 15);
  rt::ParticleInfo p;
  ASSERT_TRUE(rt::part_particles_get(ps, 0, p));
  EXPECT_DOUBLE_EQ(p.y, 10);  // on the line
  // A count of 0 stops the stream but leaves the living particles alone. The youngest need three
  // more frames to run out.
  rt::part_emitter_stream(ps, em, t, 0);
  step(3);
  EXPECT_EQ(rt::part_particles_count(ps), 0);

  // Negative: one particle every -n frames on average.
  rt::part_type_life(t, 1, 1);
  rt::part_emitter_stream(ps, em, t, -4);
  int emitted = 0;
  for (int k = 0; k < 4000; ++k) {
    step(1);
    // A life of 1 means a particle is counted after one step and gone by the next, so the sum of
    // the counts is the number emitted: about 4000 / 4 = 1000.
    emitted += rt::part_particles_count(ps);
  }
  EXPECT_NEAR(emitted, 1000, 100);
}

// A life is drawn evenly between the two bounds, and a particle whose draw is not above 0 does not
// come to be. For -300..100 that leaves 100 of 400, a quarter. No frame is stepped here, so the
// count shows what creation itself let through.
TEST_F(Particles, LifeBoundsBelowZeroThinTheStream) {
  const rt::ParticleSystem ps = rt::part_system_create();
  const rt::ParticleType t = rt::part_type_create();
  struct Case {
    double lo, hi;
    double share;  // expected share that lives
    int max_life;
  };
  const Case cases[] = {
      {-2700, 1100, 1100.0 / 3800, 1100},
      {-300, 100, 0.25, 100},
      {20, 10, 1.0, 20},  // bounds given the other way round
      {-10, 0, 0.0, 0},
  };
  for (const Case& c : cases) {
    // Without this the survivors of the row before would be counted again.
    rt::part_particles_clear(ps);
    rt::part_type_life(t, c.lo, c.hi);
    rt::part_particles_create(ps, 0, 0, t, 4000);
    const int n = rt::part_particles_count(ps);
    // The share is random. With 4000 particles its standard deviation is below 0.01, so 0.03
    // leaves room for chance and still tells the rows apart.
    EXPECT_NEAR(n / 4000.0, c.share, 0.03) << c.lo << ".." << c.hi;
    for (int k = 0; k < n; ++k) {
      rt::ParticleInfo p;
      rt::part_particles_get(ps, k, p);
      EXPECT_GT(p.life, 0);
      // In the row -10..0 the largest life is 0, so a single survivor would fail one of these two
      // checks.
      EXPECT_LE(p.life, c.max_life);
    }
  }
}

TEST_F(Particles, AlphaAndColourStagesOverTheLife) {
  const rt::ParticleSystem ps = rt::part_system_create();
  const rt::ParticleType t = rt::part_type_create();
  rt::part_type_life(t, 100, 100);
  // The three values hold at the start, the middle and the end of the life, with straight lines
  // between them. At age 25 of 100 alpha is halfway from 0 to 0.7, 0.35; at 75 it is halfway from
  // 0.7 to 0.1, 0.4. Colour goes the same way in each channel: red at 75 is (200 + 255) / 2 =
  // 227.5.
  rt::part_type_alpha3(t, 0, 0.7, 0.1);
  rt::part_type_colour3(t, rt::c_black, rt::make_colour_rgb(200, 100, 0), rt::c_white);
  rt::part_particles_create(ps, 0, 0, t, 1);
  struct Case {
    int age;
    double alpha;
    rt::Colour colour;
  };
  const Case cases[] = {
      {25, 0.35, rt::make_colour_rgb(100, 50, 0)},
      {50, 0.7, rt::make_colour_rgb(200, 100, 0)},
      {75, 0.4, rt::make_colour_rgb(228, 178, 128)},
      {100, 0.1, rt::c_white},
  };
  int age = 0;
  for (const Case& c : cases) {
    // One particle ages through all the rows, so only the difference is stepped, and the rows must
    // stay in order of rising age.
    step(c.age - age);
    age = c.age;
    rt::ParticleInfo p;
    ASSERT_TRUE(rt::part_particles_get(ps, 0, p));
    EXPECT_EQ(p.age, c.age);
    EXPECT_NEAR(p.alpha, c.alpha, 1e-9) << c.age;
    // One step of slack per channel allows for rounding halves such as 227.5 either way.
    EXPECT_NEAR(rt::colour_get_red(p.colour), rt::colour_get_red(c.colour), 1) << c.age;
    EXPECT_NEAR(rt::colour_get_green(p.colour), rt::colour_get_green(c.colour), 1) << c.age;
    EXPECT_NEAR(rt::colour_get_blue(p.colour), rt::colour_get_blue(c.colour), 1) << c.age;
  }
}

// Speed increment and gravity are applied before the move of the same frame. Starting at speed 1
// with an increment of 1, the four moves are 2, 3, 4 and 5, not 1 to 4. Gravity from rest likewise
// gives 1 + 2 + 3 + 4 = 10.
TEST_F(Particles, MotionSpeedDirectionGravityAndIncrements) {
  struct Case {
    const char* name;
    double speed, dir, incr, grav;
    double x, y;  // after 4 frames from (100, 100)
  };
  const Case cases[] = {
      {"right", 2, 0, 0, 0, 108, 100},
      {"up", 3, 90, 0, 0, 100, 88},
      {"speeding up", 1, 0, 1, 0, 100 + 2 + 3 + 4 + 5, 100},
      {"falling", 0, 0, 0, 1, 100, 100 + 1 + 2 + 3 + 4},
  };
  const rt::ParticleSystem ps = rt::part_system_create();
  for (const Case& c : cases) {
    // A fresh type for each row keeps settings from carrying over. No life is set, so the default
    // life has to last at least the four frames stepped below.
    const rt::ParticleType t = rt::part_type_create();
    rt::part_type_speed(t, c.speed, c.speed, c.incr, 0);
    rt::part_type_direction(t, c.dir, c.dir, 0, 0);
    // Direction 270 is down the screen, so gravity adds to y.
    rt::part_type_gravity(t, c.grav, 270);
    rt::part_particles_clear(ps);
    rt::part_particles_create(ps, 100, 100, t, 1);
    step(4);
    rt::ParticleInfo p;
    ASSERT_TRUE(rt::part_particles_get(ps, 0, p));
    EXPECT_NEAR(p.x, c.x, 1e-9) << c.name;
    EXPECT_NEAR(p.y, c.y, 1e-9) << c.name;
  }
}

TEST_F(Particles, DrawnAtTheSystemDepthAmongInstances) {
  rt::instance_create_depth<oParticleTestBoard>(0, 0, 0);
  const rt::ParticleSystem ps = rt::part_system_create();
  const rt::ParticleType t = rt::part_type_create();
  rt::part_type_shape(t, rt::ParticleShape::Square);
  rt::part_type_size(t, 0.25, 0.25, 0, 0);  // 16 px
  rt::part_type_life(t, 1000, 1000);
  rt::part_particles_create(ps, 100, 100, t, 1);

  struct Case {
    double depth;
    rt::Colour centre;
  };
  // A smaller depth is drawn later and so on top: at -10 the white particle covers the board at
  // depth 0, and at 10 the board covers it.
  const Case cases[] = {{-10, rt::c_white}, {10, rt::c_red}};
  for (const Case& c : cases) {
    rt::part_system_depth(ps, c.depth);
    step(1);
    EXPECT_EQ(test::colour_at(screen(), 100, 100), c.centre) << c.depth;
    // The 16 px square reaches about 8 px from its centre, from 92 to 108, so (85, 85) lies on the
    // board but outside the particle.
    EXPECT_EQ(test::colour_at(screen(), 85, 85), rt::c_red) << c.depth;  // board outside the square
  }
  // On a layer: the layer's depth (100, behind the board).
  rt::part_system_depth(ps, -10);
  rt::part_system_layer(ps, "Back");
  EXPECT_DOUBLE_EQ(rt::part_system_get_depth(ps), 100);
  step(1);
  EXPECT_EQ(test::colour_at(screen(), 100, 100), rt::c_red);

  // Outside the board only the particle shows, shifted by the system's position.
  rt::part_system_depth(ps, -10);
  // This takes the system off the layer's depth again. The particle itself stays at (100, 100);
  // the offset moves its picture to (200, 100), clear of the board's right edge at 120.
  rt::part_system_position(ps, 100, 0);
  step(1);
  EXPECT_EQ(test::colour_at(screen(), 200, 100), rt::c_white);
  EXPECT_EQ(test::colour_at(screen(), 200, 115), rt::c_black);

  // Not drawn by itself: nothing there until code draws it.
  rt::part_system_automatic_draw(ps, false);
  step(1);
  EXPECT_EQ(test::colour_at(screen(), 200, 100), rt::c_black);
}

TEST_F(Particles, AlphaShowsInThePixels) {
  const rt::ParticleSystem ps = rt::part_system_create();
  const rt::ParticleType t = rt::part_type_create();
  rt::part_type_shape(t, rt::ParticleShape::Square);
  rt::part_type_size(t, 0.25, 0.25, 0, 0);
  rt::part_type_life(t, 4, 4);
  rt::part_type_alpha3(t, 0, 1, 0.5);
  rt::part_particles_create(ps, 50, 50, t, 1);
  const int expected[] = {128, 255, 191, 128};  // ages 1..4 of 4: alpha 0.5, 1, 0.75, 0.5
  for (int k = 0; k < 4; ++k) {
    step(1);
    // White over the black background makes the red channel 255 times the alpha: 0.75 gives about
    // 191.
    EXPECT_NEAR(rt::colour_get_red(test::colour_at(screen(), 50, 50)), expected[k], 2) << k;
  }
  // The fifth frame is past the life of 4, so the pixel is background again, although alpha ended
  // at 0.5 and not at 0.
  step(1);
  EXPECT_EQ(test::colour_at(screen(), 50, 50), rt::c_black);
}

TEST_F(Particles, SystemOutlivesTheRoomAndStaleIdsDoNothing) {
  const rt::ParticleSystem ps = rt::part_system_create();
  const rt::ParticleType t = rt::part_type_create();
  rt::part_type_shape(t, rt::ParticleShape::Square);
  rt::part_type_size(t, 0.25, 0.25, 0, 0);
  rt::part_type_life(t, 1000, 1000);
  rt::part_particles_create(ps, 30, 30, t, 1);
  step(1);
  EXPECT_EQ(test::colour_at(screen(), 30, 30), rt::c_white);
  // Counting through the base class takes in every kind of instance, so a second drawer made by
  // the room change would show as a higher number below.
  const int before = rt::instance_number<rt::Instance>();
  rt::room_goto(make_room("rmParticleTest2"));
  step(2);
  // Still there in the next room, drawn by one drawer.
  EXPECT_EQ(rt::part_particles_count(ps), 1);
  EXPECT_EQ(test::colour_at(screen(), 30, 30), rt::c_white);
  EXPECT_EQ(rt::instance_number<rt::Instance>(), before);

  rt::part_system_destroy(ps);
  EXPECT_FALSE(rt::part_system_exists(ps));
  step(1);
  EXPECT_EQ(test::colour_at(screen(), 30, 30), rt::c_black);
  // A new system never takes the old id, so calls through it stay harmless.
  const rt::ParticleSystem other = rt::part_system_create();
  EXPECT_NE(other, ps);
  // The type is still valid here, so the stale system id alone is why nothing is made. The counts
  // check that the particles did not land in the new system either.
  rt::part_particles_create(ps, 0, 0, t, 5);
  rt::part_system_update(ps);
  EXPECT_EQ(rt::part_particles_count(ps), 0);
  EXPECT_EQ(rt::part_particles_count(other), 0);
}

TEST_F(Particles, StepAndDeathSpawnAndTypesThatGo) {
  const rt::ParticleSystem ps = rt::part_system_create();
  const rt::ParticleType spark = rt::part_type_create();
  rt::part_type_life(spark, 2, 2);
  const rt::ParticleType shell = rt::part_type_create();
  rt::part_type_life(shell, 3, 3);
  rt::part_type_death(shell, 10, spark);
  rt::part_type_step(shell, 1, spark);
  rt::part_particles_create(ps, 0, 0, shell, 1);
  // A spark made by the shell's step starts at age 0 in that frame, so with a life of 2 it is seen
  // in three frames.
  step(1);
  EXPECT_EQ(rt::part_particles_count(ps), 2);  // the shell and its first trail
  // Frames 2 and 3 add one spark each, and in frame 4 the shell dies, leaving 10 and no further
  // trail. The spark of frame 1 has run out by then, so 2 + 10 remain.
  step(3);
  // Shell gone with 10 at its death; its trail from frames 2 and 3 still alive.
  EXPECT_EQ(rt::part_particles_count(ps), 12);
  // Ten sparks are new and would live on past the next frame; they go because their type is gone.
  rt::part_type_destroy(spark);
  step(1);
  EXPECT_EQ(rt::part_particles_count(ps), 0);
}

}  // namespace
