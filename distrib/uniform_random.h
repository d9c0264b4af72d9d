#pragma once

#include <cstdint>

// State of the library's generator, one per thread so that draws on one thread never disturb
// another's sequence. Each thread's pair is seeded from the clock when the thread first uses it;
// tests may set both seeds to reproduce a sequence.
extern thread_local std::int32_t RandomSeed1;
extern thread_local std::int32_t RandomSeed2;

// Uniform on (0, 1): two multiplicative congruential generators combined by difference, each
// stepped with Schrage's decomposition so that no product leaves 32 bits.
long double UniformRandom();
