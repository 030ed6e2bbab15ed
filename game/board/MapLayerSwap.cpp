// Swapping two neighbouring pieces: whether it is allowed, the exchange with the
// obstructions that travel along, and the swap back when it made nothing.
#include <utility>

#include "game/board/BoardHost.h"
#include "game/board/EliminateElement.h"
#include "game/board/MapLayer.h"
#include "game/board/MoveSearch.h"
#include "game/board/Obstruction.h"

namespace {

constexpr float SWAP_SECONDS = 0.2f;

}  // namespace

int MapLayer::canMoveElement(int r1, int c1, int r2, int c2) const { return MoveSearch(*this).canMove(r1, c1, r2, c2); }

// Both cells must hold a piece, since exchange dereferences them unchecked. _swapping stays set
// until a wave starts or the swap back has had its time to play.
void MapLayer::moveElemet(int r1, int c1, int r2, int c2) {
    _swapping = true;
    float t = exchange(r1, c1, r2, c2);
    _comboCount = 0;
    delayFunc(t, [this, r1, c1, r2, c2] {
        // The selection is dropped before the wave runs, so _selected cannot outlive a piece that
        // the wave removes.
        if (_selected) {
            _selected->_isSelected = false;
            _selected->refreshSp();
            _selected = nullptr;
        }
        // Only a swap that yields 1 here spends a move; a fruitless one costs nothing.
        if (recursionEliminate(r1, c1, r2, c2) == 1) {
            _swapping = false;
            if (_host) {
                _host->spendMove();
                _host->updateStepInfo();
            }
            return;
        }
        // The same coordinates serve again, because exchanging the two slots twice puts each piece
        // back.
        exchange(r1, c1, r2, c2);
        delayFunc(SWAP_SECONDS, [this] { _swapping = false; });
    });
}

float MapLayer::exchange(int r1, int c1, int r2, int c2) {
    // References to the grid slots, so the std::swap below changes the board itself.
    EliminateElement*& first = _elements[r1][c1];
    EliminateElement*& second = _elements[r2][c2];
    first->touchMoveTo(r2, c2);
    second->touchMoveTo(r1, c1);
    std::swap(first, second);
    auto& a = _obstructions[r1][c1];
    auto& b = _obstructions[r2][c2];
    // Only the top of a stack can travel, and only if it is movable.
    const bool aMoves = !a.empty() && a.back()->_canMove;
    const bool bMoves = !b.empty() && b.back()->_canMove;
    if (aMoves && bMoves) {
        a.back()->touchMoveTo(r2, c2);
        b.back()->touchMoveTo(r1, c1);
        std::swap(a.back(), b.back());
    } else if (aMoves) {
        a.back()->touchMoveTo(r2, c2);
        // With stacks [x, m] and [y], m movable and y not, the result is [x] and [y, m].
        b.push_back(a.back());
        a.pop_back();
    } else if (bMoves) {
        b.back()->touchMoveTo(r1, c1);
        a.push_back(b.back());
        b.pop_back();
    }
    return SWAP_SECONDS;
}
