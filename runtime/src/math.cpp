// Angle and distance helpers in the game's conventions: degrees, counter-clockwise, y down.
#include "runtime/math.h"

#include <cmath>

namespace rt {

double point_direction(double x1, double y1, double x2, double y2) {
  if (x1 == x2 && y1 == y2) return 0;
  // y grows downward on screen, so "up" is -y: flipping dy keeps angles counter-clockwise.
  return angle_wrap(radtodeg(std::atan2(y1 - y2, x2 - x1)));
}

double point_distance(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

double angle_wrap(double a) {
  if (!std::isfinite(a)) return 0;
  double r = std::fmod(a, 360.0);
  if (r < 0) r += 360.0;
  // fmod of a tiny negative plus 360 rounds to 360 itself; and -0 should read as 0.
  if (r >= 360.0 || r == 0) r = 0;
  return r;
}

double angle_difference(double dest, double src) {
  double d = angle_wrap(dest - src);
  if (d >= 180.0) d -= 360.0;
  return d;
}

}  // namespace rt
