/*
 * Compares calendar days by parsing both texts into year, month and day. The current time is read
 * first, so an unreadable one never starts a new day.
 */
#include "game/app/NewDayCheck.h"

#include <cstdio>

#include "engine/base/Log.h"

bool NewDayCheck::readDate(const std::string& text, Date& date) {
    // Three converted numbers are enough; the time after the day is ignored.
    if (std::sscanf(text.c_str(), "%d-%d-%d", &date.year, &date.month, &date.day) != 3) return false;
    return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31;
}

bool NewDayCheck::isNewDay(const std::string& stored, const std::string& now) {
    if (stored.empty() || now.empty()) return false;
    Date last, today;
    if (!readDate(now, today)) return false;
    if (!readDate(stored, last)) {
        eng::log("settings: \"last_login_date\" is \"%s\", not a date; starting a new day", stored.c_str());
        return true;
    }
    return last.year != today.year || last.month != today.month || last.day != today.day;
}
