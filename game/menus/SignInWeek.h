#pragma once

#include <map>

#include "game/playerdata/QvItem.h"

// The rules of the seven-day sign-in. Its state lives in the settings store, not in the
// player data: "lastday" (the day of the year of the last sign-in; missing means never
// signed), "day_%d_signed" and "day_%d_canSign" for days 1 to 7.
//
// One day opens per calendar day: the first unsigned day after an unbroken run. A gap of
// more than one day restarts the week at day 1; so does the first day after a finished
// week. Across New Year the day of the year falls, which counts as no gap.
class SignInWeek {
public:
    using Rewards = std::map<QvItem, int>;
    static constexpr int DAYS = 7;

    // Restarts the week when it is due and stores every day's can-sign flag for `today`.
    static void openOn(int today);
    static bool isSigned(int day);
    static bool canSign(int day);
    // The day the confirm signs: 1 + the days signed this week (1..8).
    static int signDay();
    // Pays `day`'s reward with the fly-in, marks the day and saves the reward with the
    // flags in one go, so that no kill can leave the day taken and the reward lost. False
    // (nothing paid) unless the day may be signed.
    static bool sign(int day, int today);
    // True when the last sign-in was on `today`.
    static bool signedOn(int today);
    // Empty outside 1..7.
    static Rewards rewardOf(int day);

private:
    static bool weekDue(int today);
};
