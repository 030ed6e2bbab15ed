// Items and the cross skill on the board: spending an item through the host, arming it,
// and what it marks on the touched cell.
#include <algorithm>

#include "game/board/BoardHost.h"
#include "game/board/EliminateElement.h"
#include "game/board/MapLayer.h"
#include "game/board/Obstruction.h"
#include "game/playerdata/QvDataManager.h"

namespace {

constexpr int PLAYING = 0;
// Obstructions of this kind are never taken by an item or a skill.
constexpr int ITEM_PROOF = 3;

bool armsOnCell(QvItem item) { return item == QvItem::TALISMAN || item == QvItem::BOMB || item == QvItem::SHOVEL; }

}  // namespace

void MapLayer::useItem(QvItem item, std::function<void()> onUsed, std::function<void()> onFailed) {
    if (isArmed()) return;
    auto granted = [this, item, onUsed] { itemGranted(item, onUsed); };
    BoardHost none;
    (_host ? _host : &none)->spendItem(item, std::move(granted), std::move(onFailed));
}

// STEP_5 takes effect as it is granted and counts as used then; the others count when
// they are applied to a cell, so arming and cancelling counts nothing.
void MapLayer::itemGranted(QvItem item, const std::function<void()>& onUsed) {
    if (onUsed) onUsed();
    _gameState = PLAYING;
    if (_host) _host->updateItemInfo();
    if (item == QvItem::STEP_5 && _host) _host->countTask(TaskType::ITEM_USED);
    resumePlay();
    if (!armsOnCell(item)) return;
    _selectedItem = toId(item);
    QvDataManager::getInstance()->armItem(item);
}

void MapLayer::resumePlay() {
    _gameState = PLAYING;
    if (haveEliminateStep()) {
        restartAfkTimer();
        return;
    }
    delayFunc(reloadElement(true), [this] {
        restartAfkTimer();
        recursionEliminate(-1, -1, -1, -1);
    });
}

// Steps every armed touch shares; false when the cell can take nothing.
bool MapLayer::canTakeTarget(int row, int col) {
    restartAfkTimer();
    stopHint();
    return board::inGrid(row, col) && _elements[row][col];
}

void MapLayer::itemTouch(int item, int row, int col) {
    if (!canTakeTarget(row, col) || !markByItem(item, row, col)) return;
    QvDataManager::getInstance()->armedItemApplied();
    recursionEliminate(-1, -1, -1, -1);
    if (_host) _host->countTask(TaskType::ITEM_USED);
    finishArmed();
}

void MapLayer::skillTouch(int skill, int row, int col) {
    if (skill != SKILL_CROSS || !canTakeTarget(row, col)) return;
    markCross(row, col);
    recursionEliminate(-1, -1, -1, -1);
    finishArmed();
}

void MapLayer::finishArmed() {
    _selectedItem = -1;
    _selectedSkill = -1;
    if (_host) _host->closeItemPanel();
}

bool MapLayer::markByItem(int item, int row, int col) {
    if (!board::inGrid(row, col) || !_elements[row][col]) return false;
    switch (static_cast<QvItem>(item)) {
        case QvItem::BOMB:
            for (int r = std::max(row - 1, 0); r <= std::min(row + 1, board::GRID - 1); ++r) {
                for (int c = std::max(col - 1, 0); c <= std::min(col + 1, board::GRID - 1); ++c) markBlastCell(r, c);
            }
            return true;
        case QvItem::SHOVEL: markShovel(row, col); return true;
        case QvItem::TALISMAN: {
            const EliminateElement* piece = _elements[row][col];
            if (!piece->_sprite || piece->_type == 0) return false;
            markTalisman(row, col);
            return true;
        }
        default: return false;
    }
}

// The cross runs down the column first, then along the row; the middle cell is marked
// by both, which changes nothing.
void MapLayer::markCross(int row, int col) {
    for (int r = std::max(row - 1, 0); r <= std::min(row + 1, board::GRID - 1); ++r) markBlastCell(r, col);
    for (int c = std::max(col - 1, 0); c <= std::min(col + 1, board::GRID - 1); ++c) markBlastCell(row, c);
}

// The bomb and the cross take the cell's piece and the top of its stack only.
void MapLayer::markBlastCell(int row, int col) {
    EliminateElement* piece = _elements[row][col];
    if (piece && piece->_sprite && !piece->_canBeCollected) piece->_marked = true;
    Obstruction* top = getTopObstruction(row, col);
    if (top && top->_eliminateType != ITEM_PROOF) top->_marked = true;
}

// The shovel digs the whole stack of its cell.
void MapLayer::markShovel(int row, int col) {
    EliminateElement* piece = _elements[row][col];
    if (piece->_sprite && !piece->_canBeCollected) piece->_marked = true;
    for (Obstruction* obstruction : _obstructions[row][col]) {
        if (obstruction->_eliminateType != ITEM_PROOF) obstruction->_marked = true;
    }
}

void MapLayer::markTalisman(int row, int col) {
    const int colour = _elements[row][col]->_type;
    for (int r = 0; r < board::GRID; ++r) {
        for (int c = 0; c < board::GRID; ++c) {
            if (!judgeSameElementType(r, c, colour)) continue;
            _elements[r][c]->_marked = true;
            removeObsWhenElementEliminated(r, c);
        }
    }
}
