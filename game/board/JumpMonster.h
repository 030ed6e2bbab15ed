#pragma once

#include "game/board/Obstruction.h"

// A monster that sits on a piece (which then never counts in a run) and, whenever the
// board has become quiet (turn phase 2), jumps onto a random neighbouring cell by the
// board model's rule (TurnActions::hop); the node shows the jump.
class JumpMonster : public Obstruction {
public:
    static JumpMonster* create(int id, int row, int col, int zorder);
    bool initMonster(int id, int row, int col, int zorder);

private:
    float jump(int phase);
    void animateJump(int row, int col);
};
