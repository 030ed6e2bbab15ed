#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/Geometry.h"
#include "game/playerdata/QvItem.h"
#include "game/playerdata/TaskType.h"

namespace eng {
class Node;
}

// Everything the board asks of the screen around it. The play screen is the host of its
// board; tools and tests pass a host of their own or none. A board with no host plays on
// with no screen around it: nothing is counted, shown or heard, and the verdict never comes.
//
// Every call comes on the main thread while the board is on stage; nodes the host hands
// out stay the host's. The defaults are those of no screen, so a small host overrides only
// what it watches.
class BoardHost {
public:
    virtual ~BoardHost() = default;

    // The attempt's counters and its verdict. initInfo() comes once as the board reads its
    // level file (with 0 and no targets for a level it refuses); updateInfo() at every quiet
    // board, after which the board reads its _gameState.
    virtual void initInfo(int /*count*/, const std::map<std::string, int>& /*targets*/) {}
    virtual void updateInfo() {}
    virtual int getMovesLeft() const { return 0; }
    virtual bool isTargetFinish() const { return false; }
    // A swap that removed something, or a bonus hit of the won level's run.
    virtual void spendMove() {}
    virtual void addScore(int /*points*/) {}
    virtual void addSkillEnergy(int /*units*/) {}
    // A removed piece counts for the first "e" target (in key order) naming its id; the key
    // it counted for, or null.
    virtual const std::string* collectPiece(int /*id*/) { return nullptr; }
    // A removed obstruction counts for every "o" target naming its id.
    virtual void collectObstruction(int /*id*/) {}
    virtual void countTask(TaskType /*type*/) {}
    // The won level's bonus run is over.
    virtual void gameWin() {}
    // A turn ended with play going on.
    virtual void ItemGuide() {}

    // What it shows.
    virtual void updateStepInfo() {}
    // The star bar from what is left of the targets, or grown by `bonus` end-of-level hits.
    virtual void updateStarBarInfo(int /*remaining*/, int /*bonus*/) {}
    virtual void updateTargetInfo() {}
    // The target counters without the character's reaction (a flying piece has arrived).
    virtual void updateTargetInfoText() {}
    virtual void updateItemInfo() {}
    virtual void updateSkillInfo() {}
    // The layer that flying target pieces, bonus sparks and their bursts are added to; null:
    // they are not shown.
    virtual eng::Node* getEffectLayer() { return nullptr; }
    // The icon of one target key, where its flying pieces land; null when not shown.
    virtual eng::Node* getTargetIcon(const std::string& /*key*/) const { return nullptr; }
    // The move counter, where the bonus sparks start; null when not shown.
    virtual eng::Node* getStepCounter() const { return nullptr; }
    // Where an item's slot lies (gift pieces fly there).
    virtual eng::Vec2 getItemPos(QvItem /*item*/) const { return eng::Vec2::ZERO; }
    // Plays a sound file at most once per short guard time, however many ask for it.
    virtual void playSoundEffect_2(const std::string& /*file*/) {}
    // Shows the notice that no move is left; `whenGone` reshuffles once it has faded. False
    // when no notice is shown, and the board reshuffles at once.
    virtual bool showReshuffleNotice(std::function<void()> /*whenGone*/) { return false; }

    // The character's reaction to the course of play (the game's reaction numbers).
    virtual void girlControl(int /*first*/, int /*second*/) {}

    // Items. spendItem() spends one `item` and then runs onUsed; lacking one, a screen may
    // offer to buy it and runs onUsed only once it is bought and spent (onFailed when the
    // offer is declined). With no screen the stock is spent and nothing is offered.
    virtual void spendItem(QvItem item, std::function<void()> onUsed, std::function<void()> onFailed);
    // An armed item or skill has been applied to a cell: what showed it armed goes.
    virtual void closeItemPanel() {}
};
