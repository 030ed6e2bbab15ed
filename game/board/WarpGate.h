#pragma once

#include "game/board/BoardCell.h"
#include "game/board/Obstruction.h"
#include "game/board/model/ModelObstruction.h"

// One end of a warp gate pair. Pieces go in at an entrance (gate type 2), fall out at its
// exit (gate type 1) and the cells straight below an entrance are never fed through it.
// An entrance knows its exit (_exitCell), an exit its entrance (_entranceCell); a gate
// whose partner the level lacks keeps (-1, -1) and feeds nothing.
class WarpGate : public Obstruction {
public:
    static constexpr int EXIT = ModelObstruction::GATE_EXIT;
    static constexpr int ENTRANCE = ModelObstruction::GATE_ENTRANCE;

    static WarpGate* create(int id, int row, int col, int zorder, board::Cell exitCell, board::Cell entranceCell,
                            int gateType);
    bool initWarpGate(int id, int row, int col, int zorder, board::Cell exitCell, board::Cell entranceCell, int gateType);

    board::Cell _exitCell;
    board::Cell _entranceCell;
    int _gateType = 0;
};
