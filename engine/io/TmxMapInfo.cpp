/*
 * Looks up the layers, object groups and tilesets of a finished map by linear search; returned
 * pointers point into the map and live no longer than it.
 */
#include "engine/io/TmxMapInfo.h"

namespace eng {

const TmxLayer* TmxMapInfo::getLayer(const std::string& name) const {
    for (const TmxLayer& layer : _layers) {
        if (layer.name == name) return &layer;
    }
    return nullptr;
}

const TmxObjectGroup* TmxMapInfo::getObjectGroup(const std::string& name) const {
    for (const TmxObjectGroup& group : _groups) {
        if (group.getName() == name) return &group;
    }
    return nullptr;
}

const TmxTileset* TmxMapInfo::tilesetForGid(uint32_t gid) const {
    const TmxTileset* found = nullptr;
    for (const TmxTileset& tileset : _tilesets) {
        // Relies on the ascending order: with first gids 1 and 101, gid 100 stops at the second
        // tileset and yields the first.
        if (gid == 0 || uint32_t(tileset.firstGid) > gid) break;
        found = &tileset;
    }
    return found;
}

}  // namespace eng
