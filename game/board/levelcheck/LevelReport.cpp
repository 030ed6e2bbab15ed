/*
 * Turns level problems into message text, placing the cell between file name and text unless its
 * row is negative.
 */
#include "game/board/levelcheck/LevelReport.h"

std::string cellName(board::Cell cell) {
    return "row " + std::to_string(cell.row) + ", column " + std::to_string(cell.col);
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string LevelProblem::describe(const std::string& file) const {
    if (cell.row < 0) return file + ": " + text;
    return file + ": " + cellName(cell) + ": " + text;
}
