/*
 * Reads the player's state from the settings store once, at construction, keeps it in memory and
 * writes it back whole on saveData(). Loading and saving are separate sets of helpers that must
 * agree on key patterns and value types; the save side builds one list of entries, which
 * writeEntry() hands to the store. Spending runs through cutItem(), and armItem() must follow it
 * directly, because it relies on what that cut recorded. Amounts that are spent but not yet final
 * are added back in savedCount() at save time, so the stocks in memory and on disk can differ.
 * Reward pictures take their own path: they gather in _pendingRewards and are handed to the level
 * map later.
 */
#include "game/playerdata/QvDataManager.h"

#include <cstdio>
#include <variant>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/Saturating.h"
#include "engine/io/SettingsStore.h"
#include "engine/io/TmxParser.h"
#include "engine/scene/Node.h"
#include "engine/scene/TmxMap.h"
#include "game/playerdata/CalendarDate.h"
#include "game/playerdata/ItemNameTable.h"
#include "game/playerdata/LevelAwardTable.h"
#include "game/playerdata/LevelFile.h"
#include "game/playerdata/LevelMapHook.h"
#include "game/playerdata/LevelTargets.h"
#include "game/playerdata/QvHelper.h"
#include "game/playerdata/SavedValue.h"
#include "game/playerdata/SkillPointTable.h"
#include "game/playerdata/TaskAwardTable.h"
#include "game/playerdata/TextTable.h"

QvDataManager* QvDataManager::_instance = nullptr;

namespace {

// One row per item. loadItems() takes the starting stock from it, and findEntry() serves prices
// and pictures.
struct CatalogueEntry {
    QvItem item;
    int startingStock;  // on a fresh install; -1: not read at construction
    float price;
    const char* picture;
};

// Ids 1..8, 100 and 1000 are read at construction, in this order; ALL is never stored.
constexpr CatalogueEntry CATALOGUE[] = {
    {QvItem::TALISMAN, 1, 50, "res/public/item_1.png"},
    {QvItem::BOMB, 1, 30, "res/public/item_2.png"},
    {QvItem::SHOVEL, 1, 50, "res/public/item_3.png"},
    {QvItem::STEP_5, 1, 50, "res/public/item_4.png"},
    {QvItem::ENERGY_SMALL, 1, 60, "res/public/item_5.png"},
    {QvItem::ENERGY_BIG, 1, 120, "res/public/item_6.png"},
    {QvItem::ENERGY_HUGE, 1, 220, "res/public/item_7.png"},
    {QvItem::ENERGY, 30, 0, "res/LevelSelect/energy.png"},
    {QvItem::GOLD, 300, 0, "res/public/goldss.png"},
    {QvItem::CION, 0, 0.01f, "res/public/coin.png"},
    {QvItem::ALL, -1, 0, ""},
};

// Null for an item without a row; getItemPrice() turns that into 0 and getItemFileName() into "".
const CatalogueEntry* findEntry(QvItem item) {
    for (const auto& entry : CATALOGUE) {
        if (entry.item == item) return &entry;
    }
    return nullptr;
}

// `pattern` must hold exactly one %d: "star_%d" with 12 gives "star_12". snprintf cuts a longer
// result at 63 characters instead of running past the buffer, so a new pattern has to stay below
// that to remain unique.
std::string key(const char* pattern, int number) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, number);
    return text;
}

eng::SettingsStore* store() { return eng::SettingsStore::getInstance(); }

// Flag n (from `first` up to the array's size) under pattern with n; index n - 1.
template <size_t N>
void readFlags(const char* pattern, std::array<bool, N>& flags, int first = 1) {
    // With `first` at 2 the loop leaves index 0 alone, so the value the caller put there stays.
    for (int n = first; n <= static_cast<int>(N); ++n) flags[n - 1] = SavedValue::readFlag(key(pattern, n), false);
}

