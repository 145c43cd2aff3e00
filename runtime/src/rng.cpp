// The game's random generator: xoshiro256** seeded through splitmix64.
//
// Our own generator rather than <random>'s distributions, whose results differ between standard
// libraries: a seed must replay the same run on every machine.
#include "runtime/rng.h"

#include <chrono>
#include <cmath>
#include <utility>

namespace rt {
namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

struct Generator {
  std::uint64_t seed = 0;
  std::uint64_t s[4] = {};
  std::function<double()> source;

  Generator() { reseed(0); }
  void reseed(std::uint64_t value) {
    seed = value;
    std::uint64_t x = value;
    for (auto& word : s) word = splitmix64(x);
  }
  std::uint64_t next() {
    const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
  }
};

Generator& gen() {
  static Generator g;
  return g;
}

// Integer in [0, span) from one uniform real; guards against a source that returns 1.
long scaled(double unit, long span) {
  const long v = static_cast<long>(std::floor(unit * static_cast<double>(span)));
  return v < 0 ? 0 : (v >= span ? span - 1 : v);
}

}  // namespace

void random_set_seed(std::uint64_t seed) {
  gen().reseed(seed);
}

std::uint64_t random_get_seed() {
  return gen().seed;
}

void randomize() {
  std::uint64_t t =
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  t ^= static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  gen().reseed(splitmix64(t));
}

double random_unit() {
  Generator& g = gen();
  if (g.source) return g.source();
  // The top 53 bits make the double exactly: no rounding that could differ between machines.
  return static_cast<double>(g.next() >> 11) * 0x1.0p-53;
}

void random_set_source(std::function<double()> source) {
  gen().source = std::move(source);
}

double random(double n) {
  return random_unit() * n;
}

double random_range(double lo, double hi) {
  return lo + random_unit() * (hi - lo);
}

long irandom(long n) {
  if (n < 0) return -irandom(-n);
  return scaled(random_unit(), n + 1);
}

long irandom_range(long lo, long hi) {
  if (lo > hi) std::swap(lo, hi);
  return lo + scaled(random_unit(), hi - lo + 1);
}

}  // namespace rt
