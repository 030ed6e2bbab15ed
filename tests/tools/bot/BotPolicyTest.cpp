#include "tools/bot/BotPolicy.h"

#include "tests/tools/bot/BotTest.h"

namespace sftest {
namespace {

class BotPolicyTest : public BotTest {};

// The same two cells, either way round: only a pair of specials cares which is which.
bool samePair(const BotSwap& a, const BotSwap& b) {
    return a == b || a == BotSwap{b.r2, b.c2, b.r1, b.c1};
}

std::string text(const BotSwap& swap) {
    return std::to_string(swap.r1) + "," + std::to_string(swap.c1) + " -> " + std::to_string(swap.r2) + "," +
           std::to_string(swap.c2);
}

struct ChoiceCase {
    const char* name;
    std::vector<std::string> rows;  // painted from row 6, column 1
    std::map<int, int> neededPieces;
    BotSwap expected;
};

// Two runs of three are on offer, (6, 3) down onto (5, 3) in colour 5 and (6, 7) down onto
// (5, 7) in colour 6; whatever the noise, the bot takes the one the targets ask for. A
// colour bomb at (5, 4) sweeps the colour it is swapped with: 1 on its right, 2 above and
// below it, 4 on its left.
const ChoiceCase CASES[] = {
    {"the target's colour", {". . 5 . . . 6", "5 5 . . 6 6 ."}, {{5, 10}}, {6, 3, 5, 3}},
    {"the other target's colour", {". . 5 . . . 6", "5 5 . . 6 6 ."}, {{6, 10}}, {6, 7, 5, 7}},
    {"a colour bomb's sweep of the target's colour", {". . 5 2 . . 6", "5 5 . B 1 6 .", ". . . 2"}, {{1, 30}},
     {5, 4, 5, 5}},
};

TEST_F(BotPolicyTest, ChoosesWhatServesTheTargetsWhateverTheNoise) {
    for (const ChoiceCase& c : CASES) {
        SCOPED_TRACE(c.name);
        MapLayer* board = boardOnly(201);
        paintWithoutMoves(board);
        paint(board, 6, 1, c.rows);
        TargetNeeds needs;
        needs.pieces = c.neededPieces;
        needs.movesLeft = 20;
        const std::vector<ScoredSwap> swaps = SwapEvaluator::evaluate(*board, needs);
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            BotPolicy policy(seed);
            BotSwap chosen;
            ASSERT_TRUE(policy.choose(swaps, {}, chosen));
            EXPECT_TRUE(samePair(chosen, c.expected)) << "seed " << seed << ": " << text(chosen);
        }
        board->removeFromParent();
    }
}

TEST_F(BotPolicyTest, RefusedSwapsAreNotTriedAgain) {
    MapLayer* board = boardOnly(201);
    paintWithoutMoves(board);
    paint(board, 6, 1, {". . 5", "5 5 ."});
    const std::vector<ScoredSwap> swaps = SwapEvaluator::evaluate(*board, TargetNeeds());
    BotPolicy policy(1);
    BotSwap chosen;
    ASSERT_TRUE(policy.choose(swaps, {}, chosen));
    const BotSwap first = chosen;
    ASSERT_TRUE(samePair(first, {6, 3, 5, 3})) << text(first);
    ASSERT_TRUE(policy.choose(swaps, {first}, chosen));
    EXPECT_FALSE(samePair(chosen, first)) << text(chosen);  // nothing else lines up: any other legal swap
}

}  // namespace
}  // namespace sftest
