#pragma once

#include "engine/ui/Widget.h"
#include "game/menus/MyBaseLayer.h"

// The bag ("BagLayer/BagLayer.csb"): one row per item the player owns (tools and energy
// packs, never the currencies) with its picture, count and name; a row opens the item's
// info popup, after whose "sure" or use the bag lists the counts anew. Named "BagLayer";
// the map adds it at z-order 100.
class BagLayer : public MyBaseLayer {
public:
    using TouchType = eng::Widget::TouchEventType;
    static constexpr const char* LAYOUT_FILE = "BagLayer/BagLayer.csb";
    static constexpr int INFO_Z = 100;

    static BagLayer* create();
    bool init() override;
    ~BagLayer() override;

    void itemCallback(eng::Ref* sender, TouchType type);
    void closeCallback(eng::Ref* sender, TouchType type);
    // Drops the shown layout and loads it anew with the current counts, without an
    // opening animation.
    void refresh();

private:
    bool build();
    bool loadList();
};
