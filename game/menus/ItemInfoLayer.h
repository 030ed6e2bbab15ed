#pragma once

#include <functional>

#include "engine/ui/Widget.h"
#include "game/menus/MyBaseLayer.h"
#include "game/menus/TipLayer.h"
#include "game/playerdata/QvItem.h"

// One item of the bag ("BagLayer/BagItemInfoLayer.csb"): its picture, name and
// description. A tool has "sure"; an energy pack has "use", which turns the pack into
// energy. At full energy "use" spends nothing and says so. `onDone` runs after "sure" and
// after a use (the bag rebuilds itself with it); "close" only closes. Named
// "ItemInfoLayer".
class ItemInfoLayer : public MyBaseLayer {
public:
    using Callback = std::function<void()>;
    using TouchType = eng::Widget::TouchEventType;
    static constexpr const char* LAYOUT_FILE = "BagLayer/BagItemInfoLayer.csb";
    static constexpr const char* FULL_ENERGY_TEXT = TipLayer::FULL_ENERGY_TEXT;

    // Null (the layout reader logs why) when the layout cannot be loaded.
    static ItemInfoLayer* create(QvItem item, Callback onDone);
    bool initWithItem(QvItem item, Callback onDone);
    ~ItemInfoLayer() override;

    void closeCallback(eng::Ref* sender, TouchType type);
    void sureCallback(eng::Ref* sender, TouchType type);
    void useCallback(eng::Ref* sender, TouchType type);
    // The energy an energy pack gives; 0 for any other item.
    static int energyOf(QvItem item);

    QvItem _item = QvItem::TALISMAN;
    Callback _onDone;

private:
    void listen(const char* name, void (ItemInfoLayer::*handler)(eng::Ref*, TouchType));
    void showPictures();
    void finish(bool done);
};
