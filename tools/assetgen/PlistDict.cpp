/*
 * Collects keys with their values already wrapped in XML tags, and plist() joins them in call
 * order inside one <dict>. Setters return the dictionary itself so that calls can be chained. A
 * key set twice is written twice, and text is written as given, so it must not contain XML's
 * special characters.
 */
#include "tools/assetgen/PlistDict.h"

#include <cstdio>

PlistDict& PlistDict::real(const std::string& key, double value) {
    char text[32];
    // Rounds to four significant digits, so 0.23137 becomes 0.2314; output of this form fits
    // easily in the 32 bytes.
    std::snprintf(text, sizeof text, "%.4g", value);
    _entries.emplace_back(key, "<real>" + std::string(text) + "</real>");
    return *this;
}

PlistDict& PlistDict::integer(const std::string& key, int value) {
    _entries.emplace_back(key, "<integer>" + std::to_string(value) + "</integer>");
    return *this;
}

PlistDict& PlistDict::text(const std::string& key, const std::string& value) {
    _entries.emplace_back(key, "<string>" + value + "</string>");
    return *this;
}

PlistDict& PlistDict::colour(const std::string& prefix, const Rgb& c, double alpha) {
    return real(prefix + "Red", c.r).real(prefix + "Green", c.g).real(prefix + "Blue", c.b).real(prefix + "Alpha", alpha);
}

std::string PlistDict::plist() const {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : _entries) out += "\t<key>" + key + "</key>\n\t" + value + "\n";
    return out + "</dict>\n</plist>\n";
}
