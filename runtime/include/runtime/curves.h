// Animation curves (named assets with channels of points, evaluated on 0..1) and the standard
// easing functions.
//
// Curves come from assets/curves.json, an object keyed by curve name (name order = index, the
// order of the generated constants):
//   {"curve1": {"channels": [{"name": "curve1", "type": "smooth", "points": [[0, 0], [1, 1]]}]}}
// "type" is "linear" (the default) or "smooth" (Catmull-Rom through the points).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/types.h"

namespace rt {

enum class CurveInterp { Linear, Smooth };

struct CurvePoint {
  double x = 0;  // 0..1
  double value = 0;
};

struct CurveChannel {
  std::string name;
  CurveInterp interp = CurveInterp::Linear;
  std::vector<CurvePoint> points;  // sorted by x when added
};

/// Adds a curve built in code; its channels' points are sorted by x. Returns its id.
Curve animcurve_add(std::string name, std::vector<CurveChannel> channels);
/// Loads a curve manifest (JSON object: name -> curve); curves are added in name order.
/// A missing or malformed file or entry is logged with the file name and what is wrong.
bool curve_manifest_load(const std::filesystem::path& file);
/// The curve of that name, or none (a name the manifest lacks is logged once, rt::warn, naming it
/// and the object that asked).
Curve animcurve_find(std::string_view name);
/// Whether a curve of that name exists, saying nothing either way.
bool animcurve_exists(std::string_view name);
bool animcurve_exists(Curve c);
const std::string& animcurve_get_name(Curve c);
int animcurve_count();
/// Number of channels of a curve (0 for none).
int animcurve_channel_count(Curve c);
/// Index of the channel with that name, or -1.
int animcurve_channel_index(Curve c, std::string_view channel);
/// The channel's value at x (clamped to 0..1); 0 for a missing curve, channel or an empty channel.
double animcurve_channel_evaluate(Curve c, int channel, double x);
/// The named channel's value at x; 0 when the curve has no such channel.
double animcurve_channel_evaluate(Curve c, std::string_view channel, double x);

// --- Easings: t in 0..1 maps to 0 at 0 and 1 at 1 (back and elastic overshoot in between) -------

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// The easing's value at t; t outside 0..1 is clamped.
double ease(Ease kind, double t);

/// Named forms of ease(), one per curve.
inline double ease_in_quad(double t) {
  return ease(Ease::InQuad, t);
}
inline double ease_out_quad(double t) {
  return ease(Ease::OutQuad, t);
}
inline double ease_in_out_quad(double t) {
  return ease(Ease::InOutQuad, t);
}
inline double ease_in_cubic(double t) {
  return ease(Ease::InCubic, t);
}
inline double ease_out_cubic(double t) {
  return ease(Ease::OutCubic, t);
}
inline double ease_in_out_cubic(double t) {
  return ease(Ease::InOutCubic, t);
}
inline double ease_in_quart(double t) {
  return ease(Ease::InQuart, t);
}
inline double ease_out_quart(double t) {
  return ease(Ease::OutQuart, t);
}
inline double ease_in_out_quart(double t) {
  return ease(Ease::InOutQuart, t);
}
inline double ease_in_quint(double t) {
  return ease(Ease::InQuint, t);
}
inline double ease_out_quint(double t) {
  return ease(Ease::OutQuint, t);
}
inline double ease_in_out_quint(double t) {
  return ease(Ease::InOutQuint, t);
}
inline double ease_in_sine(double t) {
  return ease(Ease::InSine, t);
}
inline double ease_out_sine(double t) {
  return ease(Ease::OutSine, t);
}
inline double ease_in_out_sine(double t) {
  return ease(Ease::InOutSine, t);
}
inline double ease_in_expo(double t) {
  return ease(Ease::InExpo, t);
}
inline double ease_out_expo(double t) {
  return ease(Ease::OutExpo, t);
}
inline double ease_in_out_expo(double t) {
  return ease(Ease::InOutExpo, t);
}
inline double ease_in_circ(double t) {
  return ease(Ease::InCirc, t);
}
inline double ease_out_circ(double t) {
  return ease(Ease::OutCirc, t);
}
inline double ease_in_out_circ(double t) {
  return ease(Ease::InOutCirc, t);
}
inline double ease_in_back(double t) {
  return ease(Ease::InBack, t);
}
inline double ease_out_back(double t) {
  return ease(Ease::OutBack, t);
}
inline double ease_in_out_back(double t) {
  return ease(Ease::InOutBack, t);
}
inline double ease_in_elastic(double t) {
  return ease(Ease::InElastic, t);
}
inline double ease_out_elastic(double t) {
  return ease(Ease::OutElastic, t);
}
inline double ease_in_out_elastic(double t) {
  return ease(Ease::InOutElastic, t);
}
inline double ease_in_bounce(double t) {
  return ease(Ease::InBounce, t);
}
inline double ease_out_bounce(double t) {
  return ease(Ease::OutBounce, t);
}
inline double ease_in_out_bounce(double t) {
  return ease(Ease::InOutBounce, t);
}

}  // namespace rt
