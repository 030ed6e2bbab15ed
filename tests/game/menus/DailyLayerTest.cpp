/*
 * Checks the seven-day sign-in calendar on two levels: the date rules of SignInWeek are called
 * directly with chosen dates, and the popup is opened from the map and pressed as a player would.
 * Both work on the QvDataManager singleton, so a test first sets the day flags and the last
 * sign-in date and afterwards reads the same fields, or the settings store, back. The rule calls
 * have an order: openOn settles the week for a date, canSign and signDay then tell which day is
 * due, and sign pays it. The popup tests take their date from the fixture's clock `now`.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <iterator>
#include <string>
#include <vector>

#include "engine/io/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "game/menus/DailyLayer.h"
#include "game/menus/SignInWeek.h"
#include "game/playerdata/CalendarDate.h"
#include "tests/game/menus/MapTest.h"

namespace sftest {
namespace {

eng::SettingsStore* store() { return eng::SettingsStore::getInstance(); }

// Local noon of a date.
std::time_t noonOf(int year, int month, int day) {
    // mktime wants years since 1900 and months from 0, so 2027-02-10 goes in as 127, 1, 10.
    std::tm date{};
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_hour = 12;
    // With -1 mktime works out for itself whether daylight saving holds on that date. Noon leaves
    // hours to spare on both sides, so an hour's shift could not change the calendar day.
    date.tm_isdst = -1;
    return std::mktime(&date);
}

QvDataManager* data() { return QvDataManager::getInstance(); }

// The result of read is dereferenced unchecked, so pass only well-formed dates such as
// "2027-02-10".
CalendarDate dateOf(const char* text) { return *CalendarDate::read(text); }

// The week: days 1..signedDays signed, the last sign-in on `lastDate` ("": never).
void setWeek(int signedDays, const char* lastDate) {
    // Days count from 1 and the flags from 0. All seven flags are written, so nothing of an
    // earlier case is left over.
    for (int day = 1; day <= 7; ++day) data()->_signInDays[day - 1] = day <= signedDays;
    data()->_signInDate = lastDate;
}

// Gives the one open day, or 0 for none. Once it has become -1 it stays so, because -1 also counts
// as true when a third open day turns up.
int openDay() {
    int open = 0;
    for (int day = 1; day <= 7; ++day)
        if (SignInWeek::canSign(day)) open = open ? -1 : day;  // two open days would be a fault
    return open;
}

class DailyLayerTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        now = noonOf(2027, 2, 10);  // day 40 of the year
    }

    // Opens the calendar through the map's own button. The flag is set first because an unsigned
    // day would otherwise make the map open the calendar by itself, and the press would not be
    // what is tested. The cast gives null when no such popup is there, so callers check the result
    // before using it.
    DailyLayer* openPopup() {
        data()->_dailyShownThisRun = true;
        map = openMap(1);
        press(widget(map->_rootNode, "daily"));
        platform.runFor(1.1f);
        return dynamic_cast<DailyLayer*>(map->getChildByName("DailyLayer"));
    }

    void pressSign(DailyLayer* popup) { press(popup->_signButton); }

    // Reads the tick from the widget and not from the day flags, so it tells what the player sees.
    static bool ticked(DailyLayer* popup, int day) {
        return widget(popup->_rootNode, "day_" + std::to_string(day) + "/check")->isVisible();
    }

    // Filled by openPopup; null until then, so tests that open the map themselves keep their own
    // pointer.
    LevelSelectScene* map = nullptr;
};

// One case: the week as saved, the date it is opened on and the outcome. Where signedAfter is 0
// but signedDays is not, opening has wiped the week.
struct WeekCase {
    const char* what;
    int signedDays;
    const char* lastDate;
    const char* today;
    int open;         // the day open today, 0 for none
    int signedAfter;  // days still signed once the popup has opened
};

TEST_F(DailyLayerTest, OneDayOpensPerCalendarDayAndAGapOrAFinishedWeekStartsAgain) {
    const WeekCase cases[] = {
        {"fresh install", 0, "", "2027-02-10", 1, 0},
        {"fresh install on 1 January", 0, "", "2027-01-01", 1, 0},
        {"day flags without a last date", 3, "", "2027-02-10", 1, 0},
        {"signed today", 3, "2027-04-10", "2027-04-10", 0, 3},
        {"the next day", 3, "2027-04-10", "2027-04-11", 4, 3},
        {"a day missed", 3, "2027-04-10", "2027-04-12", 1, 0},
        {"the next day across New Year", 3, "2026-12-31", "2027-01-01", 4, 3},
        {"a day missed across New Year", 3, "2026-12-31", "2027-01-02", 1, 0},
        {"the next day across a month", 3, "2028-02-29", "2028-03-01", 4, 3},
        {"a day before the last sign-in", 3, "2027-04-10", "2027-04-09", 0, 3},
        {"a year before the last sign-in", 3, "2027-04-10", "2026-04-11", 0, 3},
        {"the same day a year later", 3, "2026-04-10", "2027-04-10", 1, 0},
        {"day 6 yesterday", 6, "2027-02-19", "2027-02-20", 7, 6},
        {"week finished today", 7, "2027-02-19", "2027-02-19", 0, 7},
        {"the day after a finished week", 7, "2027-02-19", "2027-02-20", 1, 0},
    };
    for (const WeekCase& c : cases) {
        // The cases share one data singleton, and openOn may clear the week, so both flags and
        // date are set anew each time and the order of the cases does not matter.
        setWeek(c.signedDays, c.lastDate);
        SignInWeek::openOn(dateOf(c.today));
        EXPECT_EQ(openDay(), c.open) << c.what;
        // signDay is one past the signed days even when nothing is open. Signed today with 3 days
        // done gives open day 0 but signDay 4, and a week finished today gives 8, which is no day
        // of the week.
        EXPECT_EQ(SignInWeek::signDay(), c.signedAfter + 1) << c.what;
    }
}

// A clock moved back and forth between two dates pays one day per day after the last
// sign-in, never a day for each move.
TEST_F(DailyLayerTest, MovingTheClockBackAndForthPaysNoExtraDay) {
    // 10 April pays day 1. The 9th lies before the last sign-in and the 10th is that sign-in, so
    // both pay nothing; the 11th is the next day and pays day 2; going back to the 10th pays
    // nothing again.
    const char* moves[] = {"2027-04-10", "2027-04-09", "2027-04-10", "2027-04-09", "2027-04-11", "2027-04-10"};
    const int signs[] = {1, 0, 0, 0, 2, 0};
    for (size_t i = 0; i < std::size(moves); ++i) {
        SignInWeek::openOn(dateOf(moves[i]));
        int day = SignInWeek::signDay();
        // sign tells whether it paid, so a refused attempt counts as 0 whatever day was asked for.
        EXPECT_EQ(SignInWeek::sign(day, dateOf(moves[i])) ? day : 0, signs[i]) << moves[i];
    }
    EXPECT_EQ(data()->_signInDate, "2027-04-11");
}

TEST_F(DailyLayerTest, EachDayPaysItsRewardAndTheSeventhPaysThreeAtOnce) {
    const SignInWeek::Rewards expected[7] = {
        {{QvItem::SHOVEL, 1}},    {{QvItem::GOLD, 20}},        {{QvItem::TALISMAN, 1}}, {{QvItem::STEP_5, 1}},
        {{QvItem::ENERGY_BIG, 1}}, {{QvItem::ENERGY_HUGE, 1}},
        {{QvItem::STEP_5, 2}, {QvItem::GOLD, 20}, {QvItem::ENERGY_BIG, 2}},
    };
    // Starts from an empty stock, so that the totals at the end are exactly what the seven days
    // paid.
    data()->_items.clear();
    // Summed by item because some come more than once: GOLD is 20 on day 2 and 20 on day 7, so 40
    // in all, and STEP_5 is 1 + 2 = 3.
    std::map<QvItem, int> paid;
    for (int day = 1; day <= 7; ++day) {
        EXPECT_EQ(SignInWeek::rewardOf(day), expected[day - 1]) << day;
        // Adding the day to the day number gives seven dates in a row, 11 to 17 February. A gap
        // between them would start the week again.
        CalendarDate today = CalendarDate::fromDayNumber(dateOf("2027-02-10").dayNumber() + day);
        SignInWeek::openOn(today);
        ASSERT_EQ(openDay(), day);
        EXPECT_TRUE(SignInWeek::sign(day, today));
        // A second call on the same date must be refused; if it paid as well, the totals below
        // would be too high.
        EXPECT_FALSE(SignInWeek::sign(day, today)) << "twice on day " << day;
        for (const auto& [item, count] : expected[day - 1]) paid[item] += count;
    }
    for (const auto& [item, count] : paid) EXPECT_EQ(data()->_items[item], count) << static_cast<int>(item);
}

// What each day's cell pictures is what the day pays.
TEST_F(DailyLayerTest, EachDayShowsTheRewardItPays) {
    DailyLayer* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    for (int day = 1; day <= 7; ++day) {
        eng::Node* cell = widget(popup->_rootNode, "day_" + std::to_string(day));
        std::vector<std::pair<std::string, std::string>> shown, paid;
        // Holds the reward picture met last. The pairing relies on the cell's child order, each
        // "reward" image coming before its "count", and it lets day 7 yield three pairs from one
        // cell.
        std::string picture;
        for (eng::Node* child : cell->getChildren()) {
            if (auto* image = dynamic_cast<eng::ImageView*>(child); image && child->getName() == "reward")
                picture = image->getPicturePath();
            if (auto* count = dynamic_cast<eng::TextAtlas*>(child); count && child->getName() == "count")
                shown.emplace_back(picture, count->getString());
        }
        for (const auto& [item, count] : SignInWeek::rewardOf(day)) {
            std::string file = data()->getItemFileName(item);
            // Cuts the path down to the part from "public/" on, the form the image reports. A path
            // without that part would make substr throw.
            paid.emplace_back(file.substr(file.find("public/")), std::to_string(count));
        }
        // Both lists are sorted because only the pairs matter, not the order in which the cell
        // lays them out.
        std::sort(shown.begin(), shown.end());
        std::sort(paid.begin(), paid.end());
        EXPECT_EQ(shown, paid) << day;
    }
}

// Signing saves the whole player data: the reward with the day's flags, and every change
// made since the last save (a task taken, gold spent), so the file holds one moment.
TEST_F(DailyLayerTest, SigningPaysSavesEverythingAtOnceAndCloses) {
    // Day 1 pays one SHOVEL, so 2 must become 3, both in memory and under "item_3".
    data()->_items[QvItem::SHOVEL] = 2;
    data()->_items[QvItem::GOLD] = 123;
    data()->setTaskAwarded(1, 1, true);
    DailyLayer* popup = openPopup();
    ASSERT_NE(popup, nullptr) << logText();
    EXPECT_EQ(popup->_signDay, 1);
    EXPECT_TRUE(popup->_rootNode->getChildByName("bt_sign") != nullptr);
    pressSign(popup);
    EXPECT_EQ(map->getChildByName("DailyLayer"), nullptr);
    EXPECT_EQ(data()->_items[QvItem::SHOVEL], 3);
    EXPECT_EQ(store()->getIntegerForKey("item_3", 0), 3);
    // Day 1 pays no gold. Finding the 123 in the store shows that signing wrote more than its own
    // reward.
    EXPECT_EQ(store()->getIntegerForKey("item_100", 0), 123);
    EXPECT_TRUE(store()->getBoolForKey("task_basic_awarded_1", false));
    EXPECT_TRUE(store()->getBoolForKey("day_1_signed", false));
    // The default is the opposite of the expected value, here and for the flag above, so a key
    // that was never written fails the check.
    EXPECT_FALSE(store()->getBoolForKey("day_1_canSign", true));
    EXPECT_EQ(store()->getStringForKey("sign_in_date", ""), "2027-02-10");
    // The day of the year counts from 0: 31 days of January and 9 of February come before the
    // 10th, which makes 40.
    EXPECT_EQ(store()->getIntegerForKey("lastday", -1), 40);
    EXPECT_FALSE(store()->isDirty());
    EXPECT_TRUE(logLines.empty()) << logText();
}

TEST_F(DailyLayerTest, OnADaySignedAlreadyTheConfirmOnlyCloses) {
    // The last sign-in is the clock's own date, so no day is open and no cell may be bright.
    setWeek(2, "2027-02-10");
    data()->_items.clear();
    DailyLayer* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(ticked(popup, 1));
    EXPECT_TRUE(ticked(popup, 2));
    EXPECT_FALSE(ticked(popup, 3));
    for (int day = 1; day <= 7; ++day)
        EXPECT_FALSE(widget(popup->_rootNode, "day_" + std::to_string(day))->isBright()) << day;
    pressSign(popup);
    EXPECT_EQ(map->getChildByName("DailyLayer"), nullptr);
    // TALISMAN is what day 3, the next in line, would have paid. No entry at all and an entry of 0
    // both mean unpaid.
    EXPECT_TRUE(data()->_items.empty() || data()->_items[QvItem::TALISMAN] == 0);
    EXPECT_FALSE(data()->_signInDays[2]);
}

TEST_F(DailyLayerTest, TheWeekAfterAFinishedOneStartsAtDayOne) {
    // The seventh day was signed the day before the clock's date, so opening the popup has to
    // clear all seven ticks.
    setWeek(7, "2027-02-09");
    DailyLayer* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    for (int day = 1; day <= 7; ++day) EXPECT_FALSE(ticked(popup, day)) << day;
    EXPECT_TRUE(widget(popup->_rootNode, "day_1")->isBright());
    EXPECT_EQ(popup->_signDay, 1);
}

// Once a run, on the first map of a day not signed yet: also on 1 January of a fresh install.
TEST_F(DailyLayerTest, TheMapOpensTheCalendarByItselfOncePerRunOnAnUnsignedDay) {
    now = noonOf(2027, 1, 1);
    LevelSelectScene* first = openMap(1);
    EXPECT_NE(first->getChildByName("DailyLayer"), nullptr);
    EXPECT_TRUE(data()->_dailyShownThisRun);
    EXPECT_EQ(openMap(1)->getChildByName("DailyLayer"), nullptr);
    // Clearing the flag stands for a new run. Even then a map opened with the third argument true
    // keeps the calendar closed, though the day is unsigned.
    data()->_dailyShownThisRun = false;
    EXPECT_EQ(openMap(1, {}, true)->getChildByName("DailyLayer"), nullptr);
    setWeek(1, "2027-01-01");
    EXPECT_EQ(openMap(1)->getChildByName("DailyLayer"), nullptr);
    data()->_signInDate = "2027-01-02";  // a clock moved back: nothing to sign
    EXPECT_EQ(openMap(1)->getChildByName("DailyLayer"), nullptr);
}

TEST_F(DailyLayerTest, BackKeyClosesTheCalendar) {
    DailyLayer* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    // The key goes to the map, which has to pass it to the popup. The press is used up there, so
    // the host is not asked.
    map->onKeyReleased();
    EXPECT_EQ(map->getChildByName("DailyLayer"), nullptr);
    EXPECT_EQ(linesWith("onPressBack"), 0);
}

}  // namespace
}  // namespace sftest
