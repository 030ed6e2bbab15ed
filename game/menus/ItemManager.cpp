/*
 * Spends items and turns a shortage into a purchase. useItem cuts the stock or calls buyItem with
 * a retry of itself as the success callback; buyItem sends the purchase to the energy pack, to the
 * shop or extra-moves offer of a running level, or to the plain path. The plain path asks first if
 * told to, then pay() spends gold through useItem again and grant() adds the goods before running
 * the callback.
 */
#include "game/menus/ItemManager.h"

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "game/menus/GiftLayer.h"
#include "game/menus/NoticeCard.h"
#include "game/menus/PlayScreen.h"
#include "game/menus/ShopLayer.h"
#include "game/menus/TipBuyLayer.h"
#include "game/playerdata/QvDataManager.h"

ItemManager* ItemManager::_instance = nullptr;

namespace {


// A range test on ids: an item placed between TALISMAN and STEP_5 becomes an in-level item.
bool isLevelItem(QvItem item) {
    const int id = toId(item);
    return id >= toId(QvItem::TALISMAN) && id <= toId(QvItem::STEP_5);
}

}  // namespace

ItemManager* ItemManager::getInstance() {
    if (!_instance) _instance = new ItemManager();
    return _instance;
}

void ItemManager::useItem(QvItem item, int count, Callback onSuccess, Callback onFail) {
    QvDataManager* data = QvDataManager::getInstance();
    if (data->cutItem(item, count)) {
        if (onSuccess) onSuccess();
        return;
    }
    // pay() comes through here for its gold, so without this stop a lack of gold would start
    // buying gold with gold.
    if (item == QvItem::GOLD) {
        showNoGoldNotice();
        return;
    }
    // The fraction is dropped after multiplying: a unit price of 2.5 for 3 items gives 7.
    const int price = static_cast<int>(data->getItemPrice(item) * static_cast<float>(count));
    // The retry holds copies, since a popup may run it long after this call. It must be built
    // before onFail is moved away in the next line.
    Callback retry = [this, item, count, onSuccess, onFail] { useItem(item, count, onSuccess, onFail); };
    buyItem(item, count, price, true, std::move(retry), std::move(onFail), false);
}

void ItemManager::buyItem(QvItem item, int count, int price, bool confirm, Callback onSuccess, Callback onFail,
                          bool toLevelStock) {
    // Energy is not sold by count here: count and price are ignored, and the pack has its own.
    if (item == QvItem::ENERGY) {
        NoticeCard::show(eng::Director::getInstance()->getRunningScene(), NO_ENERGY_NAME, NO_ENERGY_TEXT);
        addToRunningScene(GiftLayer::create(PayType::ENERGY, std::move(onSuccess), std::move(onFail)), POPUP_Z);
        return;
    }
    const Purchase purchase{item, count, price, toLevelStock, std::move(onSuccess), std::move(onFail)};
    if (isLevelItem(item) && buyInLevel(purchase)) return;
    buyPlain(purchase, confirm);
}

// Out of moves the only offer is more moves; otherwise the player buys in the shop, and a
// purchase made there goes through as any other.
bool ItemManager::buyInLevel(const Purchase& purchase) {
    PlayScreen* screen = PlayScreen::find();
    if (!screen) return false;
    if (screen->isOutOfMoves()) {
        addToRunningScene(GiftLayer::create(PayType::ADD_STEP, purchase.onSuccess, purchase.onFail), POPUP_Z);
        return true;
    }
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    // With the shop already open the purchase comes from it, and false sends it on to the plain
    // path instead of opening a second shop.
    if (running->getChildByName(ShopLayer::NODE_NAME)) return false;
    ShopLayer::openOn(running, SHOP_Z);
    return true;
}

void ItemManager::buyPlain(const Purchase& purchase, bool confirm) {
    if (!confirm) {
        pay(purchase);
        return;
    }
    // The question outlives this call, so its callback captures the whole purchase by value.
    TipBuyLayer* ask = TipBuyLayer::create(purchase.item, purchase.count, purchase.price,
                                           [this, purchase] { pay(purchase); }, purchase.onFail);
    if (!ask) return;
    ask->setSwallowLayer(true, false, nullptr);
    addToRunningScene(ask, POPUP_Z);
}

// Gold is spent at once or not at all (the notice), so `granted` is known when it returns.
void ItemManager::pay(const Purchase& purchase) {
    bool granted = false;
    useItem(
        QvItem::GOLD, purchase.price,
        [&granted, &purchase] {
            granted = true;
            grant(purchase);
        },
        purchase.onFail);
    if (PlayScreen* screen = PlayScreen::find()) {
        // A failed purchase reports GOLD with a price of 0, so the play screen is told in both
        // cases.
        screen->showItemCounts(granted ? purchase.item : QvItem::GOLD, granted ? purchase.price : 0);
    }
}

void ItemManager::grant(const Purchase& purchase) {
    QvDataManager* data = QvDataManager::getInstance();
    // The goods are added before onSuccess, because the callback may be useItem's retry, which
    // spends them at once.
    if (purchase.toLevelStock) {
        data->_levelItems[purchase.item] += purchase.count;
    } else {
        data->addItem(purchase.item, purchase.count, true);
    }
    if (purchase.onSuccess) purchase.onSuccess();
}

void ItemManager::showNoGoldNotice() {
    auto* notice = eng::ImageView::create(NO_GOLD_PICTURE);
    if (!notice) return;
    notice->setName(NO_GOLD_NAME);
    if (eng::Scene* running = eng::Director::getInstance()->getRunningScene()) NoticeCard::present(running, notice);
}

void ItemManager::addToRunningScene(eng::Node* popup, int z) {
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    if (popup && running) running->addChild(popup, z);
}
