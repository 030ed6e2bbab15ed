#pragma once

#include <string>

// The keys the game saves, each with the type the player data reads it as, so that a drive
// script can start a run from any progress. Numbered keys ("star_%d") match any whole
// number in the place of the %d.
class SavedKeys {
public:
    enum class Type { INT, BOOL, TEXT };

    // False for a key the game never reads.
    static bool typeOf(const std::string& key, Type& type);
    // False, with `problem` saying why, when `value` does not read as the key's type.
    static bool check(const std::string& key, const std::string& value, std::string& problem);
    // Writes the value into the settings store, typed; check() it first.
    static void write(const std::string& key, const std::string& value);

private:
    static bool matches(const std::string& pattern, const std::string& key);
    static bool readInt(const std::string& value, int& number);
};
