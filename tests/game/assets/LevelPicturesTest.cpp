#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/io/FileReader.h"
#include "engine/render/Image.h"
#include "game/playerdata/LevelFile.h"
#include "tests/game/board/BoardTest.h"

namespace sftest {
namespace {

constexpr int GAME_LEVELS = 60;
constexpr int CELL = 64;

// Every level as Tiled's own renderer draws it: a real picture of the map's size in which
// each cell the board reads as part of the board is painted and each cell with nothing on
// it is clear, so a designer sees in the editor the board the game plays.
class LevelPicturesTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        eng::FileReader::getInstance()->setSearchPaths({SUGARFALL_RES});
        char pattern[] = "/tmp/sugarfall-pictures-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        workDir = pattern;
    }
    void TearDown() override {
        std::filesystem::remove_all(workDir);
        BoardTest::TearDown();
    }

    eng::Image render(int level) const {
        std::string map = std::string(SUGARFALL_RES) + "/" + LevelFile::path(level);
        std::string out = workDir + "/level.png";
        std::string command = "QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR='" + workDir + "' '" SUGARFALL_TMXRASTERIZER
                              "' '" + map + "' '" + out + "' >/dev/null 2>&1";
        std::filesystem::remove(out);
        if (std::system(command.c_str()) != 0) return {};
        std::string data;
        std::string error;
        if (eng::FileReader::readPath(out, data) != 0) return {};
        return eng::Image::decode(std::vector<unsigned char>(data.begin(), data.end()), error);
    }

    std::string workDir;
};

TEST_F(LevelPicturesTest, TiledDrawsTheBoardTheGameReads) {
#ifndef SUGARFALL_TMXRASTERIZER
    GTEST_SKIP() << "Tiled's tmxrasterizer is not installed";
#else
    for (int level = 1; level <= GAME_LEVELS; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        eng::Image picture = render(level);
        ASSERT_FALSE(picture.empty());
        EXPECT_EQ(picture.height, board::GRID * CELL);
        MapLayer* board = boardOnly(level);
        int boardCells = 0;
        for (int row = 0; row < board::GRID; ++row) {
            for (int col = 0; col < picture.width / CELL; ++col) {
                bool cell = board->_elements[row][col] != nullptr;
                bool empty = !cell && board->_obstructions[row][col].empty();
                if (!cell && !empty) continue;  // a creator or a collector: its picture, partly clear
                uint8_t alpha = picture.pixel(col * CELL + CELL / 2, (board::GRID - 1 - row) * CELL + CELL / 2)[3];
                EXPECT_EQ(alpha > 0, cell) << "row " << row << ", column " << col;
                boardCells += cell;
            }
        }
        EXPECT_GT(boardCells, 0);
        board->removeFromParent();
    }
#endif
}

}  // namespace
}  // namespace sftest
