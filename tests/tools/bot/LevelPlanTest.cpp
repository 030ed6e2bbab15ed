/*
 * Checks the two sources a level plan reads: the map files, from which it finds the level where
 * each kind of piece or obstacle first appears, and a text table of planned win rates. The first
 * test runs over the shipped maps, so moving a kind to another level means changing its list too.
 * The second writes a small table of its own.
 */
#include "tools/bot/LevelPlan.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/tools/bot/BotTest.h"
#include "tools/bot/AutoplaySession.h"

namespace sftest {
namespace {

class LevelPlanTest : public BotTest {};

// Each kind arrives alone, in a level built round it (docs/levels.md); a level file that
// slips one in earlier (a bottom wall written as one that breaks) moves its first meeting.
TEST_F(LevelPlanTest, ShippedLevelsBringEachKindWhereTheDesignSays) {
    LevelPlan plan;
    plan.readKinds(60, std::string(SUGARFALL_RES) + "/map");
    const std::pair<int, const char*> FIRST[] = {
        {7, "jelly"},        {9, "crates"},           {11, "double crates"},
        {13, "ice"},         {14, "thick jelly"},     {15, "cages"},
        {17, "triple crates"}, {20, "walls"},         {21, "breakable walls"},
        {23, "chocolate, thick chocolate"},           {25, "warp gates"},
        {30, "cupcakes, baskets"},                    {35, "monster"},
        {37, "colour changers"},                      {40, "thick ice"}};
    // Index of the next expected entry, which works because FIRST is in level order. One
    // unexpected or skipped meeting shifts the later comparisons as well.
    int listed = 0;
    for (int level = 1; level <= 60; ++level) {
        const std::string kinds = plan.newKinds(level);
        if (kinds.empty()) continue;
        // Stops before reading past the end of FIRST when the maps bring more meetings than
        // listed; the check after the loop catches too few.
        ASSERT_LT(listed, static_cast<int>(std::size(FIRST))) << level << " brings " << kinds;
        EXPECT_EQ(level, FIRST[listed].first) << kinds;
        EXPECT_EQ(kinds, FIRST[listed].second) << "level " << level;
        ++listed;
    }
    EXPECT_EQ(listed, static_cast<int>(std::size(FIRST)));
}

TEST_F(LevelPlanTest, DesignTableGivesEachLevelItsPlannedRate) {
    const std::string path = std::filesystem::temp_directory_path() / "sugarfall-plan-test.txt";
    // The comment line holds the word winrate to show that it is skipped. Level 2 has no rate, so
    // it must give -1 and not inherit the 98 of level 1.
    std::ofstream(path) << "# winrate 5 in a comment\nlevel 1\nname A\nwinrate 98\n\nlevel 2\nmoves 9\n"
                           "level 3\nwinrate 40\n";
    LevelPlan plan;
    std::string problem;
    ASSERT_TRUE(plan.readTable(path, problem)) << problem;
    EXPECT_EQ(plan.plannedRate(1), 98);
    EXPECT_EQ(plan.plannedRate(2), -1);
    EXPECT_EQ(plan.plannedRate(3), 40);
    std::filesystem::remove(path);
    // The file is gone by now, so reading fails, and the message has to name it.
    EXPECT_FALSE(plan.readTable(path, problem));
    EXPECT_NE(problem.find("sugarfall-plan-test.txt"), std::string::npos) << problem;
}

}  // namespace
}  // namespace sftest
