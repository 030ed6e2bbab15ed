#include <random>

#include "engine/scene/Sprite.h"
#include "game/playerdata/QvHelper.h"
#include "tests/game/board/TurnTest.h"

namespace sftest {
namespace {

using HintTest = TurnTest;

constexpr int HINT_COLOUR = 7;

// Sources are rows and columns 1 to 9, and the counts towards row 0 and column 0 stop
// before them: a move that only a ring cell could start, or a run that needs row 0 on the
// way down, is never offered.
TEST_F(HintTest, MoveSearchLeavesTheOuterRingOut) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> painted;
        bool found;
        size_t hinted;
    };
    const Case cases[] = {
        {"a column of 3 on rows 1 to 3", {{1, 5}, {3, 5}, {2, 4}}, true, 3},
        {"the same column on rows 0 to 2", {{0, 5}, {2, 5}, {1, 4}}, false, 0},
        {"a row on row 0 fed from row 1", {{0, 2}, {0, 3}, {1, 4}}, true, 3},
        {"a row on row 0 fed from the ring", {{0, 2}, {0, 3}, {0, 5}}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapLayer* board = boardOnly(201);
        paintWithoutMoves(board);
        EXPECT_FALSE(board->haveEliminateStep());
        for (auto [row, col] : c.painted) board->_elements[row][col]->changeType(HINT_COLOUR, HINT_COLOUR);
        EXPECT_EQ(board->haveEliminateStep(), c.found);
        EXPECT_EQ(board->_hintElements.size(), c.hinted);
        for (const EliminateElement* piece : board->_hintElements) EXPECT_EQ(piece->_type, HINT_COLOUR);
        board->removeFromParent();
    }
}

TEST_F(HintTest, ColourBombAlwaysMakesAMove) {
    MapLayer* board = boardOnly(201);
    paintWithoutMoves(board);
    paint(board, 5, 5, {"B"});
    EXPECT_TRUE(board->haveEliminateStep());
    EXPECT_EQ(board->_hintElements, std::vector<EliminateElement*>{board->_elements[5][5]});
}

TEST_F(HintTest, IdleHintPulsesAfterThreeSecondsAndATouchStopsIt) {
    MapLayer* board = start(201);
    paintWithoutMoves(board);
    board->_hintElements.clear();
    board->restartAfkTimer();
    for (auto [row, col] : std::vector<std::pair<int, int>>{{1, 5}, {3, 5}, {2, 4}}) {
        board->_elements[row][col]->changeType(HINT_COLOUR, HINT_COLOUR);
    }
    eng::Sprite* picture = board->_elements[1][5]->_sprite;
    platform.runFor(2.9f);
    EXPECT_EQ(picture->getNumberOfRunningActions(), 0u);
    platform.runFor(0.2f);
    EXPECT_EQ(picture->getNumberOfRunningActions(), 2u);
    platform.tap(replay.cellCentre(8, 8));
    platform.step();
    EXPECT_EQ(picture->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(picture->getScale(), 1.0f);
}

// Level 1's tutorial: its three pieces pulse and the hand swipes from (9, 3) to (8, 3),
// once per attempt; the first touch on the board takes both away.
TEST_F(HintTest, TutorialMoveShowsOnceAndAnyTouchEndsIt) {
    MapLayer* board = start(1);
    GameScene* game = replay.scene();
    game->ShowguideTip();
    EXPECT_TRUE(board->_guideShown);
    EXPECT_TRUE(QvHelper::getInstance()->hasGuideTouchHand());
    for (EliminateElement* piece : board->_guideElements) EXPECT_EQ(piece->_sprite->getNumberOfRunningActions(), 2u);
    platform.runFor(3.5f);  // the idle hint keeps away while the tutorial shows
    size_t pulsing = 0;
    for (const auto& row : board->_elements) {
        for (const EliminateElement* piece : row) pulsing += piece && piece->_sprite->getNumberOfRunningActions() > 0;
    }
    EXPECT_EQ(pulsing, board->_guideElements.size());
    for (EliminateElement* piece : board->_guideElements) EXPECT_EQ(piece->_sprite->getNumberOfRunningActions(), 2u);

    platform.tap(replay.cellCentre(2, 2));
    platform.step();
    EXPECT_FALSE(board->_guideShown);
    EXPECT_FALSE(QvHelper::getInstance()->hasGuideTouchHand());
    for (EliminateElement* piece : board->_guideElements) EXPECT_EQ(piece->_sprite->getNumberOfRunningActions(), 0u);
    game->ShowguideTip();
    EXPECT_FALSE(board->_guideShown);
}

// The pair test applied pair by pair, as the rule reads: every source of rows and columns
// 1 to 9, up, down, left, right, the pieces exchanged in the grid.
bool searchPairByPair(MapLayer* board) {
    const int directions[4][2] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};
    for (int row = 1; row <= 9; ++row) {
        for (int col = 1; col <= 9; ++col) {
            for (const auto& d : directions) {
                const int r2 = row + d[0];
                const int c2 = col + d[1];
                if (board->canMoveElement(row, col, r2, c2) != MapLayer::MOVE_OK) continue;
                std::swap(board->_elements[row][col], board->_elements[r2][c2]);
                bool found = board->quickJudgeCanEliminateByMove(row, col, r2, c2);
                std::swap(board->_elements[row][col], board->_elements[r2][c2]);
                if (found) return true;
            }
        }
    }
    return false;
}

// The search skips pairs met again and reads runs counted beforehand; on boards changed
// at random, with stop cells, walls and specials (fixture 202), it finds what the rule
// finds.
TEST_F(HintTest, SearchFindsWhatThePairTestFindsPairByPair) {
    MapLayer* board = boardOnly(202);
    std::mt19937 random(11);
    int found = 0;
    for (int round = 0; round < 200; ++round) {
        paintWithoutMoves(board);  // then a few cells changed: some boards get a move, some not
        for (int changed = round % 8; changed > 0; --changed) {
            EliminateElement* piece = board->_elements[random() % board::GRID][random() % board::GRID];
            int colour = static_cast<int>(random() % 5) + 1;
            int kind = random() % 12 == 0 ? static_cast<int>(random() % 4) + 1 : 0;
            piece->_effect = kind;
            piece->changeType(kind == 4 ? EliminateElement::COLOUR_BOMB_ID : colour, kind == 4 ? 0 : colour);
        }
        const bool expected = searchPairByPair(board);
        const std::vector<EliminateElement*> expectedHint = board->_hintElements;
        ASSERT_EQ(board->haveEliminateStep(), expected) << "round " << round;
        if (expected) {
            EXPECT_EQ(board->_hintElements, expectedHint) << "round " << round;
        }
        found += expected ? 1 : 0;
    }
    EXPECT_GT(found, 25);
    EXPECT_LT(found, 175);
}

}  // namespace
}  // namespace sftest
