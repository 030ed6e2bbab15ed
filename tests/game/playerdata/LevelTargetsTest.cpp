/*
 * Checks how target text turns into a table of counts by key, and how such a key is matched to a
 * letter and an id. The fixture puts in its own log sink for each test, so a test can tell a token
 * accepted in silence from one that was dropped with a line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "game/playerdata/LevelTargets.h"

namespace sftest {
namespace {

using Table = LevelTargets::Table;

class LevelTargetsTest : public testing::Test {
protected:
    void SetUp() override {
        // The sink captures this, so TearDown has to put the old one back before the fixture is
        // destroyed.
        previous = eng::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override { eng::setLogSink(previous); }

    std::vector<std::string> lines;
    eng::LogSink previous;
};

TEST_F(LevelTargetsTest, TokensBecomeAKeyOrderedTable) {
    struct Case {
        std::string text;
        Table table;
    };
    const Case cases[] = {
        {"e1-20 o12-8", {{"e1", 20}, {"o12", 8}}},
        {"e2-5 e10-3", {{"e10", 3}, {"e2", 5}}},
        {"e1-20 e1-7", {{"e1", 7}}},  // the last count of a key wins
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelTargets::parse(c.text, "map/x.tmx"), c.table) << c.text;
    EXPECT_TRUE(lines.empty());
    // Keys sort as text, not by id: "e10" comes before "e2" because '1' is less than '2'.
    Table order = LevelTargets::parse("o1-1 e2-1 e10-1", "map/x.tmx");
    EXPECT_EQ(order.begin()->first, "e10");
}

TEST_F(LevelTargetsTest, MalformedTokensAreLoggedAndLeftOut) {
    const char* tokens[] = {"bad", "e1", "-5", "e-5", "o-3", "e2-", "e3-x", "e3-+4", "e3- 4", "x4-1", "E4-1",
                            "e4a-1", "e5-3-1", "e6-99999999999", "e7--2",
                            "o18-0", "e2-00"};  // a count of 0 would be met before the first move
    for (const char* token : tokens) {
        lines.clear();
        Table table = LevelTargets::parse(std::string("e1-2 ") + token, "map/map_9.tmx");
        EXPECT_EQ(table, (Table{{"e1", 2}})) << token;
        // At least one line is asked for, not exactly one, since "e3- 4" splits at its space into
        // two bad tokens.
        ASSERT_FALSE(lines.empty()) << token;
        EXPECT_NE(lines.front().find("map/map_9.tmx"), std::string::npos);
    }
    lines.clear();
    EXPECT_EQ(LevelTargets::parse("e1-2  e3-4 ", "map/map_9.tmx"), (Table{{"e1", 2}, {"e3", 4}}));
    EXPECT_EQ(lines.size(), 2u);  // the empty tokens between and after
    EXPECT_NE(lines.front().find("target token \"\""), std::string::npos);
}

TEST_F(LevelTargetsTest, KeysNameALetterAndAnId) {
    EXPECT_TRUE(LevelTargets::keyNames("e3", 'e', 3));
    EXPECT_TRUE(LevelTargets::keyNames("o12", 'o', 12));
    // The digits are read as a number, so a leading zero does not matter.
    EXPECT_TRUE(LevelTargets::keyNames("e03", 'e', 3));
    EXPECT_FALSE(LevelTargets::keyNames("e3", 'o', 3));
    EXPECT_FALSE(LevelTargets::keyNames("e30", 'e', 3));
    EXPECT_FALSE(LevelTargets::keyNames("e", 'e', 0));
    EXPECT_FALSE(LevelTargets::keyNames("e3x", 'e', 3));
}

}  // namespace
}  // namespace sftest
