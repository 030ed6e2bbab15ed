#include "game/board/WarpGate.h"

WarpGate* WarpGate::create(int id, int row, int col, int zorder, board::Cell exitCell, board::Cell entranceCell,
                           int gateType) {
    return eng::createWith(&WarpGate::initWarpGate, id, row, col, zorder, exitCell, entranceCell, gateType);
}

bool WarpGate::initWarpGate(int id, int row, int col, int zorder, board::Cell exitCell, board::Cell entranceCell,
                            int gateType) {
    if (!initObstruction(id, row, col, 3, true, false, false, false, zorder, WARP_GATE, false, false)) return false;
    _exitCell = exitCell;
    _entranceCell = entranceCell;
    _gateType = gateType;
    return true;
}
