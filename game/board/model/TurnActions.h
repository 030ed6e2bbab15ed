#pragma once

#include <array>
#include <vector>

#include "game/board/BoardCell.h"
#include "game/board/model/BoardModel.h"
#include "game/board/model/ObstructionAction.h"
#include "game/board/model/Removal.h"

// The obstructions' own actions on the board model: the collectors' after every fall (the
// turn's phase 1), the others' once the board is quiet (phase 2), drawing from lrand48 as
// they act.
class TurnActions {
public:
    using Weights = std::array<int, BoardModel::SPAWN_COLOURS>;

    // The collector at `basket` takes the piece in the cell above it: a collectable.
    static bool collects(const BoardModel& model, board::Cell basket);
    // Every collector's collectable, in the board's order, taken off the board and counted
    // (RemovalRules::removePiece); each leaves an empty cell for a refill fall of its own.
    static std::vector<RemovedPiece> collectAfterFall(BoardModel& model);

    // Every obstruction that acts, in the order the board lists them (row 0 first, each
    // stack bottom first) as the phase begins, each seeing what those before it did. What
    // changed is returned in that order; a monster with nowhere to go and a changer whose
    // piece keeps its colour are not listed.
    static std::vector<ObstructionAction> actWhenQuiet(BoardModel& model, const Weights& weights);

    // The monster at `index` of the stack at `at` hops onto a neighbouring cell (counted
    // above, below, right, left) whose piece has a colour and whose top, if any, lets
    // pieces through: one draw picks among them; with none it stays and draws nothing.
    // False when it stayed; else `to` is where it went.
    static bool hop(BoardModel& model, board::Cell at, size_t index, board::Cell& to);
    // A colour changer at `at` draws a colour from the spawn weights and gives it to its
    // piece. An empty cell, a special piece or a collectable keeps what it is (the colour is
    // drawn all the same): a recoloured cupcake would no longer count for its target, could
    // never leave the board and would keep the bonus run going for ever once a run made it
    // special. False when the piece kept its colour.
    static bool recolour(BoardModel& model, board::Cell at, const Weights& weights, int& colour);

private:
    struct Actor {
        board::Cell cell;
        size_t index;
        SpecialType kind;
    };
    static std::vector<Actor> actors(const BoardModel& model);
    static bool actsWhenQuiet(const ModelObstruction& obstruction);
    static void moved(std::vector<Actor>& actors, size_t done, board::Cell from, size_t index);
};
