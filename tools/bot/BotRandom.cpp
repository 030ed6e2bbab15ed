/*
 * Each draw advances a 64-bit counter by a fixed constant and scrambles it, so equal seeds replay
 * equal sequences.
 */
#include "tools/bot/BotRandom.h"

std::uint64_t BotRandom::mix(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ull;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebull;
    return value ^ (value >> 31);
}

std::uint64_t BotRandom::next() {
    _state += 0x9e3779b97f4a7c15ull;
    return mix(_state);
}

// The top 53 bits fill a double's mantissa exactly.
double BotRandom::uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

// A count of 0 or less returns 0 without advancing the state.
int BotRandom::below(int n) { return n > 0 ? static_cast<int>(next() % static_cast<std::uint64_t>(n)) : 0; }
