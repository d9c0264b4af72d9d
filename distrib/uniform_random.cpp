#include "distrib/uniform_random.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

namespace {

struct LcgConstants {
  std::int32_t multiplier, quotient, remainder, modulus;
};
// quotient = modulus div multiplier, remainder = modulus mod multiplier (Schrage).
constexpr LcgConstants kFirst = {40014, 53668, 12211, 2147483563};
constexpr LcgConstants kSecond = {40692, 52774, 3791, 2147483399};
constexpr std::int32_t kCombinedRange = 2147483562;
// Deliberately this literal (slightly above 1 / 2147483563), not the exact reciprocal.
constexpr long double kUnitScale = 4.656613E-10L;
constexpr long double kSeedScale = 2147483647.0L;

std::int32_t Step(std::int32_t seed, const LcgConstants& c) {
  std::int32_t next = c.multiplier * (seed % c.quotient) - c.remainder * (seed / c.quotient);
  if (next < 0) next += c.modulus;
  return next;
}

// A draw of r in [0, 1) close to 1 would round to 2147483647 and the +1 would overflow; such a
// seed is held at the largest 32-bit value instead.
std::int32_t SeedFrom(double r) {
  const auto seed = std::llround(static_cast<long double>(r) * kSeedScale) + 1;
  return static_cast<std::int32_t>(std::min<long long>(seed, 2147483647));
}

struct SeedPair {
  std::int32_t first, second;
};

// Two successive draws of the platform's generator seeded from the clock, once per thread.
const SeedPair& ClockSeeds() {
  thread_local const SeedPair seeds = [] {
    std::mt19937 platform(static_cast<std::uint32_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double r1 = unit(platform);
    const double r2 = unit(platform);
    return SeedPair{SeedFrom(r1), SeedFrom(r2)};
  }();
  return seeds;
}

}  // namespace

thread_local std::int32_t RandomSeed1 = ClockSeeds().first;
thread_local std::int32_t RandomSeed2 = ClockSeeds().second;

long double UniformRandom() {
  RandomSeed1 = Step(RandomSeed1, kFirst);
  RandomSeed2 = Step(RandomSeed2, kSecond);
  std::int32_t z = RandomSeed1 - RandomSeed2;
  if (z < 1) z += kCombinedRange;
  return z * kUnitScale;
}