// The saving side of readFlags(), without a start parameter: flag 1 is written for every array,
// even where loading skips it.
template <size_t N>
void addFlags(QvDataManager::SaveEntries& entries, const char* pattern, const std::array<bool, N>& flags) {
    for (int n = 1; n <= static_cast<int>(N); ++n) entries.emplace_back(key(pattern, n), flags[n - 1]);
}

// The game saves ints, bools and text only; each goes through its typed setter.
void writeEntry(const std::string& name, const eng::SettingsFormat::Value& value) {
    // get_if gives null unless the variant holds exactly that type, so at most one of the three
    // setters runs. A new saved type needs its own line here.
    if (const int* number = std::get_if<int>(&value)) store()->setIntegerForKey(name, *number);
    if (const bool* flag = std::get_if<bool>(&value)) store()->setBoolForKey(name, *flag);
    if (const std::string* text = std::get_if<std::string>(&value)) store()->setStringForKey(name, *text);
}

}  // namespace

// _instance is set only after the constructor has returned. Code reached from the constructor must
// therefore not call getInstance(), or a second construction would begin inside the first.
QvDataManager* QvDataManager::getInstance() {
    if (!_instance) _instance = new QvDataManager();
    return _instance;
}

// Pointers obtained from getInstance() earlier dangle after this. Deleting null does nothing, so
// it may be called before the first getInstance().
void QvDataManager::resetForTests() {
    delete _instance;
    _instance = nullptr;
}

// Without this, rewards left over from one level map would join the first fly-in on the next one.
void QvDataManager::dropPendingRewards() {
    if (_instance) _instance->_pendingRewards.clear();
}

// Reads in a fixed order: saved values and data files interleave as listed.
QvDataManager::QvDataManager() {
    loadItems();
    loadProgress();
    loadTasks();
    _itemNames = ItemNameTable::read("data/item_name.xml");
    _curMaxLevel = SavedValue::readCapped("cur_max_level", 0, LEVEL_COUNT);
    _texts = TextTable::read("data/language.xml", "name", "text");
    _soundFiles = TextTable::read("data/sound_config.xml", "key", "file_name");
    loadRoles();
    loadSettings();
    // Must come after loadSettings(): an old save's sign-in date is worked out from
    // _lastLoginDate, which is set there.
    loadSignIn();
}

void QvDataManager::loadItems() {
    for (const auto& entry : CATALOGUE) {
        if (entry.startingStock < 0) continue;
        // A missing key gives the starting stock, so a fresh install begins with 30 energy and 300
        // gold.
        _items[entry.item] = SavedValue::readInt(key("item_%d", toId(entry.item)), entry.startingStock);
    }
}

void QvDataManager::loadProgress() {
    for (int level = 1; level <= LEVEL_COUNT; ++level) {
        _levelStars[level - 1] = SavedValue::readInt(key("star_%d", level), 0, 0, MAX_STARS);
    }
    for (int type = 0; type < TASK_TYPE_COUNT; ++type) {
        // A type that is not counted still gets an entry, at 0, without a look at the store; the
        // next save overwrites whatever its key held.
        bool counted = isCountedTask(static_cast<TaskType>(type));
        _dailyTaskCounts[static_cast<TaskType>(type)] = counted ? SavedValue::readInt(key("task_%d", type), 0) : 0;
    }
}

void QvDataManager::loadTasks() {
    // The awards are fixed data and are not saved; the taken flags below are the player's part and
    // come from the store.
    _basicTaskAwards = TaskAwardTable::read("data/task_basic.xml");
    _dailyTaskAwards = TaskAwardTable::read("data/task_daily.xml");
    readFlags("task_basic_awarded_%d", _basicTaskAwarded);
    readFlags("task_daily_awarded_%d", _dailyTaskAwarded);
}

void QvDataManager::loadRoles() {
    _curRole = SavedValue::readInt("cur_role", 1, 1, ROLE_COUNT);
    // Character 1 is always unlocked; its stored flag is written but never read.
    _roleUnlocked[0] = true;
    readFlags("role_unlock_%d", _roleUnlocked, 2);
}

