// Animation curves and easings: values at the ends and the middle, curve assets from a manifest.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "runtime/curves.h"
#include "runtime/log.h"
#include "support/harness.h"

namespace {

struct EaseCase {
  const char* name;
  rt::Ease kind;
  // An "out" curve is its "in" curve turned half round, out(t) = 1 - in(1 - t), so the two middles
  // add up to 1, as 0.25 and 0.75 do for quad. The "in_out" curves cross at 0.5.
  double mid;  // value at 0.5
};

// Middle values worked out from the closed forms (Penner's curves).
const EaseCase kEases[] = {
    {"linear", rt::Ease::Linear, 0.5},
    {"in_quad", rt::Ease::InQuad, 0.25},
    {"out_quad", rt::Ease::OutQuad, 0.75},
    {"in_out_quad", rt::Ease::InOutQuad, 0.5},
    {"in_cubic", rt::Ease::InCubic, 0.125},
    {"out_cubic", rt::Ease::OutCubic, 0.875},
    {"in_out_cubic", rt::Ease::InOutCubic, 0.5},
    {"in_quart", rt::Ease::InQuart, 0.0625},
    {"out_quart", rt::Ease::OutQuart, 0.9375},
    {"in_out_quart", rt::Ease::InOutQuart, 0.5},
    {"in_quint", rt::Ease::InQuint, 0.03125},
    {"out_quint", rt::Ease::OutQuint, 0.96875},
    {"in_out_quint", rt::Ease::InOutQuint, 0.5},
    {"in_sine", rt::Ease::InSine, 1 - std::sqrt(0.5)},
    {"out_sine", rt::Ease::OutSine, std::sqrt(0.5)},
    {"in_out_sine", rt::Ease::InOutSine, 0.5},
    {"in_expo", rt::Ease::InExpo, 0.03125},
    {"out_expo", rt::Ease::OutExpo, 0.96875},
    {"in_out_expo", rt::Ease::InOutExpo, 0.5},
    {"in_circ", rt::Ease::InCirc, 1 - std::sqrt(0.75)},
    {"out_circ", rt::Ease::OutCirc, std::sqrt(0.75)},
    {"in_out_circ", rt::Ease::InOutCirc, 0.5},
    {"in_back", rt::Ease::InBack, 2.70158 * 0.125 - 1.70158 * 0.25},
    {"out_back", rt::Ease::OutBack, 1 - 2.70158 * 0.125 + 1.70158 * 0.25},
    {"in_out_back", rt::Ease::InOutBack, 0.5},
    {"in_elastic", rt::Ease::InElastic, -std::pow(2.0, -5) * std::sin((5 - 10.75) * 2 * M_PI / 3)},
    {"out_elastic", rt::Ease::OutElastic,
     std::pow(2.0, -5) * std::sin((5 - 0.75) * 2 * M_PI / 3) + 1},
    {"in_out_elastic", rt::Ease::InOutElastic, 0.5},
    {"in_bounce", rt::Ease::InBounce, 1 - 7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) - 0.75},
    {"out_bounce", rt::Ease::OutBounce, 7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75},
    {"in_out_bounce", rt::Ease::InOutBounce, 0.5},
};

TEST(CurveEasing, EndsAreExactAndMiddlesMatchTheClosedForms) {
  for (const EaseCase& c : kEases) {
    // The ends need care in the code: the bare exponential form 2^(10t - 10) gives about 0.00098
    // at 0, not 0.
    EXPECT_DOUBLE_EQ(rt::ease(c.kind, 0), 0) << c.name;
    EXPECT_DOUBLE_EQ(rt::ease(c.kind, 1), 1) << c.name;
    EXPECT_NEAR(rt::ease(c.kind, 0.5), c.mid, 1e-9) << c.name;
    // Outside 0..1 the curve holds its ends.
    EXPECT_DOUBLE_EQ(rt::ease(c.kind, -0.5), 0) << c.name;
    // It is the input that is held to 0..1. The result may leave that range, as back and elastic
    // do.
    EXPECT_DOUBLE_EQ(rt::ease(c.kind, 1.5), 1) << c.name;
  }
}

TEST(CurveEasing, NamedFormsAgreeAndElasticOvershoots) {
  // Compared away from 0, 0.5 and 1, where many of the curves share the same values and a mix-up
  // would not show.
  EXPECT_DOUBLE_EQ(rt::ease_out_elastic(0.3), rt::ease(rt::Ease::OutElastic, 0.3));
  EXPECT_DOUBLE_EQ(rt::ease_in_out_bounce(0.7), rt::ease(rt::Ease::InOutBounce, 0.7));
  double peak = 0;
  // Samples the curve in hundredths; the division is by 100.0 because an integer one would give 0
  // up to the last step.
  for (int k = 0; k <= 100; ++k) peak = std::max(peak, rt::ease_out_elastic(k / 100.0));
  EXPECT_GT(peak, 1.0);
  // By the closed form, 2.70158 * 0.008 - 1.70158 * 0.04 is about -0.046: the curve backs up
  // before it sets off.
  EXPECT_LT(rt::ease_in_back(0.2), 0.0);
}

