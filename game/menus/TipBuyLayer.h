#pragma once

#include <functional>

#include "engine/ui/Widget.h"
#include "game/menus/MyBaseLayer.h"
#include "game/playerdata/QvItem.h"

// The purchase confirmation ("TipLayer/TipBuyLayer.csb"): "buy `count` of `item` for
// `price` gold?" with the item's picture, or, with count -1, the purchase-done picture
// alone. Its opener gives it the backdrop. Either callback may be empty; each runs before
// the popup leaves its parent.
class TipBuyLayer : public MyBaseLayer {
public:
    using Callback = std::function<void()>;
    static constexpr const char* LAYOUT_FILE = "TipLayer/TipBuyLayer.csb";
    static constexpr int PURCHASE_DONE = -1;

    // Null (the layout reader logs why) when the layout cannot be loaded.
    static TipBuyLayer* create(QvItem item, int count, int price, Callback onSure, Callback onClose);
    bool initTipBuy(QvItem item, int count, int price, Callback onSure, Callback onClose);
    ~TipBuyLayer() override;

    void sureCallback(eng::Ref* sender, eng::Widget::TouchEventType type);
    void closeCallback(eng::Ref* sender, eng::Widget::TouchEventType type);
    // Closes without a sound of its own (the back key calls it directly).
    void close() override;

    Callback _onSure;
    Callback _onClose;

private:
    void showOffer(QvItem item, int count, int price);
};
