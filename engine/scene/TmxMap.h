#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/io/TmxMapInfo.h"
#include "engine/scene/Node.h"

namespace eng {

class TmxMapLayer;

// A TMX map in the scene graph: its content box is the map in pixels (origin at the map's
// bottom-left, y up) and its tile layers are children (TmxMapLayer, named after the layer,
// z-order = file order) that draw themselves. Object groups are data only: nothing draws
// them. Layers cascade the map's colour and opacity.
class TmxMap : public Node {
public:
    // Null, with one log line naming the file and the problem, when the map cannot be read.
    static TmxMap* create(const std::string& path);
    static TmxMap* createWithInfo(std::shared_ptr<const TmxMapInfo> info);
    bool initWithFile(const std::string& path);
    bool initWithInfo(std::shared_ptr<const TmxMapInfo> info);

    const TmxMapInfo& getMapInfo() const { return *_info; }
    // In tiles.
    Size getMapSize() const { return _info->getMapSize(); }
    // In pixels.
    Size getTileSize() const { return _info->getTileSize(); }
    const TmxProperties& getProperties() const { return _info->getProperties(); }
    // Null when the map has no group of that name.
    const TmxObjectGroup* getObjectGroup(const std::string& name) const { return _info->getObjectGroup(name); }
    const std::vector<TmxObjectGroup>& getObjectGroups() const { return _info->getObjectGroups(); }
    // The first tile layer node of that name still among the children, or null.
    TmxMapLayer* getLayer(const std::string& name) const;

private:
    std::shared_ptr<const TmxMapInfo> _info;
};

}  // namespace eng
