/*
 * Gathers animation keys by node and property, then sorts them by frame and writes them as Track
 * elements.
 */
#include "tools/assetgen/LayoutMotion.h"

#include <algorithm>

void LayoutMotion::key(const std::string& node, const std::string& property, double frame, const std::string& value,
                       const std::string& ease) {
    std::vector<Key>& keys = _tracks[{node, property}];
    for (const Key& k : keys) {
        if (k.frame == frame) return;
    }
    keys.push_back({frame, value, ease});
}

void LayoutMotion::write(XmlElement& timeline, double resetFrame) const {
    // `keys` is a copy, so sorting and padding leave the stored tracks as they were.
    for (auto [id, keys] : _tracks) {
        std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.frame < b.frame; });
        // With a reset at 239, a track ending at 60 holds its value until 239 and is back at its
        // first on 240.
        if (keys.back().frame < resetFrame) {
            keys.push_back({resetFrame, keys.back().value, "linear"});
            keys.push_back({resetFrame + 1, keys.front().value, "linear"});
        }
        XmlElement track("Track");
        track.set("node", id.first).set("property", id.second);
        for (const Key& k : keys) {
            track.add(std::move(XmlElement("Key").set("frame", k.frame).set("value", k.value).set("ease", k.ease)));
        }
        timeline.add(std::move(track));
    }
}
