#pragma once

#include <vector>

// The scripted first move of the tutorial levels (1 to 6 and 10): the pieces its highlight
// shows, each named by the cell it starts on, and the two ends of the hand's swipe. The
// board highlights them when it reads the level; the level checker proves that each
// tutorial level holds exactly this pattern.
struct TutorialMove {
    struct Cell {
        int row;
        int col;
    };

    int level;
    std::vector<Cell> highlighted;
    Cell from;
    Cell to;

    // The tutorial move of a level, or null.
    static const TutorialMove* of(int level);
};
