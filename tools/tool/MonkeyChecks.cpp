#include "tools/tool/MonkeyChecks.h"

#include <variant>
#include <vector>

#include "engine/io/SettingsStore.h"
#include "game/playerdata/QvDataManager.h"
#include "tools/tool/DriveNodes.h"
#include "tools/tool/JsonText.h"
#include "tools/tool/DriveState.h"

namespace {

constexpr const char* GOLD_KEY = "item_100";
constexpr const char* ENERGY_KEY = "item_8";
// Prices a single tap may pay: the items and energy packs, the gift packs (five more
// moves 20, the energy offer 50 and, on the same tap, 20 more for its two big packs, the
// skill charge and a character 200).
constexpr long long PRICES[] = {20, 30, 50, 60, 70, 120, 200, 220};
// A win pays its 2 gold and, the first time, up to 9 + 18 + 27 for the stars.
constexpr long long WIN_GOLD_LOW = 2;
constexpr long long WIN_GOLD_HIGH = 56;
// The largest task reward (the last basic task) and the hidden grant on the map's sound switch.
constexpr long long CLAIM_GOLD_HIGH = 300;
constexpr long long GRANT_GOLD = 999999;

long long numberOf(const eng::SettingsFormat::Entries& entries, const std::string& key, long long absent) {
    auto found = entries.find(key);
    if (found == entries.end()) return absent;
    if (const int* value = std::get_if<int>(&found->second)) return *value;
    return absent;
}

std::string show(const eng::SettingsFormat::Value& value) { return JsonText::value(value); }

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

std::set<std::string> openPopups() {
    const std::vector<std::string> names = DriveNodes::popupNames();
    return {names.begin(), names.end()};
}

}  // namespace

bool MonkeyChecks::isPrice(long long gold) {
    for (long long price : PRICES) {
        if (gold == price) return true;
    }
    return false;
}

void MonkeyChecks::before(const MonkeyStep& step) {
    _popupsBefore = openPopups();
    if (step.reloads()) beforeReload();
}

void MonkeyChecks::beforeReload() {
    _fileBefore = eng::SettingsStore::getInstance()->getEntries();
    _memoryBefore = DriveState::memoryEntries();
}

std::string MonkeyChecks::after(const MonkeyStep& step) {
    const Entries memory = DriveState::memoryEntries();
    std::string problem = checkCounts(memory);
    if (problem.empty()) problem = checkProgress(memory);
    if (problem.empty()) problem = checkGold(step, memory);
    return problem;
}

// Start-up stamps today's date, and on a new day resets the daily tasks before anything
// else runs: those keys may differ from the file, the daily ones only by being reset.
bool MonkeyChecks::startUpMayChange(const std::string& key, const eng::SettingsFormat::Value& now) {
    if (key == "last_login_date") return true;
    const bool reset = now == eng::SettingsFormat::Value(0) || now == eng::SettingsFormat::Value(false);
    return reset && (startsWith(key, "task_daily_awarded_") || startsWith(key, "daily_point_awarded_") ||
                     key == "daily_task_point" || (startsWith(key, "task_") && !startsWith(key, "task_basic")));
}

// A kill loses what was not saved: the file before it is what comes back. A restart saves
// on the way out: what the game held comes back.
std::string MonkeyChecks::reloaded(const MonkeyStep& step) const {
    const Entries memory = DriveState::memoryEntries();
    const Entries& expected = step.kind == MonkeyStep::Kind::KILL ? _fileBefore : _memoryBefore;
    const char* what = step.kind == MonkeyStep::Kind::KILL ? "kill" : "restart";
    for (const auto& [key, value] : expected) {
        auto now = memory.find(key);
        if (now == memory.end()) return std::string("after a ") + what + " the game holds no \"" + key + "\"";
        if (now->second == value || startUpMayChange(key, now->second)) continue;
        return std::string("after a ") + what + " the game holds \"" + key + "\" " + show(now->second) +
               ", the last save " + show(value);
    }
    return "";
}

std::string MonkeyChecks::checkCounts(const Entries& memory) const {
    for (const auto& [key, value] : memory) {
        const long long count = numberOf(memory, key, 0);
        const bool counted = startsWith(key, "item_") || startsWith(key, "task_") || key == "daily_task_point";
        if (counted && count < 0) return "\"" + key + "\" is negative: " + show(value);
        if (startsWith(key, "star_") && (count < 0 || count > QvDataManager::MAX_STARS))
            return "\"" + key + "\" is outside 0 to 3: " + show(value);
    }
    const long long level = numberOf(memory, "cur_max_level", 0);
    if (level < 0 || level > QvDataManager::LEVEL_COUNT) return "\"cur_max_level\" is outside 0 to 60";
    const long long energy = numberOf(memory, ENERGY_KEY, 0);
    // The cap cuts additions only; a count above it from elsewhere (a saved file) may stay.
    if (energy > QvDataManager::ENERGY_CAP && energy > _energy && _energy >= 0)
        return "energy rose to " + std::to_string(energy) + ", past its cap of 50";
    return "";
}

std::string MonkeyChecks::checkProgress(const Entries& memory) {
    for (const auto& [key, value] : memory) {
        if (key != "cur_max_level" && !startsWith(key, "star_")) continue;
        const int now = static_cast<int>(numberOf(memory, key, 0));
        auto highest = _highest.find(key);
        if (highest != _highest.end() && now < highest->second)
            return "\"" + key + "\" went down from " + std::to_string(highest->second) + " to " + std::to_string(now);
        if (highest == _highest.end() || now > highest->second) _highest[key] = now;
    }
    return "";
}

// Items bought on the start popup stay the player's gold until the level starts (a save
// counts them so), so the start is where their price leaves: some bombs at 30 and tools at 50.
bool MonkeyChecks::isStartPurchase(long long gold) {
    for (long long tools = 0; tools * 50 <= gold; ++tools) {
        if ((gold - tools * 50) % 30 == 0) return true;
    }
    return false;
}

std::string MonkeyChecks::checkGold(const MonkeyStep& step, const Entries& memory) {
    const long long gold = numberOf(memory, GOLD_KEY, -1);
    _energy = static_cast<int>(numberOf(memory, ENERGY_KEY, -1));
    const long long before = _gold;
    _gold = gold;
    const std::set<std::string> popups = openPopups();
    const bool started = _popupsBefore.count("LevelStartLayer") > 0;
    if (step.reloads() || before < 0 || gold < 0 || gold == before) return "";
    if (popups.count("GameWinLayer") && !_popupsBefore.count("GameWinLayer")) {
        if (gold - before >= WIN_GOLD_LOW && gold - before <= WIN_GOLD_HIGH) return "";
        return "a win paid " + std::to_string(gold - before) + " gold, not 2 to 56";
    }
    if (gold > before) return checkGoldGain(step, gold - before);
    if (step.isTap() && (isPrice(before - gold) || (started && isStartPurchase(before - gold)))) return "";
    return "gold fell by " + std::to_string(before - gold) + ", which no price is";
}

// Gold comes from a claim on the task or sign-in popups or the hidden grant; the win popup
// is checked apart.
std::string MonkeyChecks::checkGoldGain(const MonkeyStep& step, long long gain) {
    const bool claiming = _popupsBefore.count("TaskLayer") || _popupsBefore.count("DailyLayer");
    if (step.isTap() && claiming && gain <= CLAIM_GOLD_HIGH) return "";
    if (step.isTap() && gain == GRANT_GOLD) return "";
    return "gold rose by " + std::to_string(gain) + " with nothing that pays it";
}
