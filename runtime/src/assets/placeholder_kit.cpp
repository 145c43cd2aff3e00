#include "assets/placeholder_kit.h"

namespace rt::placeholder {
namespace {

// sin x for 0 <= x <= pi/2 by its Taylor series to x^17 (error below 1e-12 there), in plain
// multiplications and additions so the table is the same on every machine.
double sine_quarter(double x) {
  const double x2 = x * x;
  double term = x, sum = x;
  for (int k = 1; k <= 8; ++k) {
    term = -term * x2 / static_cast<double>((2 * k) * (2 * k + 1));
    sum += term;
  }
  return sum;
}

}  // namespace

const std::array<double, kSineTableSize + 1>& sine_table() {
  static const std::array<double, kSineTableSize + 1> table = [] {
    constexpr double kHalfPi = 1.5707963267948966;
    constexpr int q = kSineTableSize / 4;
    std::array<double, q + 1> quarter{};
    for (int i = 0; i <= q; ++i) quarter[static_cast<size_t>(i)] = sine_quarter(kHalfPi * i / q);
    quarter[q] = 1.0;
    std::array<double, kSineTableSize + 1> t{};
    for (int i = 0; i <= kSineTableSize; ++i) {
      const int j = i % kSineTableSize;
      const int in_half = j % (2 * q);
      const double v = quarter[static_cast<size_t>(in_half <= q ? in_half : 2 * q - in_half)];
      t[static_cast<size_t>(i)] = j < 2 * q ? v : -v;
    }
    return t;
  }();
  return table;
}

}  // namespace rt::placeholder
