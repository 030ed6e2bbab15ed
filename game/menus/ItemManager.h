#pragma once

#include <functional>

#include "game/playerdata/QvItem.h"

namespace eng {
class Node;
}

// The single route by which the game spends and buys items. Using an item spends it (level
// stock first); lacking it, the same call turns into an offer to buy it and, once bought,
// uses it. Buying pays gold and grants the item, into the owned stock or, for items chosen
// before a level, into the level stock. Gold is never bought: lacking it shows the no-gold
// notice. Callbacks may be empty; each is copied into whatever popup holds the purchase,
// and nothing stays pending here. Created by the first getInstance(), never destroyed;
// main thread only.
class ItemManager {
public:
    using Callback = std::function<void()>;
    static constexpr const char* NO_GOLD_PICTURE = "public/noCoin.png";
    static constexpr const char* NO_GOLD_NAME = "NoGoldNotice";
    static constexpr const char* NO_ENERGY_NAME = "NoEnergyNotice";
    static constexpr const char* NO_ENERGY_TEXT = "no_energy";
    static constexpr int POPUP_Z = 9999;
    static constexpr int NOTICE_Z = 10000;
    static constexpr int SHOP_Z = 100;

    static ItemManager* getInstance();
    ItemManager(const ItemManager&) = delete;
    ItemManager& operator=(const ItemManager&) = delete;

    // Spends `count` of `item` and runs onSuccess; without enough, offers to buy them
    // (GOLD: the notice, no callback). After a purchase the items are spent and onSuccess
    // runs; a declined offer runs onFail.
    void useItem(QvItem item, int count, Callback onSuccess, Callback onFail);
    // Buys `count` of `item` for `price` gold, asking first when `confirm`. During a level
    // an in-level item opens the shop (or, out of moves, the extra-moves offer) unless the
    // shop is already open; ENERGY opens the energy pack.
    void buyItem(QvItem item, int count, int price, bool confirm, Callback onSuccess, Callback onFail,
                 bool toLevelStock);

    // The "not enough gold" picture in the middle of the running scene: 2 s, then a 2 s fade.
    static void showNoGoldNotice();

private:
    struct Purchase {
        QvItem item;
        int count;
        int price;
        bool toLevelStock;
        Callback onSuccess;
        Callback onFail;
    };

    ItemManager() = default;
    void pay(const Purchase& purchase);
    static void grant(const Purchase& purchase);
    // The in-level items bought during a level; false when not in a level.
    bool buyInLevel(const Purchase& purchase);
    void buyPlain(const Purchase& purchase, bool confirm);
    static void addToRunningScene(eng::Node* popup, int z);

    static ItemManager* _instance;
};
