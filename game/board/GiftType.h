#pragma once

// A piece's gift: every kind other than GIFT_NONE grants one random item when the piece is
// removed (all three behave alike).
enum GiftType : int {
    GIFT_NONE = 0,
    GIFT_1 = 1,
    GIFT_2 = 2,
    GIFT_3 = 3,
};
