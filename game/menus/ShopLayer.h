#pragma once

#include <array>
#include <string>

#include "engine/ui/Widget.h"
#include "game/menus/MyBaseLayer.h"
#include "game/playerdata/QvItem.h"

namespace eng {
class Node;
class ScrollView;
}  // namespace eng

// The shop ("ShopLayer/ShopLayer.csb"): a scrolling list of offers "img_prop_bg_1", "_2",
// ... in "shop_ScrollView", each a fixed item and quantity sold for the gold price its
// button "bt_price" shows in "atla_price". Buying asks for confirmation and goes into the
// owned stock; the shop stays open. It gives itself no backdrop and no opening; openOn()
// does both, as every opener wants them.
class ShopLayer : public MyBaseLayer {
public:
    static constexpr const char* NODE_NAME = "ShopLayer";
    static constexpr const char* LAYOUT_FILE = "ShopLayer/ShopLayer.csb";
    struct Offer {
        QvItem item;
        int count;
    };
    static constexpr int OFFER_COUNT = 11;
    // Offer n is OFFERS[n - 1].
    static const std::array<Offer, OFFER_COUNT> OFFERS;

    ENG_CREATE_FUNC(ShopLayer)
    ~ShopLayer() override;
    bool init() override;
    // The shop dropping in from above over a dark backdrop, added to `parent` at `z`.
    static ShopLayer* openOn(eng::Node* parent, int z);
    // The price a label shows: the decimal number it starts with. False for a label that
    // does not start with a digit (or one too large for gold), which sells nothing.
    static bool readPrice(const std::string& label, int& price);

    void itemCallBack(eng::Ref* sender, eng::Widget::TouchEventType type);
    void closeCallback(eng::Ref* sender, eng::Widget::TouchEventType type);

    eng::ScrollView* _shopScroll = nullptr;

private:
    void wireOffers();
};
