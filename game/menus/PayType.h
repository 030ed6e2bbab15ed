#pragma once

// The gift packs, each a one-screen offer paid with gold (GiftLayer). The values are the
// packs' numbers wherever a pack is opened.
enum class PayType : int {
    GOLD = 0,
    ENERGY = 1,
    SKILL = 2,
    ROLE_2 = 3,
    ROLE_3 = 4,
    ADD_STEP = 5,
};
