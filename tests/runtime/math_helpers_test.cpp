// Math, colour and random helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "runtime/math.h"
#include "runtime/rng.h"
#include "runtime/types.h"

namespace {

TEST(Math, PointDirectionIsCounterClockwiseWithYDown) {
  struct Case {
    double dx, dy, dir;
  };
  // The steps start at (10, 20), so a direction taken from the end point alone would not match.
  // With y growing downwards, (0, -1) is up and gives 90, and (1, 1) gives 315, not -45. The last
  // row is two equal points, which have no direction: the result is 0.
  const Case cases[] = {{1, 0, 0},   {0, -1, 90},  {-1, 0, 180}, {0, 1, 270},
                        {1, -1, 45}, {-1, 1, 225}, {1, 1, 315},  {0, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_NEAR(rt::point_direction(10, 20, 10 + c.dx, 20 + c.dy), c.dir, 1e-9)
        << c.dx << "," << c.dy;
  }
  EXPECT_DOUBLE_EQ(rt::point_distance(1, 2, 4, 6), 5);
  EXPECT_DOUBLE_EQ(rt::point_distance(3, 3, 3, 3), 0);
}

TEST(Math, LengthdirPointsWhereTheDirectionSays) {
  struct Case {
    double dir, x, y;
  };
  // The y part is the sine negated: 90 gives (0, -10), up on the screen. Angles outside 0 to 360
  // work too, so -90 matches 270 and 450 matches 90.
  const Case cases[] = {{0, 10, 0},   {90, 0, -10}, {180, -10, 0},
                        {270, 0, 10}, {-90, 0, 10}, {450, 0, -10}};
  for (const Case& c : cases) {
    EXPECT_NEAR(rt::lengthdir_x(10, c.dir), c.x, 1e-9) << c.dir;
    EXPECT_NEAR(rt::lengthdir_y(10, c.dir), c.y, 1e-9) << c.dir;
  }
  // Round trip: a vector's direction and length give it back.
  const double dir = rt::point_direction(0, 0, 3, -4), len = rt::point_distance(0, 0, 3, -4);
  EXPECT_NEAR(rt::lengthdir_x(len, dir), 3, 1e-9);
  EXPECT_NEAR(rt::lengthdir_y(len, dir), -4, 1e-9);
}

TEST(Math, AngleDifferenceTakesTheShortWayRound) {
  struct Case {
    double dest, src, diff;
  };
  // The result is dest - src brought into -180 up to, but not including, 180: 10 - 350 = -340,
  // plus a full turn is 20; 190 - 0, less a full turn, is -170. Opposite angles give -180 in
  // either order, so swapping the arguments does not always flip the sign.
  const Case cases[] = {{10, 350, 20},  {350, 10, -20}, {90, 0, 90},     {0, 90, -90},
                        {180, 0, -180}, {0, 180, -180}, {720, 0, 0},     {-30, 30, -60},
                        {359, 1, -2},   {1, 359, 2},    {45.5, 45.5, 0}, {190, 0, -170}};
  for (const Case& c : cases) {
    const double d = rt::angle_difference(c.dest, c.src);
    EXPECT_NEAR(d, c.diff, 1e-9) << c.dest << " - " << c.src;
    EXPECT_GE(d, -180);
    EXPECT_LT(d, 180);
  }
}

TEST(Math, AngleWrapStaysInZeroTo360) {
  struct Case {
    double in, out;
  };
  // The -1e-20 row is the hard one: adding 360 to it rounds to exactly 360 in a double, which is
  // outside the range, so the answer has to be 0.
  const Case cases[] = {{0, 0},    {360, 0},       {-90, 270},  {725, 5},
                        {-720, 0}, {359.5, 359.5}, {-1e-20, 0}, {-0.0, 0}};
  for (const Case& c : cases) {
    const double a = rt::angle_wrap(c.in);
    EXPECT_NEAR(a, c.out, 1e-9) << c.in;
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 360);
    // -0.0 compares equal to 0 and passes the checks above, so the sign bit is tested by itself.
    EXPECT_FALSE(std::signbit(a)) << c.in;
  }
}

TEST(Colour, MergeColourMixesEachChannel) {
  EXPECT_EQ(rt::merge_colour(rt::c_black, rt::c_white, 0), rt::c_black);
  EXPECT_EQ(rt::merge_colour(rt::c_black, rt::c_white, 1), rt::c_white);
  EXPECT_EQ(rt::merge_colour(rt::c_black, rt::c_white, 0.5), 0x808080u);
  // Channels are rounded to the nearest whole number, not cut off: red is 255 * 0.75 = 191.25, so
  // 191, and blue is 255 * 0.25 = 63.75, so 64.
  EXPECT_EQ(rt::merge_colour(rt::c_red, rt::c_blue, 0.25), rt::make_colour_rgb(191, 0, 64));
  EXPECT_EQ(rt::merge_colour(rt::c_red, rt::c_blue, 2), rt::c_blue);  // amount is clamped
  EXPECT_EQ(rt::merge_colour(rt::c_red, rt::c_blue, -1), rt::c_red);
}

TEST(Colour, HsvOnTheZeroTo255Scale) {
  struct Case {
    double h, s, v;
    rt::Colour want;
  };
  // A full turn of hue is 255, so 85 is a third of it (lime) and 42.5 a sixth (yellow). With
  // saturation 0 the hue has no effect, as the row with hue 123 shows.
  const Case cases[] = {
      {0, 255, 255, rt::c_red},       {85, 255, 255, rt::c_lime}, {170, 255, 255, rt::c_blue},
      {0, 0, 255, rt::c_white},       {123, 0, 128, 0x808080u},   {0, 255, 0, rt::c_black},
      {42.5, 255, 255, rt::c_yellow}, {255, 255, 255, rt::c_red},  // hue wraps round
  };
  for (const Case& c : cases)
    EXPECT_EQ(rt::make_colour_hsv(c.h, c.s, c.v), c.want) << c.h << "," << c.s << "," << c.v;
}

class Rng : public ::testing::Test {
 protected:
  // The source is shared by the whole program, so one left in place would feed fixed numbers to
  // later tests.
  void TearDown() override { rt::random_set_source({}); }
};

TEST_F(Rng, SameSeedSameSequence) {
  rt::random_set_seed(1234);
  EXPECT_EQ(rt::random_get_seed(), 1234u);
  std::vector<double> first;
  for (int i = 0; i < 100; ++i) first.push_back(rt::random_unit());
  rt::random_set_seed(1234);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(rt::random_unit(), first[i]);
  rt::random_set_seed(1235);
  EXPECT_NE(rt::random_unit(), first[0]);
}

TEST_F(Rng, KnownValuesForSeedZero) {
  // Pinned so that a change to the generator (which would change every seeded run) is seen.
  rt::random_set_seed(0);
  const double a = rt::random_unit(), b = rt::random_unit();
  rt::random_set_seed(0);
  EXPECT_EQ(rt::random_unit(), a);
  EXPECT_EQ(rt::random_unit(), b);
  // The top 53 bits of a 64-bit word, scaled by 2^-53, fit a double exactly and stay below 1, so
  // exact equality is right here.
  EXPECT_EQ(a, 0x1.0p-53 * static_cast<double>(0x99ec5f36cb75f2b4ull >> 11));
}

TEST_F(Rng, RangesAreAsDocumented) {
  rt::random_set_seed(7);
  std::set<long> dice, span;
  for (int i = 0; i < 2000; ++i) {
    const double u = rt::random_unit();
    EXPECT_GE(u, 0);
    EXPECT_LT(u, 1);
    const double r = rt::random(5);
    EXPECT_GE(r, 0);
    EXPECT_LT(r, 5);
    const double rr = rt::random_range(-2, 3);
    EXPECT_GE(rr, -2);
    EXPECT_LT(rr, 3);
    // Both ends are included, so irandom(5) has six outcomes, unlike random(5), which stays below
    // 5.
    dice.insert(rt::irandom(5));
    span.insert(rt::irandom_range(-2, 2));
  }
  EXPECT_EQ(dice, (std::set<long>{0, 1, 2, 3, 4, 5}));  // both ends come up
  EXPECT_EQ(span, (std::set<long>{-2, -1, 0, 1, 2}));
  EXPECT_EQ(rt::irandom(0), 0);
  EXPECT_EQ(rt::irandom_range(4, 4), 4);
}

TEST_F(Rng, ReplaceableSource) {
  struct Case {
    double unit;
    long irandom5, range;  // irandom(5), irandom_range(-3, 3)
  };
  // Ends of the unit interval map to the ends of the integer ranges, never past them.
  const Case cases[] = {{0, 0, -3}, {0.5, 3, 0}, {0.999999, 5, 3}, {1.0, 5, 3}};
  for (const Case& c : cases) {
    rt::random_set_source([u = c.unit] { return u; });
    EXPECT_EQ(rt::random_unit(), c.unit);
    // The unit value is scaled by the count of outcomes and rounded down: 0.5 * 6 = 3 here, and
    // 0.5 * 7 = 3.5 gives -3 + 3 = 0 for the range below. A unit of 1.0 would give 6, one too
    // many, and is held at 5.
    EXPECT_EQ(rt::irandom(5), c.irandom5) << c.unit;
    EXPECT_EQ(rt::irandom_range(-3, 3), c.range) << c.unit;
    EXPECT_EQ(rt::irandom_range(3, -3), c.range) << c.unit;  // ends in either order
    EXPECT_DOUBLE_EQ(rt::random(10), 10 * c.unit);
  }
  rt::random_set_source([] { return 0.0; });
  EXPECT_EQ(rt::choose({'a', 'b', 'c'}), 'a');
  // 0.99 * 3 = 2.97, which rounds down to index 2, the last item.
  rt::random_set_source([] { return 0.99; });
  EXPECT_EQ(rt::choose({'a', 'b', 'c'}), 'c');
  // An empty source gives the seeded generator back.
  rt::random_set_source({});
  rt::random_set_seed(99);
  const double a = rt::random_unit();
  rt::random_set_seed(99);
  EXPECT_EQ(rt::random_unit(), a);
}

TEST_F(Rng, RandomizeChangesTheSeed) {
  rt::random_set_seed(5);
  rt::randomize();
  EXPECT_NE(rt::random_get_seed(), 5u);
}

}  // namespace
