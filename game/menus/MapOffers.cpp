#include "game/menus/MapOffers.h"

#include "engine/scene/Node.h"
#include "game/menus/GiftLayer.h"
#include "game/menus/ItemManager.h"
#include "game/menus/PayType.h"

void MapOffers::buyForLevel(QvItem item, int price) {
    ItemManager::getInstance()->buyItem(item, 1, price, false, nullptr, nullptr, true);
}

void MapOffers::spendEnergy(int count, const Callback& onSuccess) {
    ItemManager::getInstance()->useItem(QvItem::ENERGY, count, onSuccess, nullptr);
}

void MapOffers::openGiftPack(Pack pack, eng::Node* parent, int z) {
    GiftLayer* offer = GiftLayer::create(static_cast<PayType>(pack), nullptr, nullptr);
    if (offer && parent) parent->addChild(offer, z);
}

void MapOffers::showNoGoldNotice() { ItemManager::showNoGoldNotice(); }
