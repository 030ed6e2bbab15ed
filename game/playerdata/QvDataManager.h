#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/SettingsFormat.h"
#include "game/playerdata/QvItem.h"
#include "game/playerdata/TaskType.h"

namespace eng {
class TmxMap;
}  // namespace eng

// Everything the player owns and has achieved, and the data tables, for the whole process.
//
// Created by the first getInstance(), which reads every saved value from the settings
// store (a missing key gives its default) and the five construction-time data tables;
// never destroyed. Nothing is read again after that. Changes live in memory until
// saveData(), which the game calls at its fixed save points (level end, going to the
// background, ...). Main thread only.
//
// The fields are public: screens read and set the plain ones (switches, role unlocks,
// energy clock, daily points, guide flag) directly.
//
// A stored value that does not read, or lies outside its key's range (stars 0 to 3, the
// highest level passed from 0, the chosen character 1 to 3, counts, points and the energy
// clock from 0), reads as its key's default with one log line (SavedValue); the store keeps
// the bad value until the next save. A highest level passed above 60 reads as 60, with one
// log line: the player has passed them all. The counters of kinds no event raises read
// as 0. saveData() is on disk when it returns, and it writes the whole state: nothing else
// writes player data, so the file always holds one moment of the game.
class QvDataManager {
public:
    static constexpr int LEVEL_COUNT = 60;
    static constexpr int MAX_STARS = 3;
    static constexpr int ROLE_COUNT = 3;
    static constexpr int BASIC_TASK_COUNT = 5;
    static constexpr int DAILY_TASK_COUNT = 14;
    static constexpr int DAILY_POINT_AWARD_COUNT = 3;
    static constexpr int ENERGY_CAP = 50;
    static constexpr int SIGN_IN_DAYS = 7;
    // How long the caller of an animated addItem waits for the fly-in.
    static constexpr float FLY_IN_SECONDS = 1.3f;

    static QvDataManager* getInstance();
    QvDataManager(const QvDataManager&) = delete;
    QvDataManager& operator=(const QvDataManager&) = delete;
    // Test seam: forgets the singleton, so the next getInstance() reads everything afresh.
    static void resetForTests();
    // Rewards still waiting for a fly-in when the level map goes are dropped (their counts
    // are already in the stock); does nothing before the singleton exists.
    static void dropPendingRewards();
    // False until the first getInstance(); lets a reader look without building it.
    static bool exists() { return _instance != nullptr; }

    // Every entry a save writes, key and typed value, in the order saveData() writes them.
    using SaveEntries = std::vector<std::pair<std::string, eng::SettingsFormat::Value>>;
    SaveEntries entriesToSave() const;
    // Writes entriesToSave() into the settings store and flushes it.
    void saveData();

    // Inventory: owned stock (saved) plus level stock (this attempt only). Looking an
    // item up creates its entry with 0, which the next full save then writes.
    int getItemNumber(QvItem item);
    // Adds to the owned stock (ENERGY capped at ENERGY_CAP); returns the seconds to wait
    // for the reward fly-in: FLY_IN_SECONDS when one was queued on the level map, else 0.
    float addItem(QvItem item, int count, bool animate);
    // Queues the fly-in of `count` of `item` already in the stock, adding nothing; returns
    // FLY_IN_SECONDS when queued, 0 when no level map is there to show it.
    float flyInPaidReward(QvItem item, int count);
    // Spends level stock first, then owned stock; false (nothing changed) when the two
    // together hold less than `count`.
    bool cutItem(QvItem item, int count);
    // The attempt is over (won, lost or left): an armed item goes back to its stock, then
    // what was bought or won for the attempt goes.
    void clearLevelItems();

    // The item just spent by cutItem() waits on the board for its cell. Until it is
    // applied it belongs to the stock it was taken from (the level stock when that paid
    // for it): the save counts it there and giving it back puts it there. One at a time.
    void armItem(QvItem item);
    // Cancelled, or its attempt ended unapplied: back to its stock. Nothing when none.
    void returnArmedItem();
    // Applied to a cell: it is used up.
    void armedItemApplied() { _armed = Armed{}; }
    bool hasArmedItem() const { return _armed.item != QvItem::ALL; }
    float getItemPrice(QvItem item) const;
    float getItemPrice_start(QvItem item) const;
    std::string getItemFileName(QvItem item) const;
    // "" (and an empty entry) for an item without a name.
    std::string getItemName(QvItem item);

