#pragma once

#include <optional>
#include <string>

// A day of the calendar (proleptic Gregorian), counted as whole days so that two dates can
// be compared and their distance taken across months and years.
class CalendarDate {
public:
    CalendarDate() = default;
    CalendarDate(int year, int month, int day) : _year(year), _month(month), _day(day) {}

    // The date at the start of `text` ("YYYY-MM-DD", optionally followed by a time); nothing
    // when it does not read as one (a month outside 1..12 or a day outside 1..31).
    static std::optional<CalendarDate> read(const std::string& text);
    static CalendarDate fromDayNumber(int dayNumber);
    // The date on day `dayOfYear` (0 = 1 January) of the year nearest to `near`: a day of
    // the year alone says nothing of its year, and the date closest to a known one is the
    // likeliest.
    static CalendarDate nearestWithDayOfYear(int dayOfYear, const CalendarDate& near);

    // Days since 1 January 1970.
    int dayNumber() const;
    // 0 for 1 January.
    int dayOfYear() const;
    // "YYYY-MM-DD".
    std::string text() const;

    int year() const { return _year; }
    int month() const { return _month; }
    int day() const { return _day; }

private:
    int _year = 1970;
    int _month = 1;
    int _day = 1;
};
