#pragma once

#include <functional>

#include "game/playerdata/QvItem.h"

namespace eng {
class Node;
}

// What the level map and the level start popup buy, through the game's one purchase route
// (ItemManager) and its gift packs (GiftLayer). Main thread only.
class MapOffers {
public:
    using Callback = std::function<void()>;
    // The gift packs by their pack numbers.
    enum Pack { GOLD_PACK = 0, ENERGY_PACK = 1, ROLE_2_PACK = 3, ROLE_3_PACK = 4 };

    // Pays `price` gold and puts one `item` into the level stock; short of gold, the
    // no-gold notice.
    static void buyForLevel(QvItem item, int price);
    // Spends the energy and runs onSuccess; short of it, offers the energy pack instead.
    static void spendEnergy(int count, const Callback& onSuccess);
    // The gift pack popup added to `parent` at `z`.
    static void openGiftPack(Pack pack, eng::Node* parent, int z);
    static void showNoGoldNotice();
};
