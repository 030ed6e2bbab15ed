#pragma once

#include <array>

#include "engine/ui/Widget.h"
#include "game/menus/MyBaseLayer.h"

// The popup a level opens with on the level map: the level's number, the stars earned, its
// targets and the four boosters, each bought for this attempt with a tap (a second tap or
// closing the popup gives the gold back). Start pays 5 energy, sends an energy picture
// flying into the start button and fades to the play screen; short of energy, the energy
// offer opens instead. Named "LevelStartLayer"; the map adds it at z-order 100.
class LevelStartLayer : public MyBaseLayer {
public:
    using TouchType = eng::Widget::TouchEventType;
    static constexpr const char* LAYOUT_FILE = "LevelStartLayer/LevelStartLayer.csb";
    static constexpr int ITEM_SLOTS = 4;
    static constexpr int TARGET_PICTURES = 6;
    static constexpr int ENERGY_COST = 5;

    // Null (the layout reader logs why) when the layout cannot be loaded.
    static LevelStartLayer* create(int level);
    bool initWithLevel(int level);

    void itemCallback(eng::Ref* sender, TouchType type);
    // Buys item `id` (1..4) for this attempt, or gives it back when it is bought already.
    void itemCall(int id);
    void startCallback(eng::Ref* sender, TouchType type);
    void closeCallback(eng::Ref* sender, TouchType type);
    // Gives back every item bought here, with its gold, and leaves.
    void close() override;

    int _startLevel = 0;
    std::array<eng::Widget*, ITEM_SLOTS> _itemChecks{};

private:
    void showStars();
    void showTargets();
    void setUpItems();
    void addBombHint();
    void dismissBombHint();
    // Takes one bought item back; its gold comes back only when the item did.
    void giveBack(int id);
    void onStart(bool clockWasFull);
    eng::Widget* check(int id) const { return id >= 1 && id <= ITEM_SLOTS ? _itemChecks[id - 1] : nullptr; }

    bool _started = false;
};
