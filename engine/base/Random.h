#pragma once

#include <cstdint>

namespace eng {

// The engine's own pseudo-random generator (PCG32: 64-bit state, 32-bit output) for
// visual variety: particles, jitter, anything that only changes the look. It never calls
// rand/lrand48/drand48, whose stream belongs to the game: a game seed replays the same
// game whatever effects play. shared() starts from a fixed seed, so headless runs and
// screenshots are repeatable; seed() it to vary them.
class Random {
public:
    explicit Random(uint64_t seed = kDefaultSeed) { this->seed(seed); }

    static Random& shared();

    void seed(uint64_t seed);
    uint32_t nextU32();
    // Uniform in [0, 1).
    float nextFloat();
    // Uniform in [-1, 1), the "variance" factor of particle values.
    float nextSigned() { return nextFloat() * 2 - 1; }
    // Uniform in [low, high).
    float range(float low, float high) { return low + (high - low) * nextFloat(); }

    static constexpr uint64_t kDefaultSeed = 0x853c49e6748fea9bULL;

private:
    uint64_t _state = 0;
    uint64_t _increment = 0;
};

}  // namespace eng
