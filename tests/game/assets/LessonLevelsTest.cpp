#include <map>
#include <set>
#include <string>

#include "game/play/GuideLesson.h"
#include "tests/game/board/BoardTest.h"

namespace sftest {
namespace {

constexpr int GAME_LEVELS = 60;

// The kinds a player has to be taught, as the board reads them from a level file. Creators
// are every level's source of candies and need no lesson; a wall that breaks is a wall too.
// Returns false for an obstruction this reading does not know.
bool addKinds(const Obstruction& o, std::set<GuideKind>& kinds) {
    static const std::map<int, GuideKind> PLAIN = {
        {1, GuideKind::CRATES}, {2, GuideKind::CRATES},   {3, GuideKind::CRATES},          {4, GuideKind::ICE},
        {5, GuideKind::ICE},    {6, GuideKind::JELLY},    {20, GuideKind::JELLY},          {7, GuideKind::CAGES},
        {18, GuideKind::CHOCOLATE}, {19, GuideKind::CHOCOLATE}, {12, GuideKind::COLOUR_CHANGER},
    };
    switch (o._specialType) {
        case CREATOR: return true;
        case WARP_GATE: kinds.insert(GuideKind::WARP_GATES); return true;
        case COLLECTOR: kinds.insert(GuideKind::CUPCAKES); return true;
        case JUMP_MONSTER: kinds.insert(GuideKind::MONSTER); return true;
        case WALL_TOP: case WALL_RIGHT: case WALL_BOTTOM: case WALL_LEFT:
            kinds.insert(GuideKind::WALLS);
            if (o._eliminateType == o._specialType) kinds.insert(GuideKind::BREAKING_WALLS);
            return true;
        default: break;
    }
    const auto kind = PLAIN.find(o._id);
    if (kind == PLAIN.end()) return false;
    kinds.insert(kind->second);
    return true;
}

// The lessons of the special candies and their swaps; the rest teach what a level brings.
bool teachesAMove(GuideKind kind) {
    switch (kind) {
        case GuideKind::MATCH_THREE: case GuideKind::LINE_OF_FOUR: case GuideKind::CORNER: case GuideKind::LINE_OF_FIVE:
        case GuideKind::TWO_CLEARERS: case GuideKind::BOMB_AND_SPECIAL: case GuideKind::DOUBLE_BLAST: return true;
        default: return false;
    }
}

class LessonLevelsTest : public BoardTest {
protected:
    std::vector<std::string> searchPaths() const override { return {SUGARFALL_RES}; }

    std::set<GuideKind> kindsOf(int level) {
        MapLayer* board = boardOnly(level);
        std::set<GuideKind> kinds;
        for (int row = 0; row < board::GRID; ++row) {
            for (int col = 0; col < board::GRID; ++col) {
                const EliminateElement* piece = board->_elements[row][col];
                if (piece && piece->_canBeCollected) kinds.insert(GuideKind::CUPCAKES);
                for (const Obstruction* o : board->_obstructions[row][col]) {
                    EXPECT_TRUE(addKinds(*o, kinds)) << "level " << level << ": obstruction " << o->_id << " has no kind";
                }
            }
        }
        board->removeFromParent();
        return kinds;
    }

    // Where each kind is first met.
    std::map<GuideKind, int> firstLevels() {
        std::map<GuideKind, int> first;
        for (int level = 1; level <= GAME_LEVELS; ++level) {
            for (GuideKind kind : kindsOf(level)) first.emplace(kind, level);
        }
        return first;
    }
};

// A level that brings a kind no earlier level had opens with the lesson of that kind, and
// every lesson of a kind is on the level that brings it first.
TEST_F(LessonLevelsTest, EveryNewKindOpensWithItsLesson) {
    const std::map<GuideKind, int> first = firstLevels();
    EXPECT_TRUE(logLines.empty()) << (logLines.empty() ? "" : logLines.front());
    for (const auto& [kind, level] : first) {
        const GuideLesson* lesson = guideLessonFor(level);
        EXPECT_TRUE(lesson && lesson->kind == kind) << "level " << level << " brings kind " << static_cast<int>(kind)
                                                    << " and opens with " << (lesson ? lesson->layout : "no lesson");
    }
    for (const GuideLesson& lesson : GUIDE_LESSONS) {
        if (teachesAMove(lesson.kind)) continue;
        const auto met = first.find(lesson.kind);
        EXPECT_TRUE(met != first.end() && met->second == lesson.level)
            << lesson.layout << " is on level " << lesson.level << ", its kind is first met on "
            << (met == first.end() ? 0 : met->second);
    }
}

}  // namespace
}  // namespace sftest
