#pragma once

#include "game/board/GiftType.h"

// The piece in one board cell, as plain values. Identity (id): 1..9 the spawnable colours,
// 50 the collectable, 100 the colour bomb, 0 an empty cell that the next fall fills.
// colour is what runs are made of (0 never matches); special the special kind: 0 plain,
// 1 column clearer, 2 row clearer, 3 area bomb, 4 colour bomb.
struct ModelPiece {
    static constexpr int EMPTY_ID = 0;
    static constexpr int COLLECTABLE_ID = 50;
    static constexpr int COLOUR_BOMB_ID = 100;

    int id = EMPTY_ID;
    int colour = 0;
    int special = 0;
    // The special a run of this wave leaves on the piece.
    int pendingSpecial = 0;
    bool collectable = false;
    GiftType gift = GIFT_NONE;
    bool marked = false;
    // An empty cell: nothing to remove or show until the fall fills it.
    bool empty = true;
};
