#pragma once

#include "game/board/Obstruction.h"

// A monster that sits on a piece (which then never counts in a run) and, whenever the
// board has become quiet (turn phase 2), jumps onto a random neighbouring cell above,
// below, right or left that holds a coloured piece and is open to falling pieces. It must
// be the top of its cell's stack.
class JumpMonster : public Obstruction {
public:
    static JumpMonster* create(int id, int row, int col, int zorder);
    bool initMonster(int id, int row, int col, int zorder);

private:
    float jump(int phase);
    void animateJump(int row, int col);
};
