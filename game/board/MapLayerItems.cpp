// Items and the cross skill on the board: spending an item through the host, arming it,
// and what it marks on the touched cell.
#include "game/board/BoardHost.h"
#include "game/board/EliminateElement.h"
#include "game/board/MapLayer.h"
#include "game/board/Obstruction.h"
#include "game/board/model/BoardModel.h"
#include "game/board/model/ItemRules.h"
#include "game/board/model/WaveMarks.h"
#include "game/playerdata/QvDataManager.h"

namespace {

constexpr int PLAYING = 0;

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
    BoardModel model = readModel();
    if (!ItemRules::markByItem(model, static_cast<QvItem>(item), row, col)) return false;
    applyMarks(model, WaveMarks());
    return true;
}

void MapLayer::markCross(int row, int col) {
    BoardModel model = readModel();
    ItemRules::markCross(model, row, col);
    applyMarks(model, WaveMarks());
}
