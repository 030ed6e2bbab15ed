#pragma once

#include <cstdint>
#include <vector>

#include "tools/bot/BotRandom.h"
#include "tools/bot/SwapEvaluator.h"

// Picks the swap to play from the evaluator's list: the best score after a little seeded
// noise (so that attempts differ), among the swaps that line something up; when the bot
// sees none, any legal swap (the game swaps it back at no cost). Swaps the game already
// refused on this board are never tried again.
class BotPolicy {
public:
    // Added to every score: uniform in [0, NOISE). About a third of a target piece.
    static constexpr double NOISE = 3.0;

    explicit BotPolicy(std::uint64_t seed) : _random(seed) {}

    // False when nothing is left to try.
    bool choose(const std::vector<ScoredSwap>& swaps, const std::vector<BotSwap>& refused, BotSwap& chosen);

private:
    BotRandom _random;
};
