#pragma once

#include <climits>
#include <string>

// One value of the saved progress, read from the settings store. A missing key reads as
// its default, quietly; a value that is there but does not read as its kind (text where a
// number belongs), or lies outside its key's range, reads as the default too, with one
// log line naming the key and the value. The store keeps what it holds until the next save.
class SavedValue {
public:
    static int readInt(const std::string& key, int fallback, int min = 0, int max = INT_MAX);
    // As readInt from 0, but a value above `cap` reads as `cap`, with one log line.
    static int readCapped(const std::string& key, int fallback, int cap);
    static bool readFlag(const std::string& key, bool fallback);
};
