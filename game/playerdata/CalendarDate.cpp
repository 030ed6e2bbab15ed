/*
 * Converts dates to a running day count and back, so that date arithmetic becomes integer
 * arithmetic. Both directions count from 1 March of year 0 in 400-year eras and must change
 * together; the day-of-year functions are built on them.
 */
#include "game/playerdata/CalendarDate.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int DAYS_PER_ERA = 146097;  // 400 Gregorian years
constexpr int EPOCH_SHIFT = 719468;   // days from 1 March of year 0 to 1 January 1970

}  // namespace

std::optional<CalendarDate> CalendarDate::read(const std::string& text) {
    int year = 0, month = 0, day = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%d", &year, &month, &day) != 3) return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    return CalendarDate(year, month, day);
}

// Years counted from March, so that the leap day ends a year (the civil-days algorithm).
int CalendarDate::dayNumber() const {
    int year = _month <= 2 ? _year - 1 : _year;
    // Division truncates towards zero, so the 399 makes negative years round down: year -1 is in
    // era -1.
    int era = (year >= 0 ? year : year - 399) / 400;
    int yearOfEra = year - era * 400;
    // The days before the month, with March as 0: April gives (153 + 2) / 5 = 31, May (306 + 2) /
    // 5 = 61.
    int dayOfShiftedYear = (153 * (_month + (_month > 2 ? -3 : 9)) + 2) / 5 + _day - 1;
    int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfShiftedYear;
    return era * DAYS_PER_ERA + dayOfEra - EPOCH_SHIFT;
}

CalendarDate CalendarDate::fromDayNumber(int dayNumber) {
    int shifted = dayNumber + EPOCH_SHIFT;
    int era = (shifted >= 0 ? shifted : shifted - DAYS_PER_ERA + 1) / DAYS_PER_ERA;
    int dayOfEra = shifted - era * DAYS_PER_ERA;
    // Leap days come out before the division: day 1460, a 29 February, gives 1459 / 365 = 3, where
    // 1460 / 365 would already be 4.
    int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / (DAYS_PER_ERA - 1)) / 365;
    int dayOfShiftedYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    int shiftedMonth = (5 * dayOfShiftedYear + 2) / 153;
    int day = dayOfShiftedYear - (153 * shiftedMonth + 2) / 5 + 1;
    int month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    // January and February end a shifted year that began the March before, hence the added year.
    return CalendarDate(yearOfEra + era * 400 + (month <= 2), month, day);
}

int CalendarDate::dayOfYear() const { return dayNumber() - CalendarDate(_year, 1, 1).dayNumber(); }

// Near 2024-01-02, day 364 gives 2023-12-31, 2 days away, rather than 2024-12-30, 363 days away; a
// tie keeps the earlier year.
CalendarDate CalendarDate::nearestWithDayOfYear(int dayOfYear, const CalendarDate& near) {
    CalendarDate best;
    int bestDistance = -1;
    for (int year = near._year - 1; year <= near._year + 1; ++year) {
        int candidate = CalendarDate(year, 1, 1).dayNumber() + dayOfYear;
        int distance = std::abs(candidate - near.dayNumber());
        if (bestDistance >= 0 && distance >= bestDistance) continue;
        best = fromDayNumber(candidate);
        bestDistance = distance;
    }
    return best;
}

std::string CalendarDate::text() const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", _year, _month, _day);
    return text;
}
