#pragma once

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/play/TurnReplay.h"
#include "tests/game/board/BoardTest.h"

namespace sftest {

// Whole turns on the turn fixture levels (tests/fixtures/turn/make_fixtures.py, numbered
// from 201), found before res/; the play screen's pictures are found as the game finds
// them. Boards may be repainted before they are played.
class TurnTest : public BoardTest {
protected:
    using Cells = std::set<std::pair<int, int>>;

    void SetUp() override {
        BoardTest::SetUp();
        eng::FileReader::getInstance()->setSearchPaths(
            {std::string(SUGARFALL_FIXTURES) + "/turn", SUGARFALL_RES, std::string(SUGARFALL_RES) + "/.."});
    }

    // The play scene of `level` through the replay driver, seeded and settled.
    MapLayer* start(int level, long seed = 1) {
        EXPECT_TRUE(replay.start(level, seed));
        return replay.board();
    }

    // Repaints pieces from text rows, the first row given at `top`, from column `left`:
    // a colour id for a plain piece, "id/kind" for a special, "B" a colour bomb, "C" a
    // collectable, "." leaves the cell as it is.
    static void paint(MapLayer* board, int top, int left, const std::vector<std::string>& rows) {
        for (size_t i = 0; i < rows.size(); ++i) {
            std::istringstream tokens(rows[i]);
            std::string token;
            for (int col = left; tokens >> token; ++col) {
                if (token != ".") repaint(board->_elements[top - static_cast<int>(i)][col], token);
            }
        }
    }

    static void repaint(EliminateElement* piece, const std::string& token) {
        ASSERT_NE(piece, nullptr) << token;
        piece->_canBeCollected = token == "C";
        piece->_effect = token == "B" ? 4 : 0;
        if (token == "B" || token == "C") {
            piece->changeType(token == "B" ? EliminateElement::COLOUR_BOMB_ID : EliminateElement::COLLECTABLE_ID, 0);
            return;
        }
        size_t slash = token.find('/');
        int colour = std::stoi(token.substr(0, slash));
        if (slash != std::string::npos) piece->_effect = std::stoi(token.substr(slash + 1));
        piece->changeType(colour, colour);
    }

    // Colours with no three alike in a line and no move on an 11 x 11 board: rows of two
    // alternating colours, four colours in 2 x 2 blocks.
    static void paintWithoutMoves(MapLayer* board) {
        for (int row = 0; row < board::GRID; ++row) {
            for (int col = 0; col < board::GRID; ++col) {
                if (EliminateElement* piece = board->_elements[row][col]) {
                    int colour = (row % 2) * 2 + col % 2 + 1;
                    piece->_effect = 0;
                    piece->changeType(colour, colour);
                }
            }
        }
    }

    static Cells marked(const MapLayer* board) {
        Cells cells;
        for (int row = 0; row < board::GRID; ++row) {
            for (int col = 0; col < board::GRID; ++col) {
                const EliminateElement* piece = board->_elements[row][col];
                if (piece && piece->_marked) cells.emplace(row, col);
            }
        }
        return cells;
    }

    // Every cell of rows rowFrom..rowTo x columns colFrom..colTo.
    static Cells block(int rowFrom, int rowTo, int colFrom, int colTo) {
        Cells cells;
        for (int row = rowFrom; row <= rowTo; ++row) {
            for (int col = colFrom; col <= colTo; ++col) cells.emplace(row, col);
        }
        return cells;
    }

    static Cells joined(Cells a, const Cells& b) {
        a.insert(b.begin(), b.end());
        return a;
    }

    size_t effectsPlayed(const std::string& path) const {
        size_t count = 0;
        for (const auto& call : audio->callsNamed("playEffect")) count += call.path == path;
        return count;
    }

    TurnReplay replay;
};

}  // namespace sftest
