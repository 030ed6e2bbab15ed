#pragma once

#include <map>

#include "game/playerdata/QvItem.h"

namespace eng {
class Node;
}

// What the inventory needs of the level map while the map is on stage: its counters and
// the reward fly-in. The map registers itself with setCurrent(this) when it is created and
// setCurrent(nullptr) when it leaves the running scene; while none is registered, item
// changes refresh nothing and fly nowhere.
class LevelMapHook {
public:
    virtual ~LevelMapHook() = default;

    // The registered map, or null.
    static LevelMapHook* getCurrent() { return _current; }
    // Clearing the map also drops rewards still waiting for its fly-in: their counts are
    // already in the stock, only the pictures are lost.
    static void setCurrent(LevelMapHook* map);

    // The node the fly-in's delayed start runs on (the map scene); null: no fly-in.
    virtual eng::Node* getFlyInNode() = 0;
    virtual void updateGold() = 0;
    virtual void updateEnergy() = 0;
    // Flies one picture per entry, in ascending id order; the map refreshes each counter
    // (updateLevelSelectScene) as its picture arrives.
    virtual void flyInRewards(const std::map<QvItem, int>& rewards) = 0;

private:
    static LevelMapHook* _current;
};

// Refreshes the level map's counter of `item` when the map is shown: GOLD and ENERGY have
// one; any other item, or no map, does nothing.
void updateLevelSelectScene(QvItem item);
