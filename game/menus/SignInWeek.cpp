/*
 * Keeps a seven-day sign-in as flags in the settings store and pays each day's reward. openOn()
 * must run for the current day before sign(), because sign() relies on the can-sign flags that
 * openOn() writes. The number of signed flags is also the week's progress, from which signDay()
 * works out the next day.
 */
#include "game/menus/SignInWeek.h"

#include <cstdio>
#include <string>

#include "engine/io/SettingsStore.h"
#include "game/playerdata/QvDataManager.h"

namespace {

constexpr const char* LAST_DAY_KEY = "lastday";

eng::SettingsStore* store() { return eng::SettingsStore::getInstance(); }

std::string dayKey(const char* format, int day) {
    char key[32];
    std::snprintf(key, sizeof key, format, day);
    return key;
}

bool hasSignedBefore() { return store()->hasKey(LAST_DAY_KEY); }

int lastDay() { return store()->getIntegerForKey(LAST_DAY_KEY, 0); }

}  // namespace

bool SignInWeek::isSigned(int day) { return store()->getBoolForKey(dayKey("day_%d_signed", day), false); }

bool SignInWeek::canSign(int day) { return store()->getBoolForKey(dayKey("day_%d_canSign", day), false); }

bool SignInWeek::signedOn(int today) { return hasSignedBefore() && lastDay() == today; }

// Never signed, a missed day, or a finished week signed up to an earlier day.
bool SignInWeek::weekDue(int today) {
    // With last day 100, today 101 goes on with the week and 102 restarts it (2 > 1). From 365 to
    // 1 the difference is -364, so the run continues.
    if (!hasSignedBefore() || today - lastDay() > 1) return true;
    // A finished week makes signDay() 8. It is kept for the rest of the day it was finished on.
    return today != lastDay() && signDay() > DAYS;
}

void SignInWeek::openOn(int today) {
    if (weekDue(today))
        for (int day = 1; day <= DAYS; ++day) store()->setBoolForKey(dayKey("day_%d_signed", day), false);
    bool open = !signedOn(today);
    for (int day = 1; day <= DAYS; ++day) {
        // With days 1 and 2 signed, only day 3 passes: the day before it is signed and it is not.
        // After a sign-in today `open` is false and no day passes.
        bool next = day == 1 || isSigned(day - 1);
        store()->setBoolForKey(dayKey("day_%d_canSign", day), open && next && !isSigned(day));
    }
}

int SignInWeek::signDay() {
    int day = 1;
    for (int n = 1; n <= DAYS; ++n) day += isSigned(n);
    return day;
}

bool SignInWeek::sign(int day, int today) {
    if (day < 1 || day > DAYS || !canSign(day)) return false;
    QvDataManager* data = QvDataManager::getInstance();
    for (const auto& [item, count] : rewardOf(day)) {
        data->addItem(item, count, true);
        data->saveItemData(item);
    }
    store()->setBoolForKey(dayKey("day_%d_signed", day), true);
    store()->setIntegerForKey(LAST_DAY_KEY, today);
    // Cleared at once, so a second sign() before the next openOn() returns false and pays nothing.
    for (int n = 1; n <= DAYS; ++n) store()->setBoolForKey(dayKey("day_%d_canSign", n), false);
    return true;
}

SignInWeek::Rewards SignInWeek::rewardOf(int day) {
    switch (day) {
        case 1: return {{QvItem::SHOVEL, 1}};
        case 2: return {{QvItem::GOLD, 20}};
        case 3: return {{QvItem::TALISMAN, 1}};
        case 4: return {{QvItem::STEP_5, 1}};
        case 5: return {{QvItem::ENERGY_BIG, 1}};
        case 6: return {{QvItem::ENERGY_HUGE, 1}};
        case 7: return {{QvItem::STEP_5, 2}, {QvItem::GOLD, 20}, {QvItem::ENERGY_BIG, 2}};
        default: return {};
    }
}
