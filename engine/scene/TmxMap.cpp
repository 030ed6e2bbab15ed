/*
 * Builds a map node with child layers made from parsed map data, which the map and its layers
 * share. Loading by path and creating from ready data both end in initWithInfo(), where null data
 * makes the creation fail.
 */
#include "engine/scene/TmxMap.h"

#include <utility>

#include "engine/io/TmxParser.h"
#include "engine/scene/TmxMapLayer.h"

namespace eng {

TmxMap* TmxMap::create(const std::string& path) { return createWith(&TmxMap::initWithFile, path); }

TmxMap* TmxMap::createWithInfo(std::shared_ptr<const TmxMapInfo> info) {
    return createWith(&TmxMap::initWithInfo, std::move(info));
}

bool TmxMap::initWithFile(const std::string& path) { return initWithInfo(TmxParser::parseFile(path)); }

bool TmxMap::initWithInfo(std::shared_ptr<const TmxMapInfo> info) {
    if (!Node::init() || !info) return false;
    _info = std::move(info);
    setContentSize(_info->getPixelSize());
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    for (size_t i = 0; i < _info->getLayers().size(); ++i) {
        TmxMapLayer* layer = TmxMapLayer::create(_info, i);
        // A layer that cannot be made is skipped; the others keep their index as z-order.
        if (layer) addChild(layer, static_cast<int>(i));
    }
    return true;
}

TmxMapLayer* TmxMap::getLayer(const std::string& name) const {
    for (Node* child : getChildren()) {
        // Children that are not map layers are passed over. With duplicate names the first child
        // found wins.
        auto* layer = dynamic_cast<TmxMapLayer*>(child);
        if (layer && layer->getLayerInfo().name == name) return layer;
    }
    return nullptr;
}

}  // namespace eng
