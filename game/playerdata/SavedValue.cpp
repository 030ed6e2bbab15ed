/*
 * Reads one saved value in steps: whether the key exists, whether it parses as its kind, and, for
 * numbers, whether it is in range. The first step that fails gives the fallback. Nothing is
 * written back, so a bad value logs again at each read.
 */
#include "game/playerdata/SavedValue.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/io/SettingsStore.h"

namespace {

eng::SettingsStore* store() { return eng::SettingsStore::getInstance(); }

}  // namespace

int SavedValue::readInt(const std::string& key, int fallback, int min, int max) {
    // Asked first so that a missing key stays out of the log: below, an empty result can only mean
    // a value of the wrong kind.
    if (!store()->hasKey(key)) return fallback;
    std::optional<int> value = store()->findInteger(key);
    if (!value) {
        eng::log("settings: \"%s\" holds \"%s\", not a whole number; it reads as %d", key.c_str(),
                 store()->getStringForKey(key).c_str(), fallback);
        return fallback;
    }
    if (*value < min || *value > max) {
        eng::log("settings: \"%s\" is %d, outside %d to %d; it reads as %d", key.c_str(), *value, min, max, fallback);
        return fallback;
    }
    return *value;
}

int SavedValue::readCapped(const std::string& key, int fallback, int cap) {
    // Negative or unreadable values have already become the fallback here. With fallback 0 and cap
    // 99, a stored 150 gives 99 and -5 gives 0.
    int value = readInt(key, fallback);
    if (value <= cap) return value;
    eng::log("settings: \"%s\" is %d, above %d; it reads as %d", key.c_str(), value, cap, cap);
    return cap;
}

bool SavedValue::readFlag(const std::string& key, bool fallback) {
    if (!store()->hasKey(key)) return fallback;
    std::optional<bool> value = store()->findBool(key);
    if (!value) {
        eng::log("settings: \"%s\" holds \"%s\", not true or false; it reads as %s", key.c_str(),
                 store()->getStringForKey(key).c_str(), fallback ? "true" : "false");
        return fallback;
    }
    return *value;
}
