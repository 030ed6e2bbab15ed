#pragma once

#include <functional>
#include <string>

#include "game/playerdata/QvItem.h"

namespace eng {
class Node;
}

// What the level map and the level start popup need of buying before the game's purchase
// route (ItemManager) and its gift pack popups (GiftLayer) are in: the smallest pieces,
// each named after the call it stands in for, so the two can be joined by replacing the
// bodies. Main thread only.
//
// NOTE: the gold and energy packs and the shop are not built yet: opening one logs a line.
// The two character packs are offered with a message popup until their own popups exist.
class MapOffers {
public:
    using Callback = std::function<void()>;
    // The gift packs by their pack numbers.
    enum Pack { GOLD_PACK = 0, ENERGY_PACK = 1, ROLE_2_PACK = 3, ROLE_3_PACK = 4 };
    static constexpr int ROLE_PRICE = 200;
    static constexpr int NOTICE_Z = 10000;

    // As ItemManager::buyItem(item, 1, price, false, none, none, true): pays `price` gold
    // and puts one `item` into the level stock; short of gold, the no-gold notice.
    static void buyForLevel(QvItem item, int price);
    // As ItemManager::useItem(ENERGY, count, onSuccess, none): spends the energy and runs
    // onSuccess; short of it, offers the energy pack instead.
    static void spendEnergy(int count, const Callback& onSuccess);
    // As GiftLayer::create(pack, none, none) added to `parent` at `z`.
    static void openGiftPack(Pack pack, eng::Node* parent, int z);
    // As ShopLayer::create() opened on the map (drop-in, backdrop, z-order 100).
    static void openShop(eng::Node* parent);
    // The gold price on a shop offer's button: the number the label starts with. A label
    // that does not start with a digit has no price: -1, with one log line, and nothing
    // may be bought with it.
    static int shopPrice(const std::string& label);
    // "public/noCoin.png" in the middle of the running scene: 2 s, then a 2 s fade.
    static void showNoGoldNotice();

private:
    static void unlockRole(int role);
};