void QvDataManager::loadSettings() {
    _dailyTaskPoint = SavedValue::readInt("daily_task_point", 0);
    readFlags("daily_point_awarded_%d", _dailyPointAwarded);
    _musicOn = SavedValue::readFlag("background_music_on", true);
    _soundOn = SavedValue::readFlag("sound_effect_on", true);
    // Taken as plain text, unchecked; loadSignIn() tests whether it reads as a date before relying
    // on it.
    _lastLoginDate = store()->getStringForKey("last_login_date", "");
    _energyTimeStart = SavedValue::readInt("energy_time_start", 0);
    readFlags("level_awarded_gift_%d", _levelGiftAwarded);
    _guideSkill = SavedValue::readFlag("guide_skill", false);
    _guideSkillHint = SavedValue::readFlag("guide_skill_hint", false);
}

// One atomic write, on disk when this returns: a save point is where the player expects
// progress to be safe, even if the process is killed before the frame ends. A write that
// fails is logged by the store and tried again at the end of a later frame.
void QvDataManager::saveData() {
    for (const auto& [name, value] : entriesToSave()) writeEntry(name, value);
    store()->flush();
}

// Works from memory and leaves the stocks as they are. Item counts pass through savedCount(), so
// an entry can be higher than the matching number in _items while an item is armed or start gold
// is pending.
QvDataManager::SaveEntries QvDataManager::entriesToSave() const {
    SaveEntries entries;
    for (const auto& [item, owned] : _items) entries.emplace_back(key("item_%d", toId(item)), savedCount(item, owned));
    addProgress(entries);
    addTasks(entries);
    addSettings(entries);
    addSignIn(entries);
    return entries;
}

void QvDataManager::addProgress(SaveEntries& entries) const {
    for (int level = 1; level <= LEVEL_COUNT; ++level) entries.emplace_back(key("star_%d", level), _levelStars[level - 1]);
    for (const auto& [type, count] : _dailyTaskCounts) entries.emplace_back(key("task_%d", static_cast<int>(type)), count);
}

void QvDataManager::addTasks(SaveEntries& entries) const {
    addFlags(entries, "task_basic_awarded_%d", _basicTaskAwarded);
    addFlags(entries, "task_daily_awarded_%d", _dailyTaskAwarded);
    entries.emplace_back("cur_max_level", _curMaxLevel);
    entries.emplace_back("cur_role", _curRole);
    addFlags(entries, "role_unlock_%d", _roleUnlocked);
    entries.emplace_back("daily_task_point", _dailyTaskPoint);
    addFlags(entries, "daily_point_awarded_%d", _dailyPointAwarded);
}

void QvDataManager::addSettings(SaveEntries& entries) const {
    entries.emplace_back("background_music_on", _musicOn);
    entries.emplace_back("sound_effect_on", _soundOn);
    entries.emplace_back("last_login_date", _lastLoginDate);
    entries.emplace_back("energy_time_start", _energyTimeStart);
    addFlags(entries, "level_awarded_gift_%d", _levelGiftAwarded);
    entries.emplace_back("guide_skill", _guideSkill);
    entries.emplace_back("guide_skill_hint", _guideSkillHint);
}

// The sign-in's and the bomb hint's keys. "firstSaveData" says a whole save has been made.
void QvDataManager::loadSignIn() {
    readFlags("day_%d_signed", _signInDays);
    readFlags("day_%d_canSign", _signInOpen);
    _guideBuyBomb = SavedValue::readFlag("guideBuyBomb", false);
    // A readable "sign_in_date" wins and ends the method. Otherwise the older "lastday" is tried,
    // and if that fails too, _signInDate stays empty, which means never signed.
    std::string date = store()->getStringForKey("sign_in_date", "");
    if (CalendarDate::read(date)) {
        _signInDate = CalendarDate::read(date)->text();
        return;
    }
    if (!date.empty()) eng::log("settings: \"sign_in_date\" is \"%s\", not a date; it reads as never signed", date.c_str());
    if (!store()->hasKey("lastday")) return;
    // The default of -1 lies outside the accepted range on purpose: it marks a value that did not
    // read, and the last line of this method tests for it. The range 0 to 365 fits a leap year
    // counted from 0.
    int dayOfYear = SavedValue::readInt("lastday", -1, 0, 365);
    // A day of the year needs a date to place it in a year: the last login, or today when there is
    // none.
    std::optional<CalendarDate> near = CalendarDate::read(_lastLoginDate);
    if (!near) near = CalendarDate::read(QvHelper::getInstance()->getOnlineDate());
    // Day 363 with a last login of 2 January 2024 becomes 30 December 2023, three days earlier,
    // and not the end of 2024.
    if (dayOfYear >= 0 && near) _signInDate = CalendarDate::nearestWithDayOfYear(dayOfYear, *near).text();
}

