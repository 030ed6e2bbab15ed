/*
 * Applies the sign-in rules to three player data fields: the last date, the signed days and the
 * open days. openOn() must run first for the current date, as it restarts a due week and sets the
 * flags that sign() relies on; sign() then pays, records and closes the day.
 */
#include "game/menus/SignInWeek.h"

#include "game/playerdata/QvDataManager.h"

namespace {

QvDataManager* data() { return QvDataManager::getInstance(); }

bool isDay(int day) { return day >= 1 && day <= SignInWeek::DAYS; }

}  // namespace

std::optional<CalendarDate> SignInWeek::lastSigned() { return CalendarDate::read(data()->_signInDate); }

// The range check comes first, as it keeps the index within 0..6.
bool SignInWeek::isSigned(int day) { return isDay(day) && data()->_signInDays[day - 1]; }

bool SignInWeek::canSign(int day) { return isDay(day) && data()->_signInOpen[day - 1]; }

bool SignInWeek::signedBy(const CalendarDate& today) {
    std::optional<CalendarDate> last = lastSigned();
    return last && today.dayNumber() <= last->dayNumber();
}

// Never signed, a missed day, or a finished week signed up to an earlier day.
bool SignInWeek::weekDue(const CalendarDate& today) {
    std::optional<CalendarDate> last = lastSigned();
    // Signed on the 10th, the 11th gives 1 and goes on, while the 12th gives 2 and restarts. An
    // earlier date gives a negative gap and restarts nothing.
    if (!last || today.dayNumber() - last->dayNumber() > 1) return true;
    return !signedBy(today) && signDay() > DAYS;
}

void SignInWeek::openOn(const std::optional<CalendarDate>& today) {
    QvDataManager* player = data();
    if (today && weekDue(*today)) player->_signInDays.fill(false);
    bool open = today && !signedBy(*today);
    for (int day = 1; day <= DAYS; ++day) {
        // With days 1 to 3 signed only day 4 opens: days 1 to 3 are taken and day 5 has an
        // unsigned day before it.
        bool next = day == 1 || isSigned(day - 1);
        player->_signInOpen[day - 1] = open && next && !isSigned(day);
    }
}

int SignInWeek::signDay() {
    int day = 1;
    for (int n = 1; n <= DAYS; ++n) day += isSigned(n);
    return day;
}

bool SignInWeek::sign(int day, const CalendarDate& today) {
    if (!canSign(day)) return false;
    QvDataManager* player = data();
    for (const auto& [item, count] : rewardOf(day)) player->addItem(item, count, true);
    player->_signInDays[day - 1] = true;
    player->_signInDate = today.text();
    // canSign() looks at these flags and not at the date, so leaving one set would let the same
    // day pay again.
    player->_signInOpen.fill(false);
    player->saveData();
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
        // A map keeps one entry for each item, so a second pair with the same item would be
        // dropped rather than added up.
        case 7: return {{QvItem::STEP_5, 2}, {QvItem::GOLD, 20}, {QvItem::ENERGY_BIG, 2}};
        default: return {};
    }
}
