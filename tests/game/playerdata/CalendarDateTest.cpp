/*
 * Checks that CalendarDate turns text into a day count from 1970-01-01 and a day of the year,
 * gives the same date back as padded text, and refuses text with no usable date.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/playerdata/CalendarDate.h"

namespace sftest {
namespace {

// Day numbers across leap days, century years and the epoch, and back again.
TEST(CalendarDateTest, DayNumbersAndDaysOfTheYearHoldAcrossLeapDaysAndCenturies) {
    struct Case {
        const char* date;
        int dayNumber;
        // Counted from 0, so March 1 is 60 in the leap year 2000 but 59 in 2100, which has no
        // February 29.
        int dayOfYear;
    } cases[] = {
        {"1970-01-01", 0, 0},         {"1969-12-31", -1, 364},     {"2000-02-29", 11016, 59},
        {"2000-03-01", 11017, 60},    {"2027-01-04", 20822, 3},    {"2028-12-31", 21549, 365},
        {"2100-03-01", 47541, 59},    {"1900-03-01", -25508, 59},
    };
    for (const Case& c : cases) {
        CalendarDate date = *CalendarDate::read(c.date);
        EXPECT_EQ(date.dayNumber(), c.dayNumber) << c.date;
        EXPECT_EQ(date.dayOfYear(), c.dayOfYear) << c.date;
        EXPECT_EQ(CalendarDate::fromDayNumber(c.dayNumber).text(), c.date);
    }
    // Reaches about 2,190 years either side of 1970; a stride of 997 days lands on varying months
    // and days.
    for (int day = -800000; day <= 800000; day += 997)
        EXPECT_EQ(CalendarDate::read(CalendarDate::fromDayNumber(day).text())->dayNumber(), day) << day;
}

TEST(CalendarDateTest, ReadsADateAtTheStartOfTheTextOrNothing) {
    EXPECT_EQ(CalendarDate::read("2027-01-04 09:00:00")->text(), "2027-01-04");
    EXPECT_EQ(CalendarDate::read("2027-1-4")->text(), "2027-01-04");
    for (const char* bad : {"", "yesterday", "2027-13-01", "2027-00-10", "2027-02-32", "2027-02"})
        EXPECT_FALSE(CalendarDate::read(bad)) << bad;
}

}  // namespace
}  // namespace sftest
