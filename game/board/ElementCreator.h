#pragma once

#include "game/board/Obstruction.h"

// A spawner above a column: every fall drops a new piece from it into the empty cell
// straight below, its colour drawn from the level's spawn weights.
class ElementCreator : public Obstruction {
public:
    static ElementCreator* create(int id, int row, int col, int zorder);
    bool initCreator(int id, int row, int col, int zorder);
};
