/*
 * Picks the bot's next swap: the productive one with the highest score plus a little noise,
 * leaving out those already refused on this board.
 */
#include "tools/bot/BotPolicy.h"

#include <algorithm>

bool BotPolicy::choose(const std::vector<ScoredSwap>& swaps, const std::vector<BotSwap>& refused, BotSwap& chosen) {
    std::vector<const ScoredSwap*> open;
    for (const ScoredSwap& swap : swaps) {
        if (std::find(refused.begin(), refused.end(), swap.swap) == refused.end()) open.push_back(&swap);
    }
    if (open.empty()) return false;
    const ScoredSwap* best = nullptr;
    double bestValue = 0;
    for (const ScoredSwap* swap : open) {
        // One draw per candidate, productive or not, so a choice depends only on the list.
        const double value = swap->score + NOISE * _random.uniform();
        // The test for no best yet lets the first productive swap in even when its value is
        // negative.
        if (swap->outcome.productive && (!best || value > bestValue)) {
            best = swap;
            bestValue = value;
        }
    }
    // Nothing productive: any open swap, drawn at random.
    if (!best) best = open[static_cast<size_t>(_random.below(static_cast<int>(open.size())))];
    chosen = best->swap;
    return true;
}
