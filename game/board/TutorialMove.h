#pragma once

#include <vector>

#include "game/board/BoardCell.h"

// The scripted first move of the tutorial levels (1 to 6 and 10): the pieces its highlight
// shows, each named by the cell it starts on, and the two ends of the hand's swipe. The
// board highlights them when it reads the level; the level checker proves that each
// tutorial level holds exactly this pattern.
struct TutorialMove {

    int level;
    std::vector<board::Cell> highlighted;
    board::Cell from;
    board::Cell to;

    // The tutorial move of a level, or null.
    static const TutorialMove* of(int level);
};
