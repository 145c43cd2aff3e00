// The one random generator of the game, seeded and replaceable so that runs repeat.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace rt {

/// Sets the seed; the same seed gives the same sequence on every machine.
void random_set_seed(std::uint64_t seed);
std::uint64_t random_get_seed();
/// Seeds from the clock (the game does this once at start unless --seed was given).
void randomize();
/// Uniform real in [0, n).
double random(double n);
/// Uniform real in [lo, hi).
double random_range(double lo, double hi);
/// Uniform integer in [0, n].
long irandom(long n);
/// Uniform integer in [lo, hi], both ends included.
long irandom_range(long lo, long hi);

/// Replaces the source of uniform reals in [0, 1) (tests); an empty function restores the generator.
void random_set_source(std::function<double()> source);
/// Next uniform real in [0, 1) from the current source.
double random_unit();

/// One of the given values, each equally likely (repeat a value to weight it).
template <class T>
T choose(std::initializer_list<T> values) {
  const long i = irandom(static_cast<long>(values.size()) - 1);
  return *(values.begin() + i);
}

}  // namespace rt
