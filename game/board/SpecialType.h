#pragma once

// What an obstruction is, beyond its flags. Walls sit on one edge of their cell.
enum SpecialType : int {
    OBSTRUCTION_PLAIN = 0,  // blocker, jelly, cage
    WARP_GATE = 1,
    COLLECTOR = 2,          // below a column
    CREATOR = 3,            // above a column
    WALL_TOP = 4,
    WALL_RIGHT = 5,
    WALL_BOTTOM = 6,
    WALL_LEFT = 7,
    JUMP_MONSTER = 8,
};
