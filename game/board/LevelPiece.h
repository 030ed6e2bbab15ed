#pragma once

#include <string>

#include "game/board/GiftType.h"

namespace eng {
class TmxProperties;
}

// What one object of a level's "element" group asks for, checked: a value outside its kinds
// gets one log line naming the file, the cell and the value, and the safe reading below,
// so a typo in a level never puts an invisible or unknown piece on the board.
//
// - "id" without a picture "element/e_<id>_0.png": the cell starts empty and the first
//   fall fills it.
// - "e_type" outside 0 to 9: the id's colour for ids 1 to 9, else 0 (never matches).
// - "effect" outside 0 to 4: a plain piece.
// - "giftType" outside 0 to 3: no gift.
struct LevelPiece {
    int id = 0;
    int type = 0;
    int effect = 0;
    bool collectable = false;
    GiftType gift = GIFT_NONE;

    static LevelPiece read(const eng::TmxProperties& properties, const std::string& file, int row, int col);
};
