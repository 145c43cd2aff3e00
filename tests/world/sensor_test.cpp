// The underwater wall sensor: which wall knocks the Hand which way, how close is close, the later
// wall winning, the hit sound played once, and the knock carrying the Hand away.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "assets/names.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "support/param_name.h"
#include "world/avatar/oCollision.h"
#include "world/avatar/oSensor.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

class Sensor : public WorldTest {
 protected:
  // A swimming Hand that keeps still (idle does not sink it) so every gap stays what was set.
  oMousePlayer* swimmer() {
    start_in({"lvLakeTest"}, 1200, 800);
    oMousePlayer* h = hand_at(600, 400);
    h->state = "SWIM";
    h->idle = true;
    return h;
  }

  // A wall whose box stands `gx`/`gy` pixels off the Hand's box: positive to the right of or
  // below it, negative to the left or above, 0 level with it on that axis.
  oCollision* wall_off(const oMousePlayer& h, double gx, double gy) {
    auto* w = rt::instance_create_layer<oCollision>(0, 0, "Instances");
    // bbox_right and bbox_bottom name the last pixel inside, so a box ends one pixel past them.
    const double ww = w->bbox_right() + 1 - w->bbox_left();
    const double wh = w->bbox_bottom() + 1 - w->bbox_top();
    const double left = gx > 0   ? h.bbox_right() + 1 + gx
                        : gx < 0 ? h.bbox_left() + gx - ww
                                 : h.bbox_left();
    const double top = gy > 0   ? h.bbox_bottom() + 1 + gy
                       : gy < 0 ? h.bbox_top() + gy - wh
                                : h.bbox_top();
    w->x += left - w->bbox_left();
    w->y += top - w->bbox_top();
    return w;
  }

  // The sensor steps after the Hand, as in a room placed in that order.
  oSensor* sensor(rt::Handle left, rt::Handle right, rt::Handle up, rt::Handle down) {
    auto* s = rt::instance_create_layer<oSensor>(0, 0, "Instances");
    s->walls[oSensor::kKnockLeft] = left;
    s->walls[oSensor::kKnockRight] = right;
    s->walls[oSensor::kKnockUp] = up;
    s->walls[oSensor::kKnockDown] = down;
    return s;
  }
};

struct ReachCase {
  const char* what;
  int side;       // the wall's place in the sensor's list
  double gx, gy;  // where the wall stands off the Hand
  bool knocked;
};

std::string RowName(const ReachCase& c) {
  return c.what;
}

void PrintTo(const ReachCase& c, std::ostream* os) {
  *os << RowName(c);
}

class SensorReach : public Sensor, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(SensorReach, KnocksTheHandOffAWallWithinTenPixels) {
  const ReachCase& c = GetParam();
  oMousePlayer* h = swimmer();
  oCollision* w = wall_off(*h, c.gx, c.gy);
  ASSERT_NEAR(rt::distance_to_object(*h, *w), std::hypot(c.gx, c.gy), 1e-9) << c.what;
  rt::Handle walls[4] = {rt::noone, rt::noone, rt::noone, rt::noone};
  walls[c.side] = w->handle();
  sensor(walls[0], walls[1], walls[2], walls[3]);
  step(1);
  if (c.knocked) {
    EXPECT_EQ(h->state, "SWIM_KNOCKBACK") << c.what;
    EXPECT_EQ(h->knockdir, c.side) << c.what;
    EXPECT_DOUBLE_EQ(h->knockback, 8) << c.what;
    EXPECT_EQ(h->sprite_index, sHandFall) << c.what;
  } else {
    EXPECT_EQ(h->state, "SWIM") << c.what;
    EXPECT_DOUBLE_EQ(h->knockback, 3) << c.what;  // untouched since creation
    EXPECT_FALSE(rt::audio_is_playing(rt::sound_find("aUnderwaterHit"))) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Walls, SensorReach,
                         ::testing::Values(ReachCase{"right wall knocks left", 0, 9, 0, true},
                                           ReachCase{"left wall knocks right", 1, -9, 0, true},
                                           ReachCase{"floor knocks up", 2, 0, 9, true},
                                           ReachCase{"ceiling knocks down", 3, 0, -9, true},
                                           ReachCase{"touching counts", 0, 0.0001, 0, true},
                                           ReachCase{"exactly ten is out of reach", 0, 10, 0,
                                                     false},
                                           ReachCase{"far", 3, 0, 30, false},
                                           ReachCase{"corner 7,7 is 9.9 away", 1, -7, -7, true},
                                           ReachCase{"corner 8,8 is 11.3 away", 1, -8, 8, false}),
                         test::NameRows());

TEST_F(Sensor, NearTwoWallsTheLaterInTheListDecidesAndTheHitPlaysOnce) {
  oMousePlayer* h = swimmer();
  oCollision* right = wall_off(*h, 5, 0);
  oCollision* above = wall_off(*h, 0, -5);
  const int voices = rt::audio_voice_count();
  sensor(right->handle(), rt::noone, rt::noone, above->handle());
  step(1);
  EXPECT_EQ(h->knockdir, oSensor::kKnockDown);
  EXPECT_EQ(rt::audio_voice_count(), voices + 1);
  EXPECT_TRUE(rt::audio_is_playing(rt::sound_find("aUnderwaterHit")));
  // Put back against the wall while the hit still sounds: knocked again, not played again.
  h->Place(600, 400);
  step(1);
  EXPECT_EQ(h->state, "SWIM_KNOCKBACK");
  EXPECT_DOUBLE_EQ(h->knockback, 8);
  EXPECT_EQ(rt::audio_voice_count(), voices + 1);
}

TEST_F(Sensor, ActsOnTheHandWhateverItsState) {
  oMousePlayer* h = swimmer();
  h->state = "MOVE";
  h->idle = false;
  oCollision* w = wall_off(*h, -3, 0);
  sensor(rt::noone, w->handle(), rt::noone, rt::noone);
  step(1);
  EXPECT_EQ(h->state, "SWIM_KNOCKBACK");
  EXPECT_EQ(h->knockdir, oSensor::kKnockRight);
}

TEST_F(Sensor, TheKnockCarriesTheHandAwayAndGivesSwimmingBack) {
  oMousePlayer* h = swimmer();
  oCollision* w = wall_off(*h, -2, 0);  // on its left: knocked right
  sensor(rt::noone, w->handle(), rt::noone, rt::noone);
  step(1);
  // Out of reach after the first push, so this one knock runs its full course.
  step(90);
  EXPECT_EQ(h->state, "SWIM");
  EXPECT_GT(h->x - 600, 300);
  EXPECT_NEAR(h->y, 400, 1e-6);
  EXPECT_GE(rt::distance_to_object(*h, *w), 300);
}

TEST_F(Sensor, GoneWallsAndAMissingHandAreLeftAlone) {
  oMousePlayer* h = swimmer();
  oCollision* w = wall_off(*h, 4, 0);
  const rt::Handle wall = w->handle();
  rt::instance_destroy(w);
  step(1);  // removed at the frame's end
  sensor(wall, rt::noone, rt::noone, rt::noone);
  step(1);
  EXPECT_EQ(h->state, "SWIM");
  // Without a Hand the sensor just waits.
  oCollision* w2 = wall_off(*h, 4, 0);
  rt::instance_destroy(h);
  rt::instance_first<oSensor>()->walls[0] = w2->handle();
  step(2);
  EXPECT_FALSE(rt::instance_exists<oMousePlayer>());
}

}  // namespace
}  // namespace worldtest
