/*
 * Maps the name of a saved value to a type and uses that type to vet or store text given for it. A
 * key is looked up in one table of patterns; the type found there decides how the text must read
 * and which typed setter of the settings store receives it. Checking and writing are separate
 * passes over the same lookup, and writing reports nothing, so a bad key or value has to be caught
 * by the check first.
 */
#include "tools/tool/SavedKeys.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "engine/io/SettingsStore.h"

namespace {

struct KeyType {
    const char* pattern;
    SavedKeys::Type type;
};

using T = SavedKeys::Type;

// The middle of a numbered key must be digits only, so the order of rows doesn't matter:
// "task_basic_awarded_3" fails "task_%d" because "basic_awarded_3" is no number.
constexpr KeyType KEYS[] = {
    {"item_%d", T::INT}, {"star_%d", T::INT}, {"task_%d", T::INT},
    {"task_basic_awarded_%d", T::BOOL}, {"task_daily_awarded_%d", T::BOOL}, {"cur_max_level", T::INT},
    {"cur_role", T::INT}, {"role_unlock_%d", T::BOOL}, {"daily_task_point", T::INT},
    {"daily_point_awarded_%d", T::BOOL}, {"background_music_on", T::BOOL}, {"sound_effect_on", T::BOOL},
    {"last_login_date", T::TEXT}, {"energy_time_start", T::INT}, {"level_awarded_gift_%d", T::BOOL},
    {"guide_skill", T::BOOL}, {"guide_skill_hint", T::BOOL}, {"firstSaveData", T::BOOL}, {"lastday", T::INT},
    {"day_%d_signed", T::BOOL}, {"day_%d_canSign", T::BOOL}, {"guideBuyBomb", T::BOOL},
    {"sign_in_date", T::TEXT},
};

bool allDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

bool SavedKeys::matches(const std::string& pattern, const std::string& key) {
    const size_t hole = pattern.find("%d");
    if (hole == std::string::npos) return pattern == key;
    const std::string before = pattern.substr(0, hole);
    const std::string after = pattern.substr(hole + 2);
    // Leaves at least one character for the number and keeps the two fixed parts from overlapping
    // in a short key. For "day_%d_signed" they take 4 + 7 characters, so "day_12_signed" (13) goes
    // on and leaves "12".
    if (key.size() <= before.size() + after.size()) return false;
    if (key.compare(0, before.size(), before) != 0) return false;
    if (key.compare(key.size() - after.size(), after.size(), after) != 0) return false;
    return allDigits(key.substr(before.size(), key.size() - before.size() - after.size()));
}

bool SavedKeys::typeOf(const std::string& key, Type& type) {
    for (const KeyType& known : KEYS) {
        if (!matches(known.pattern, key)) continue;
        type = known.type;
        return true;
    }
    return false;
}

bool SavedKeys::readInt(const std::string& value, int& number) {
    char* end = nullptr;
    errno = 0;
    const long parsed = std::strtol(value.c_str(), &end, 10);
    // An empty text needs its own test, since strtol would stop at its end and give 0. The INT
    // bounds matter where long is wider than int.
    if (errno != 0 || value.empty() || *end != '\0' || parsed < INT_MIN || parsed > INT_MAX) return false;
    number = static_cast<int>(parsed);
    return true;
}

// The result is read from `problem`, so it must come in empty.
bool SavedKeys::check(const std::string& key, const std::string& value, std::string& problem) {
    Type type = Type::TEXT;
    if (!typeOf(key, type)) {
        problem = "\"" + key + "\" is not a key the game saves";
        return false;
    }
    int number = 0;
    if (type == Type::INT && !readInt(value, number)) problem = "\"" + key + "\" takes a whole number, not \"" + value + "\"";
    if (type == Type::BOOL && value != "true" && value != "false")
        problem = "\"" + key + "\" takes true or false, not \"" + value + "\"";
    return problem.empty();
}

void SavedKeys::write(const std::string& key, const std::string& value) {
    Type type = Type::TEXT;
    typeOf(key, type);
    eng::SettingsStore* store = eng::SettingsStore::getInstance();
    int number = 0;
    if (type == Type::INT && readInt(value, number)) store->setIntegerForKey(key, number);
    if (type == Type::BOOL) store->setBoolForKey(key, value == "true");
    if (type == Type::TEXT) store->setStringForKey(key, value);
}
