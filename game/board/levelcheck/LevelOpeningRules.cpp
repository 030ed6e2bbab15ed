#include "game/board/levelcheck/LevelOpeningRules.h"

#include <set>
#include <string>

#include "game/board/levelcheck/LevelMoves.h"
#include "game/board/levelcheck/LevelReport.h"

namespace {

// What the first levels' tutorials show; the board highlights the same cells.
const LevelOpeningRules::Tutorial TUTORIALS[] = {
    {1, {{6, 3}, {7, 3}, {9, 3}}, {9, 3}, {8, 3}},
    {2, {{9, 3}, {9, 4}, {9, 6}, {8, 5}}, {8, 5}, {9, 5}},
    {3, {{8, 4}, {8, 5}, {6, 3}, {7, 3}, {9, 3}}, {9, 3}, {8, 3}},
    {4, {{5, 2}, {6, 2}, {8, 2}, {9, 2}, {7, 3}}, {7, 3}, {7, 2}},
    {5, {{7, 4}, {8, 4}}, {7, 4}, {8, 4}},
    {6, {{8, 5}, {8, 6}}, {8, 5}, {8, 6}},
    {10, {{5, 5}, {6, 5}}, {5, 5}, {6, 5}},
};

std::string cellList(const std::set<LevelCell>& cells) {
    std::string text;
    for (LevelCell cell : cells) {
        text += (text.empty() ? "(" : " (") + std::to_string(cell.row) + "," + std::to_string(cell.col) + ")";
    }
    return text.empty() ? "nothing" : text;
}

}  // namespace

const LevelOpeningRules::Tutorial* LevelOpeningRules::tutorialOf(int level) {
    for (const Tutorial& tutorial : TUTORIALS) {
        if (tutorial.level == level) return &tutorial;
    }
    return nullptr;
}

void LevelOpeningRules::check(int level, LevelMoves& moves, LevelReport& report) {
    checkRuns(moves, report);
    if (!moves.hasMove()) {
        report.add("the opening layout has no move the board's hint search finds (swaps from rows and columns 1 to 9)");
    }
    if (const Tutorial* tutorial = tutorialOf(level)) checkTutorial(*tutorial, moves, report);
}

void LevelOpeningRules::checkRuns(const LevelMoves& moves, LevelReport& report) {
    for (const LevelMoves::Run& run : moves.runs()) {
        report.add(run.start, "a run of " + std::to_string(run.length) + " of colour " + std::to_string(run.colour) +
                                  (run.across ? " across" : " upwards") + " is already formed");
    }
}

void LevelOpeningRules::checkTutorial(const Tutorial& tutorial, LevelMoves& moves, LevelReport& report) {
    std::set<LevelCell> highlighted(tutorial.highlighted.begin(), tutorial.highlighted.end());
    highlighted.insert({tutorial.from, tutorial.to});
    bool complete = true;
    for (LevelCell cell : highlighted) {
        if (moves.hasPiece(cell)) continue;
        report.add(cell, "the tutorial needs a piece here");
        complete = false;
    }
    if (!complete) return;
    std::string swipe = "the tutorial's swipe from " + cellName(tutorial.from) + " to " + cellName(tutorial.to);
    if (!moves.canSwap(tutorial.from, tutorial.to)) {
        report.add(swipe + " is not a swap the board allows");
        return;
    }
    std::set<LevelCell> expected(tutorial.highlighted.begin(), tutorial.highlighted.end());
    std::set<LevelCell> cleared = moves.isCombination(tutorial.from, tutorial.to)
                                      ? std::set<LevelCell>{tutorial.from, tutorial.to}
                                      : moves.runCellsAfterSwap(tutorial.from, tutorial.to);
    if (cleared != expected) {
        report.add(swipe + " clears " + cellList(cleared) + ", not the highlighted " + cellList(expected));
    }
}
