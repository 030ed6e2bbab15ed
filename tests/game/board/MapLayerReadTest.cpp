/*
 * Checks how a numbered level becomes a board: its pieces, obstruction stacks, gates, moves and
 * targets, and what the loader leaves out or refuses when the level's data are bad. A test loads a
 * level through play for a whole game scene or through boardOnly for a board with no host, then
 * reads the board's fields directly and compares them with a table or a literal. Messages written
 * during a load gather in logLines, which the tests search or count, so a test that counts lines
 * after several loads has to clear the list in between.
 */
#include <climits>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/render/Texture.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "game/board/Collector.h"
#include "game/board/ElementCreator.h"
#include "game/board/JumpMonster.h"
#include "game/board/WarpGate.h"
#include "tests/game/board/BoardTest.h"

namespace sftest {
namespace {

using ReadTest = BoardTest;

// A missing sprite and a sprite with no texture both give the empty string, so an empty picture in
// a table stands for either.
std::string picture(const eng::Sprite* sprite) {
    return sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : std::string();
}

// Keeps the order of the stack, bottom first, so that comparing the result checks the stacking
// order as well as the contents. A cell with no obstruction gives an empty list.
std::vector<int> stackIds(const MapLayer* board, int row, int col) {
    std::vector<int> ids;
    for (const Obstruction* obstruction : board->_obstructions[row][col]) ids.push_back(obstruction->_id);
    return ids;
}

// Counts lines, not occurrences: each comparison adds 0 or 1, so a line that holds the text twice
// still counts once.
int linesNaming(const std::vector<std::string>& lines, const std::string& part) {
    int count = 0;
    for (const std::string& line : lines) count += line.find(part) != std::string::npos;
    return count;
}

TEST_F(ReadTest, PiecesTakeTheirKindsFromTheLevel) {
    GameScene* game = play(110);
    MapLayer* board = game->_board;
    ASSERT_TRUE(board->isLevelLoaded());
    EXPECT_EQ(board->getName(), "MapLayer");
    // The upper row comes first in this text: "50 5" is row 1 and "1 2 3 4 100 0" is row 0, as the
    // cells below confirm.
    EXPECT_EQ(ids(board), (std::vector<std::string>{"50 5", "1 2 3 4 100 0"}));
    struct Case {
        int row, col, type, effect, gift;
        bool collectable;
        int z;
        size_t arrows;
        std::string picture;
    };
    // Pieces with a special effect sit at order 101, one above the plain ones at 100. Effects 1
    // and 2 bring two children in the effect node, 3 and 4 bring none. The cell at (0, 5) has no
    // picture, yet it still holds a piece object, which the loop dereferences like the others.
    const Case cases[] = {
        {0, 0, 1, 0, 0, false, 100, 0, "element/e_1_0.png"},
        {0, 1, 2, 1, 0, false, 101, 2, "element/e_2_1.png"},
        {0, 2, 3, 2, 0, false, 101, 2, "element/e_3_1.png"},
        {0, 3, 4, 3, 0, false, 101, 0, "element/e_4_1.png"},
        {0, 4, 0, 4, 0, false, 101, 0, "element/e_100_1.png"},
        {0, 5, 0, 0, 0, false, 100, 0, ""},
        {1, 0, 0, 0, 0, true, 100, 0, "element/e_50_0.png"},
        {1, 1, 5, 0, 1, false, 100, 0, "element/gift_5.png"},  // its gift shows
    };
    for (const Case& c : cases) {
        const EliminateElement* piece = board->_elements[c.row][c.col];
        SCOPED_TRACE(testing::Message() << "cell " << c.row << "," << c.col);
        EXPECT_EQ(piece->_type, c.type);
        EXPECT_EQ(piece->_effect, c.effect);
        EXPECT_EQ(piece->_giftType, c.gift);
        EXPECT_EQ(piece->_canBeCollected, c.collectable);
        EXPECT_EQ(piece->getLocalZOrder(), c.z);
        EXPECT_EQ(piece->_effectNode->getChildrenCount(), c.arrows);
        EXPECT_EQ(picture(piece->_sprite), c.picture);
        EXPECT_FALSE(piece->_selectSprite->isVisible());
        EXPECT_EQ(piece->getPosition(), cell(c.row, c.col));
        EXPECT_EQ(piece->getParent(), board->_container);
    }
    // Equals the number of cells in the table, the one without a picture included.
    EXPECT_EQ(board->_stencil->getChildrenCount(), 8u);
    EXPECT_EQ(board->_clipper->getStencil(), board->_stencil);
    EXPECT_EQ(board->_levelProps["count"].asInt(), 20);
}

TEST_F(ReadTest, PlaySceneLearnsMovesAndTargetsInKeyOrder) {
    GameScene* game = play(110);
    EXPECT_EQ(game->_moves, 20);
    EXPECT_EQ(game->_targetTotal, 11);
    std::vector<std::string> keys;
    for (const auto& [key, count] : game->_targets) keys.push_back(key);
    // The map orders its keys as text, character by character, so "e10" comes before "e3" because
    // 1 sorts before 3.
    EXPECT_EQ(keys, (std::vector<std::string>{"e10", "e3", "o7"}));
    EXPECT_EQ(game->_eliminated, (std::map<std::string, int>{{"e10", 0}, {"e3", 0}, {"o7", 0}}));
    // Loading also hands the targets to the data manager under the level's number, so both places
    // must agree.
    EXPECT_EQ(QvDataManager::getInstance()->getLevelTarget(110), game->_targets);
}

TEST_F(ReadTest, DumpsShowKindsAndTops) {
    MapLayer* board = boardOnly(110);
    // Marking one piece makes the last digit of its dump differ from the others.
    board->_elements[0][0]->_marked = true;
    std::string empty = "   -   -   -   -   -   -   -   -   -   -   -\n";
    std::string elements;
    for (int row = 10; row >= 2; --row) elements += empty;
    // Rows print from 10 down to 0. A piece's three digits are its type, its effect and its mark:
    // the marked plain piece of type 1 reads 101, type 2 with effect 1 reads 210, and the colour
    // bomb with type 0 and effect 4 reads 040. The gift in the piece at (1, 1) does not show, so
    // it reads 500.
    elements += " 000 500   -   -   -   -   -   -   -   -   -\n";
    elements += " 101 210 320 430 040 000   -   -   -   -   -\n";
    EXPECT_EQ(board->printElement(), elements);

    std::string noTops = "  -  -  -  -  -  -  -  -  -  -  -\n";
    std::string tops;
    for (int row = 10; row >= 1; --row) tops += noTops;
    // The stack on (0, 0) is 7 below 12, and the top one alone is printed.
    tops += " 120  -  -  -  -  -  -  -  -  -  -\n";
    // Drops what the load and the first dump may have logged, so the count below covers printObs
    // alone: one line for each of the 11 rows, stored without its line break.
    logLines.clear();
    EXPECT_EQ(board->printObs(), tops);
    EXPECT_EQ(logLines.size(), 11u);
    EXPECT_EQ(logLines.back(), " 120  -  -  -  -  -  -  -  -  -  -");
}

TEST_F(ReadTest, ObstructionGroupsStackInNumberOrder) {
    struct Case {
        int level, row, col;
        std::vector<int> stack;  // bottom first
    };
    const Case cases[] = {
        {107, 0, 0, {1}},     // group 1
        {107, 0, 1, {}},      // group 3 is never reached without a group 2
        {108, 0, 0, {2, 6}},  // group 1 is invisible; groups 2 and 3 are read
        {110, 0, 0, {7, 12}},
        {112, 0, 0, {}},      // no obstruction group at all
    };
    for (const Case& c : cases) {
        MapLayer* board = boardOnly(c.level);
        EXPECT_EQ(stackIds(board, c.row, c.col), c.stack) << "level " << c.level;
        board->removeFromParent();
    }
    MapLayer* board = boardOnly(107);
    // Above the 100 and 101 that pieces use. The obstruction is a child of the same container as
    // the pieces, so these orders compare directly.
    EXPECT_EQ(board->getTopObstruction(0, 0)->getLocalZOrder(), 102);
    EXPECT_EQ(board->getTopObstruction(0, 0)->getParent(), board->_container);
    EXPECT_EQ(board->getTopObstruction(0, 0)->getPosition(), cell(0, 0));
}

TEST_F(ReadTest, CanDownFollowsCanMoveUnlessGiven) {
    MapLayer* board = boardOnly(108);
    struct Case {
        int col;
        bool canMove, canDown;
    };
    // With no canDown in the level, the value copies canMove, as columns 0 and 1 show. A given
    // value wins even where it contradicts canMove: column 2 cannot move but has canDown, and
    // column 3 is the reverse.
    const Case cases[] = {
        {0, true, true},    // none given
        {1, false, false},  // none given
        {2, false, true},   // "true"
        {3, true, false},   // "false"
    };
    for (const Case& c : cases) {
        const Obstruction* obstruction = board->_obstructions[0][c.col].front();
        EXPECT_EQ(obstruction->_canMove, c.canMove) << "column " << c.col;
        EXPECT_EQ(obstruction->_canDown, c.canDown) << "column " << c.col;
    }
}

// Each end of a pair stores the cell of the other end and leaves its second field unset. The exit
// at (1, 0) has no entrance to pair with, so its entrance cell stays unset too.
TEST_F(ReadTest, GatesPairByGateId) {
    MapLayer* board = boardOnly(104);
    const WarpGate* entrance = board->findWarpGate(4, 0, WarpGate::ENTRANCE);
    const WarpGate* exit = board->findWarpGate(1, 2, WarpGate::EXIT);
    const WarpGate* lone = board->findWarpGate(1, 0, WarpGate::EXIT);
    // Stops the test before the lines below dereference a gate that was not found.
    ASSERT_TRUE(entrance && exit && lone);
    EXPECT_EQ(entrance->_exitCell.row, 1);
    EXPECT_EQ(entrance->_exitCell.col, 2);
    EXPECT_FALSE(entrance->_entranceCell.isSet());
    EXPECT_EQ(exit->_entranceCell.row, 4);
    EXPECT_EQ(exit->_entranceCell.col, 0);
    EXPECT_FALSE(exit->_exitCell.isSet());
    EXPECT_FALSE(lone->_entranceCell.isSet());
    // The lookup needs the kind as well as the cell: (4, 0) holds an entrance, so asking there for
    // an exit finds nothing. The general findStick reaches the same object by its special type.
    EXPECT_EQ(board->findWarpGate(4, 0, WarpGate::EXIT), nullptr);
    EXPECT_EQ(board->findStick(4, 0, WARP_GATE), entrance);
}

// The level gives every flag the opposite value; the kinds keep their own.
TEST_F(ReadTest, GatesCreatorsCollectorsAndMonstersHaveFixedFlags) {
    struct Case {
        int level, row, col;
        int eliminateType;
        bool canThrough, canMove, canEliminatedByEffect, protectElement, stopElement, canDown;
        int specialType;
    };
    const Case cases[] = {
        {104, 4, 0, 3, true, false, false, false, false, false, WARP_GATE},
        {105, 0, 1, 3, false, false, false, false, false, false, COLLECTOR},
        {105, 3, 1, 3, true, false, false, false, false, false, CREATOR},
        {106, 1, 1, 1, false, true, true, false, true, true, JUMP_MONSTER},
    };
    for (const Case& c : cases) {
        MapLayer* board = boardOnly(c.level);
        const Obstruction* o = board->getTopObstruction(c.row, c.col);
        SCOPED_TRACE(testing::Message() << "kind " << c.specialType);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->_eliminateType, c.eliminateType);
        EXPECT_EQ(o->_canThrough, c.canThrough);
        EXPECT_EQ(o->_canMove, c.canMove);
        EXPECT_EQ(o->_canEliminatedByEffect, c.canEliminatedByEffect);
        EXPECT_EQ(o->_protectElement, c.protectElement);
        EXPECT_EQ(o->_stopElement, c.stopElement);
        EXPECT_EQ(o->_canDown, c.canDown);
        EXPECT_EQ(o->_specialType, c.specialType);
        // Gates lie below the pieces, whose order starts at 100; the other three kinds lie above
        // them.
        EXPECT_EQ(o->getLocalZOrder(), c.specialType == WARP_GATE ? 99 : 104);
        board->removeFromParent();
    }
    MapLayer* board = boardOnly(105);
    // The casts check that objects of the right classes were built, which the flags and the
    // special type alone would not show.
    EXPECT_NE(dynamic_cast<Collector*>(board->getTopObstruction(0, 1)), nullptr);
    EXPECT_NE(dynamic_cast<ElementCreator*>(board->getTopObstruction(3, 1)), nullptr);
    EXPECT_EQ(board->_stencil->getChildrenCount(), 6u);  // four cells and the two collectors
}

TEST_F(ReadTest, UnusableLevelGivesAnEmptyBoard) {
    struct Case {
        int level;
        std::string problem;
    };
    const Case cases[] = {
        {199, "file not found"},
        {111, "has no object group \"element\""},
        {116, "has no property \"count\" (the number of moves)"},
        {117, "has \"count\" \"0\": the number of moves must be a whole number from 1 to 999"},
        {122, "has \"count\" \"1000\""},
        {123, "has creators but no spawn weight e_1 to e_9 above 0"},
        {124, "has spawn weight \"e_1\" \"-20\": a weight must be a whole percent from 0 to 100"},
        {125, "has spawn weight \"e_1\" \"2147483647\""},
        {118, "has \"count\" \"-3\""},
        {119, "has \"count\" \"2x\""},
        {113, "has no readable target"},  // last: its lines are counted below
    };
    for (const Case& c : cases) {
        // Without this, a message from an earlier level could satisfy the check for the current
        // one. It also leaves the lines of the last level in place for the count after the loop.
        logLines.clear();
        GameScene* game = play(c.level);
        MapLayer* board = game->_board;
        std::string file = "map/map_" + std::to_string(c.level) + ".tmx";
        SCOPED_TRACE(file);
        ASSERT_NE(board, nullptr);
        EXPECT_FALSE(board->isLevelLoaded());
        EXPECT_TRUE(logged(file) && logged(c.problem));
        // A refusal leaves nothing half read: no pieces, no obstructions, no moves and no targets,
        // even when the fault lies in a single property.
        EXPECT_TRUE(ids(board).empty());
        for (const auto& row : board->_obstructions) {
            for (const auto& stack : row) EXPECT_TRUE(stack.empty());
        }
        EXPECT_EQ(game->_moves, 0);
        EXPECT_TRUE(game->_targets.empty());
        EXPECT_EQ(board->_stencil->getChildrenCount(), 0u);
        // The fallback is the middle of the full grid: columns 0 to 10 at 64 a cell give 5 * 64 =
        // 320.
        EXPECT_EQ(board->getMapMidX(), 320);
        // The scene still holds the empty board, so falling, the move search and the special step
        // must cope with a grid of null pieces, both at once and in whatever runs later during the
        // 4 seconds.
        board->down();
        EXPECT_EQ(board->getMaxElementStep(), 1);
        EXPECT_EQ(board->doSpecialFunc(1), 0);
        platform.runFor(4);
        game->removeFromParent();
    }
    EXPECT_EQ(linesNaming(logLines, "map/map_113.tmx"), 2);  // the token and the refusal
}

TEST_F(ReadTest, PiecePropertiesOutsideTheirKindsReadSafely) {
    MapLayer* board = boardOnly(120);
    ASSERT_TRUE(board->isLevelLoaded());
    struct Case {
        int col, id, type, effect, gift;
        std::string line;
    };
    // A bad property costs the piece that property alone, and the level still loads. In column 0
    // the type 42 is dropped and id 3 supplies type 3; in column 1 the id 50 has no colour to
    // supply, so the type becomes 0.
    const Case cases[] = {
        {0, 3, 3, 0, 0, "column 0: \"e_type\" is 42, not a colour 0 to 9; the piece takes its id's colour"},
        {1, 50, 0, 0, 0, "column 1: \"e_type\" is -1, not a colour 0 to 9; the piece never matches"},
        {2, 1, 1, 0, 0, "column 2: \"effect\" is 9, not a special kind 0 to 4; the piece is plain"},
        {3, 2, 2, 0, 0, "column 3: \"giftType\" is 7, not a gift kind 0 to 3; the piece holds no gift"},
        {4, 0, 0, 0, 0, "column 4: \"id\" is 77, a piece with no picture; the cell starts empty"},
        {5, 0, 0, 0, 0, "column 5: \"id\" is -5, a piece with no picture; the cell starts empty"},
    };
    for (const Case& c : cases) {
        const EliminateElement* piece = board->_elements[0][c.col];
        SCOPED_TRACE(c.line);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->_id, c.id);
        EXPECT_EQ(piece->_type, c.type);
        EXPECT_EQ(piece->_effect, c.effect);
        EXPECT_EQ(piece->_giftType, c.gift);
        // The whole message is matched, with its file and row, and must occur exactly once.
        EXPECT_EQ(linesNaming(logLines, "level file \"map/map_120.tmx\": row 0, " + c.line), 1);
    }
    EXPECT_EQ(linesNaming(logLines, "map_120.tmx"), 6);  // no missing-picture line besides
}

