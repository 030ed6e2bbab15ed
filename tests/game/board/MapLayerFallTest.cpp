#include <cstdlib>
#include <deque>
#include <string>

#include "game/board/WarpGate.h"
#include "tests/game/board/BoardTest.h"

namespace sftest {
namespace {

using FallTest = BoardTest;

const eng::Vec2 W = board::WAIT_MARKER;

std::deque<eng::Vec2> path(const MapLayer* board, int row, int col) { return board->_elements[row][col]->_path; }

// The value lrand48 gives after `draws` draws from `seed`.
long drawAfter(long seed, int draws) {
    srand48(seed);
    for (int i = 0; i < draws; ++i) lrand48();
    return lrand48();
}

// The fall applied to the board model leaves it as the nodes' fall leaves them, with the
// same draws: on every level of the game and the fixtures, a piece in every few cells
// taken off, with and without a collectable due.
TEST_F(FallTest, TheModelsFallIsTheBoards) {
    std::vector<int> levels;
    for (int level = 1; level <= 60; ++level) levels.push_back(level);
    for (int level = 101; level <= 115; ++level) levels.push_back(level);
    for (int level : levels) {
        for (bool collectable : {false, true}) {
            SCOPED_TRACE("level " + std::to_string(level) + (collectable ? ", a collectable due" : ""));
            MapLayer* board = boardOnly(level, level);
            for (int row = 0; row < board::GRID; ++row) {
                for (int col = 0; col < board::GRID; ++col) {
                    if (EliminateElement* piece = board->_elements[row][col]) piece->_marked = (row * 3 + col) % 4 == 0;
                }
            }
            board->doEliminate();
            board->_spawnCollectable = collectable;
            BoardModel model = board->readModel();
            srand48(level);
            FallPlan plan;
            plan.fall(model, board->spawnWeights(), collectable);
            const long next = lrand48();
            srand48(level);
            board->down();
            EXPECT_EQ(modelCells(board->readModel()), modelCells(model));
            EXPECT_EQ(lrand48(), next);
            board->removeFromParent();
        }
    }
}

TEST_F(FallTest, CreatorFillsItsColumnPassByPass) {
    MapLayer* board = play(101, 7)->_board;
    ASSERT_EQ(emptyCells(board), (std::vector<std::string>{"0,1", "1,1", "2,1"}));
    board->down();

    EXPECT_TRUE(emptyCells(board).empty());
    EXPECT_EQ(board->getMaxElementStep(), 4);  // three passes that moved, one that found nothing
    // The first piece spawned travels furthest; each later one waits one more step.
    EXPECT_EQ(path(board, 0, 1), (std::deque<eng::Vec2>{cell(2, 1), cell(1, 1), cell(0, 1)}));
    EXPECT_EQ(path(board, 1, 1), (std::deque<eng::Vec2>{W, cell(2, 1), cell(1, 1)}));
    EXPECT_EQ(path(board, 2, 1), (std::deque<eng::Vec2>{W, W, cell(2, 1)}));
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(board->_elements[row][1]->getPosition(), cell(3, 1));
        EXPECT_FALSE(board->_elements[row][1]->isVisible());
    }
}

// A piece of pass k starts k - 1 steps of 0.1 s after the fall began; the fall is over
// after getMaxElementStep() x 0.1 + 0.1 s.
TEST_F(FallTest, PassesArePacedByWaitMarkers) {
    MapLayer* board = play(101, 7)->_board;
    board->down();
    EliminateElement* third = board->_elements[2][1];
    EliminateElement* first = board->_elements[0][1];

    platform.runFor(0.19f);
    EXPECT_EQ(third->getPosition(), cell(3, 1));
    EXPECT_FALSE(third->isVisible());
    EXPECT_TRUE(first->isVisible());
    EXPECT_LT(first->getPositionY(), cell(2, 1).y);

    platform.runFor(0.06f);
    EXPECT_TRUE(third->isVisible());
    EXPECT_LT(third->getPositionY(), cell(3, 1).y);
    EXPECT_GT(third->getPositionY(), cell(2, 1).y);

    platform.runFor(board->getMaxElementStep() * 0.1f + 0.1f - 0.25f);
    for (int row = 0; row < 3; ++row) {
        EliminateElement* piece = board->_elements[row][1];
        EXPECT_EQ(piece->getPosition(), cell(row, 1)) << "row " << row;
        EXPECT_TRUE(piece->_path.empty());
        EXPECT_FALSE(piece->_moving);
    }
}

// Every downOnce that gets past its first check draws the side, every spawn its colour, and
// nothing else draws: 13 draws for this column, the colours being draws 4, 9 and 13.
TEST_F(FallTest, SpawnColoursFollowTheSeed) {
    for (long seed : {1L, 2L, 99L, 12345L}) {
        auto colourOf = [](long draw) { return draw % 100 + 1 <= 50 ? 1 : 2; };
        std::vector<int> expected = {colourOf(drawAfter(seed, 12)), colourOf(drawAfter(seed, 8)),
                                     colourOf(drawAfter(seed, 3))};
        long next = drawAfter(seed, 13);

        MapLayer* board = boardOnly(101, seed);
        board->down();
        EXPECT_EQ(lrand48(), next) << "seed " << seed;
        std::vector<int> colours = {board->_elements[2][1]->_id, board->_elements[1][1]->_id,
                                    board->_elements[0][1]->_id};
        EXPECT_EQ(colours, expected) << "seed " << seed;
        for (int row = 0; row < 3; ++row) EXPECT_EQ(board->_elements[row][1]->_type, colours[2 - row]);
        board->removeFromParent();
    }
}

TEST_F(FallTest, SpawnWeightsPickTheFirstColourReachingTheDraw) {
    // Seeds whose first draw gives r = 50 and r = 51.
    auto seedFor = [](long r) {
        for (long seed = 1;; ++seed) {
            srand48(seed);
            if (lrand48() % 100 + 1 == r) return seed;
        }
    };
    struct Case {
        int level;
        long draw;
        int colour;
    };
    const Case cases[] = {
        {101, 50, 1},  // e_1 = 50, e_2 = 50
        {101, 51, 2},
        {101, 100, 2},
        {102, 1, 1},  // no weights at all: always colour 1
        {102, 100, 1},
    };
    for (const Case& c : cases) {
        MapLayer* board = boardOnly(c.level);
        srand48(seedFor(c.draw));
        EXPECT_EQ(board->getRdElementIDCanCreate(), c.colour) << "level " << c.level << " draw " << c.draw;
        board->removeFromParent();
    }
}

TEST_F(FallTest, ClosedBlockerIsPassedDiagonallyOnARandomSide) {
    int fromRight = 0;
    for (long seed = 1; seed <= 200; ++seed) {
        MapLayer* board = boardOnly(102, seed);
        bool rightSide = drawAfter(seed, 0) & 1;
        srand48(seed);
        EliminateElement* left = board->_elements[1][0];
        EliminateElement* right = board->_elements[1][2];
        EliminateElement* blocked = board->_elements[1][1];
        board->down();
        EXPECT_EQ(board->_elements[0][1], rightSide ? right : left) << "seed " << seed;
        EXPECT_EQ(board->_elements[1][1], blocked);
        // The lone column has no neighbour to slide from; the emptied side column has
        // nothing above it.
        EXPECT_EQ(emptyCells(board), (std::vector<std::string>{"0,4", rightSide ? "2,2" : "2,0"}));
        fromRight += rightSide;
        board->removeFromParent();
    }
    EXPECT_GT(fromRight, 70);
    EXPECT_LT(fromRight, 130);
}

TEST_F(FallTest, EmptyCellUnderAClosedTopIsNeverFilled) {
    MapLayer* board = boardOnly(101);
    Obstruction* lid = Obstruction::create(1, 0, 1, 0, false, false, false, false, 102, OBSTRUCTION_PLAIN, false,
                                           false);
    board->_obstructions[0][1].push_back(lid);
    board->_container->addChild(lid);
    board->down();
    EXPECT_EQ(emptyCells(board), (std::vector<std::string>{"0,1"}));
    EXPECT_EQ(board->getMaxElementStep(), 3);
}

TEST_F(FallTest, WallsStopStraightAndDiagonalFalls) {
    MapLayer* board = boardOnly(103);
    EliminateElement* slider = board->_elements[1][1];
    board->down();
    // Top wall on the empty cell: fed from the side. Bottom walls on both sources, or a
    // wall on the facing edge (right, then left): it stays empty.
    EXPECT_EQ(board->_elements[0][0], slider);
    EXPECT_EQ(emptyCells(board), (std::vector<std::string>{"0,3", "0,6", "0,10", "1,1"}));
}

TEST_F(FallTest, PieceEntersAGateAndReappearsAtItsExit) {
    MapLayer* board = boardOnly(104);
    EliminateElement* traveller = board->_elements[4][0];
    EliminateElement* follower = board->_elements[5][0];
    EliminateElement* overExit = board->_elements[2][2];
    EliminateElement* overLoneExit = board->_elements[2][0];
    board->down();

    EXPECT_EQ(board->_elements[1][2], traveller);
    EXPECT_EQ(board->_elements[4][0], follower);
    EXPECT_EQ(board->_elements[2][2], overExit);         // an exit is fed by its entrance only
    EXPECT_EQ(board->_elements[2][0], overLoneExit);     // an exit with no entrance feeds nothing
    EXPECT_EQ(emptyCells(board), (std::vector<std::string>{"1,0", "3,0", "5,0"}));  // 3,0 lies under the entrance
    EXPECT_EQ(board->getMaxElementStep(), 2);

    // The jump shows a copy dropping into the exit from a cell above while the piece sinks.
    size_t children = board->_container->getChildrenCount();
    platform.runFor(0.06f);
    EXPECT_EQ(board->_container->getChildrenCount(), children + 1);
    eng::Node* copy = nullptr;
    for (eng::Node* child : board->_container->getChildren()) {
        if (!dynamic_cast<EliminateElement*>(child) && !dynamic_cast<Obstruction*>(child) && child->getLocalZOrder() == 100) {
            copy = child;
        }
    }
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getPositionX(), cell(1, 2).x);
    EXPECT_GT(copy->getPositionY(), cell(1, 2).y);
    EXPECT_LT(copy->getPositionY(), cell(2, 2).y);
    EXPECT_LT(traveller->getPositionY(), cell(4, 0).y);
    EXPECT_GT(traveller->getPositionY(), cell(3, 0).y);

