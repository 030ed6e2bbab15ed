/*
 * Spends from the stored stock; onUsed runs only if cutItem() succeeds.
 */
#include "game/board/BoardHost.h"

#include "game/playerdata/QvDataManager.h"

void BoardHost::spendItem(QvItem item, std::function<void()> onUsed, std::function<void()>) {
    if (QvDataManager::getInstance()->cutItem(item, 1) && onUsed) onUsed();
}
