#pragma once

#include <map>

#include "engine/ui/Widget.h"
#include "game/menus/MyBaseLayer.h"
#include "game/playerdata/QvItem.h"

class PopupLookup;

// The won level's popup ("GameWinLayer/GameWinLayer.csb"). Opening it records the win:
// the highest level passed, the best stars, the attempt's task progress and the awards of
// the stars won for the first time (plus WIN_GOLD on every win), which it pays at once,
// and saves it all together. The stars drop in one by one with their sound; the buttons,
// and with them the back key, wake only once the stars are in. "next" and "home" leave for
// the level map, which shows the awards flying in; "again" plays the level again for
// ENERGY_COST, through the energy offer when the player has less.
//
// A layout without some widget is logged and the popup leaves out what it cannot show;
// with no layout at all create() gives null.
class GameWinLayer : public MyBaseLayer {
public:
    static constexpr const char* LAYOUT_FILE = "GameWinLayer/GameWinLayer.csb";
    static constexpr int AWARD_SLOTS = 3;
    static constexpr int WIN_GOLD = 2;
    static constexpr int ENERGY_COST = 5;

    static GameWinLayer* create(int level, int score, int stars);
    bool initWin(int level, int score, int stars);

    void nextCallback(eng::Ref* sender, eng::Widget::TouchEventType type);
    void againCallback(eng::Ref* sender, eng::Widget::TouchEventType type);
    void homeCallback(eng::Ref* sender, eng::Widget::TouchEventType type);
    // The back key: as "home", once the buttons are awake.
    void close() override;
    // How long the buttons sleep after opening.
    static float buttonsAsleepSeconds(int stars);

    int _winLevel = 0;
    eng::Widget* _homeButton = nullptr;
    std::map<QvItem, int> _awards;
    bool _newLevel = false;

private:
    void recordWin(int level, int stars);
    void wireButtons(const PopupLookup& lookup);
    void showAwards(const PopupLookup& lookup);
    void centreAwards(int shown);
    void dropStars(const PopupLookup& lookup, int stars);
    void showScore(const PopupLookup& lookup, int score);
    void creditTasks();
    void wakeButtons();
    void leave(bool openNextLevel);
    void payAwards();

    eng::Widget* _nextButton = nullptr;
    eng::Widget* _againButton = nullptr;
};