    platform.runFor(0.1f);
    EXPECT_EQ(traveller->getPosition(), cell(1, 2));
    EXPECT_EQ(board->_container->getChildrenCount(), children);
}

TEST_F(FallTest, ObstructionsThatFallGoWithTheirPiece) {
    MapLayer* board = boardOnly(109);
    Obstruction* crate = board->getTopObstruction(1, 0);
    Obstruction* changer = board->getTopObstruction(1, 2);
    board->down();
    EXPECT_EQ(board->getTopObstruction(0, 0), crate);
    EXPECT_EQ(board->getTopObstruction(0, 2), changer);
    EXPECT_TRUE(board->_obstructions[1][0].empty());
    EXPECT_TRUE(board->_obstructions[1][2].empty());
    EXPECT_EQ(crate->_row, 0);

    // No wait markers in front: it sets off 0.1 s after the fall and lands in 0.2 s.
    platform.runFor(0.09f);
    EXPECT_EQ(crate->getPosition(), cell(1, 0));
    platform.runFor(0.23f);
    EXPECT_EQ(crate->getPosition(), cell(0, 0));
    EXPECT_EQ(changer->getPosition(), cell(0, 2));
}

// The empty cell a removed piece leaves climbs its column as the pieces above it drop;
// what is left of the shrinking picture goes at once instead of travelling with it.
TEST_F(FallTest, EmptyCellsClimbWithoutTheirOldPicture) {
    MapLayer* board = play(102)->_board;
    EliminateElement* removed = board->_elements[1][0];
    EliminateElement* above = board->_elements[2][0];
    removed->_marked = true;
    board->doEliminate();
    ASSERT_GT(removed->getChildrenCount(), 0u);
    board->down();

    EXPECT_EQ(board->_elements[1][0], above);
    EXPECT_EQ(board->_elements[2][0], removed);
    EXPECT_TRUE(removed->isEmptyCell());
    EXPECT_EQ(removed->getPosition(), cell(2, 0));
    EXPECT_EQ(removed->getChildrenCount(), 0u);
    EXPECT_EQ(removed->getNumberOfRunningActions(), 0u);
}

TEST_F(FallTest, WarpGatesInARingCannotHangTheFall) {
    MapLayer* board = boardOnly(115);
    board->down();
    EXPECT_TRUE(logged("warp gates feed each other in a ring"));
    EXPECT_TRUE(logged("the fall still moves after 256 passes"));
    EXPECT_EQ(board->getMaxElementStep(), MapLayer::MAX_FALL_PASSES);
}

}  // namespace
}  // namespace sftest
