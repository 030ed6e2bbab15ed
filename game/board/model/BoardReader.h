#pragma once

#include <array>
#include <string>

#include "game/board/BoardCell.h"

namespace eng {
class TmxMap;
class TmxObjectGroup;
struct TmxObject;
}  // namespace eng

class BoardModel;

// Reads a level file's objects into a board model: the "element" group's pieces, then the
// groups obstruction_1, obstruction_2, ... (docs/levels.md). Objects off the grid or on a
// cell their group already uses are left out, and piece properties outside their kinds
// read safely (LevelPiece), with a log line each, naming the file.
class BoardReader {
public:
    // A level file's verdict: REFUSED when it gives no board at all (no "element" group,
    // no readable target, no move budget), WEIGHTS_REFUSED when the pieces and counters
    // were read but the spawn weights cannot colour new pieces; `problem` then says why.
    enum class Result { READ, REFUSED, WEIGHTS_REFUSED };
    // A level's move budget ("count") is refused above this: real levels give under 50.
    static constexpr int MAX_MOVES = 999;

    static Result read(const eng::TmxMap& map, const std::string& file, BoardModel& model, std::string& problem);

    // Level-file object points to cells (truncated towards zero, the product in single and
    // the sum in double precision).
    static int rowOfY(float y);
    static int colOfX(float x);

private:
    using CellUse = std::array<std::array<bool, board::GRID>, board::GRID>;

    BoardReader(const std::string& file, BoardModel& model) : _file(file), _model(model) {}
    std::string readCounters(const eng::TmxMap& map);
    void readPieces(const eng::TmxObjectGroup& group);
    void readObstructionGroups(const eng::TmxMap& map);
    void readObstructions(const eng::TmxObjectGroup& group);
    board::Cell gatePartner(const eng::TmxObject& object, const eng::TmxObjectGroup& group) const;
    // The cell of an object; false (logged) when it lies off the grid or its group
    // already has an object there.
    bool claimCell(const eng::TmxObject& object, const std::string& group, CellUse& used, board::Cell& cell) const;

    const std::string& _file;
    BoardModel& _model;
};
