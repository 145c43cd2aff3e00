// Colour arithmetic on 0xBBGGRR numbers.
#include <algorithm>
#include <cmath>

#include "runtime/types.h"

namespace rt {

Colour merge_colour(Colour a, Colour b, double amount) {
  const double t = std::clamp(amount, 0.0, 1.0);
  // Each channel is mixed on its own and rounded to nearest, halves away from zero: 0 to 255 at
  // 0.5 gives 128.
  auto mix = [t](int ca, int cb) { return static_cast<int>(std::lround(ca + (cb - ca) * t)); };
  return make_colour_rgb(mix(colour_get_red(a), colour_get_red(b)),
                         mix(colour_get_green(a), colour_get_green(b)),
                         mix(colour_get_blue(a), colour_get_blue(b)));
}

Colour make_colour_hsv(double h, double s, double v) {
  // All three come on the 0..255 scale the game's colour pickers use; hue wraps round.
  double hue = std::fmod(h, 255.0);
  // fmod keeps the sign of h, so -10 stays -10 here and becomes 245.
  if (hue < 0) hue += 255.0;
  const double sat = std::clamp(s, 0.0, 255.0) / 255.0;
  const double val = std::clamp(v, 0.0, 255.0) / 255.0;
  const double sector = hue / 255.0 * 6.0;
  // A tiny negative hue plus 255 can round to exactly 255, making sector 6; capped at 5, f is 1
  // and q equals p, the same red as hue 0.
  const int i = std::min(5, static_cast<int>(sector));
  const double f = sector - i;
  // Within a sector p is the lowest channel, q falls from val to p and t rises from p to val, so
  // neighbouring sectors meet without a jump.
  const double p = val * (1 - sat), q = val * (1 - sat * f), t = val * (1 - sat * (1 - f));
  double r = 0, g = 0, b = 0;
  switch (i) {
    case 0:
      r = val, g = t, b = p;
      break;
    case 1:
      r = q, g = val, b = p;
      break;
    case 2:
      r = p, g = val, b = t;
      break;
    case 3:
      r = p, g = q, b = val;
      break;
    case 4:
      r = t, g = p, b = val;
      break;
    default:
      r = val, g = p, b = q;
      break;
  }
  auto byte = [](double c) { return static_cast<int>(std::lround(c * 255.0)); };
  return make_colour_rgb(byte(r), byte(g), byte(b));
}

}  // namespace rt
