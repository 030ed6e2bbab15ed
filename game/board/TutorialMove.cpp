/*
 * Looks up a level's scripted move in a fixed table; the pointer stays owned by the table.
 */
#include "game/board/TutorialMove.h"

namespace {

// In level 1 the piece from (9, 3) moves to (8, 3) and joins (6, 3) and (7, 3).
const TutorialMove TUTORIAL_MOVES[] = {
    {1, {{6, 3}, {7, 3}, {9, 3}}, {9, 3}, {8, 3}},
    {2, {{9, 3}, {9, 4}, {9, 6}, {8, 5}}, {8, 5}, {9, 5}},
    {3, {{8, 4}, {8, 5}, {6, 3}, {7, 3}, {9, 3}}, {9, 3}, {8, 3}},
    {4, {{5, 2}, {6, 2}, {8, 2}, {9, 2}, {7, 3}}, {7, 3}, {7, 2}},
    {5, {{7, 4}, {8, 4}}, {7, 4}, {8, 4}},
    {6, {{8, 5}, {8, 6}}, {8, 5}, {8, 6}},
    {10, {{5, 5}, {6, 5}}, {5, 5}, {6, 5}},
};

}  // namespace

const TutorialMove* TutorialMove::of(int level) {
    for (const TutorialMove& move : TUTORIAL_MOVES) {
        if (move.level == level) return &move;
    }
    return nullptr;
}
