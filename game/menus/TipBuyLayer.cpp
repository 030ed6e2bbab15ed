/*
 * Fills the purchase popup from its layout and turns its two buttons into one callback each.
 * initTipBuy loads the layout, keeps the callbacks, wires the buttons and lets showOffer choose
 * between the offer and the purchase-done picture. From then on a finished touch on a button
 * drives it: "sure" runs _onSure alone, while "close" goes through close() and runs _onClose
 * alone. Price and count are only displayed; no gold or item changes hands here, so the purchase
 * itself is up to _onSure.
 */
#include "game/menus/TipBuyLayer.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/WidgetLookup.h"
#include "game/playerdata/QvDataManager.h"
#include "game/playerdata/QvHelper.h"

TipBuyLayer* TipBuyLayer::create(QvItem item, int count, int price, Callback onSure, Callback onClose) {
    return eng::createWith(&TipBuyLayer::initTipBuy, item, count, price, std::move(onSure), std::move(onClose));
}

TipBuyLayer::~TipBuyLayer() = default;

bool TipBuyLayer::initTipBuy(QvItem item, int count, int price, Callback onSure, Callback onClose) {
    if (!MyBaseLayer::init()) return false;
    setName("TipBuyLayer");
    // The lookups below search the loaded root, so this comes first. A failure ends here, before
    // the callbacks are kept, and neither will run.
    if (!loadRoot(LAYOUT_FILE)) return false;
    _onSure = std::move(onSure);
    _onClose = std::move(onClose);
    // A missing button only stays without its listener; the popup is still created.
    if (auto* sure = eng::WidgetLookup::requireWidgetAs<eng::Button>(_rootNode, "sure", LAYOUT_FILE, "Button")) {
        sure->addTouchEventListener([this](eng::Ref* sender, auto type) { sureCallback(sender, type); });
    }
    if (auto* close = eng::WidgetLookup::requireWidgetAs<eng::Button>(_rootNode, "close", LAYOUT_FILE, "Button")) {
        close->addTouchEventListener([this](eng::Ref* sender, auto type) { closeCallback(sender, type); });
    }
    showOffer(item, count, price);
    return true;
}

void TipBuyLayer::showOffer(QvItem item, int count, int price) {
    eng::Widget* word = eng::requireWidget(_rootNode, "word", LAYOUT_FILE);
    eng::Widget* done = eng::requireWidget(_rootNode, "buy_success", LAYOUT_FILE);
    // A count of 3 at a price of 200 shows "word" with 200 and 3 filled in. With PURCHASE_DONE the
    // item and the price are ignored.
    const bool offer = count != PURCHASE_DONE;
    if (word) word->setVisible(offer);
    if (done) done->setVisible(!offer);
    if (!offer) return;
    using eng::WidgetLookup;
    if (auto* gold = WidgetLookup::requireWidgetAs<eng::TextAtlas>(_rootNode, "gold_num", LAYOUT_FILE, "TextAtlas")) {
        gold->setString(std::to_string(price));
    }
    if (auto* number = WidgetLookup::requireWidgetAs<eng::TextAtlas>(_rootNode, "item_num", LAYOUT_FILE, "TextAtlas")) {
        number->setString(std::to_string(count));
    }
    if (auto* picture = WidgetLookup::requireWidgetAs<eng::ImageView>(_rootNode, "img_item", LAYOUT_FILE, "ImageView")) {
        picture->loadTexture(QvDataManager::getInstance()->getItemFileName(item));
    }
}

void TipBuyLayer::sureCallback(eng::Ref*, eng::Widget::TouchEventType type) {
    if (type != eng::Widget::TouchEventType::ENDED) return;
    // _onSure is a member: if it took the popup down, the function would be destroyed while
    // running. The extra reference prevents that, and nothing touches the popup after release().
    retain();
    QvHelper::getInstance()->playButtonSound();
    if (_onSure) _onSure();
    removeFromParent();
    release();
}

void TipBuyLayer::closeCallback(eng::Ref*, eng::Widget::TouchEventType type) {
    if (type != eng::Widget::TouchEventType::ENDED) return;
    // The click is played here because close() is silent.
    QvHelper::getInstance()->playButtonSound();
    close();
}

// A callback may take the popup's parent down with it; the popup stays alive until done.
void TipBuyLayer::close() {
    retain();
    if (_onClose) _onClose();
    removeFromParent();
    release();
}
