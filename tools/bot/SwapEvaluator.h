#pragma once

#include <map>
#include <vector>

#include "tools/bot/WaveSimulator.h"

class GameScene;
class MapLayer;

// A swap as the bot plays it: a touch begins on (r1, c1) and moves onto (r2, c2).
struct BotSwap {
    int r1 = 0;
    int c1 = 0;
    int r2 = 0;
    int c2 = 0;
    bool operator==(const BotSwap&) const = default;
};

struct ScoredSwap {
    BotSwap swap;
    double score = 0;
    WaveOutcome outcome;
};

// What the attempt still needs: remaining counts of the "e" (piece id) and "o"
// (obstruction id) targets, and the moves left.
struct TargetNeeds {
    std::map<int, int> pieces;
    std::map<int, int> obstructions;
    int movesLeft = 0;

    static TargetNeeds read(const GameScene& scene);
};

// What the evaluator adds up for a swap (docs/bot.md).
struct SwapWeights {
    double piece = 1;
    double targetPiece = 10;
    double targetObstruction = 12;
    double obstruction = 2;
    double made[5] = {0, 10, 10, 14, 24};
    double combination = 12;
    double cascade = 4;
    double collectableStep = 14;
    double collectableDelivered = 20;
    // Specials made with fewer moves left than this are worth proportionally less:
    // there is little time left to use them (the bonus run fires what remains).
    int specialMovesHorizon = 5;
};

// Scores every legal swap of a quiet board from its model fields, read-only: what the
// swap's first wave serves of the targets, the specials it makes and combines, the
// obstructions it hits, and the cascade its fall is likely to start (docs/bot.md).
class SwapEvaluator {
public:
    // Every pair of neighbours the board lets swap, once (both ways when both pieces are
    // special, since the combination centres on the cell swapped onto). Swaps that line
    // nothing up are listed with productive false and score 0.
    static std::vector<ScoredSwap> evaluate(const MapLayer& board, const TargetNeeds& needs,
                                            const SwapWeights& weights = SwapWeights());
    static double score(const WaveOutcome& outcome, const TargetNeeds& needs, const SwapWeights& weights);

private:
    // A run through one of the two swapped cells, or a pair that always goes off.
    static bool linesUp(const BoardModel& swapped, int r1, int c1, int r2, int c2);
    static void addSwap(const BoardModel& model, const BotSwap& swap, const TargetNeeds& needs,
                        const SwapWeights& weights, std::vector<ScoredSwap>& out);
};
