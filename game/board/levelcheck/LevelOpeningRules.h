#pragma once

#include "game/board/BoardCell.h"

class LevelMoves;
struct TutorialMove;
class LevelReport;

// The opening layout: no run of three is already formed, the board's hint search finds a
// move, no swap lines up a run that no wave can remove, and a tutorial level holds exactly
// the pattern of its TutorialMove.
//
// A tutorial move names the pieces its highlight shows and the swipe of its hand. A swipe
// between two specials (or a colour bomb and anything) must fire them: the highlight is
// then the two of them. Any other swipe must line up exactly the highlighted pieces, each
// named by the cell it starts on, and nothing else on the board.
class LevelOpeningRules {
public:
    static void check(int level, LevelMoves& moves, LevelReport& report);

private:
    static void checkRuns(const LevelMoves& moves, LevelReport& report);
    static void checkTutorial(const TutorialMove& tutorial, LevelMoves& moves, LevelReport& report);
};
