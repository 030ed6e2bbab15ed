#pragma once

#include <map>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/ui/Widget.h"
#include "game/menus/MyBaseLayer.h"

class PopupLookup;

// The lost level's popup ("GameLossLayer/GameLossLayer.csb"): every target of the level
// with a tick when it was done and a cross when not, a free "again" and "close" back to
// the level map. Items bought for the attempt are lost; the attempt's task progress is
// not credited.
//
// A layout without some widget is logged and the popup leaves out what it cannot show;
// with no layout at all create() gives null.
class GameLossLayer : public MyBaseLayer {
public:
    static constexpr const char* LAYOUT_FILE = "GameLossLayer/GameLossLayer.csb";
    static constexpr int TARGET_SLOTS = 6;

    // `remaining`: what was left of each target key, in key text order.
    static GameLossLayer* create(const std::map<std::string, int>& remaining, int level);
    bool initLoss(const std::map<std::string, int>& remaining, int level);

    void againCallback(eng::Ref* sender, eng::Widget::TouchEventType type);
    void closeCallback(eng::Ref* sender, eng::Widget::TouchEventType type);
    // The back key: as "close", while that button is awake.
    void close() override;

    // Where the first `keys` slots go within the target panel, and their scale (0 keeps
    // the layout's). Six or more keys keep the layout's places: null.
    struct Placing {
        float x[TARGET_SLOTS - 1];
        float scale;
    };
    static const Placing* placingFor(int keys);

    int _lossLevel = 0;
    eng::Widget* _closeButton = nullptr;

private:
    void showTargets(const PopupLookup& lookup, const std::map<std::string, int>& remaining);
    void placeTargets(eng::Widget* panel, int keys);

    eng::Widget* _againButton = nullptr;
};
