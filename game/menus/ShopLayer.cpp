/*
 * Connects the shop's layout to its offers and turns a tap on a price button into a purchase
 * request. wireOffers() stores each offer's number as its button's tag, and itemCallBack() uses
 * that tag to find the item and count in OFFERS. The price is not in the table: it is read from
 * the button's label at the moment of the tap, then passed on to ItemManager.
 */
#include "game/menus/ShopLayer.h"

#include <cstdio>

#include "engine/action/FadeTo.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/WidgetLookup.h"
#include "game/menus/ItemManager.h"
#include "game/playerdata/QvHelper.h"

namespace {

constexpr float BACKDROP_FADE_SECONDS = 0.5f;
constexpr int MAX_PRICE = 1000000000;

}  // namespace

// The order must match the numbers of the layout's pictures: the button in "img_prop_bg_8" sells
// OFFERS[7], three bombs.
const std::array<ShopLayer::Offer, ShopLayer::OFFER_COUNT> ShopLayer::OFFERS = {{
    {QvItem::BOMB, 1},
    {QvItem::SHOVEL, 1},
    {QvItem::STEP_5, 1},
    {QvItem::TALISMAN, 1},
    {QvItem::ENERGY_SMALL, 1},
    {QvItem::ENERGY_BIG, 1},
    {QvItem::ENERGY_HUGE, 1},
    {QvItem::BOMB, 3},
    {QvItem::TALISMAN, 3},
    {QvItem::STEP_5, 3},
    {QvItem::SHOVEL, 3},
}};

ShopLayer::~ShopLayer() = default;

bool ShopLayer::init() {
    if (!MyBaseLayer::init()) return false;
    setName(NODE_NAME);
    _rootNode = eng::LayoutReader::createNode(LAYOUT_FILE);
    if (!_rootNode) return false;
    addChild(_rootNode);
    using eng::WidgetLookup;
    _shopScroll = WidgetLookup::requireWidgetAs<eng::ScrollView>(_rootNode, "shop_ScrollView", LAYOUT_FILE, "ScrollView");
    if (_shopScroll) {
        _shopScroll->setScrollBarEnabled(false);
        wireOffers();
    }
    if (auto* close = WidgetLookup::requireWidgetAs<eng::Button>(_rootNode, "bt_close", LAYOUT_FILE, "Button")) {
        close->addTouchEventListener([this](eng::Ref* sender, auto type) { closeCallback(sender, type); });
    }
    return true;
}

void ShopLayer::wireOffers() {
    for (int n = 1;; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "img_prop_bg_%d", n);
        eng::Widget* offer = eng::findWidget(_shopScroll, name);
        // The first missing number ends the list, so the pictures must be numbered without gaps. A
        // row that lacks only its button is skipped and the next one is still wired.
        if (!offer) break;
        auto* button = eng::WidgetLookup::requireWidgetAs<eng::Button>(offer, "bt_price", LAYOUT_FILE, "Button");
        if (!button) continue;
        button->setTag(n);
        button->addTouchEventListener([this](eng::Ref* sender, auto type) { itemCallBack(sender, type); });
    }
}

ShopLayer* ShopLayer::openOn(eng::Node* parent, int z) {
    ShopLayer* shop = create();
    if (!shop) return nullptr;
    shop->dropIn();
    shop->setSwallowLayer(true, false, eng::FadeTo::create(BACKDROP_FADE_SECONDS, 0));
    parent->addChild(shop, z);
    return shop;
}

bool ShopLayer::readPrice(const std::string& label, int& price) {
    long long value = 0;
    size_t digits = 0;
    while (digits < label.size() && label[digits] >= '0' && label[digits] <= '9') {
        value = value * 10 + (label[digits] - '0');
        // Tested after every digit, so value never gets past 10 * MAX_PRICE + 9 and cannot
        // overflow. "250x" goes through 2, 25 and 250 and stops at the x. `price` is left
        // untouched when the result is false.
        if (value > MAX_PRICE) return false;
        ++digits;
    }
    if (digits == 0) return false;
    price = static_cast<int>(value);
    return true;
}

void ShopLayer::itemCallBack(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (type != eng::Widget::TouchEventType::ENDED) return;
    QvHelper::getInstance()->playButtonSound();
    auto* button = dynamic_cast<eng::Widget*>(sender);
    if (!button) return;
    const int tag = button->getTag();
    // wireOffers() has no upper bound, so a picture numbered 12 would give its button tag 12, for
    // which OFFERS has no entry.
    if (tag < 1 || tag > OFFER_COUNT) return;
    auto* label = dynamic_cast<eng::TextAtlas*>(eng::findWidget(button, "atla_price"));
    int price = 0;
    if (!label || !readPrice(label->getString(), price)) {
        eng::log("layout \"%s\": offer %d has no price label that starts with a number", LAYOUT_FILE, tag);
        return;
    }
    const Offer& offer = OFFERS[tag - 1];
    ItemManager::getInstance()->buyItem(offer.item, offer.count, price, true, nullptr, nullptr, false);
}

void ShopLayer::closeCallback(eng::Ref*, eng::Widget::TouchEventType type) {
    if (type != eng::Widget::TouchEventType::ENDED) return;
    QvHelper::getInstance()->playButtonSound();
    // Comes last, since leaving the parent may destroy the popup.
    removeFromParent();
}
