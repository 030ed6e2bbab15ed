#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/io/TmxObjectGroup.h"
#include "engine/io/TmxProperties.h"
#include "engine/io/TmxTileset.h"
#include "engine/io/TmxTypes.h"

namespace eng {

// Everything read from one orthogonal TMX map. Made by TmxParser, immutable afterwards.
// Layers and object groups are in file order, those inside group layers flattened into
// it; lookups by name return the first match or null.
class TmxMapInfo {
public:
    // The file as resolved (the name given when parsed from text).
    const std::string& getPath() const { return _path; }
    // In tiles.
    Size getMapSize() const { return Size(float(_width), float(_height)); }
    // In pixels.
    Size getTileSize() const { return _tileSize; }
    Size getPixelSize() const { return Size(_width * _tileSize.width, _height * _tileSize.height); }
    const TmxProperties& getProperties() const { return _properties; }

    const std::vector<TmxTileset>& getTilesets() const { return _tilesets; }
    const std::vector<TmxLayer>& getLayers() const { return _layers; }
    const std::vector<TmxObjectGroup>& getObjectGroups() const { return _groups; }
    const TmxLayer* getLayer(const std::string& name) const;
    const TmxObjectGroup* getObjectGroup(const std::string& name) const;

    // The tileset a gid (flip bits removed) belongs to: the one with the largest first gid
    // not above it. Null for 0 and for gids below every tileset.
    const TmxTileset* tilesetForGid(uint32_t gid) const;

private:
    friend class TmxParser;

    std::string _path;
    int _width = 0;
    int _height = 0;
    Size _tileSize;
    TmxProperties _properties;
    std::vector<TmxTileset> _tilesets;  // sorted by first gid
    std::vector<TmxLayer> _layers;
    std::vector<TmxObjectGroup> _groups;
};

}  // namespace eng
