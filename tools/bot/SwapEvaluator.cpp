/*
 * Lists the legal swaps on a board and gives each a score for how much it helps the level's
 * remaining targets. The board is copied once into a model without leftover wave marks; each swap
 * is first tested cheaply for whether it would set anything off, and only then is its wave
 * simulated and the outcome weighed. Swaps that set nothing off stay in the list with their
 * default score, so the caller can still fall back on them. The needs have to be read from the
 * scene for the current turn, as the score depends on what is still missing and on the moves left.
 */
#include "tools/bot/SwapEvaluator.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "game/board/MapLayer.h"
#include "game/board/MoveSearch.h"
#include "game/board/model/MatchRules.h"
#include "game/play/GameScene.h"

namespace {

constexpr int COLOUR_BOMB = 4;
constexpr int COLLECTABLE_ID = 50;

// Length of the run through the cell along one axis, counted both ways with the cell itself once;
// 0 when its piece cannot join a run. The loops have no bound of their own and depend on joins()
// refusing cells outside the grid.
int runThrough(const BoardModel& model, int row, int col, int dRow, int dCol) {
    const int colour = model.at(row, col).piece.colour;
    if (!MatchRules::joins(model, row, col, colour)) return 0;
    int length = 1;
    for (int r = row + dRow, c = col + dCol; MatchRules::joins(model, r, c, colour); r += dRow, c += dCol) ++length;
    for (int r = row - dRow, c = col - dCol; MatchRules::joins(model, r, c, colour); r -= dRow, c -= dCol) ++length;
    return length;
}

// The board as the bot sees it between turns: no wave marked, no special waiting.
BoardModel quietModel(const MapLayer& board) {
    BoardModel model = board.readModel();
    model.clearMarks();
    for (int row = 0; row < board::GRID; ++row) {
        // Specials still waiting on the live board would otherwise be carried into every simulated
        // swap.
        for (int col = 0; col < board::GRID; ++col) model.at(row, col).piece.pendingSpecial = 0;
    }
    return model;
}

double served(const std::map<int, int>& done, const std::map<int, int>& needed, double weight) {
    double value = 0;
    for (const auto& [id, count] : done) {
        auto need = needed.find(id);
        // Gains stop at what is still needed: removing 5 of a piece with 3 left to collect earns 3
        // times the weight.
        if (need != needed.end()) value += weight * std::min(count, need->second);
    }
    return value;
}

// Counts the removals whose id is no open target. As TargetNeeds drops finished targets, an
// obstruction whose target is met counts here again.
int unneeded(const std::map<int, int>& done, const std::map<int, int>& needed) {
    int count = 0;
    for (const auto& [id, n] : done) {
        if (needed.find(id) == needed.end()) count += n;
    }
    return count;
}

}  // namespace

TargetNeeds TargetNeeds::read(const GameScene& scene) {
    TargetNeeds needs;
    needs.movesLeft = scene.getMovesLeft();
    for (const auto& [key, required] : scene._targets) {
        const int left = scene.getRemainingCount(key);
        if (left <= 0 || key.size() < 2) continue;
        // A key is a letter followed by an id: "e50" becomes piece 50, and "o" keys go to the
        // obstructions. Finished targets were skipped above.
        const int id = std::atoi(key.c_str() + 1);
        if (key[0] == 'e') needs.pieces[id] = left;
        else if (key[0] == 'o') needs.obstructions[id] = left;
    }
    return needs;
}

bool SwapEvaluator::linesUp(const BoardModel& swapped, int r1, int c1, int r2, int c2) {
    // Both cells are tested, since either of the two pieces may complete a run at its new place.
    for (const auto& [row, col] : {std::pair{r1, c1}, std::pair{r2, c2}}) {
        if (runThrough(swapped, row, col, 1, 0) >= 3 || runThrough(swapped, row, col, 0, 1) >= 3) return true;
    }
    const int kx = swapped.at(r1, c1).piece.special;
    const int ky = swapped.at(r2, c2).piece.special;
    // Some swaps work without a run: one with a colour bomb, or one of two specials.
    return kx == COLOUR_BOMB || ky == COLOUR_BOMB || (kx > 0 && ky > 0);
}

void SwapEvaluator::addSwap(const BoardModel& model, const BotSwap& swap, const TargetNeeds& needs,
                            const SwapWeights& weights, std::vector<ScoredSwap>& out) {
    ScoredSwap scored;
    scored.swap = swap;
    BoardModel swapped = model;
    swapped.exchange({swap.r1, swap.c1}, {swap.r2, swap.c2});
    if (linesUp(swapped, swap.r1, swap.c1, swap.r2, swap.c2)) {
        // The simulator gets the board before the swap together with the two cells; `swapped`
        // serves the test above alone.
        scored.outcome = WaveSimulator::simulate(model, swap.r1, swap.c1, swap.r2, swap.c2);
        if (scored.outcome.productive) scored.score = score(scored.outcome, needs, weights);
    }
    out.push_back(scored);
}

std::vector<ScoredSwap> SwapEvaluator::evaluate(const MapLayer& board, const TargetNeeds& needs,
                                                const SwapWeights& weights) {
    const BoardModel model = quietModel(board);
    const MoveSearch moves(model);
    std::vector<ScoredSwap> out;
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            // Looking only down and to the right meets each neighbouring pair once. On the last
            // row or column the second cell is off the grid, and canMove() has to turn it down.
            for (const auto& [r2, c2] : {std::pair{row + 1, col}, std::pair{row, col + 1}}) {
                if (moves.canMove(row, col, r2, c2) != MapLayer::MOVE_OK) continue;
                addSwap(model, {row, col, r2, c2}, needs, weights, out);
                // Two specials are also tried with the cells in reverse order, as a separate entry
                // with its own simulation and score.
                const bool bothSpecial = model.at(row, col).piece.special > 0 && model.at(r2, c2).piece.special > 0;
                if (bothSpecial) addSwap(model, {r2, c2, row, col}, needs, weights, out);
            }
        }
    }
    return out;
}

double SwapEvaluator::score(const WaveOutcome& outcome, const TargetNeeds& needs, const SwapWeights& weights) {
    double value = weights.piece * outcome.removed;
    value += served(outcome.piecesById, needs.pieces, weights.targetPiece);
    value += served(outcome.obstructionsById, needs.obstructions, weights.targetObstruction);
    value += weights.obstruction * unneeded(outcome.obstructionsById, needs.obstructions);
    const double horizon = std::max(1, weights.specialMovesHorizon);
    // New specials lose value as the moves run out: with a horizon of 10 and 4 moves left they
    // count 0.4 of their weight, with 10 or more the full weight. The minimum of 1 keeps the
    // division valid.
    const double late = std::min(1.0, needs.movesLeft / horizon);
    for (int kind = 1; kind <= COLOUR_BOMB; ++kind) value += late * weights.made[kind] * outcome.made[kind];
    if (outcome.combined) value += weights.combination;
    value += weights.cascade * outcome.cascadeRuns;
    // Moving collectables along pays only while the level still asks for them, and deliveries are
    // capped at the number wanted.
    if (needs.pieces.count(COLLECTABLE_ID)) {
        value += weights.collectableStep * outcome.collectableProgress;
        const int wanted = needs.pieces.at(COLLECTABLE_ID);
        value += weights.collectableDelivered * std::min(outcome.collectablesDelivered, wanted);
    }
    return value;
}
