// The board's touches: a tap selects a piece, a tap on a neighbour or a drag onto one
// swaps them; armed items and skills take the touched cell instead.
#include "engine/core/Touch.h"
#include "game/board/BoardHost.h"
#include "game/board/EliminateElement.h"
#include "game/board/MapLayer.h"
#include "game/board/Obstruction.h"
#include "game/playerdata/QvHelper.h"

namespace {

// Both axes round to the nearest cell centre (the product in single, the sum in double
// precision, truncated towards zero).
board::Cell cellAt(const eng::Vec2& point) { return {MapLayer::getColByX(point.y), MapLayer::getColByX(point.x)}; }

}  // namespace

bool MapLayer::touchBegan(eng::Touch* touch) {
    if (_touching || _swapping || _settling || _eliminating || _effectRunning) return false;
    _touching = true;
    _touchStartPos = convertToNodeSpace(touch->getLocation());
    board::Cell cell = cellAt(_touchStartPos);
    if (_selectedItem != -1) {
        itemTouch(_selectedItem, cell.row, cell.col);
        _touching = false;
        return false;
    }
    if (_selectedSkill != -1) {
        skillTouch(_selectedSkill, cell.row, cell.col);
        _touching = false;
        return false;
    }
    if (!swapsAllowed()) {
        _touching = false;
        return false;
    }
    touchElement(1, cell.row, cell.col);
    return true;
}

// A decided attempt (won, lost, or out of moves with none bought yet) takes no swap:
// moves would go below zero and a lost level could still be won.
bool MapLayer::swapsAllowed() const {
    if (_gameState == 1 || _gameState == 3) return false;
    return _gameState != 2 || (_host && _host->getMovesLeft() > 0);
}

void MapLayer::touchMoved(eng::Touch* touch) {
    if (_swapStarted) return;
    board::Cell cell = cellAt(convertToNodeSpace(touch->getLocation()));
    touchElement(2, cell.row, cell.col);
}

void MapLayer::touchEnded(eng::Touch*) {
    _touching = false;
    _swapStarted = false;
}

void MapLayer::settouhing() { _touching = false; }

void MapLayer::touchElement(int kind, int row, int col) {
    for (;;) {
        cancelGuideTip();
        restartAfkTimer();
        stopHint();
        if (!_selected) break;
        if (row == _touchRow && col == _touchCol) return;
        int code = canMoveElement(_touchRow, _touchCol, row, col);
        if (code == MOVE_OK) {
            moveElemet(_touchRow, _touchCol, row, col);
            _swapStarted = true;
            return;
        }
        if (code != MOVE_TARGET_BLOCKED && code != MOVE_NOT_NEIGHBOURS) return;
        _selected->_isSelected = false;
        _selected->refreshSp();
        _selected = nullptr;
        // A far cell starts afresh, as a touch without a selection.
        if (code == MOVE_TARGET_BLOCKED) return;
    }
    if (kind != 1) return;
    _touchRow = row;
    _touchCol = col;
    if (!board::inGrid(row, col)) return;
    EliminateElement* piece = _elements[row][col];
    const Obstruction* top = getTopObstruction(row, col);
    if (!piece || piece->isEmptyCell() || (top && !top->_canThrough && !top->_canMove)) return;
    QvHelper::getInstance()->playButtonSound();
    _selected = piece;
    piece->_isSelected = true;
    piece->refreshSp();
}
