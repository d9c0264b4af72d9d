#pragma once

#include <cstdint>

// State of the library's generator. Seeded once from the clock when the program starts; tests
// may set both seeds to reproduce a sequence.
extern std::int32_t RandomSeed1;
extern std::int32_t RandomSeed2;

// Uniform on (0, 1): two multiplicative congruential generators combined by difference, each
// stepped with Schrage's decomposition so that no product leaves 32 bits.
long double UniformRandom();
