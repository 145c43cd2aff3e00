// Animation curve assets and the easing functions.
#include "runtime/curves.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "asker.h"
#include "assets/manifest.h"
#include "runtime/log.h"
#include "runtime/math.h"

namespace rt {
namespace {

// Keeps a table of named curves, whose channels are lists of (x, value) points, and evaluates a
// channel at a position from 0 to 1. Curves enter through animcurve_add, called directly or by the
// manifest loader, and it sorts the points that the binary search in evaluate relies on. A Curve
// handle is an index into the table; nothing here removes or reorders entries, so a handle keeps
// its meaning. Queries by handle go through curve_at, which turns a bad index into null, and they
// answer that with a neutral result. The easing functions at the end are separate and keep no
// state.
struct CurveData {
  std::string name;
  std::vector<CurveChannel> channels;
};

// Built on the first call, so it is ready even for callers that run during static initialisation.
// Adding a curve may move the entries, so a pointer or reference into the table lasts only until
// the next add.
std::vector<CurveData>& curves() {
  static std::vector<CurveData> table;
  return table;
}

const CurveData* curve_at(Curve c) {
  if (c.index < 0 || static_cast<size_t>(c.index) >= curves().size()) return nullptr;
  return &curves()[static_cast<size_t>(c.index)];
}

// Runs from v1 at t = 0 to v2 at t = 1; v0 and v3 only set the slopes there. The result can leave
// the range of the points: values 0, 1, 1, 0 at t = 0.5 give 1.125. Spacing in x plays no part, so
// neighbours count as evenly spaced.
double catmull_rom(double v0, double v1, double v2, double v3, double t) {
  const double t2 = t * t, t3 = t2 * t;
  return 0.5 * (2 * v1 + (v2 - v0) * t + (2 * v0 - 5 * v1 + 4 * v2 - v3) * t2 +
                (3 * v1 - v0 - 3 * v2 + v3) * t3);
}

// Needs the points sorted by x. Before the first point and after the last the end value holds, and
// a channel with no points gives 0.
double evaluate(const CurveChannel& ch, double x) {
  const auto& p = ch.points;
  if (p.empty()) return 0;
  x = clamp(x, 0.0, 1.0);
  if (x <= p.front().x) return p.front().value;
  if (x >= p.back().x) return p.back().value;
  // First point beyond x; the segment is [k-1, k].
  const size_t k =
      static_cast<size_t>(std::upper_bound(p.begin(), p.end(), x,
                                           [](double v, const CurvePoint& q) { return v < q.x; }) -
                          p.begin());
  // The two early returns leave x strictly between the first and last points, so k is at least 1
  // and p[k] exists. Inner points sharing an x make a jump: with points at 0, 0.5, 0.5 and 1, x =
  // 0.5 gives k = 3 and takes the value of the later twin.
  const CurvePoint& a = p[k - 1];
  const CurvePoint& b = p[k];
  const double span = b.x - a.x;
  const double t = span > 0 ? (x - a.x) / span : 1.0;
  if (ch.interp == CurveInterp::Linear) return lerp(a.value, b.value, t);
  // The end points stand in for the missing neighbours, so the curve stays inside at its ends.
  const double v0 = k >= 2 ? p[k - 2].value : a.value;
  const double v3 = k + 1 < p.size() ? p[k + 1].value : b.value;
  return catmull_rom(v0, a.value, b.value, v3, t);
}

// On false, out may be partly filled and must be dropped. An unknown type is only logged and does
// not fail the channel.
bool parse_channel(const std::string& where, const nlohmann::json& j, CurveChannel& out) {
  if (!j.is_object()) {
    log(where + "a channel should be an object");
    return false;
  }
  out.name = j.value("name", std::string());
  const std::string type = j.value("type", std::string("linear"));
  if (type == "smooth")
    out.interp = CurveInterp::Smooth;
  else if (type == "linear")
    out.interp = CurveInterp::Linear;
  else
    log(where + "unknown channel type \"" + type + "\" (linear used)");
  const auto it = j.find("points");
  if (it == j.end() || !it->is_array()) {
    log(where + "channel \"" + out.name + "\" has no \"points\" array");
    return false;
  }
  for (const auto& pt : *it) {
    // One bad point rejects the whole channel; elements after the second are ignored.
    if (!pt.is_array() || pt.size() < 2 || !pt[0].is_number() || !pt[1].is_number()) {
      log(where + "channel \"" + out.name + "\": a point should be [x, value]");
      return false;
    }
    out.points.push_back({pt[0].get<double>(), pt[1].get<double>()});
  }
  return true;
}

// Penner's bounce, the building block of the three bounce easings.
double bounce_out(double t) {
  // Four parabolas of equal steepness that meet at height 1, where t is 1, 2 and 2.5 over d1. This
  // works because n1 is d1 squared, so the constants must change together. For t = 0.5 the second
  // piece gives 0.015625 + 0.75 = 0.765625.
  constexpr double n1 = 7.5625, d1 = 2.75;
  if (t < 1 / d1) return n1 * t * t;
  if (t < 2 / d1) {
    t -= 1.5 / d1;
    return n1 * t * t + 0.75;
  }
  if (t < 2.5 / d1) {
    t -= 2.25 / d1;
    return n1 * t * t + 0.9375;
  }
  t -= 2.625 / d1;
  return n1 * t * t + 0.984375;
}

double poly_in(double t, int n) {
  return std::pow(t, n);
}
double poly_out(double t, int n) {
  return 1 - std::pow(1 - t, n);
}
double poly_in_out(double t, int n) {
  // The factor 2^(n-1) makes the halves meet at 0.5: for n = 3, 4 * 0.125 = 0.5.
  return t < 0.5 ? std::pow(2.0, n - 1) * std::pow(t, n) : 1 - std::pow(-2 * t + 2, n) / 2;
}

}  // namespace

// The sort is stable, so points with equal x keep their given order, which decides the two sides
// of a jump. Names are not checked for duplicates.
Curve animcurve_add(std::string name, std::vector<CurveChannel> channels) {
  for (CurveChannel& ch : channels)
    std::stable_sort(ch.points.begin(), ch.points.end(),
                     [](const CurvePoint& a, const CurvePoint& b) { return a.x < b.x; });
  curves().push_back({std::move(name), std::move(channels)});
  return Curve{static_cast<std::int32_t>(curves().size() - 1)};
}

// False can still mean that curves were added: bad parts are logged and skipped while the rest
// loads. Entries are appended, so file positions match handles only if the table was empty before.
bool curve_manifest_load(const std::filesystem::path& file) {
  const std::string fname = file.string();
  const std::optional<nlohmann::json> read = manifest_read(file, "curve");
  if (!read) return false;
  const nlohmann::json& doc = *read;
  bool ok = true;
  // nlohmann's object is a std::map: name order, the order assetgen numbers. A bad entry still
  // takes its index (empty), so the constants after it stay right.
  for (const auto& [name, entry] : doc.items()) {
    const std::string where = fname + ": curve \"" + name + "\": ";
    std::vector<CurveChannel> channels;
    if (!entry.is_object()) {
      log(where + "should be an object");
      ok = false;
    } else if (const auto it = entry.find("channels"); it != entry.end()) {
      if (!it->is_array()) {
        log(where + "\"channels\" should be an array");
        ok = false;
      } else {
        for (const auto& cj : *it) {
          CurveChannel ch;
          // A rejected channel leaves no gap, so the channels after it move down one index.
          if (parse_channel(where, cj, ch))
            channels.push_back(std::move(ch));
          else
            ok = false;
        }
      }
    }
    animcurve_add(name, std::move(channels));
  }
  return ok;
}

namespace {
// The first match wins, so a later curve with the same name is reachable only by its handle.
Curve animcurve_lookup(std::string_view name) {
  const auto& t = curves();
  for (size_t i = 0; i < t.size(); ++i)
    if (t[i].name == name) return Curve{static_cast<std::int32_t>(i)};
  return Curve{};
}
}  // namespace

Curve animcurve_find(std::string_view name) {
  const Curve c = animcurve_lookup(name);
  if (!c.valid()) detail::warn_missing_asset("curve", name);
  return c;
}

bool animcurve_exists(std::string_view name) {
  // Unlike animcurve_find, this logs no warning, so it suits probing for optional curves.
  return !name.empty() && animcurve_lookup(name).valid();
}

bool animcurve_exists(Curve c) {
  return curve_at(c) != nullptr;
}

const std::string& animcurve_get_name(Curve c) {
  static const std::string none = "<undefined>";
  const CurveData* d = curve_at(c);
  return d ? d->name : none;
}

int animcurve_count() {
  return static_cast<int>(curves().size());
}

int animcurve_channel_count(Curve c) {
  const CurveData* d = curve_at(c);
  return d ? static_cast<int>(d->channels.size()) : 0;
}

int animcurve_channel_index(Curve c, std::string_view channel) {
  const CurveData* d = curve_at(c);
  if (!d) return -1;
  for (size_t i = 0; i < d->channels.size(); ++i)
    if (d->channels[i].name == channel) return static_cast<int>(i);
  return -1;
}

double animcurve_channel_evaluate(Curve c, int channel, double x) {
  const CurveData* d = curve_at(c);
  if (!d || channel < 0 || static_cast<size_t>(channel) >= d->channels.size()) return 0;
  return evaluate(d->channels[static_cast<size_t>(channel)], x);
}

// Searches the names on every call; for repeated use, get the index once. An unknown name becomes
// -1, which evaluates to 0.
double animcurve_channel_evaluate(Curve c, std::string_view channel, double x) {
  return animcurve_channel_evaluate(c, animcurve_channel_index(c, channel), x);
}

// Input outside 0 to 1 is held at the ends, and the negated test also sends NaN to 0. In between,
// the Back and Elastic kinds go outside 0 to 1.
double ease(Ease kind, double t) {
  // Every curve runs from exactly 0 to exactly 1; pinning the ends keeps rounding (and the
  // exponential forms, which never quite arrive) from leaving a hair off.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  constexpr double kBack = 1.70158;
  constexpr double kBackInOut = kBack * 1.525;
  // With t scaled by 10 this gives one full wave per 0.3 of t.
  constexpr double kElastic = 2 * kPi / 3;
  constexpr double kElasticInOut = 2 * kPi / 4.5;
  switch (kind) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return poly_in(t, 2);
    case Ease::OutQuad:
      return poly_out(t, 2);
    case Ease::InOutQuad:
      return poly_in_out(t, 2);
    case Ease::InCubic:
      return poly_in(t, 3);
    case Ease::OutCubic:
      return poly_out(t, 3);
    case Ease::InOutCubic:
      return poly_in_out(t, 3);
    case Ease::InQuart:
      return poly_in(t, 4);
    case Ease::OutQuart:
      return poly_out(t, 4);
    case Ease::InOutQuart:
      return poly_in_out(t, 4);
    case Ease::InQuint:
      return poly_in(t, 5);
    case Ease::OutQuint:
      return poly_out(t, 5);
    case Ease::InOutQuint:
      return poly_in_out(t, 5);
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InExpo:
      return std::pow(2.0, 10 * t - 10);
    case Ease::OutExpo:
      return 1 - std::pow(2.0, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5 ? std::pow(2.0, 20 * t - 10) / 2 : (2 - std::pow(2.0, -20 * t + 10)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                     : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    case Ease::InBack:
      // Dips below 0 first: t = 0.5 gives about -0.088.
      return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const double u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack:
      return t < 0.5
                 ? (4 * t * t * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                 : ((2 * t - 2) * (2 * t - 2) * ((kBackInOut + 1) * (2 * t - 2) + kBackInOut) + 2) /
                       2;
    case Ease::InElastic:
      // The phase offset puts the sine at -1 when t = 1, so the curve lands on 1.
      return -std::pow(2.0, 10 * t - 10) * std::sin((t * 10 - 10.75) * kElastic);
    case Ease::OutElastic:
      return std::pow(2.0, -10 * t) * std::sin((t * 10 - 0.75) * kElastic) + 1;
    case Ease::InOutElastic:
      // At t = 0.5 the sine is -1 and the power is 1, so both halves give 0.5.
      return t < 0.5
                 ? -(std::pow(2.0, 20 * t - 10) * std::sin((20 * t - 11.125) * kElasticInOut)) / 2
                 : (std::pow(2.0, -20 * t + 10) * std::sin((20 * t - 11.125) * kElasticInOut)) / 2 +
                       1;
    case Ease::InBounce:
      return 1 - bounce_out(1 - t);
    case Ease::OutBounce:
      return bounce_out(t);
    case Ease::InOutBounce:
      return t < 0.5 ? (1 - bounce_out(1 - 2 * t)) / 2 : (1 + bounce_out(2 * t - 1)) / 2;
  }
  // Reached only by a value that matches no case, which then acts as linear.
  return t;
}

}  // namespace rt
