/*
 * Follows the daily counters and the taken flags of the tasks in memory, without saving or
 * restarting. Counts add up by type, and the daily reset clears them together with the daily flags
 * and points. Kind 1 selects the flags of the basic tasks, which the reset leaves alone. Task ids
 * start at 1, so id 5 is index 4 in its array.
 */
#include "tests/game/playerdata/PlayerDataTest.h"

namespace sftest {
namespace {

using TaskCountersTest = PlayerDataTest;

TEST_F(TaskCountersTest, AWonLevelAddsItsCountersToToday) {
    QvDataManager* d = data();
    d->addDailyTaskCount(TaskType::LEVEL_WON, 1);
    d->addDailyTaskCount(TaskType::LEVEL_THREE_STARS, 1);
    d->addDailyTaskCount(TaskType::ITEM_USED, 2);
    d->addDailyTaskCount(TaskType::OBSTRUCTION_REMOVED, 4);
    // The second use of this type adds to the first: 2 and 1 give 3.
    d->addDailyTaskCount(TaskType::ITEM_USED, 1);
    const std::pair<TaskType, int> expected[] = {
        {TaskType::LEVEL_WON, 1}, {TaskType::LEVEL_THREE_STARS, 1}, {TaskType(2), 0},   {TaskType::ITEM_USED, 3},
        {TaskType::OBSTRUCTION_REMOVED, 4}, {TaskType(5), 0},       {TaskType::SKILL_USED, 0}, {TaskType(9), 0},
    };
    for (const auto& [type, count] : expected) EXPECT_EQ(d->getDailyTaskCount(type), count) << int(type);
    EXPECT_EQ(d->_dailyTaskCounts.count(TaskType(9)), 0u);  // reading a stray type adds no saved counter
}

TEST_F(TaskCountersTest, ANewDayClearsDailyStateAndLeavesBasicTasksAlone) {
    QvDataManager* d = data();
    // Every piece of daily state is given a value other than its default first, so the zeros
    // checked later can only come from the reset.
    for (int type = 0; type < 7; ++type) d->addDailyTaskCount(TaskType(type), 3);
    for (int id = 1; id <= 14; ++id) d->setTaskAwarded(2, id, true);
    // A mixed pattern shows a reset that would set or clear all the basic flags alike.
    const std::array<bool, 5> basic = {true, false, true, true, false};
    for (int id = 1; id <= 5; ++id) d->setTaskAwarded(1, id, basic[id - 1]);
    d->_dailyTaskPoint = 30;
    d->_dailyPointAwarded = {true, true, false};

    d->resetDailyTask();
    for (int type = 0; type < 7; ++type) EXPECT_EQ(d->getDailyTaskCount(TaskType(type)), 0) << type;
    for (int id = 1; id <= 14; ++id) EXPECT_FALSE(d->haveTaskAwarded(2, id)) << id;
    for (int id = 1; id <= 5; ++id) EXPECT_EQ(d->haveTaskAwarded(1, id), basic[id - 1]) << id;
    EXPECT_EQ(d->_dailyTaskPoint, 0);
    EXPECT_EQ(d->_dailyPointAwarded, (std::array<bool, 3>{false, false, false}));
}

TEST_F(TaskCountersTest, BasicAndDailyTakenFlagsAreApart) {
    QvDataManager* d = data();
    d->setTaskAwarded(1, 5, true);
    // Id 14 would be outside the five basic tasks; it is accepted here and read back below through
    // kind 2.
    d->setTaskAwarded(3, 14, true);  // any kind other than 1 is daily
    EXPECT_TRUE(d->haveTaskAwarded(1, 5));
    EXPECT_FALSE(d->haveTaskAwarded(2, 5));
    EXPECT_TRUE(d->haveTaskAwarded(2, 14));
    EXPECT_EQ(d->_basicTaskAwarded, (std::array<bool, 5>{false, false, false, false, true}));
}

}  // namespace
}  // namespace sftest
