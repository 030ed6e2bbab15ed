/*
 * Checks how time away becomes energy points, a moved start time and a countdown, and how the
 * countdown is written. The times are passed in as plain numbers, so no clock or saved data is
 * involved.
 */
#include "game/menus/EnergyRecovery.h"

#include <gtest/gtest.h>

namespace {

TEST(EnergyRecoveryTest, CatchUpKeepsThePartOfAnIntervalAlreadyRun) {
    struct Case {
        const char* what;
        int elapsed;
        int points, startMoves, countdown;
    };
    // An interval is 300 s. After 1000 s, 3 points are due, the start moves by 900 and 100 s have
    // run, which leaves 299 - 100 = 199. Ten days and 17 s pay only 30 points, yet the start moves
    // by all 864000 s, leaving 299 - 17 = 282.
    const Case cases[] = {
        {"1000 s away: 3 points, the 100 s run count on", 1000, 3, 900, 199},
        {"just started", 0, 0, 0, 299},
        {"one second short of a point", 299, 0, 0, 0},
        {"exactly one interval", 300, 1, 300, 299},
        {"ten days away: at most 30, the rest of the last interval kept", 864000 + 17, 30, 864000, 282},
        {"clock set back: nothing, a fresh interval from now", -50, 0, 0, 299},
        {"clock set back past an interval", -400, 0, -300, 299},
    };
    const int start = 1800000000;
    for (const Case& c : cases) {
        EnergyRecovery::CatchUp due = EnergyRecovery::catchUp(start + c.elapsed, start);
        EXPECT_EQ(due.points, c.points) << c.what;
        EXPECT_EQ(due.timeStart, start + c.startMoves) << c.what;
        EXPECT_EQ(due.countdown, c.countdown) << c.what;
    }
}

// A clock that never ran (a new player's saved 0) starts now and owes nothing, instead of
// paying out thirty points for the whole time since 1970.
TEST(EnergyRecoveryTest, ClockThatNeverRanStartsNow) {
    EnergyRecovery::CatchUp due = EnergyRecovery::catchUp(1800000000, 0);
    EXPECT_EQ(due.points, 0);
    EXPECT_EQ(due.timeStart, 1800000000);
    EXPECT_EQ(due.countdown, 299);
}

TEST(EnergyRecoveryTest, CountdownReadsMinutesAndSeconds) {
    EXPECT_EQ(EnergyRecovery::countdownText(199), "03:19");
    EXPECT_EQ(EnergyRecovery::countdownText(299), "04:59");
    EXPECT_EQ(EnergyRecovery::countdownText(0), "00:00");
}

}  // namespace