TEST_F(ReadTest, MalformedTargetTokensAreLeftOut) {
    GameScene* game = play(112);
    // Two readable tokens are enough for the level to load. Level 113, with no readable target, is
    // refused instead.
    EXPECT_TRUE(game->_board->isLevelLoaded());
    EXPECT_EQ(game->_targets, (std::map<std::string, int>{{"e1", 7}, {"o5", 2}}));
    for (const char* token : {"\"bad\"", "\"o-3\"", "\"e2-\"", "\"e3-x\"", "\"\"", "\"x4-1\"", "\"e6-99999999999\""}) {
        EXPECT_TRUE(logged(std::string("target token ") + token)) << token;
    }
    // One line for each of the seven bad tokens, and none for the two good ones.
    EXPECT_EQ(linesNaming(logLines, "map_112.tmx"), 7);
}

TEST_F(ReadTest, ObjectsOffTheGridOrOnAUsedCellAreLeftOut) {
    MapLayer* board = boardOnly(114);
    EXPECT_TRUE(board->isLevelLoaded());
    EXPECT_EQ(ids(board), (std::vector<std::string>{"1 2"}));
    EXPECT_EQ(stackIds(board, 0, 0), (std::vector<int>{1, 4}));  // one per group; groups still stack
    EXPECT_EQ(linesNaming(logLines, "row 0, column 11, off the board"), 2);  // a piece and an obstruction
    EXPECT_EQ(linesNaming(logLines, "row 11, column 0, off the board"), 1);
    EXPECT_EQ(linesNaming(logLines, "second object of that group on row 0, column "), 2);
    // The total of the three counts above, 2 + 1 + 2, so nothing else was reported for this file.
    EXPECT_EQ(linesNaming(logLines, "level file \"map/map_114.tmx\""), 5);

    // Keeps the lines of level 114 out of the counts for level 121.
    logLines.clear();
    board = boardOnly(121);  // x = 1e30 and y = -1e30: far off the grid, and no undefined cast
    EXPECT_EQ(ids(board), (std::vector<std::string>{"1"}));
    EXPECT_EQ(linesNaming(logLines, "lands on row 0, column 2147483647, off the board"), 1);
    EXPECT_EQ(linesNaming(logLines, "lands on row 2147483647, column 2, off the board"), 1);
}

