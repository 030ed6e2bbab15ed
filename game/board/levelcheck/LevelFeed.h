#pragma once

#include <array>
#include <vector>

#include "game/board/BoardCell.h"
#include "game/board/SpecialType.h"
#include "game/board/model/BoardModel.h"

class MapLayer;

// Where a level's pieces come from and where they can go, once everything the level can
// clear is gone: creators, collectors, warp gates and obstructions that no removed piece
// and no special effect can take away stay; blockers, jellies, breakable walls and the
// monster are treated as cleared. The rules are the board's fall rules: an exit gate is
// fed from its entrance only, a cell under a creator from the creator, otherwise straight
// from above when that is open, else diagonally from either side.
//
// A cell is fed when the fall can bring it a new piece for ever: a creator above it, or a
// fed cell it takes pieces from (so a ring of gates with no creator is not fed).
class LevelFeed {
public:
    explicit LevelFeed(const BoardModel& model);
    // On the board model of the board's nodes as they are.
    explicit LevelFeed(const MapLayer& board);

    // Can some removed piece or special effect take it off the board?
    static bool canBeRemoved(const ModelObstruction& obstruction);

    bool isBoardCell(board::Cell cell) const;
    bool isFed(board::Cell cell) const { return _fed[cell.row][cell.col]; }
    // A piece on `from` can get to the cell directly above a collector by falling, through
    // warp gates and by being swapped with its neighbours.
    bool reachesCollector(board::Cell from) const;
    // The board cells directly under a creator, where new pieces enter.
    std::vector<board::Cell> spawnCells() const;
    // The board cells directly above a collector.
    std::vector<board::Cell> collectingCells() const;

private:
    struct Sources {
        bool creator = false;
        std::vector<board::Cell> cells;
    };

    const ModelObstruction* settledTop(int row, int col) const;
    const ModelObstruction* findGate(int row, int col, int gateType) const;
    bool hasStick(int row, int col, SpecialType type) const;
    bool open(int row, int col) const;
    bool entranceAt(int row, int col) const;
    bool straight(int row, int col) const;
    bool diagonal(int row, int col, int fromCol) const;
    bool swappable(int row, int col) const;
    bool swapBlocked(board::Cell a, board::Cell b) const;
    Sources sourcesOf(int row, int col) const;
    void computeFed();
    std::vector<board::Cell> neighboursOf(board::Cell cell) const;

    const BoardModel _model;
    std::array<std::array<Sources, board::GRID>, board::GRID> _sources;
    std::array<std::array<bool, board::GRID>, board::GRID> _fed{};
};
