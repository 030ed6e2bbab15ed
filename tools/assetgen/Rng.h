#pragma once

#include <cstdint>

// A small seeded generator (xorshift64*) so that scattered details land in the same place
// on every run and every machine; the C library's generators are not used.
class Rng {
public:
    explicit Rng(uint64_t seed) : _state(seed * 0x9E3779B97F4A7C15ull + 1) {}

    uint64_t next();
    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }
    double range(double low, double high) { return low + (high - low) * unit(); }

private:
    uint64_t _state;
};