TEST_F(ReadTest, BrokenLevelsLeaveSavedProgressAlone) {
    QvDataManager* data = QvDataManager::getInstance();
    // Puts real progress on disk first, so that a level load which reset or rewrote it would
    // change the file.
    data->setCurMaxLevel(7);
    data->setLevelStar(3, 2);
    data->saveData();
    step();
    ASSERT_TRUE(eng::SettingsStore::getInstance()->flush());
    std::string file = settingsDir + "/" + eng::SettingsStore::FILE_NAME;
    // Opens the file anew on each call, so it sees what was flushed to disk and not the values
    // held in memory.
    auto read = [&file] {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    std::string before = read();
    // If the file could not be read, both reads would give empty text and the comparison at the
    // end would pass without proving anything.
    ASSERT_FALSE(before.empty());
    // Not all of these are refused: 112 and 114 load with some of their data left out, and they
    // must not touch the saved progress either.
    for (int level : {199, 111, 112, 113, 114, 115}) {
        GameScene* game = play(level);
        game->_board->down();
        platform.runFor(1);
        game->removeFromParent();
    }
    // Repeats the same step and flush as before the first read, so that a save still waiting would
    // reach the file and show up in the comparison.
    step();
    ASSERT_TRUE(eng::SettingsStore::getInstance()->flush());
    EXPECT_EQ(read(), before);
    EXPECT_EQ(data->getCurMaxLevel(), 7);
}

TEST_F(ReadTest, ObjectPointsTruncateTowardsZero) {
    // The largest float below 32. Divided by 64 it is just under 0.5, and adding 0.5 gives a sum
    // just under 1 that double precision can hold but single precision rounds to 1.
    const float justBelowHalfCell = std::nextafter(32.0f, 0.0f);
    struct Case {
        float v;
        int row, col;
    };
    // The column is v / 64 + 0.5 and the row v / 64 + 1.5, both cut towards zero: 576 gives 9.5
    // and 10.5, so column 9 and row 10. Cutting towards zero makes index 0 wider than the others,
    // since sums between -1 and 0 land there too: -159 gives -0.98 and so row 0, while -160 gives
    // exactly -1.
    const Case cases[] = {
        {0, 1, 0},
        {-64, 0, -0},           // a tile object on the bottom row of its map
        {justBelowHalfCell, 1, 0},  // the sum in single precision would round up to 2 and 1
        {32, 2, 1},
        {-33, 0, 0},            // -0.52 + 0.5 truncates to 0, not -1
        {-159, 0, -1},
        {-160, -1, -2},
        {576, 10, 9},
        {640, 11, 10},
        {704, 12, 11},
        {1e30f, INT_MAX, INT_MAX},  // beyond the int range: the nearest end, off the grid
        {-1e30f, INT_MIN, INT_MIN},
        {INFINITY, INT_MAX, INT_MAX},
        {NAN, INT_MIN, INT_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MapLayer::getRowByY(c.v), c.row) << c.v;
        EXPECT_EQ(MapLayer::getColByX(c.v), c.col) << c.v;
    }
}

TEST_F(ReadTest, MapMiddleSpansTheUsedCells) {
    struct Case {
        std::vector<std::pair<int, int>> cells;
        float midX, midY;
    };
    // The middle is the mean of the lowest and highest used index times 64, whatever lies between.
    // Columns 2 and 7 give 4.5 * 64 = 288; rows 4 and 10 give 7 * 64 = 448. With no cells, both
    // values fall back to 320.
    const Case cases[] = {
        {{}, 320, 320},
        {{{1, 2}, {9, 8}}, 320, 320},
        {{{0, 2}, {0, 7}}, 288, 0},
        {{{3, 0}}, 0, 192},
        {{{10, 10}, {4, 5}}, 480, 448},
    };
    for (const Case& c : cases) {
        // Level 199 has no file, so its board starts empty and the cells placed below are the only
        // used ones.
        MapLayer* board = boardOnly(199);
        for (auto [row, col] : c.cells) {
            board->_elements[row][col] = EliminateElement::createElement(1, 1, row, col, 0, false, GIFT_NONE);
            // Fills both the grid slot and the container, as a loaded board does.
            board->_container->addChild(board->_elements[row][col]);
        }
        EXPECT_EQ(board->getMapMidX(), c.midX) << c.cells.size();
        EXPECT_EQ(board->getMapMidY(), c.midY) << c.cells.size();
        board->removeFromParent();
    }
    // Columns 0 to 5 give 2.5 * 64 = 160 and rows 0 and 1 give 0.5 * 64 = 32. The piece without a
    // picture in column 5 counts as used; without it the middle would be 2 * 64 = 128.
    MapLayer* board = boardOnly(110);  // columns 0 to 5, rows 0 and 1
    EXPECT_EQ(board->getMapMidX(), 160);
    EXPECT_EQ(board->getMapMidY(), 32);
}

TEST_F(ReadTest, BoardWorksWithoutAHost) {
    MapLayer* board = boardOnly(105);
    EXPECT_EQ(board->getHost(), nullptr);
    EXPECT_TRUE(board->isLevelLoaded());
    // On a refused level this call returns 0; here it returns a wait of 0.2, and the run of 0.5
    // below outlasts it.
    EXPECT_EQ(board->doSpecialFunc(1), 0.2f);
    platform.runFor(0.5f);
    // The cell just below the creator at (3, 1) holds a collectable afterwards, with no host there
    // to be told of anything.
    EXPECT_EQ(board->_elements[2][1]->_id, EliminateElement::COLLECTABLE_ID);
}

}  // namespace
}  // namespace sftest
