#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SilentAudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/io/FileReader.h"
#include "engine/io/SettingsStore.h"
#include "game/board/EliminateElement.h"
#include "game/board/MapLayer.h"
#include "game/board/Obstruction.h"
#include "game/board/model/BoardModel.h"
#include "game/play/GameScene.h"
#include "game/playerdata/QvDataManager.h"
#include "game/playerdata/QvHelper.h"
#include "tests/support/GameTest.h"

namespace sftest {

// Boards on the headless Director. Levels are found as "map/map_<n>.tmx" in the board's
// fixture folder first and then in res/ (the fixture levels are numbered from 101, see
// tests/fixtures/board/make_fixtures.py); saved settings live in a temporary folder,
// sounds go to a recording silent backend and log lines are collected.
class BoardTest : public GameTest {
protected:
    std::vector<std::string> searchPaths() const override {
        return {std::string(SUGARFALL_FIXTURES) + "/board", SUGARFALL_RES};
    }

    // A play scene for the level on stage, its random numbers reseeded.
    GameScene* play(int level, long seed = 1) {
        GameScene* game = GameScene::create(level);
        scene->addChild(game);
        srand48(seed);
        return game;
    }

    // A board on stage reporting to a host of the test's own.
    MapLayer* hosted(int level, BoardHost& host, long seed = 1) {
        MapLayer* board = MapLayer::create(level, &host);
        scene->addChild(board);
        srand48(seed);
        return board;
    }

    // A board on stage with no play scene around it.
    MapLayer* boardOnly(int level, long seed = 1) {
        MapLayer* board = MapLayer::create(level);
        scene->addChild(board);
        srand48(seed);
        return board;
    }

    // Every cell's piece and stack; of an empty cell only that it is empty.
    static std::string modelCells(const BoardModel& model) {
        std::string text;
        for (int row = 0; row < board::GRID; ++row) {
            for (int col = 0; col < board::GRID; ++col) {
                const ModelCell& cell = model.at(row, col);
                const ModelPiece& p = cell.piece;
                if (!cell.exists) text += ".";
                else if (p.empty) text += "_";
                else text += std::to_string(p.id) + "/" + std::to_string(p.colour) + "/" + std::to_string(p.special) +
                             (p.collectable ? "c" : "") + "g" + std::to_string(p.gift);
                for (const ModelObstruction& o : cell.stack) text += " o" + std::to_string(o.id) + ":" + std::to_string(o.kind);
                text += col + 1 < board::GRID ? "," : "\n";
            }
        }
        return text;
    }

    // The board's piece ids, row 10 first, one text per row up to its last cell: "." for
    // no cell, the id otherwise, space-separated; rows without any cell are left out.
    static std::vector<std::string> ids(const MapLayer* board) {
        std::vector<std::string> rows;
        for (int row = board::GRID - 1; row >= 0; --row) {
            std::string text;
            std::string pending;
            for (const EliminateElement* piece : board->_elements[row]) {
                if (!piece) {
                    pending += ". ";
                    continue;
                }
                text += pending + std::to_string(piece->_id) + " ";
                pending.clear();
            }
            if (!text.empty()) rows.push_back(text.substr(0, text.size() - 1));
        }
        return rows;
    }

    // The cells the fall leaves waiting (empty cells), as "row,col" texts.
    static std::vector<std::string> emptyCells(const MapLayer* board) {
        std::vector<std::string> cells;
        for (int row = 0; row < board::GRID; ++row) {
            for (int col = 0; col < board::GRID; ++col) {
                const EliminateElement* piece = board->_elements[row][col];
                if (piece && piece->isEmptyCell()) cells.push_back(std::to_string(row) + "," + std::to_string(col));
            }
        }
        return cells;
    }

    bool logged(const std::string& part) const {
        for (const std::string& line : logLines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    static eng::Vec2 cell(int row, int col) { return board::cellPoint(row, col); }

};

}  // namespace sftest