// "lastday" is written too, for a game from before "sign_in_date".
void QvDataManager::addSignIn(SaveEntries& entries) const {
    addFlags(entries, "day_%d_signed", _signInDays);
    addFlags(entries, "day_%d_canSign", _signInOpen);
    entries.emplace_back("guideBuyBomb", _guideBuyBomb);
    // For a player who has never signed, both keys are left out. A "lastday" written without a
    // date would read as a sign-in at the next start.
    if (std::optional<CalendarDate> date = CalendarDate::read(_signInDate)) {
        entries.emplace_back("sign_in_date", date->text());
        entries.emplace_back("lastday", date->dayOfYear());
    }
    entries.emplace_back("firstSaveData", true);
}

// Not const, because operator[] inserts a 0 for an item that has no entry yet. The sum saturates
// instead of overflowing.
int QvDataManager::getItemNumber(QvItem item) {
    return eng::saturatingAdd(_items[item], _levelItems[item]);
}

float QvDataManager::addItem(QvItem item, int count, bool animate) {
    // Leaves before the lookup, so adding nothing creates no entry and queues no picture.
    if (count == 0) return 0;
    int& owned = _items[item];
    owned = eng::saturatingAdd(owned, count);
    // 45 energy plus 10 ends at 50; the surplus is not kept anywhere.
    if (item == QvItem::ENERGY && owned > ENERGY_CAP) owned = ENERGY_CAP;
    const float wait = animate ? flyInPaidReward(item, count) : 0;
    // The wait is either a literal 0 or FLY_IN_SECONDS, so the exact comparison holds. When a
    // fly-in was queued, the refresh is skipped here and the caller gets the seconds to wait.
    if (wait == 0) updateLevelSelectScene(item);
    return wait;
}

float QvDataManager::flyInPaidReward(QvItem item, int count) {
    LevelMapHook* map = LevelMapHook::getCurrent();
    // queueFlyIn() uses the map and its node without checking them, so this test has to come
    // first. A map can be present and still have no node to run the action on.
    if (count == 0 || !map || !map->getFlyInNode()) return 0;
    queueFlyIn(item, count);
    return FLY_IN_SECONDS;
}

// Rewards added in the same frame fly in together, one picture per item, on the next frame.
void QvDataManager::queueFlyIn(QvItem item, int count) {
    // Each call schedules its own callback, but the first to run takes the whole batch and the
    // later ones find it empty. 10 gold and 5 gold added in one frame thus show as a single 15.
    _pendingRewards[item] = eng::saturatingAdd(_pendingRewards[item], count);
    // The callback looks the singleton up when it runs and captures no pointer, so it cannot reach
    // an object that resetForTests() has deleted.
    auto* flyIn = eng::CallFunc::create([] { QvDataManager::getInstance()->flyInPendingRewards(); });
    LevelMapHook::getCurrent()->getFlyInNode()->runAction(eng::Sequence::create(eng::DelayTime::create(0), flyIn));
}

void QvDataManager::flyInPendingRewards() {
    LevelMapHook* map = LevelMapHook::getCurrent();
    // The map may have gone since the callback was queued. The rewards then stay pending until
    // dropPendingRewards() or the next fly-in.
    if (!map || _pendingRewards.empty()) return;
    // The batch is moved out before the map is called, so a reward added during flyInRewards()
    // starts a new batch. The clear() is needed because a moved-from map has no guaranteed
    // content.
    auto rewards = std::move(_pendingRewards);
    _pendingRewards.clear();
    map->flyInRewards(rewards);
}

