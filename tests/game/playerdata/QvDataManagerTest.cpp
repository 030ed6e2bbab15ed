/*
 * Checks what the player data keeps across a restart and what it makes of stored values it cannot
 * use. The usual path is to put values into the singleton or straight into the settings store,
 * call restart(), which flushes the store and builds both again from the file, and then read the
 * new singleton. A pointer taken before a restart belongs to the old singleton, so the returned
 * one is used afterwards. Tests that must not flush reset the store by hand. Log lines are checked
 * too, because a replaced value has to be reported.
 */
#include <algorithm>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>

#include "game/playerdata/GameClock.h"
#include "tests/game/playerdata/PlayerDataTest.h"

namespace sftest {
namespace {

using SavedProgressTest = PlayerDataTest;

// Noon of 5 March 2024, local time.
class MarchClock : public GameClock {
public:
    std::time_t now() const override {
        std::tm date{};
        // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 mean March 2024.
        date.tm_year = 124;
        date.tm_mon = 2;
        date.tm_mday = 5;
        date.tm_hour = 12;
        // A negative value lets mktime work out whether daylight saving applies, so the hour is
        // taken as local noon in either case.
        date.tm_isdst = -1;
        return std::mktime(&date);
    }
};

TEST_F(SavedProgressTest, FreshInstallStartsFromTheDefaults) {
    QvDataManager* d = data();
    std::map<QvItem, int> stock = {{QvItem::TALISMAN, 1},     {QvItem::BOMB, 1},       {QvItem::SHOVEL, 1},
                                   {QvItem::STEP_5, 1},       {QvItem::ENERGY_SMALL, 1}, {QvItem::ENERGY_BIG, 1},
                                   {QvItem::ENERGY_HUGE, 1},  {QvItem::ENERGY, 30},    {QvItem::GOLD, 300},
                                   {QvItem::CION, 0}};
    // The maps are compared whole, so a surplus item in the default stock fails the test as well
    // as a wrong number.
    EXPECT_EQ(d->_items, stock);
    EXPECT_TRUE(d->_levelItems.empty());
    for (int level = 1; level <= 60; ++level) EXPECT_EQ(d->getLevelStar(level), 0) << level;
    for (int type = 0; type < 7; ++type) EXPECT_EQ(d->getDailyTaskCount(TaskType(type)), 0) << type;
    // After the reads above the map has one entry for each of the seven types and no other.
    EXPECT_EQ(d->_dailyTaskCounts.size(), 7u);
    EXPECT_EQ(d->getCurMaxLevel(), 0);
    EXPECT_EQ(d->getCurRole(), 1);
    EXPECT_EQ(d->_roleUnlocked, (std::array<bool, 3>{true, false, false}));
    EXPECT_TRUE(d->_musicOn);
    EXPECT_TRUE(d->_soundOn);
    EXPECT_EQ(d->_lastLoginDate, "");
    EXPECT_EQ(d->_energyTimeStart, 0);
    EXPECT_EQ(d->_dailyTaskPoint, 0);
    EXPECT_FALSE(d->_guideSkill);
    EXPECT_FALSE(d->_guideSkillHint);
    EXPECT_FALSE(d->_dailyShownThisRun);
    EXPECT_TRUE(d->_pendingRewards.empty());
    // The flag arrays differ in length and so in type; a generic lambda takes them all.
    auto none = [](const auto& flags) { return std::none_of(flags.begin(), flags.end(), [](bool b) { return b; }); };
    EXPECT_TRUE(none(d->_basicTaskAwarded) && none(d->_dailyTaskAwarded) && none(d->_dailyPointAwarded) &&
                none(d->_levelGiftAwarded));
}

TEST_F(SavedProgressTest, EverySavedFieldComesBackAfterARestart) {
    // Each number differs from the fresh-install stock, for instance 0 bombs against 1, so a key
    // that is not saved or not read back shows up as its default.
    const std::map<QvItem, int> items = {{QvItem::TALISMAN, 4},     {QvItem::BOMB, 0},       {QvItem::SHOVEL, 7},
                                         {QvItem::STEP_5, 2},       {QvItem::ENERGY_SMALL, 3}, {QvItem::ENERGY_BIG, 9},
                                         {QvItem::ENERGY_HUGE, 5},  {QvItem::ENERGY, 12},    {QvItem::GOLD, 1234},
                                         {QvItem::CION, 77}};
    std::array<int, 60> stars{};
    std::array<bool, 60> gifts{};
    for (int i = 0; i < 60; ++i) {
        // The values run 1, 2, 3, 0 and repeat, so neighbours always differ and a star count read
        // back under the next level's key would be noticed.
        stars[i] = (i + 1) % 4;
        gifts[i] = (i + 1) % 7 == 0;
    }
    std::map<TaskType, int> counts;
    // Counts 10 to 16, all different and none of them the default 0, so swapped or lost types
    // show.
    for (int type = 0; type < 7; ++type) counts[TaskType(type)] = 10 + type;
    const std::array<bool, 5> basic = {true, false, true, false, true};
    std::array<bool, 14> daily{};
    for (int i = 0; i < 14; ++i) daily[i] = (i + 1) % 3 == 0;

    QvDataManager* d = data();
    d->_items = items;
    d->_levelItems[QvItem::BOMB] = 3;  // this attempt only: never saved
    d->_levelStars = stars;
    d->_dailyTaskCounts = counts;
    d->_basicTaskAwarded = basic;
    d->_dailyTaskAwarded = daily;
    d->_dailyPointAwarded = {true, false, true};
    d->setCurMaxLevel(41);
    d->setCurRole(3);
    d->_roleUnlocked = {true, false, true};
    d->_dailyTaskPoint = 45;
    d->_musicOn = false;
    d->_soundOn = false;
    d->_lastLoginDate = "2024-03-05 09:07:02";
    d->_energyTimeStart = 1709629622;
    d->_levelGiftAwarded = gifts;
    d->_guideSkill = true;
    d->_guideSkillHint = true;
    d->_dailyShownThisRun = true;
    d->_signInDate = "2024-03-04";
    const std::array<bool, 7> signedDays = {true, true, true, false, false, false, false};
    const std::array<bool, 7> openDays = {false, false, false, true, false, false, false};
    d->_signInDays = signedDays;
    d->_signInOpen = openDays;
    d->_guideBuyBomb = true;
    d->saveData();

    // From here on only the returned pointer is used; d belonged to the singleton that the restart
    // replaced.
    QvDataManager* after = restart();
    EXPECT_EQ(after->_items, items);
    EXPECT_TRUE(after->_levelItems.empty());
    EXPECT_EQ(after->_levelStars, stars);
    // These two types went in as 12 and 15. The expected table is changed here, not the loaded
    // one, so the comparison below demands that both come back as 0.
    counts[TaskType(2)] = counts[TaskType(5)] = 0;  // no event raises them: nothing to keep
    EXPECT_EQ(after->_dailyTaskCounts, counts);
    EXPECT_EQ(after->_basicTaskAwarded, basic);
    EXPECT_EQ(after->_dailyTaskAwarded, daily);
    EXPECT_EQ(after->_dailyPointAwarded, (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(after->_curMaxLevel, 41);
    EXPECT_EQ(after->_curRole, 3);
    EXPECT_EQ(after->_roleUnlocked, (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(after->_dailyTaskPoint, 45);
    EXPECT_FALSE(after->_musicOn);
    EXPECT_FALSE(after->_soundOn);
    EXPECT_EQ(after->_lastLoginDate, "2024-03-05 09:07:02");
    EXPECT_EQ(after->_energyTimeStart, 1709629622);
    EXPECT_EQ(after->_levelGiftAwarded, gifts);
    EXPECT_TRUE(after->_guideSkill);
    EXPECT_TRUE(after->_guideSkillHint);
    EXPECT_FALSE(after->_dailyShownThisRun);  // per run, never saved
    EXPECT_EQ(after->_signInDate, "2024-03-04");
    EXPECT_EQ(after->_signInDays, signedDays);
    EXPECT_EQ(after->_signInOpen, openDays);
    EXPECT_TRUE(after->_guideBuyBomb);
    // Days count from 0 on 1 January: 31 + 29 + 3 = 63 days come before 4 March in the leap year
    // 2024.
    EXPECT_EQ(store()->getIntegerForKey("lastday", -1), 63);  // for a game from before the date
    EXPECT_TRUE(store()->getBoolForKey("firstSaveData", false));
}

// A save from before the sign-in's date holds its day of the year only: it reads as that
// day in the year nearest to the last start (or, with none, to today).
TEST_F(SavedProgressTest, AnOldSignInDayOfTheYearReadsAsTheNearestDate) {
    // lastDay counts from 0, so 40 is the 31 days of January plus 9, which gives 10 February. For
    // 364 with a last start on 2 January 2027, the day in 2026 is 2 days away and the one in 2027
    // is 363 days away, so 2026 is taken. Day 365 exists only in a leap year, which leaves 2028
    // for that case.
    struct Case {
        int lastDay;
        const char* lastLogin;
        const char* date;
    } cases[] = {
        {40, "2027-02-10 08:00:00", "2027-02-10"},
        {39, "2027-02-10 08:00:00", "2027-02-09"},
        {364, "2027-01-02 08:00:00", "2026-12-31"},  // signed the last day of the year before
        {0, "2026-12-31 23:59:00", "2027-01-01"},    // signed after midnight in the same run
        {365, "2028-12-30 10:00:00", "2028-12-31"},  // a leap year's last day
        {3, "", "2024-01-04"},                       // no start saved: today, 5 March 2024
        {400, "2027-02-10 08:00:00", ""},            // no day of a year: never signed
    };
    // Only the case with no saved start falls back on the clock. A fixed day keeps its result from
    // changing with the real date.
    QvHelper::getInstance()->setClock(std::make_unique<MarchClock>());
    for (const Case& c : cases) {
        store()->setIntegerForKey("lastday", c.lastDay);
        store()->setStringForKey("last_login_date", c.lastLogin);
        EXPECT_EQ(restart()->_signInDate, c.date) << c.lastDay << " " << c.lastLogin;
    }
    // lastday still holds 400 from the last case, which by itself would read as never signed, so
    // the result can only come from the date.
    store()->setStringForKey("sign_in_date", "2027-02-01");
    EXPECT_EQ(restart()->_signInDate, "2027-02-01");  // the date wins over the day
    store()->setStringForKey("sign_in_date", "yesterday");
    // With the day removed as well, nothing but the unreadable date is left to go by.
    store()->deleteValueForKey("lastday");
    // Earlier restarts may have logged something; the comparison below wants the lines of the next
    // one alone.
    logLines.clear();
    EXPECT_EQ(restart()->_signInDate, "");
    EXPECT_EQ(logLines, std::vector<std::string>{
                            "settings: \"sign_in_date\" is \"yesterday\", not a date; it reads as never signed"});
}

// More levels passed than the game has means all of them: the stars stay, the player is
// not sent back to the first level, and the next save writes the last level.
TEST_F(SavedProgressTest, AHighestLevelAboveTheLastReadsAsTheLast) {
    // lines is the number of log lines a restart must produce: one where the stored text had to be
    // replaced, none where it could be used as it stood. A value that is too high goes to 60, but
    // a negative or unreadable one goes to the default 0.
    struct Case {
        const char* stored;
        int reads;
        size_t lines;
    } cases[] = {{"61", 60, 1}, {"1000", 60, 1}, {"60", 60, 0}, {"23", 23, 0}, {"-4", 0, 1}, {"lots", 0, 1}};
    // Stored once before the loop; each round reads and saves it again, so a change to the stars
    // in one round would show in that round or the next.
    store()->setIntegerForKey("star_60", 3);
    for (const Case& c : cases) {
        // Stored as text so that one table can hold "lots" beside the numbers. Text such as "23"
        // still reads as a number without a log line.
        store()->setStringForKey("cur_max_level", c.stored);
        logLines.clear();
        QvDataManager* d = restart();
        EXPECT_EQ(d->getCurMaxLevel(), c.reads) << c.stored;
        EXPECT_EQ(d->getLevelStar(60), 3) << c.stored;
        EXPECT_EQ(logLines.size(), c.lines) << c.stored;
        d->saveData();
        // The fallback -1 is not an expected value in the table, so a key missing from the store
        // cannot pass.
        EXPECT_EQ(store()->getIntegerForKey("cur_max_level", -1), c.reads) << c.stored;
    }
}

TEST_F(SavedProgressTest, CharacterOneIsUnlockedWhateverItsStoredFlagSays) {
    data()->saveData();
    EXPECT_TRUE(store()->getBoolForKey("role_unlock_1", false));  // written...
    store()->setBoolForKey("role_unlock_1", false);
    EXPECT_TRUE(restart()->_roleUnlocked[0]);  // ...but never read
}

TEST_F(SavedProgressTest, AnItemOutsideTheCatalogueIsSavedButNotReadBack) {
    // Asking for the number of an unknown item answers 0 and also leaves an entry behind, which
    // the save below writes as item_42.
    EXPECT_EQ(data()->getItemNumber(QvItem(42)), 0);
    data()->saveData();
    EXPECT_TRUE(store()->hasKey("item_42"));
    // Checked with count, because asking through getItemNumber would bring the entry back.
    EXPECT_EQ(restart()->_items.count(QvItem(42)), 0u);
}

// A stored character outside 1..3 has no head picture and no skill: it plays as
// character 1, and the store keeps the bad value only until the next save.
TEST_F(SavedProgressTest, AStoredCharacterOutsideOneToThreeIsReadAsCharacterOne) {
    for (int stored : {0, 4, -2, 1000}) {
        store()->setIntegerForKey("cur_role", stored);
        QvDataManager* d = restart();
        EXPECT_EQ(d->getCurRole(), 1) << stored;
        // Loading leaves the store as it was; the bad number is replaced only by the save below.
        EXPECT_EQ(store()->getIntegerForKey("cur_role", 1), stored);
        EXPECT_EQ(logLines.size(), 1u) << stored;
        logLines.clear();
        d->saveData();
        EXPECT_EQ(store()->getIntegerForKey("cur_role", 0), 1);
    }
}

// A value out of its key's range, or one that does not read as its kind, costs only that
// key: it reads as the key's default, with one line naming it; the rest is kept.
TEST_F(SavedProgressTest, StoredValuesOutsideTheirRangeReadAsTheirDefaults) {
    // item_2 is the number of bombs and item_100 the gold, with defaults of 1 and 300, so a bad
    // value must fall back to its own key's default and not simply to 0.
    store()->setIntegerForKey("item_2", -3);
    store()->setIntegerForKey("star_7", 9);
    store()->setIntegerForKey("star_8", -1);
    // A good value between bad ones, here and in cur_role below, shows that each key is judged by
    // itself.
    store()->setIntegerForKey("star_9", 3);
    store()->setIntegerForKey("cur_max_level", -2);
    store()->setIntegerForKey("task_0", -5);
    store()->setIntegerForKey("daily_task_point", -1);
    store()->setIntegerForKey("energy_time_start", -100);
    store()->setStringForKey("item_100", "lots");
    store()->setStringForKey("sound_effect_on", "maybe");
    store()->setIntegerForKey("cur_role", 2);
    QvDataManager* d = restart();
    EXPECT_EQ(d->getItemNumber(QvItem::BOMB), 1);
    EXPECT_EQ(d->getLevelStar(7), 0);
    EXPECT_EQ(d->getLevelStar(8), 0);
    EXPECT_EQ(d->getLevelStar(9), 3);
    EXPECT_EQ(d->getCurMaxLevel(), 0);
    EXPECT_EQ(d->getDailyTaskCount(TaskType(0)), 0);
    EXPECT_EQ(d->_dailyTaskPoint, 0);
    EXPECT_EQ(d->_energyTimeStart, 0);
    EXPECT_EQ(d->getItemNumber(QvItem::GOLD), 300);
    EXPECT_TRUE(d->_soundOn);
    EXPECT_EQ(d->getCurRole(), 2);
    // The whole list is compared, order included. The lines come in the order in which the keys
    // are read, not in which they were stored above, so cur_max_level comes after task_0; moving a
    // read changes this list. The upper end for cur_max_level is not 60, because a level above the
    // last is brought down to 60 instead of falling back to the default.
    EXPECT_EQ(logLines, (std::vector<std::string>{
                            "settings: \"item_2\" is -3, outside 0 to 2147483647; it reads as 1",
                            "settings: \"item_100\" holds \"lots\", not a whole number; it reads as 300",
                            "settings: \"star_7\" is 9, outside 0 to 3; it reads as 0",
                            "settings: \"star_8\" is -1, outside 0 to 3; it reads as 0",
                            "settings: \"task_0\" is -5, outside 0 to 2147483647; it reads as 0",
                            "settings: \"cur_max_level\" is -2, outside 0 to 2147483647; it reads as 0",
                            "settings: \"daily_task_point\" is -1, outside 0 to 2147483647; it reads as 0",
                            "settings: \"sound_effect_on\" holds \"maybe\", not true or false; it reads as true",
                            "settings: \"energy_time_start\" is -100, outside 0 to 2147483647; it reads as 0",
                        }));
}

// A byte damaged on disk costs the entry it lies in, not the player's progress.
TEST_F(SavedProgressTest, ADamagedValueInTheFileCostsOnlyItsKey) {
    data()->setCurMaxLevel(12);
    data()->setLevelStar(5, 3);
    data()->setLevelStar(6, 2);
    data()->saveData();
    const std::string file = settingsDir + "/" + eng::SettingsStore::FILE_NAME;
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The search relies on how the store writes an entry, with the key before the value. The
    // assert ends the test here if that text is not found, before npos could be used as an index.
    const size_t at = text.find("key=\"star_5\" value=\"3\"");
    ASSERT_NE(at, std::string::npos);
    // Adding the length of the text before the digit lands on the digit itself: the 3 becomes an x
    // and the rest of the file stays the same.
    text[at + std::string("key=\"star_5\" value=\"").size()] = 'x';
    // The unnamed stream closes at the end of the statement, so the text has been written out
    // before the store reads the file.
    std::ofstream(file) << text;
    // Done by hand and not through restart(), which begins with a flush, since the damaged file is
    // what has to be read.
    eng::SettingsStore::reset();
    store()->setDirectory(settingsDir);
    QvDataManager::resetForTests();
    EXPECT_EQ(data()->getCurMaxLevel(), 12);
    EXPECT_EQ(data()->getLevelStar(5), 0);
    EXPECT_EQ(data()->getLevelStar(6), 2);
    EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(), [](const std::string& line) {
        return line.find("(key \"star_5\") has a malformed int value") != std::string::npos;
    }));
}

// A save point is on disk at once: a kill before the frame ends loses nothing.
TEST_F(SavedProgressTest, SaveDataIsOnDiskWhenItReturns) {
    data()->setCurMaxLevel(9);
    data()->saveData();
    // Nothing may be left waiting for a later flush, because the reset below would lose it.
    EXPECT_FALSE(store()->isDirty());
    eng::SettingsStore::reset();  // forgets memory without writing, as a kill would
    store()->setDirectory(settingsDir);
    EXPECT_EQ(store()->getIntegerForKey("cur_max_level"), 9);
}

// What a save would write is seen before the save, and the save writes exactly that: no
// key twice, none left out, none added beside it.
TEST_F(SavedProgressTest, TheSaveWritesExactlyTheEntriesToSave) {
    QvDataManager* d = data();
    // A fresh install has one bomb, so four more make the 5 expected under item_2.
    d->addItem(QvItem::BOMB, 4, false);
    d->setLevelStar(3, 2);
    d->_lastLoginDate = "2027-01-04 09:00:00";
    const QvDataManager::SaveEntries entries = d->entriesToSave();
    // Building the entries does not touch the store; star_3 gets there only through saveData.
    EXPECT_FALSE(store()->hasKey("star_3"));
    const eng::SettingsFormat::Entries asMap(entries.begin(), entries.end());
    // A map keeps one entry for each key, so equal sizes mean that the list named no key twice.
    EXPECT_EQ(asMap.size(), entries.size());
    EXPECT_EQ(asMap.at("item_2"), eng::SettingsFormat::Value(5));
    EXPECT_EQ(asMap.at("star_3"), eng::SettingsFormat::Value(2));
    EXPECT_EQ(asMap.at("last_login_date"), eng::SettingsFormat::Value(std::string("2027-01-04 09:00:00")));
    d->saveData();
    EXPECT_EQ(store()->getEntries(), asMap);
}

// Calls outside their range are refused with a line, never an abort.
TEST_F(SavedProgressTest, OutOfRangeCallsAreRefused) {
    QvDataManager* d = data();
    d->setCurRole(2);
    for (int role : {0, 4, -1}) d->setCurRole(role);
    EXPECT_EQ(d->getCurRole(), 2);
    for (int level : {0, 61}) {
        d->setLevelStar(level, 3);
        EXPECT_EQ(d->getLevelStar(level), 0);
    }
    // Kind 1 has ids 1 to 5 and kind 2 has ids 1 to 14, so 6 and 15 are each one past the end.
    d->setTaskAwarded(1, 6, true);
    d->setTaskAwarded(2, 15, true);
    EXPECT_FALSE(d->haveTaskAwarded(1, 0));
    // Three refused roles, a set and a get for each of two levels, two calls of setTaskAwarded and
    // one of haveTaskAwarded make 3 + 4 + 2 + 1 = 10. That puts the first level call at index 3
    // and the first task call at index 7.
    EXPECT_EQ(logLines.size(), 10u);
    EXPECT_EQ(logLines[0], "player data: setCurRole: character 0 is outside 1 to 3; refused");
    EXPECT_EQ(logLines[3], "player data: setLevelStar: level 0 is outside 1 to 60; refused");
    EXPECT_EQ(logLines[7], "player data: task id 6 of kind 1 is outside 1 to 5; refused");
}

TEST_F(SavedProgressTest, AnUnreadableSettingsFileGivesTheDefaults) {
    eng::SettingsStore::reset();
    // The text breaks off inside an attribute, so there is no complete entry in it. It is written
    // after the reset and before setDirectory, so the new store meets this file and not an earlier
    // one.
    std::ofstream(settingsDir + "/" + eng::SettingsStore::FILE_NAME) << "<settings><int key=\"item_100\" va";
    store()->setDirectory(settingsDir);
    QvDataManager::resetForTests();
    EXPECT_EQ(data()->getItemNumber(QvItem::GOLD), 300);
    EXPECT_EQ(data()->getCurRole(), 1);
}

TEST_F(SavedProgressTest, RoleHeadPictures) {
    const std::pair<int, const char*> cases[] = {{1, "LevelSelect/roleSelect.png"},
                                                 {2, "LevelSelect/pangzi.png"},
                                                 {3, "LevelSelect/xueli.png"},
                                                 {0, ""},
                                                 {4, ""}};
    // Characters 0 and 4 lie just outside the range and get an empty name, not a neighbour's
    // picture.
    for (const auto& [role, picture] : cases) EXPECT_EQ(data()->getRoleFileName(role), picture) << role;
}

}  // namespace
}  // namespace sftest
