#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/assetgen/XmlElement.h"

// The keys of a layout timeline gathered by node and property, in any order, then written
// as its tracks (docs/layout-format.md). A second key at a frame a track has is dropped.
class LayoutMotion {
public:
    void key(const std::string& node, const std::string& property, double frame, const std::string& value,
             const std::string& ease = "easeInOut");
    // Each track whose keys end before `resetFrame` holds its last value until then and
    // jumps back to its first a frame later, so a loop starts over where it began.
    void write(XmlElement& timeline, double resetFrame) const;

private:
    struct Key {
        double frame;
        std::string value;
        std::string ease;
    };

    std::map<std::pair<std::string, std::string>, std::vector<Key>> _tracks;
};
