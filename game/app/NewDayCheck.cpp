/*
 * Compares two stored date-times by day number, after sorting out empty and unreadable ones.
 */
#include "game/app/NewDayCheck.h"

#include "engine/base/Log.h"
#include "game/playerdata/CalendarDate.h"

bool NewDayCheck::isNewDay(const std::string& stored, const std::string& now) {
    if (stored.empty() || now.empty()) return false;
    std::optional<CalendarDate> today = CalendarDate::read(now);
    if (!today) return false;
    std::optional<CalendarDate> last = CalendarDate::read(stored);
    if (!last) {
        eng::log("settings: \"last_login_date\" is \"%s\", not a date; starting a new day", stored.c_str());
        return true;
    }
    // Unequal rather than later: a clock set back to an earlier day starts a new day too.
    return last->dayNumber() != today->dayNumber();
}
