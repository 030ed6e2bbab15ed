/*
 * Runs LevelChecker over the game's own levels and over fixture levels with known faults, and
 * compares the text lines that each problem's describe gives, in the order found. Each test first
 * calls readFrom, because the checker and the board find a level by number through the file
 * reader's search paths, and the same number can name different files. One test instead compares
 * the tutorial moves with the pieces a loaded board highlights.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/board/TutorialMove.h"
#include "game/board/levelcheck/LevelChecker.h"
#include "game/playerdata/LevelFile.h"
#include "tests/game/board/BoardTest.h"

namespace sftest {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Matcher;

// The count is pinned from both sides: levels 1 to 60 must pass and a file for 61 must not exist,
// so a new level makes that test fail until this number is raised.
constexpr int GAME_LEVELS = 60;

// Levels are found as "map/map_<n>.tmx": each test puts one folder in front of res/.
class LevelCheckerTest : public BoardTest {
protected:
    static void readFrom(const std::string& folder) {
        // The folder comes first, so its map hides the one of the same number in res/, while files
        // it lacks are still found there. A further call in the same test names a new folder in
        // place of the old.
        eng::FileReader::getInstance()->setSearchPaths({folder, SUGARFALL_RES});
    }

    static std::vector<std::string> problems(int level) {
        std::vector<std::string> lines;
        for (const LevelProblem& problem : LevelChecker::check(level)) lines.push_back(problem.describe("map"));
        return lines;
    }

    static void expectProblems(int level, const std::vector<std::string>& parts) {
        std::vector<Matcher<std::string>> matchers;
        for (const std::string& part : parts) matchers.push_back(HasSubstr(part));
        // Count and order must match as well as text: one problem too many or too few fails, while
        // each part need only occur somewhere in its line.
        EXPECT_THAT(problems(level), ElementsAreArray(matchers)) << "level " << level;
    }
};

TEST_F(LevelCheckerTest, EveryGameLevelPasses) {
    readFrom(SUGARFALL_RES);
    for (int level = 1; level <= GAME_LEVELS; ++level) {
        EXPECT_EQ(problems(level), std::vector<std::string>()) << "level " << level;
    }
    EXPECT_FALSE(eng::FileReader::getInstance()->isFileExist(LevelFile::path(GAME_LEVELS + 1)));
}

// The board highlights the pieces the tutorial moves name, on the levels the checker checks.
TEST_F(LevelCheckerTest, TutorialsNameThePiecesTheBoardHighlights) {
    readFrom(SUGARFALL_RES);
    for (int level : {1, 2, 3, 4, 5, 6, 10}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        const TutorialMove* tutorial = TutorialMove::of(level);
        ASSERT_NE(tutorial, nullptr);
        MapLayer* board = boardOnly(level);
        // Gives the board's own piece at a cell, so the comparisons below are of pointers: the
        // same pieces in the same order, not merely equal colours.
        auto at = [board](board::Cell cell) { return board->_elements[cell.row][cell.col]; };
        std::vector<EliminateElement*> highlighted;
        for (board::Cell cell : tutorial->highlighted) highlighted.push_back(at(cell));
        EXPECT_EQ(board->_guideElements, highlighted);
        EXPECT_EQ(board->_guideFrom, at(tutorial->from));
        EXPECT_EQ(board->_guideTo, at(tutorial->to));
        board->removeFromParent();
    }
    EXPECT_EQ(TutorialMove::of(7), nullptr);
}

// tests/fixtures/levelcheck/make_fixtures.py lists what is wrong with each level.
TEST_F(LevelCheckerTest, BrokenLevelsNameTheirFaults) {
    readFrom(std::string(SUGARFALL_FIXTURES) + "/levelcheck");
    struct Case {
        int level;
        std::vector<std::string> problems;
    };
    // Reader lines name the file by its full path; the token is checked below.
    const Case cases[] = {
        {201, {"map: reader: level file \"map/map_201.tmx\" has no property \"count\" (the number of moves)"}},
        {202, {"map: reader: level file \"map/map_202.tmx\" has \"count\" \"2x\": the number of moves must be a whole "
               "number from 1 to 999"}},
        {203,
         {"map: reader: level \"", "target token \"e2-0\" is not KEY-COUNT",
          "map: target e50-2 cannot be met: no collector lies below a board cell",
          "map: target e7-5 cannot be met: colour 7 never spawns (no creator, or spawn weight e_7 is 0) and the board "
          "holds 0",
          "map: target o6-3 cannot be met: the board holds 2 obstructions of id 6 that can be cleared"}},
        {204, {"map: row 3, column 1: a run of 3 of colour 1 across is already formed"}},
        {205, {"map: the opening layout has no move the board's hint search finds"}},
        {206,
         {"map: row 5, column 3: gets no new pieces: no creator, warp gate or fed cell above it feeds it (nor the 4 "
          "cells below it)"}},
        {207,
         {"map: row 2, column 3: gets no new pieces: no creator, warp gate or fed cell above it feeds it (nor the cell "
          "below it)",
          "map: row 2, column 3: warp gate exit has no partner: no other gate of its group has its gateId and gateType 2",
          "map: row 4, column 3: warp gate entrance has no partner: no other gate of its group has its gateId and "
          "gateType 1"}},
        {208,
         {"map: row 3, column 7: collector lies below no board cell",
          "map: row 5, column 5: collectable cannot be brought to a collector (by falling, gates or swaps)",
          "map: row 5, column 5: a collectable spawned here cannot be brought to a collector"}},
        {209,
         {"object 900 of group \"element\" lands on row 11, column 1, off the board",
          "map: row 1, column 2: object 22 of group \"element\" is not a tile object, so the board puts it one row "
          "above where Tiled shows it"}},
        {210,
         {"map: target o6-1 cannot be met: the board holds 0 obstructions of id 6 that can be cleared",
          "map: spawn weights e_1 to e_9 add up to 75, not 100"}},
    };
    // 201 and 202 give a single reader line, while 203 goes on past its two refused tokens and
    // still reports three targets that cannot be met.
    for (const Case& c : cases) expectProblems(c.level, c.problems);
    // The path in the middle of this line depends on where the fixtures lie, so the table checks
    // its start and this its end, from the file name on.
    EXPECT_THAT(problems(203)[0], HasSubstr("map_203.tmx\": target token \"x1\" is not KEY-COUNT"));
}

// The turn fixture whose swap lines up a run under cages that only effects clear.
TEST_F(LevelCheckerTest, SwapThatLinesUpARunNoWaveCanRemoveIsReported) {
    readFrom(std::string(SUGARFALL_FIXTURES) + "/turn");
    // Contains lets the level have other problems too; only this line is required. Level 202, from
    // the same folder, is the counterpart: whatever else it reports, it must not report this.
    EXPECT_THAT(problems(211), testing::Contains("map: row 5, column 6: the swap with row 6, column 6 lines up a run no "
                                                 "wave can remove: each of its pieces lies under a top that protects "
                                                 "it and that the run does not clear"));
    for (const std::string& line : problems(202)) EXPECT_THAT(line, testing::Not(HasSubstr("no wave can remove")));
}

TEST_F(LevelCheckerTest, TutorialLevelsMustHoldExactlyTheirPattern) {
    readFrom(std::string(SUGARFALL_FIXTURES) + "/levelcheck/tutorial");
    // Cells are named by where pieces stand before the swipe. The piece from (9,3) lands on (8,3)
    // and completes column 3 with (6,3) and (7,3), but also row 8 with (8,4) and (8,5), so five
    // pieces go where three are highlighted.
    expectProblems(1, {"map: the tutorial's swipe from row 9, column 3 to row 8, column 3 clears (6,3) (7,3) (8,4) "
                       "(8,5) (9,3), not the highlighted (6,3) (7,3) (9,3)"});
    expectProblems(4, {"map: row 9, column 2: the tutorial needs a piece here"});
    expectProblems(5, {"map: the tutorial's swipe from row 7, column 4 to row 8, column 4 clears nothing, not the "
                       "highlighted (7,4) (8,4)"});
}

TEST_F(LevelCheckerTest, MissingOrUnreadableFilesAreProblemsNotCrashes) {
    readFrom(std::string(SUGARFALL_FIXTURES) + "/levelcheck");
    // No folder on the path has a level 999, and the failure comes back as a problem line like any
    // other.
    expectProblems(999, {"map: reader: TMX map \"map/map_999.tmx\": file not found"});
    readFrom(std::string(SUGARFALL_FIXTURES) + "/board");
    expectProblems(111, {"has no object group \"element\""});
    EXPECT_THAT(problems(120), testing::Contains(HasSubstr("map: reader: level file \"map/map_120.tmx\": row 0, column "
                                                           "4: \"id\" is 77, a piece with no picture")));
    // Two weights of 2147483647: refused as the game refuses them, never a sum gone negative.
    expectProblems(125, {"map: reader: level file \"map/map_125.tmx\" has spawn weight \"e_1\" \"2147483647\""});
}

}  // namespace
}  // namespace sftest
