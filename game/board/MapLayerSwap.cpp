// Swapping two neighbouring pieces: whether it is allowed, the exchange with the
// obstructions that travel along, and the swap back when it made nothing.
#include <cstdlib>
#include <utility>

#include "game/board/EliminateElement.h"
#include "game/board/MapLayer.h"
#include "game/board/Obstruction.h"
#include "game/play/GameScene.h"

namespace {

constexpr float SWAP_SECONDS = 0.2f;

// A cell's piece can be swapped when it has a picture and its top lets it through or
// carries it.
bool movable(const MapLayer& board, int row, int col) {
    if (!board::inGrid(row, col)) return false;
    const EliminateElement* piece = board._elements[row][col];
    if (!piece || piece->isEmptyCell()) return false;
    const Obstruction* top = board.getTopObstruction(row, col);
    return !top || top->_canThrough || top->_canMove;
}

}  // namespace

int MapLayer::canMoveElement(int r1, int c1, int r2, int c2) const {
    if (!movable(*this, r1, c1)) return MOVE_BLOCKED;
    if (std::abs(r1 - r2) + std::abs(c1 - c2) != 1) return MOVE_NOT_NEIGHBOURS;
    if (!movable(*this, r2, c2)) return MOVE_TARGET_BLOCKED;
    auto wall = [this](int row, int col, SpecialType type) { return findStick(row, col, type) != nullptr; };
    bool blocked = false;
    if (r2 == r1 + 1) blocked = wall(r1, c1, WALL_TOP) || wall(r2, c2, WALL_BOTTOM);
    else if (r2 == r1 - 1) blocked = wall(r1, c1, WALL_BOTTOM) || wall(r2, c2, WALL_TOP);
    else if (c2 == c1 + 1) blocked = wall(r1, c1, WALL_RIGHT) || wall(r2, c2, WALL_LEFT);
    else blocked = wall(r1, c1, WALL_LEFT) || wall(r2, c2, WALL_RIGHT);
    return blocked ? MOVE_WALL : MOVE_OK;
}

void MapLayer::moveElemet(int r1, int c1, int r2, int c2) {
    _swapping = true;
    float t = exchange(r1, c1, r2, c2);
    _comboCount = 0;
    delayFunc(t, [this, r1, c1, r2, c2] {
        if (_selected) {
            _selected->_isSelected = false;
            _selected->refreshSp();
            _selected = nullptr;
        }
        if (recursionEliminate(r1, c1, r2, c2) == 1) {
            _swapping = false;
            if (GameScene* scene = GameScene::getRunningGameScene()) {
                scene->_movesUsed += 1;
                scene->updateStepInfo();
            }
            return;
        }
        exchange(r1, c1, r2, c2);
        delayFunc(SWAP_SECONDS, [this] { _swapping = false; });
    });
}

float MapLayer::exchange(int r1, int c1, int r2, int c2) {
    EliminateElement*& first = _elements[r1][c1];
    EliminateElement*& second = _elements[r2][c2];
    first->touchMoveTo(r2, c2);
    second->touchMoveTo(r1, c1);
    std::swap(first, second);
    auto& a = _obstructions[r1][c1];
    auto& b = _obstructions[r2][c2];
    const bool aMoves = !a.empty() && a.back()->_canMove;
    const bool bMoves = !b.empty() && b.back()->_canMove;
    if (aMoves && bMoves) {
        a.back()->touchMoveTo(r2, c2);
        b.back()->touchMoveTo(r1, c1);
        std::swap(a.back(), b.back());
    } else if (aMoves) {
        a.back()->touchMoveTo(r2, c2);
        b.push_back(a.back());
        a.pop_back();
    } else if (bMoves) {
        b.back()->touchMoveTo(r1, c1);
        a.push_back(b.back());
        b.pop_back();
    }
    return SWAP_SECONDS;
}
