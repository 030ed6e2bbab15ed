/*
 * Checks how a count is shortened to fit a badge of `chars` characters. One that fits stays whole;
 * a longer one is cut to K, M or B.
 */
#include "game/menus/BadgeNumber.h"

#include <gtest/gtest.h>

namespace {

TEST(BadgeNumberTest, CountsTooLongForTheBadgeAreCutToAUnit) {
    struct Case {
        int number;
        size_t chars;
        const char* shown;
    };
    // The point and the unit take room too: 1250 in 3 gives "1K", since "1.2K" needs 4, and in 4
    // it fits uncut.
    const Case cases[] = {
        {0, 5, "0"},
        {99999, 5, "99999"},
        {999999, 5, "999K"},  // cut, never rounded up to 1M
        {123456, 5, "123K"},
        {1234567, 5, "1.2M"},
        {34000000, 5, "34M"},
        {2147483647, 5, "2.1B"},
        {999, 4, "999"},
        {1000, 3, "1K"},
        {1250, 3, "1K"},
        {1250, 4, "1250"},
        {12345, 4, "12K"},
        {10050, 4, "10K"},
        {3400000, 4, "3.4M"},
        {-5, 4, "-5"},
    };
    for (const Case& c : cases) EXPECT_EQ(BadgeNumber::text(c.number, c.chars), c.shown) << c.number << " in " << c.chars;
}

}  // namespace
