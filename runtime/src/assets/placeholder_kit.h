// What the generated placeholders (sprites and sounds) share: a hash of the name, a small random
// generator seeded from it, and a sine from a table.
//
// Golden images and audio tests compare placeholders bit for bit, so nothing here may depend on
// the machine: the hash and the generator are integer arithmetic, and the sine table is built
// from a polynomial of plain additions and multiplications (correctly rounded everywhere, and the
// build keeps the compiler from fusing them), never from the C library's sin.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace rt::placeholder {

/// FNV-1a of the name: the same on every run and machine.
inline std::uint32_t name_hash(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

/// SplitMix64: small, fast, and the same sequence everywhere for the same seed.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : s_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  /// A whole number in [0, n).
  int below(int n) { return n <= 1 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  /// A real number in [0, 1), from the top 53 bits.
  double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
  /// A real number in [-1, 1).
  double signed_unit() { return 2.0 * unit() - 1.0; }
  bool chance(double p) { return unit() < p; }

 private:
  std::uint64_t s_;
};

/// Seeds a generator from the name and a salt, so one name gives several unrelated streams.
inline Rng rng_for(std::string_view name, std::uint64_t salt) {
  return Rng((static_cast<std::uint64_t>(name_hash(name)) << 32) ^ (salt * 0x2545F4914F6CDD1Dull));
}

constexpr int kSineTableBits = 12;
constexpr int kSineTableSize = 1 << kSineTableBits;

namespace detail {

// sin x for 0 <= x <= pi/2 by its Taylor series to x^17 (error below 1e-12 there).
constexpr double sine_quarter(double x) {
  const double x2 = x * x;
  double term = x, sum = x;
  for (int k = 1; k <= 8; ++k) {
    term = -term * x2 / static_cast<double>((2 * k) * (2 * k + 1));
    sum += term;
  }
  return sum;
}

constexpr std::array<double, kSineTableSize + 1> make_sine_table() {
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
}

}  // namespace detail

/// sin(2 pi i / size) for a full turn, with one entry past the end for interpolation. Made by the
/// compiler, whose arithmetic is the same correctly rounded arithmetic as every machine's.
inline constexpr std::array<double, kSineTableSize + 1> kSineTable = detail::make_sine_table();

/// sin(2 pi turns) for any turns (only the fraction matters), linearly interpolated.
inline double sine_turns(double turns) {
  const auto& t = kSineTable;
  double f = turns - static_cast<double>(static_cast<std::int64_t>(turns));
  if (f < 0) f += 1.0;
  const double pos = f * kSineTableSize;
  int i = static_cast<int>(pos);
  if (i >= kSineTableSize) i = kSineTableSize - 1;
  const double frac = pos - i;
  return t[static_cast<size_t>(i)] + (t[static_cast<size_t>(i) + 1] - t[static_cast<size_t>(i)]) * frac;
}

}  // namespace rt::placeholder