bool QvDataManager::cutItem(QvItem item, int count) {
    // Widened to long long so that the sums and differences below cannot overflow before they are
    // compared.
    long long level = _levelItems[item];
    long long owned = _items[item];
    if (owned + level - count < 0) return false;
    // Recorded before the stocks change, as the old level count is what tells who pays. For a
    // count of 1, `level > 0` names the paying stock exactly. A refused cut leaves the previous
    // record standing.
    _lastCut = Armed{item, level > 0};
    // With 2 in the level stock, 5 owned and a count of 3, the level stock cannot cover it: it
    // drops to 0 and the owned stock becomes 5 + 2 - 3 = 4.
    if (level - count >= 0) {
        _levelItems[item] = eng::saturatingInt(level - count);
    } else {
        _levelItems[item] = 0;
        _items[item] = eng::saturatingInt(owned + level - count);
    }
    updateLevelSelectScene(item);
    return true;
}

// A kill while an item is armed must not lose it, and once applied it is not counted.
int QvDataManager::savedCount(QvItem item, int owned) const {
    // With 4 bombs owned, cutting and arming one leaves 3 in _items, but 4 are saved. An item
    // armed from the level stock adds nothing, since that stock is not saved.
    const bool armedFromOwned = _armed.item == item && !_armed.fromLevelStock;
    // 120 of 300 gold spent on the start popup leaves 180 in _items; while the purchase is pending
    // the save still writes 300.
    const long long unspent = item == QvItem::GOLD ? _startPurchaseGold : 0;
    return eng::saturatingInt(static_cast<long long>(owned) + (armedFromOwned ? 1 : 0) + unspent);
}

// Call it right after the cutItem() that paid for the item. If the last cut was for a different
// item, the owned stock counts as the source.
void QvDataManager::armItem(QvItem item) {
    _armed = Armed{item, _lastCut.item == item && _lastCut.fromLevelStock};
}

void QvDataManager::returnArmedItem() {
    // Copied and cleared before the item goes back, so a save made during addItem() would not
    // count it twice, once in the stock and once as armed.
    const Armed armed = _armed;
    _armed = Armed{};
    if (armed.item == QvItem::ALL) return;
    if (armed.fromLevelStock) {
        _levelItems[armed.item] += 1;
    } else {
        addItem(armed.item, 1, false);
    }
}

void QvDataManager::clearLevelItems() {
    // Has to run before the clear(): an item armed from the level stock goes back there, and in
    // the other order it would survive into the next attempt.
    returnArmedItem();
    _levelItems.clear();
    _startPurchaseGold = 0;
}

float QvDataManager::getItemPrice(QvItem item) const {
    const CatalogueEntry* entry = findEntry(item);
    return entry ? entry->price : 0;
}

float QvDataManager::getItemPrice_start(QvItem) const { return 0; }

std::string QvDataManager::getItemFileName(QvItem item) const {
    const CatalogueEntry* entry = findEntry(item);
    return entry ? entry->picture : "";
}

std::string QvDataManager::getItemName(QvItem item) { return _itemNames[item]; }

// Guards the `level - 1` index of the two star methods. Levels 0 and 61 both fail, and the log
// line names the method that was asked.
bool QvDataManager::isLevel(int level, const char* caller) {
    if (level >= 1 && level <= LEVEL_COUNT) return true;
    eng::log("player data: %s: level %d is outside 1 to %d; refused", caller, level, LEVEL_COUNT);
    return false;
}

int QvDataManager::getLevelStar(int level) const { return isLevel(level, "getLevelStar") ? _levelStars[level - 1] : 0; }

// `stars` is stored as given. Callers keep it within 0 to MAX_STARS, because loadProgress() reads
// any other saved value as 0.
void QvDataManager::setLevelStar(int level, int stars) {
    if (isLevel(level, "setLevelStar")) _levelStars[level - 1] = stars;
}

