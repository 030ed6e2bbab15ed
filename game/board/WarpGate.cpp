/*
 * Builds a gate as an obstruction from the fixed settings of its kind, then adds its partner cells
 * and gate type.
 */
#include "game/board/WarpGate.h"
#include "game/board/model/ObstructionKinds.h"

WarpGate* WarpGate::create(int id, int row, int col, int zorder, board::Cell exitCell, board::Cell entranceCell,
                           int gateType) {
    return eng::createWith(&WarpGate::initWarpGate, id, row, col, zorder, exitCell, entranceCell, gateType);
}

bool WarpGate::initWarpGate(int id, int row, int col, int zorder, board::Cell exitCell, board::Cell entranceCell,
                            int gateType) {
    // When the base part fails, the gate's own fields keep their defaults.
    if (!initFromModel(ObstructionKinds::fixed(WARP_GATE, id, zorder), row, col)) return false;
    _exitCell = exitCell;
    _entranceCell = entranceCell;
    _gateType = gateType;
    return true;
}
