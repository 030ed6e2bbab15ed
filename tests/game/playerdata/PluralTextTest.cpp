/*
 * Checks that a count picks one of the forms separated by a bar and that each {n} in that form is
 * replaced by the count.
 */
#include "game/playerdata/PluralText.h"

#include <gtest/gtest.h>

// Only exactly 1 is singular: 0, 21 and -1 take the second form where there is one.
TEST(PluralTextTest, OneTakesTheFirstFormEveryOtherCountTheSecond) {
    struct Case {
        const char* forms;
        long long count;
        const char* text;
    } cases[] = {
        {"{n} level won|{n} levels won", 1, "1 level won"},
        {"{n} level won|{n} levels won", 3, "3 levels won"},
        {"{n} level won|{n} levels won", 0, "0 levels won"},
        {"{n} level won|{n} levels won", 21, "21 levels won"},
        {"{n} level won|{n} levels won", -1, "-1 levels won"},
        {"{n} moves", 1, "1 moves"},                 // one form serves every count
        {"a move|{n} moves, {n} in all", 2, "2 moves, 2 in all"},
        {"once|twice or more", 5, "twice or more"},  // no number in it
        {"", 4, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(PluralText::format(c.forms, c.count), c.text) << c.forms << " " << c.count;
}