void QvDataManager::setCurRole(int role) {
    if (role >= 1 && role <= ROLE_COUNT) {
        _curRole = role;
        return;
    }
    eng::log("player data: setCurRole: character %d is outside 1 to %d; refused", role, ROLE_COUNT);
}

std::string QvDataManager::getRoleFileName(int role) const {
    switch (role) {
        case 1: return "LevelSelect/roleSelect.png";
        case 2: return "LevelSelect/pangzi.png";
        case 3: return "LevelSelect/xueli.png";
        default: return "";
    }
}

void QvDataManager::addDailyTaskCount(TaskType type, int count) {
    int& counter = _dailyTaskCounts[type];
    counter = eng::saturatingAdd(counter, count);
}

// Uses find() where addDailyTaskCount() uses operator[], so asking for a count adds no entry.
int QvDataManager::getDailyTaskCount(TaskType type) const {
    auto found = _dailyTaskCounts.find(type);
    return found == _dailyTaskCounts.end() ? 0 : found->second;
}

// Changes memory only; the previous day's values stay in the store until the next saveData().
void QvDataManager::resetDailyTask() {
    for (int type = 0; type < TASK_TYPE_COUNT; ++type) _dailyTaskCounts[static_cast<TaskType>(type)] = 0;
    _dailyTaskAwarded.fill(false);
    _dailyTaskPoint = 0;
    _dailyPointAwarded.fill(false);
}

// An id without an award gives an empty map and, unlike taskIndex(), no log line.
std::map<QvItem, int> QvDataManager::getTaskAward(int kind, int id) const {
    const auto& awards = kind == 1 ? _basicTaskAwards : _dailyTaskAwards;
    auto found = awards.find(id);
    return found == awards.end() ? std::map<QvItem, int>() : found->second;
}

// Index into the taken flags of task `id` of `kind`, or -1 for an id outside its range.
int QvDataManager::taskIndex(int kind, int id) {
    // The limit depends on the kind: id 6 is refused for a basic task, but is index 5 for a daily
    // one.
    int count = kind == 1 ? BASIC_TASK_COUNT : DAILY_TASK_COUNT;
    if (id >= 1 && id <= count) return id - 1;
    eng::log("player data: task id %d of kind %d is outside 1 to %d; refused", id, kind, count);
    return -1;
}

bool QvDataManager::haveTaskAwarded(int kind, int id) const {
    int index = taskIndex(kind, id);
    if (index < 0) return false;
    return kind == 1 ? _basicTaskAwarded[index] : _dailyTaskAwarded[index];
}

void QvDataManager::setTaskAwarded(int kind, int id, bool taken) {
    int index = taskIndex(kind, id);
    if (index < 0) return;
    (kind == 1 ? _basicTaskAwarded[index] : _dailyTaskAwarded[index]) = taken;
}

int QvDataManager::getSkillPoint(int role) const { return SkillPointTable::find("data/skill_point.xml", role); }

std::map<QvItem, int> QvDataManager::getLevelAward(int level, int from, int to) const {
    std::map<QvItem, int> awards;
    // From 1 to 3 reads the files for stars 2 and 3 and gathers both in one map; star 1 counts as
    // already paid. When `to` is not above `from`, nothing is read and the map is empty.
    for (int star = from + 1; star <= to; ++star) {
        LevelAwardTable::addAwards(key("data/level_award_%d.xml", star), level, awards);
    }
    return awards;
}

std::map<std::string, int> QvDataManager::getLevelTarget(const eng::TmxMap* map) const {
    if (!map) return {};
    return LevelTargets::read(map->getMapInfo(), map->getMapInfo().getPath());
}

// Goes from the level number to its file and ends in the same LevelTargets::read() as the overload
// above, so no TmxMap has to be loaded first.
std::map<std::string, int> QvDataManager::getLevelTarget(int level) const {
    std::string file = LevelFile::path(level);
    auto map = eng::TmxParser::parseFile(file);
    return map ? LevelTargets::read(*map, file) : std::map<std::string, int>();
}
