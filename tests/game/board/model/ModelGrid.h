#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "game/board/model/BoardModel.h"

namespace sftest {

// A board model drawn in a string, for rule tests. Lines are rows, the top line first and
// the last line row 0; tokens are cells from column 0, separated by spaces:
//   .   no cell           _   an empty cell         1..9  a plain piece of that colour
//   1|  column clearer    1-  row clearer           1+    area bomb
//   B   colour bomb       C   collectable
// and a top after the piece: p protects it (a cage), s keeps it out of runs, j a jelly
// that its piece's removal marks, m a top that travels with its piece when swapped.
// gridOf() draws a model the same way, a marked piece as x and a marked top in capitals.
class ModelGrid {
public:
    static BoardModel parse(const std::string& text) {
        BoardModel model;
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            if (line.find_first_not_of(' ') != std::string::npos) lines.push_back(line);
        }
        for (size_t i = 0; i < lines.size(); ++i) {
            std::istringstream tokens(lines[i]);
            int col = 0;
            for (std::string token; tokens >> token; ++col) {
                readCell(token, model.at(static_cast<int>(lines.size() - 1 - i), col));
            }
        }
        return model;
    }

    // The part of the model that a drawing covers (its lines and the tokens of its first
    // line), drawn as parse() reads it.
    static std::string gridOf(const BoardModel& model, const std::string& shape) {
        int rows = 0;
        int cols = 0;
        std::istringstream in(shape);
        for (std::string line; std::getline(in, line);) {
            if (line.find_first_not_of(' ') == std::string::npos) continue;
            if (rows++ == 0) {
                std::istringstream tokens(line);
                for (std::string token; tokens >> token;) ++cols;
            }
        }
        return gridOf(model, rows, cols);
    }

    // Rows 0 to `rows` - 1 and columns 0 to `cols` - 1.
    static std::string gridOf(const BoardModel& model, int rows, int cols) {
        std::string text;
        for (int row = rows - 1; row >= 0; --row) {
            for (int col = 0; col < cols; ++col) text += (col ? " " : "") + cellText(model.at(row, col));
            text += "\n";
        }
        return text;
    }

private:
    static void readCell(const std::string& token, ModelCell& cell) {
        if (token == ".") return;
        cell.exists = true;
        ModelPiece& piece = cell.piece;
        const char first = token[0];
        if (first >= '1' && first <= '9') {
            piece = plain(first - '0');
        } else if (first == 'B') {
            piece = plain(0);
            piece.id = ModelPiece::COLOUR_BOMB_ID;
            piece.special = 4;
        } else if (first == 'C') {
            piece = plain(0);
            piece.id = ModelPiece::COLLECTABLE_ID;
            piece.collectable = true;
        }
        for (char mark : token.substr(1)) {
            if (mark == '|') piece.special = 1;
            if (mark == '-') piece.special = 2;
            if (mark == '+') piece.special = 3;
            if (mark == 'p' || mark == 's' || mark == 'j' || mark == 'm') cell.stack.push_back(top(mark));
        }
    }

    static ModelPiece plain(int colour) {
        ModelPiece piece;
        piece.id = colour;
        piece.colour = colour;
        piece.empty = false;
        return piece;
    }

    static ModelObstruction top(char kind) {
        ModelObstruction top;
        top.id = kind;
        top.eliminateType = kind == 'j' ? 0 : 1;
        top.protectsPiece = kind == 'p';
        top.stopsPiece = kind == 's';
        top.byEffect = true;
        top.canThrough = kind == 'j';
        top.canMove = kind == 'm';
        return top;
    }

    static std::string cellText(const ModelCell& cell) {
        if (!cell.exists) return ".";
        const ModelPiece& piece = cell.piece;
        std::string text;
        if (piece.marked) text = "x";
        else if (piece.empty) text = "_";
        else if (piece.special == 4) text = "B";
        else if (piece.collectable) text = "C";
        else text = std::to_string(piece.colour) + std::string(" |-+").substr(piece.special, piece.special ? 1 : 0);
        for (const ModelObstruction& top : cell.stack) {
            const char kind = static_cast<char>(top.id);
            text += top.marked ? static_cast<char>(kind - 'a' + 'A') : kind;
        }
        return text;
    }
};

}  // namespace sftest
