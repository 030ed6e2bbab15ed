#pragma once

#include <cstdint>

// The bot's own random numbers (splitmix64), kept apart from the game's lrand48 so that
// the bot's choices never shift the game's draws: a seeded attempt replays exactly from
// its two seeds.
class BotRandom {
public:
    explicit BotRandom(std::uint64_t seed) : _state(seed) {}

    std::uint64_t next();
    // In [0, 1).
    double uniform();
    // In [0, n); 0 when n is 0 or less.
    int below(int n);

    // One step of the generator's mixing: a well spread number for any input, used to
    // derive the seeds of attempts from the run's seed, level and attempt number.
    static std::uint64_t mix(std::uint64_t value);

private:
    std::uint64_t _state;
};
