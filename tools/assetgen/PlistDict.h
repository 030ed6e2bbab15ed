#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/assetgen/Rgb.h"

// A property-list dictionary being written: keys in the order they are set, numbers as
// <real> (four significant digits) or <integer>, so the file reads the same every time.
class PlistDict {
public:
    PlistDict& real(const std::string& key, double value);
    PlistDict& integer(const std::string& key, int value);
    PlistDict& text(const std::string& key, const std::string& value);
    // The four keys <prefix>Red, Green, Blue and Alpha.
    PlistDict& colour(const std::string& prefix, const Rgb& c, double alpha);
    std::string plist() const;

private:
    std::vector<std::pair<std::string, std::string>> _entries;
};
