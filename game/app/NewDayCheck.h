#pragma once

#include <string>

// Whether the game starts on another day than the last start, from the two stored
// date-times ("YYYY-MM-DD hh:mm:ss", local time). The whole date counts: a player who comes
// back a month or a year later to the day gets a new day too.
class NewDayCheck {
public:
    // False when either date is empty (a fresh install, or a device without a time). A
    // stored date that does not read as a date counts as a new day, with one log line.
    static bool isNewDay(const std::string& stored, const std::string& now);
};
