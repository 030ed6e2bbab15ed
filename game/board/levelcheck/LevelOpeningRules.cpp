/*
 * Checks a level's opening layout and adds a message to the report for what it finds. The checks
 * run in a fixed order: runs already formed, no move to start with, swaps whose run would stay
 * stuck, then the tutorial swipe if the level has one. A finding in one check does not stop the
 * next, so one report can show several kinds of problem.
 */
#include "game/board/levelcheck/LevelOpeningRules.h"

#include <set>
#include <string>
#include <vector>

#include "game/board/TutorialMove.h"

#include "game/board/levelcheck/LevelMoves.h"
#include "game/board/levelcheck/LevelReport.h"

namespace {

// A set drops repeated cells and ignores listing order, so the comparison in checkTutorial depends
// only on which cells are named.
std::set<board::Cell> levelCells(const std::vector<board::Cell>& cells) { return {cells.begin(), cells.end()}; }

std::string cellList(const std::set<board::Cell>& cells) {
    std::string text;
    for (board::Cell cell : cells) {
        text += (text.empty() ? "(" : " (") + std::to_string(cell.row) + "," + std::to_string(cell.col) + ")";
    }
    return text.empty() ? "nothing" : text;
}

}  // namespace

void LevelOpeningRules::check(int level, LevelMoves& moves, LevelReport& report) {
    checkRuns(moves, report);
    if (!moves.hasMove()) {
        report.add("the opening layout has no move the board's hint search finds (swaps from rows and columns 1 to 9)");
    }
    for (const auto& [a, b] : moves.stuckRunSwaps()) {
        report.add(a, "the swap with " + cellName(b) +
                          " lines up a run no wave can remove: each of its pieces lies under a top that protects "
                          "it and that the run does not clear");
    }
    if (const TutorialMove* tutorial = TutorialMove::of(level)) checkTutorial(*tutorial, moves, report);
}

void LevelOpeningRules::checkRuns(const LevelMoves& moves, LevelReport& report) {
    for (const LevelMoves::Run& run : moves.runs()) {
        report.add(run.start, "a run of " + std::to_string(run.length) + " of colour " + std::to_string(run.colour) +
                                  (run.across ? " across" : " upwards") + " is already formed");
    }
}

void LevelOpeningRules::checkTutorial(const TutorialMove& tutorial, LevelMoves& moves, LevelReport& report) {
    const board::Cell from = tutorial.from;
    const board::Cell to = tutorial.to;
    const std::set<board::Cell> expected = levelCells(tutorial.highlighted);
    std::set<board::Cell> needed = expected;
    // The swiped cells need pieces even when the highlight leaves one of them out.
    needed.insert({from, to});
    bool complete = true;
    for (board::Cell cell : needed) {
        if (moves.hasPiece(cell)) continue;
        report.add(cell, "the tutorial needs a piece here");
        complete = false;
    }
    // The loop reports every gap before the check ends here; the swap is judged only with all the
    // pieces present.
    if (!complete) return;
    std::string swipe = "the tutorial's swipe from " + cellName(from) + " to " + cellName(to);
    if (!moves.canSwap(from, to)) {
        report.add(swipe + " is not a swap the board allows");
        return;
    }
    // A combination is compared by its two swiped cells alone, any other swap by the cells of its
    // runs.
    std::set<board::Cell> cleared =
        moves.isCombination(from, to) ? std::set<board::Cell>{from, to} : moves.runCellsAfterSwap(from, to);
    // Missing and extra cells both count: with (2,3) (2,4) (2,5) highlighted, a swipe that also
    // clears (2,6) is reported.
    if (cleared != expected) {
        report.add(swipe + " clears " + cellList(cleared) + ", not the highlighted " + cellList(expected));
    }
}
