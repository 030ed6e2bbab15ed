/*
 * Runs the table look-ups of QvDataManager against folders of XML fixtures and checks both the
 * values returned and the lines logged. A test that needs other tables points the manager at their
 * folder with useData before making its look-ups. A bad value or an unreadable file does not stop
 * a look-up: it counts as zero or as an empty table, and logLines receives the reason. Where a
 * test compares logLines as a whole, the order of its look-ups is therefore part of what it
 * checks.
 */
#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/game/playerdata/PlayerDataTest.h"

namespace sftest {
namespace {

using DataTablesTest = PlayerDataTest;
using Awards = std::map<QvItem, int>;

// The first argument picks the table and the second the task. Different items of one task gather
// in one map, while a second record for the same item replaces the first instead of adding to it.
TEST_F(DataTablesTest, TaskAwardsCombineByTaskAndItem) {
    QvDataManager* d = data();
    EXPECT_EQ(d->getTaskAward(1, 1), (Awards{{QvItem::TALISMAN, 2}, {QvItem::GOLD, 50}}));
    EXPECT_EQ(d->getTaskAward(1, 3), (Awards{{QvItem::GOLD, 20}}));  // the later record wins
    EXPECT_EQ(d->getTaskAward(1, 4), (Awards{{QvItem::BOMB, 0}}));   // no "number"
    // An empty map, unlike task 4 above, whose item stays in the map with a count of 0.
    EXPECT_EQ(d->getTaskAward(1, 6), Awards{});
    EXPECT_EQ(d->getTaskAward(2, 14), (Awards{{QvItem::ENERGY_SMALL, 1}, {QvItem::GOLD, 30}}));
    EXPECT_EQ(d->getTaskAward(0, 1), (Awards{{QvItem::GOLD, 10}}));  // any kind but 1 is daily
}

TEST_F(DataTablesTest, TextTablesKeepTheLastRecordOfAKey) {
    QvDataManager* d = data();
    // A record without text still makes an entry, with an empty string, and logs nothing, as the
    // check of logLines below confirms.
    EXPECT_EQ(d->_itemNames, (std::map<QvItem, std::string>{{QvItem::BOMB, "Bomb"}, {QvItem::SHOVEL, ""}, {QvItem::GOLD, "Gold"}}));
    EXPECT_EQ(d->_texts, (std::map<std::string, std::string>{{"bomb_des", "Blows up a 3 x 3 block."}, {"no_text", ""}}));
    EXPECT_EQ(d->_soundFiles.at("tap_button"), "sound/tap.ogg");
    EXPECT_TRUE(logLines.empty());
}

TEST_F(DataTablesTest, SkillPointsComeFromTheFirstMatchingRecord) {
    const std::pair<int, int> cases[] = {{1, 100}, {2, 120}, {3, 0}, {4, 0}, {0, 0}};
    for (const auto& [role, points] : cases) EXPECT_EQ(data()->getSkillPoint(role), points) << role;
}

// The last two arguments are the stars held before and the stars reached now. Going from 1 to 3
// reads the files of stars 2 and 3 and adds them up; equal or falling star counts, such as 2 to 2
// or 3 to 1, read none and give an empty map.
TEST_F(DataTablesTest, LevelAwardsSumTheFilesOfTheNewStarsOnly) {
    QvDataManager* d = data();
    // Star 1 of level 5 pays a talisman: reading its file would show.
    EXPECT_EQ(d->getLevelAward(5, 1, 3), (Awards{{QvItem::BOMB, 1}, {QvItem::SHOVEL, 2}, {QvItem::GOLD, 30}}));
    EXPECT_EQ(d->getLevelAward(5, 0, 1), (Awards{{QvItem::TALISMAN, 1}}));
    EXPECT_EQ(d->getLevelAward(5, 2, 2), Awards{});
    EXPECT_EQ(d->getLevelAward(5, 3, 1), Awards{});
    EXPECT_EQ(d->getLevelAward(7, 1, 2), (Awards{{QvItem::GOLD, 7}}));  // pair 3 after a gap is not read
    EXPECT_EQ(d->getLevelAward(8, 1, 2), (Awards{{QvItem::GOLD, 7}}));  // pairs of one item add up
    EXPECT_EQ(d->getLevelAward(9, 0, 3), Awards{});
}

// Role 1 drops from 100 to 0 once the folder changes, which shows that a look-up does not keep an
// earlier result.
TEST_F(DataTablesTest, TheTablesAreReadAgainOnEveryCall) {
    EXPECT_EQ(data()->getSkillPoint(1), 100);
    useData(std::string(SUGARFALL_FIXTURES) + "/data/broken");
    EXPECT_EQ(data()->getSkillPoint(1), 0);
}

// Empty, truncated, rootless, blank and absent files: every table stays empty, each file
// gets one log line naming it, and the good file among them still counts.
TEST_F(DataTablesTest, NumbersThatDoNotReadWholeReadAsZeroWithALine) {
    useData(std::string(SUGARFALL_FIXTURES) + "/data/numbers");
    const std::pair<int, int> points[] = {{1, 0}, {2, 0}, {3, 0}, {4, 70}, {5, 0}, {6, 0}};
    QvDataManager* d = data();
    EXPECT_EQ(d->getTaskAward(1, 5), (Awards{{QvItem::SHOVEL, 0}}));
    EXPECT_TRUE(std::find(logLines.begin(), logLines.end(),
                          "data table \"data/task_basic.xml\": line 3: \"number\" is \"abc\", not a whole number; it "
                          "reads as 0") != logLines.end());
    // Drops the lines logged so far, the one for task_basic among them, so that the exact
    // comparison below sees skill_point lines alone.
    logLines.clear();
    for (const auto& [role, point] : points) EXPECT_EQ(d->getSkillPoint(role), point) << role;
    EXPECT_EQ(d->getSkillPoint(7), 0);  // every record is read: no id 7 is there
    const std::string file = "data table \"data/skill_point.xml\": ";
    EXPECT_EQ(logLines, (std::vector<std::string>{
                            file + "line 4: \"point\" is \"5x\", not a whole number; it reads as 0",
                            file + "line 5: \"point\" is \"0x10\", not a whole number; it reads as 0",
                            file + "line 6: \"point\" is \"99999999999\", not a whole number; it reads as 0",
                            file + "line 8: \"point\" is -12, outside 0 to 10000; it reads as 0",
                            file + "line 9: \"point\" is \"\", not a whole number; it reads as 0",
                            file + "line 10: \"id\" is \"0x7\", not a whole number; it reads as 0",
                        }));
}

// An award the table cannot mean (negative, or past MAX_AWARD_COUNT) pays nothing, so the
// gold it is added to never goes down or wraps.
TEST_F(DataTablesTest, AwardCountsOutsideTheirRangePayNothing) {
    useData(std::string(SUGARFALL_FIXTURES) + "/data/ranges");
    QvDataManager* d = data();
    // The stock before any award, so that the total at the end measures only what the cases add.
    const int gold = d->getItemNumber(QvItem::GOLD);
    struct Case {
        int level, from, to;
        Awards awards;
    };
    const Case cases[] = {
        {1, 0, 2, {{QvItem::GOLD, 0}}},  // 2147483647 for each star
        {2, 0, 1, {{QvItem::GOLD, 0}, {QvItem::BOMB, 1}}},
        {3, 0, 2, {{QvItem::GOLD, MAX_AWARD_COUNT}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(d->getLevelAward(c.level, c.from, c.to), c.awards) << c.level;
        for (const auto& [item, count] : c.awards) d->addItem(item, count, false);
    }
    // The first two cases add 0 gold and the third adds MAX_AWARD_COUNT, so the sum of the three
    // is exactly that much.
    EXPECT_EQ(d->getItemNumber(QvItem::GOLD), gold + MAX_AWARD_COUNT);
    EXPECT_EQ(d->getTaskAward(1, 1), (Awards{{QvItem::GOLD, 0}}));
    EXPECT_EQ(d->getTaskAward(1, 2), (Awards{{QvItem::GOLD, 0}}));
    EXPECT_TRUE(std::find(logLines.begin(), logLines.end(),
                          "data table \"data/level_award_1.xml\": line 5: \"number_1\" is -500, outside 0 to 1000000; "
                          "it reads as 0") != logLines.end());
}

// Each pair carries the largest count that passes the range check, so only their sum can overflow.
// After 2147 pairs it is 2147000000; the next would pass INT_MAX, and the total must stay there
// instead of wrapping to a negative number.
TEST_F(DataTablesTest, AwardsOfOneItemStopAtTheIntLimit) {
    const std::string folder = settingsDir + "/tables";
    std::filesystem::create_directories(folder + "/data");
    std::string record = "<levels><level level=\"4\"";
    // Pairs are numbered from 1 without a gap, because reading stops at the first missing number.
    for (int pair = 1; pair <= 2200; ++pair) {  // 2200 x 1000000 is past 2^31
        record += " award_" + std::to_string(pair) + "=\"100\" number_" + std::to_string(pair) + "=\"1000000\"";
    }
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before useData and the look-up need it.
    std::ofstream(folder + "/data/level_award_1.xml") << record << "/></levels>";
    useData(folder);
    EXPECT_EQ(data()->getLevelAward(4, 0, 1), (Awards{{QvItem::GOLD, INT_MAX}}));
}

TEST_F(DataTablesTest, BadFilesLeaveTheirTablesEmpty) {
    useData(std::string(SUGARFALL_FIXTURES) + "/data/broken");
    QvDataManager* d = data();
    EXPECT_TRUE(d->_basicTaskAwards.empty());
    EXPECT_TRUE(d->_dailyTaskAwards.empty());
    EXPECT_TRUE(d->_itemNames.empty());
    EXPECT_TRUE(d->_texts.empty());
    EXPECT_TRUE(d->_soundFiles.empty());
    EXPECT_EQ(d->getItemNumber(QvItem::GOLD), 300);
    EXPECT_EQ(d->getSkillPoint(1), 0);
    // Stars 1 and 2 have broken files and add nothing; the 20 gold comes from the third star's
    // file.
    EXPECT_EQ(d->getLevelAward(5, 0, 3), (Awards{{QvItem::GOLD, 20}}));

    // Listed in the order the files are read: the five tables checked as empty above, then the one
    // getSkillPoint opens, then the two award files. Moving the look-ups above changes the order
    // of the log lines.
    const char* files[] = {"task_basic", "task_daily", "item_name", "language", "sound_config", "skill_point",
                           "level_award_1", "level_award_2"};
    ASSERT_EQ(logLines.size(), std::size(files));
    for (size_t i = 0; i < std::size(files); ++i) {
        EXPECT_NE(logLines[i].find(std::string("\"data/") + files[i] + ".xml\""), std::string::npos) << logLines[i];
    }
}

}  // namespace
}  // namespace sftest