class CurveAssets : public test::RuntimeTest {};

TEST_F(CurveAssets, LinearAndSmoothChannels) {
  // The points of "lin" are given out of order on purpose: its expected values hold only if they
  // are put in order of x.
  const rt::Curve c = rt::animcurve_add(
      "cvTest", {{"lin", rt::CurveInterp::Linear, {{1, 1}, {0, 0}, {0.5, 0.8}}},
                 {"smooth", rt::CurveInterp::Smooth, {{0, 0}, {0.5, 0.8}, {1, 1}}}});
  struct Case {
    const char* channel;
    double x, value;
  };
  // Beyond the first and last points a channel holds its end values, and an unknown channel name
  // gives 0. Between points "lin" is straight: 0.25 is halfway to (0.5, 0.8), hence 0.4.
  const Case cases[] = {
      {"lin", 0, 0},        {"lin", 0.25, 0.4}, {"lin", 0.5, 0.8},   {"lin", 0.75, 0.9},
      {"lin", 1, 1},        {"lin", -1, 0},     {"lin", 2, 1},       {"smooth", 0, 0},
      {"smooth", 0.5, 0.8}, {"smooth", 1, 1},   {"missing", 0.5, 0},
  };
  for (const Case& k : cases)
    EXPECT_NEAR(rt::animcurve_channel_evaluate(c, k.channel, k.x), k.value, 1e-12)
        << k.channel << " at " << k.x;
  // Between the points the smooth channel leaves the straight line (0.4 here): Catmull-Rom with
  // the end point doubled, 0.5 * (0.8 * 0.5 + 2.2 * 0.25 - 1.4 * 0.125).
  EXPECT_NEAR(rt::animcurve_channel_evaluate(c, "smooth", 0.25), 0.3875, 1e-12);
  // The straight line gives 0.9 here; the spline, with its last point doubled, gives 0.95.
  EXPECT_GT(rt::animcurve_channel_evaluate(c, "smooth", 0.75), 0.9);
  // Channels are numbered from 0 in the order they were passed in.
  EXPECT_EQ(rt::animcurve_channel_index(c, "smooth"), 1);
  // A default-made handle names no curve and evaluates to 0 instead of failing.
  EXPECT_EQ(rt::animcurve_channel_evaluate(rt::Curve{}, 0, 0.5), 0);
}

TEST_F(CurveAssets, ManifestAddsCurvesInNameOrderAndLogsBadEntries) {
  // The entries stand in the file as B, A, C, so the name order checked below cannot come from the
  // order of the text.
  const auto file = save_dir() / "curves.json";
  std::ofstream(file) << R"({
    "curveB": {"channels": [{"name": "curve1", "type": "smooth", "points": [[0, 0], [1, 1]]}]},
    "curveA": {"channels": [{"name": "x", "points": [[0, 1], [1, 0]]}]},
    "curveC": {"channels": [{"name": "bad", "points": [[0]]}]}
  })";
  // Counted first, because the registry may already hold curves; the expected indices start from
  // here.
  const int base = rt::animcurve_count();
  EXPECT_FALSE(rt::curve_manifest_load(file));  // curveC is malformed, yet takes its index
  EXPECT_TRUE(logged("curveC"));
  // Appended after the curves already there, in name order.
  ASSERT_EQ(rt::animcurve_count(), base + 3);
  const rt::Curve a{base}, b{base + 1};
  EXPECT_EQ(rt::animcurve_get_name(a), "curveA");
  EXPECT_EQ(rt::animcurve_get_name(b), "curveB");
  EXPECT_EQ(rt::animcurve_get_name(rt::Curve{base + 2}), "curveC");
  // The bad entry stays as a named curve without channels, so one faulty entry does not shift the
  // indices of those after it.
  EXPECT_EQ(rt::animcurve_channel_count(rt::Curve{base + 2}), 0);
  // This channel gives no type, and the straight-line value 1 - 0.25 shows that linear is the
  // default.
  EXPECT_DOUBLE_EQ(rt::animcurve_channel_evaluate(a, "x", 0.25), 0.75);
  EXPECT_DOUBLE_EQ(rt::animcurve_channel_evaluate(b, "curve1", 1), 1);
  EXPECT_EQ(rt::animcurve_find(rt::animcurve_get_name(b)), rt::animcurve_find("curveB"));
  // A file that cannot be opened is reported like a bad entry, by false and a log line, not by an
  // exception.
  EXPECT_FALSE(rt::curve_manifest_load(save_dir() / "none.json"));
  EXPECT_TRUE(logged("cannot open"));
}

}  // namespace
