#pragma once

#include <map>
#include <optional>

#include "game/playerdata/CalendarDate.h"
#include "game/playerdata/QvItem.h"

// The rules of the seven-day sign-in, on the player data's sign-in fields (the date of the
// last sign-in, the days signed this week and the days open today), keyed on whole dates.
//
// One day opens per calendar day after the last sign-in: the first unsigned day after an
// unbroken run. A gap of more than one day restarts the week at day 1; so does the first
// day after a finished week. A date before the last sign-in (a clock moved back) opens
// nothing, so moving the clock back and forth cannot pay more than one day per day.
class SignInWeek {
public:
    using Rewards = std::map<QvItem, int>;
    static constexpr int DAYS = 7;

    // Restarts the week when it is due and sets every day's can-sign flag for `today`
    // (none without a date). In memory: the next save point writes it.
    static void openOn(const std::optional<CalendarDate>& today);
    static bool isSigned(int day);
    static bool canSign(int day);
    // The day the confirm signs: 1 + the days signed this week (1..8).
    static int signDay();
    // Pays `day`'s reward with the fly-in, marks the day and saves the whole player data,
    // so that no kill can leave the day taken and the reward lost. False (nothing paid)
    // unless the day may be signed.
    static bool sign(int day, const CalendarDate& today);
    // True when nothing can be signed on `today`: the last sign-in was on it or later.
    static bool signedBy(const CalendarDate& today);
    // Empty outside 1..7.
    static Rewards rewardOf(int day);

private:
    static bool weekDue(const CalendarDate& today);
    static std::optional<CalendarDate> lastSigned();
};
