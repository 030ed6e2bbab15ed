/*
 * Holds the one registered level map and passes gold and energy changes on to its counters.
 */
#include "game/playerdata/LevelMapHook.h"

#include "game/playerdata/QvDataManager.h"

LevelMapHook* LevelMapHook::_current = nullptr;

void LevelMapHook::setCurrent(LevelMapHook* map) {
    _current = map;
    // Registering a map leaves waiting rewards alone.
    if (!map) QvDataManager::dropPendingRewards();
}

void updateLevelSelectScene(QvItem item) {
    LevelMapHook* map = LevelMapHook::getCurrent();
    if (!map) return;
    if (item == QvItem::GOLD) map->updateGold();
    if (item == QvItem::ENERGY) map->updateEnergy();
}
