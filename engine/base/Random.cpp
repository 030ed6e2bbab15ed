/*
 * Seeds and steps the 64-bit PCG32 state, deriving each output from the state before the step.
 */
#include "engine/base/Random.h"

namespace eng {

namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kStream = 0xda3e39cb94b95bdbULL;
}  // namespace

Random& Random::shared() {
    static Random generator;
    return generator;
}

void Random::seed(uint64_t seed) {
    _state = 0;
    // The low bit keeps the increment odd, which the generator's full period requires.
    _increment = (kStream << 1u) | 1u;
    nextU32();
    _state += seed;
    nextU32();
}

uint32_t Random::nextU32() {
    uint64_t old = _state;
    _state = old * kMultiplier + _increment;
    auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rotation = static_cast<uint32_t>(old >> 59u);
    // Rotates right; for a rotation of 5 the mask turns -5 into a left shift of 27, and 0 stays 0.
    return (xorShifted >> rotation) | (xorShifted << ((-rotation) & 31u));
}

float Random::nextFloat() {
    // 24 bits fill a float's mantissa exactly, so the result stays below 1.
    return static_cast<float>(nextU32() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace eng
