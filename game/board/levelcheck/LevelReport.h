#pragma once

#include <string>
#include <vector>

#include "game/board/BoardCell.h"

// One thing wrong with a level file, at a cell when there is one (row and column -1
// otherwise).
struct LevelProblem {
    board::Cell cell;
    std::string text;

    // "FILE: row R, column C: TEXT", or "FILE: TEXT" without a cell.
    std::string describe(const std::string& file) const;
};

// The problems the checks of one level file find, in the order found.
class LevelReport {
public:
    void add(const std::string& text) { _problems.push_back({board::Cell{}, text}); }
    void add(board::Cell cell, const std::string& text) { _problems.push_back({cell, text}); }
    const std::vector<LevelProblem>& problems() const { return _problems; }

private:
    std::vector<LevelProblem> _problems;
};

// "row R, column C".
std::string cellName(board::Cell cell);
// The text in double quotes, for naming properties and tokens in messages.
std::string quoted(const std::string& text);
