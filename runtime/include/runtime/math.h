// Math helpers in the game's conventions: degrees, counter-clockwise, y grows downward.
#pragma once

#include <algorithm>
#include <cmath>

namespace rt {

inline constexpr double kPi = 3.14159265358979323846;
/// Tolerance the game's real comparisons allow (values reached in steps of 0.01 compare equal).
inline constexpr double kCompareEpsilon = 1e-5;

inline double degtorad(double d) { return d * kPi / 180.0; }
inline double radtodeg(double r) { return r * 180.0 / kPi; }
inline double dsin(double deg) { return std::sin(degtorad(deg)); }
inline double dcos(double deg) { return std::cos(degtorad(deg)); }

/// Direction from (x1,y1) to (x2,y2) in degrees 0..360, counter-clockwise with y down.
double point_direction(double x1, double y1, double x2, double y2);
double point_distance(double x1, double y1, double x2, double y2);
/// x component of a vector of length len pointing at dir degrees.
inline double lengthdir_x(double len, double dir) { return len * dcos(dir); }
/// y component (y down, so 90 degrees points up, giving a negative y).
inline double lengthdir_y(double len, double dir) { return -len * dsin(dir); }
/// Signed smallest difference from angle src to dest in degrees, -180..180.
double angle_difference(double dest, double src);
/// Wraps an angle into 0 <= a < 360.
double angle_wrap(double a);

inline double lerp(double a, double b, double t) { return a + (b - a) * t; }
inline double clamp(double v, double lo, double hi) { return std::min(std::max(v, lo), hi); }
inline double sign(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }
/// Moves v toward target by at most step.
inline double approach(double v, double target, double step) {
  return v < target ? std::min(v + step, target) : std::max(v - step, target);
}
/// Equality with the runtime's comparison tolerance.
inline bool real_equal(double a, double b) { return std::fabs(a - b) < kCompareEpsilon; }

}  // namespace rt
