#pragma once

#include <array>
#include <functional>
#include <vector>

#include "game/board/BoardCell.h"
#include "game/board/model/WaveMarks.h"

class BoardModel;
struct ModelPiece;

// Marking one wave on the board model: the runs of three or more and the specials they
// leave (4 in a row: line clearer, 5: colour bomb, crossing runs: area bomb), the swapped
// pair's combination, the specials caught in the wave going off in turn, collectables and
// protected pieces spared, and the tops the removals and effects mark. The marks stay on
// the model (pieces, tops, new specials); what else happened is returned.
class MatchRules {
public:
    // The colour a colour bomb that goes off alone takes, or -1 for none (it then takes
    // nothing).
    using BombColour = std::function<int(const BoardModel&)>;

    // Swap cells are where the swap started and where it went, after the exchange; (-1, -1)
    // for both when no swap made the wave. The board's bomb colour is drawBombColour.
    static WaveMarks markWave(BoardModel& model, board::Cell a, board::Cell b, const BombColour& bombColour);
    // The board's rule: a cell drawn at random (two draws of lrand48, row then column), then
    // the first cell from there on, else the last one before it, whose piece has a colour.
    static int drawBombColour(const BoardModel& model);

    // The cell takes part in a run of `colour`: in the grid, colour not 0, a piece of that
    // colour, and no top that stops it.
    static bool joins(const BoardModel& model, int row, int col, int colour);
    // The tops that removing the piece at (row, col) marks: the cell's own top when its
    // eliminateType is 0; a neighbour's when it is 1 or names the side the removed piece
    // lies on (4 above it, 5 to its right, 6 below, 7 to its left).
    static void markTopsByRemoval(BoardModel& model, int row, int col);
    // Marks every piece that joins runs of `colour` and the tops their removal marks; the
    // cells go to `targets` too, in that order, when it is given.
    static void markColour(BoardModel& model, int colour, std::vector<board::Cell>* targets);

private:
    MatchRules(BoardModel& model, board::Cell a, board::Cell b, const BombColour& bombColour)
        : _model(model), _a(a), _b(b), _bombColour(bombColour) {}

    ModelPiece* piece(int row, int col);
    int runLength(int row, int col, int dRow, int dCol) const;
    void findRuns(bool vertical);
    void markRun(int row, int col, int dRow, int dCol, int length);
    void placeSpecial(int row, int col, int dRow, int dCol, int length, int kind);
    void combineSwapped();
    void sweepLines(int rowFrom, int rowTo, int colFrom, int colTo, bool crossOnly);
    void markByEffect(int row, int col);
    bool takenByColourBomb(int row, int col, board::Cell bomb, int colour) const;
    void combineColourBomb(board::Cell bomb, board::Cell other);
    void fireColourBomb(board::Cell bomb);
    void fire(int row, int col);
    void finish();
    void settle(ModelPiece& piece);

    BoardModel& _model;
    const board::Cell _a;
    const board::Cell _b;
    const BombColour& _bombColour;
    std::array<std::array<bool, board::GRID>, board::GRID> _fired{};
    WaveMarks _marks;
};