    int getCurMaxLevel() const { return _curMaxLevel; }
    void setCurMaxLevel(int level) { _curMaxLevel = level; }
    // `level` is 1..LEVEL_COUNT; any other is refused with a log line (0 stars, nothing set).
    int getLevelStar(int level) const;
    void setLevelStar(int level, int stars);
    int getCurRole() const { return _curRole; }
    // `role` is 1..ROLE_COUNT; any other is refused with a log line and leaves the choice
    // as it was.
    void setCurRole(int role);
    // The character's head picture; "" for a role outside 1..3.
    std::string getRoleFileName(int role) const;

    // Tasks: kind 1 is a basic task (ids 1..5), any other kind a daily one (ids 1..14);
    // an id outside its range is refused with a log line (taken reads false, set does nothing).
    void addDailyTaskCount(TaskType type, int count);
    int getDailyTaskCount(TaskType type) const;
    // New day: clears the daily counters, taken flags and points; basic tasks untouched.
    void resetDailyTask();
    std::map<QvItem, int> getTaskAward(int kind, int id) const;
    bool haveTaskAwarded(int kind, int id) const;
    void setTaskAwarded(int kind, int id, bool taken);

    // Read from their data files on every call.
    int getSkillPoint(int role) const;
    // What the stars from + 1 up to `to` pay on `level` (one data file per star).
    std::map<QvItem, int> getLevelAward(int level, int from, int to) const;

    // A level's targets, target key text ("e3", "o12") to count, in key text order: of a
    // loaded map, or read from "map/map_<level>.tmx". Empty when the map cannot be read or
    // names none; malformed tokens are left out with a log line (game/playerdata/LevelTargets.h).
    std::map<std::string, int> getLevelTarget(const eng::TmxMap* map) const;
    std::map<std::string, int> getLevelTarget(int level) const;

    std::map<QvItem, int> _items;
    std::map<QvItem, int> _levelItems;
    std::array<int, LEVEL_COUNT> _levelStars{};
    std::map<TaskType, int> _dailyTaskCounts;
    std::map<int, std::map<QvItem, int>> _basicTaskAwards;
    std::map<int, std::map<QvItem, int>> _dailyTaskAwards;
    std::array<bool, BASIC_TASK_COUNT> _basicTaskAwarded{};
    std::array<bool, DAILY_TASK_COUNT> _dailyTaskAwarded{};
    std::array<bool, DAILY_POINT_AWARD_COUNT> _dailyPointAwarded{};
    std::map<QvItem, std::string> _itemNames;
    std::map<std::string, std::string> _texts;
    std::map<std::string, std::string> _soundFiles;
    std::map<QvItem, int> _pendingRewards;
    int _curMaxLevel = 0;
    int _curRole = 1;
    std::array<bool, ROLE_COUNT> _roleUnlocked{};
    int _dailyTaskPoint = 0;
    // Gold paid on the level start popup for items of an attempt that has not begun: a save
    // counts it as still owned, so closing the game with the popup open costs nothing. The
    // start makes the purchase final; a give-back or the end of the attempt clears it.
    int _startPurchaseGold = 0;
    bool _musicOn = true;
    bool _soundOn = true;
    std::string _lastLoginDate;
    int _energyTimeStart = 0;
    std::array<bool, LEVEL_COUNT> _levelGiftAwarded{};
    bool _guideSkill = false;
    // The skill's first-charge hint (what the skill does) has been shown; saved at once.
    bool _guideSkillHint = false;
    bool _dailyShownThisRun = false;

    // The sign-in week and the start popup's bomb hint, saved with everything else.
    // "sign_in_date" ("YYYY-MM-DD", empty: never signed) is the date of the last sign-in;
    // a save from before it has only "lastday", its day of the year, which reads as that
    // day in the year nearest to the last start. Days are index day - 1.
    std::string _signInDate;
    std::array<bool, SIGN_IN_DAYS> _signInDays{};
    std::array<bool, SIGN_IN_DAYS> _signInOpen{};
    bool _guideBuyBomb = false;

private:
    QvDataManager();
    void loadItems();
    void loadProgress();
    void loadTasks();
    void loadRoles();
    void loadSettings();
    void addProgress(SaveEntries& entries) const;
    void addTasks(SaveEntries& entries) const;
    void addSettings(SaveEntries& entries) const;
    void addSignIn(SaveEntries& entries) const;
    void loadSignIn();
    // The item taken from a stock and where it came from; ALL: none.
    struct Armed {
        QvItem item = QvItem::ALL;
        bool fromLevelStock = false;
    };
    int savedCount(QvItem item, int owned) const;
    void queueFlyIn(QvItem item, int count);
    void flyInPendingRewards();
    static int taskIndex(int kind, int id);
    static bool isLevel(int level, const char* caller);

    Armed _armed;
    // What the last cutItem() took from the level stock, for armItem().
    Armed _lastCut;

    static QvDataManager* _instance;
};
