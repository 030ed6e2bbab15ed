#include "tests/game/board/RecordingHost.h"
#include "tests/game/board/TurnTest.h"

namespace sftest {
namespace {

using ItemMarkTest = TurnTest;

constexpr int BOMB = 2;
constexpr int SHOVEL = 3;
constexpr int TALISMAN = 1;
constexpr int CROSS = -2;  // the character-2 skill, in the table below

// The obstructions of a cell that are marked, bottom first.
std::vector<bool> stackMarks(const MapLayer* board, int row, int col) {
    std::vector<bool> marks;
    for (const Obstruction* obstruction : board->_obstructions[row][col]) marks.push_back(obstruction->_marked);
    return marks;
}

// Fixture 210: a full board with no runs, two-layer stacks at (5, 5) and (5, 6) (the top
// at (5, 6) proof against items) and a single blocker at (0, 0).
TEST_F(ItemMarkTest, EachItemAndTheCrossMarkTheirCells) {
    struct Case {
        const char* name;
        int item, row, col;
        Cells pieces;
        std::vector<bool> stack55, stack56, stack00;
    };
    const Cells cross55 = {{4, 5}, {5, 5}, {6, 5}, {5, 4}, {5, 6}};
    const Case cases[] = {
        {"bomb in the middle", BOMB, 5, 5, block(4, 6, 4, 6), {false, true}, {false, false}, {false}},
        {"bomb on a corner", BOMB, 0, 0, block(0, 1, 0, 1), {false, false}, {false, false}, {true}},
        {"bomb on the far corner", BOMB, 10, 10, block(9, 10, 9, 10), {false, false}, {false, false}, {false}},
        {"bomb on an edge", BOMB, 0, 5, block(0, 1, 4, 6), {false, false}, {false, false}, {false}},
        {"shovel digs the whole stack", SHOVEL, 5, 5, {{5, 5}}, {true, true}, {false, false}, {false}},
        {"shovel leaves the item-proof layer", SHOVEL, 5, 6, {{5, 6}}, {false, false}, {true, false}, {false}},
        {"cross", CROSS, 5, 5, cross55, {false, true}, {false, false}, {false}},
        {"cross on a corner", CROSS, 0, 10, {{0, 10}, {1, 10}, {0, 9}}, {false, false}, {false, false}, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapLayer* board = boardOnly(210);
        if (c.item == CROSS) {
            board->markCross(c.row, c.col);
        } else {
            EXPECT_TRUE(board->markByItem(c.item, c.row, c.col));
        }
        EXPECT_EQ(marked(board), c.pieces);
        EXPECT_EQ(stackMarks(board, 5, 5), c.stack55);
        EXPECT_EQ(stackMarks(board, 5, 6), c.stack56);
        EXPECT_EQ(stackMarks(board, 0, 0), c.stack00);
        board->removeFromParent();
    }
}

TEST_F(ItemMarkTest, TalismanTakesEveryPieceOfTheTouchedColour) {
    MapLayer* board = boardOnly(210);
    const int colour = board->_elements[3][3]->_type;
    Cells expected;
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            if (board->_elements[row][col]->_type == colour) expected.emplace(row, col);
        }
    }
    ASSERT_GT(expected.size(), 20u);
    EXPECT_TRUE(board->markByItem(TALISMAN, 3, 3));
    EXPECT_EQ(marked(board), expected);
}

// Cupcakes are collected, never blown up or dug out; a colourless piece gives the
// talisman nothing to match, and a touch off the board nothing at all.
TEST_F(ItemMarkTest, CollectablesAndEmptyTouchesAreLeftAlone) {
    MapLayer* board = boardOnly(201);
    paint(board, 4, 4, {"C"});
    EXPECT_TRUE(board->markByItem(BOMB, 5, 5));
    EXPECT_EQ(marked(board).count({4, 4}), 0u);
    EXPECT_EQ(marked(board).size(), 8u);
    for (auto& row : board->_elements) {
        for (EliminateElement* piece : row) piece->_marked = false;
    }
    EXPECT_TRUE(board->markByItem(SHOVEL, 4, 4));
    EXPECT_FALSE(board->markByItem(TALISMAN, 4, 4));
    board->markCross(4, 5);
    EXPECT_EQ(marked(board), (Cells{{3, 5}, {5, 5}, {4, 5}, {4, 6}}));
    EXPECT_FALSE(board->markByItem(BOMB, -1, 3));
    EXPECT_FALSE(board->markByItem(BOMB, 3, 11));
    EXPECT_FALSE(board->markByItem(4, 3, 3));  // STEP_5 is not applied to a cell
}

// With no screen around it the board spends the item straight from the stock and arms it;
// the applied bomb removes its block in a turn that spends no move, and counts as used then.
TEST_F(ItemMarkTest, ArmedItemAppliesOnceToATouchedCell) {
    RecordingHost host;
    MapLayer* board = hosted(201, host);
    replay.adopt(board);
    QvDataManager* data = QvDataManager::getInstance();
    data->_items[QvItem::BOMB] = 1;
    int used = 0;
    board->useItem(QvItem::BOMB, [&used] { ++used; }, nullptr);
    EXPECT_EQ(used, 1);
    EXPECT_EQ(board->_selectedItem, BOMB);
    EXPECT_EQ(data->getItemNumber(QvItem::BOMB), 0);
    EXPECT_EQ(host.tasks[TaskType::ITEM_USED], 0);

    board->useItem(QvItem::SHOVEL, [&used] { ++used; }, nullptr);
    EXPECT_EQ(used, 1) << "nothing is used while an item is armed";
    EXPECT_EQ(data->getItemNumber(QvItem::SHOVEL), 1);

    EXPECT_TRUE(replay.tap(5, 5));
    EXPECT_EQ(board->_selectedItem, -1);
    EXPECT_GE(host.piecesCollected.size(), 9u);
    EXPECT_EQ(host.movesSpent, 0);
    EXPECT_EQ(host.tasks[TaskType::ITEM_USED], 1);
}

// Fixture 212: a blocker standing on an empty cell is a wave of its own. The item is spent,
// the blocker goes and counts, no move is spent, and no piece or obstruction is left marked
// for a later turn; an item-proof layer stays.
TEST_F(ItemMarkTest, ItemsOnBlockersOverEmptyCellsRemoveThem) {
    struct Case {
        const char* name;
        int item, row, col;
        size_t layersLeft;
    };
    const Case cases[] = {
        {"shovel on a lone blocker", SHOVEL, 5, 5, 0},
        {"shovel on a stack over an item-proof layer", SHOVEL, 5, 7, 1},
        {"bomb on the empty cell", BOMB, 5, 5, 0},
    };
    QvDataManager* data = QvDataManager::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        MapLayer* board = hosted(212, host);
        replay.adopt(board);
        const auto item = static_cast<QvItem>(c.item);
        data->_items[item] = 1;
        board->useItem(item, nullptr, nullptr);
        ASSERT_EQ(board->_selectedItem, c.item);
        EXPECT_TRUE(replay.tap(c.row, c.col));
        EXPECT_EQ(board->_selectedItem, -1);
        EXPECT_EQ(data->getItemNumber(item), 0);
        EXPECT_EQ(board->_obstructions[c.row][c.col].size(), c.layersLeft);
        EXPECT_FALSE(host.obstructionsCollected.empty());
        EXPECT_EQ(host.movesSpent, 0);
        EXPECT_TRUE(marked(board).empty());
        for (int row = 0; row < board::GRID; ++row) {
            for (int col = 0; col < board::GRID; ++col) {
                EXPECT_EQ(stackMarks(board, row, col), std::vector<bool>(board->_obstructions[row][col].size(), false));
            }
        }
        board->removeFromParent();
    }
}

// Used while out of moves, an item puts the board back into play.
TEST_F(ItemMarkTest, ItemUseEndsTheOutOfMovesWait) {
    RecordingHost host;
    MapLayer* board = hosted(201, host);
    board->_gameState = 2;
    QvDataManager::getInstance()->_items[QvItem::STEP_5] = 1;
    board->useItem(QvItem::STEP_5, nullptr, nullptr);
    EXPECT_EQ(board->_gameState, 0);
    EXPECT_EQ(board->_selectedItem, -1);
    EXPECT_EQ(host.tasks[TaskType::ITEM_USED], 1);
}

TEST_F(ItemMarkTest, ArmedCrossAppliesToATouchedCellOnly) {
    RecordingHost host;
    MapLayer* board = hosted(201, host);
    replay.adopt(board);
    board->_selectedSkill = MapLayer::SKILL_CROSS;
    board->skillTouch(1, 5, 5);
    EXPECT_TRUE(marked(board).empty()) << "only the cross skill is applied to a cell";
    EXPECT_TRUE(replay.tap(5, 5));
    EXPECT_EQ(board->_selectedSkill, -1);
    EXPECT_GE(host.piecesCollected.size(), 5u);
}

}  // namespace
}  // namespace sftest
