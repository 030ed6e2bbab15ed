#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/io/TmxProperties.h"
#include "game/board/BoardCell.h"
#include "game/board/model/AttemptCounters.h"
#include "game/board/model/ModelCell.h"

// The board of one level as plain values: 11 x 11 cells (row 0 at the bottom), their
// pieces and obstruction stacks (walls, gates, creators and collectors among them), the
// level's properties (move budget, spawn weights) and the attempt's counters. It is read
// from the level file by BoardReader; the board's nodes (MapLayer) are made from it.
class BoardModel {
public:
    static constexpr int SPAWN_COLOURS = 9;

    ModelCell& at(int row, int col) { return _cells[row][col]; }
    const ModelCell& at(int row, int col) const { return _cells[row][col]; }
    ModelCell& at(board::Cell cell) { return _cells[cell.row][cell.col]; }
    const ModelCell& at(board::Cell cell) const { return _cells[cell.row][cell.col]; }

    // The two pieces change cells, and tops that travel with their piece (canMove) go
    // along: two such tops change places, a single one moves onto the other stack.
    void exchange(board::Cell a, board::Cell b);
    // Dumps, row 10 first, one line a row: each cell's piece as colour, kind and mark
    // (" 310"; "   -" for no cell), and each cell's top as id and whether it travels
    // (" 150"; "  -" for none). The replay tool prints them and hashes them.
    std::string pieceLines() const;
    std::string topLines() const;
    // Unmarks every piece and every obstruction.
    void clearMarks();
    // Whether any stack holds an obstruction of that kind.
    bool hasKind(SpecialType kind) const;
    // The spawn weights "e_1" .. "e_9" of a level's properties in percent (missing ones 0),
    // colour 1 first.
    static std::array<int, SPAWN_COLOURS> spawnWeights(const eng::TmxProperties& level);

    // The "element" group's properties.
    eng::TmxProperties levelProperties;
    AttemptCounters counters;
    // The cells in the order the level file lists their pieces, and the cell of each
    // obstruction in the order the file lists them (group by group): the nodes are made in
    // this order, so they are drawn as they always were.
    std::vector<board::Cell> pieceOrder;
    std::vector<board::Cell> obstructionOrder;

private:
    std::array<std::array<ModelCell, board::GRID>, board::GRID> _cells{};
};
