#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/io/TmxMapInfo.h"

namespace tinyxml2 {
class XMLElement;
}  // namespace tinyxml2

namespace eng {

// Reads orthogonal TMX maps (see docs/tmx.md for what is supported and the coordinate rule).
// A map that is missing or malformed gives null and one log line naming the file and the
// problem; nothing about it is kept. Pictures are not loaded here: TmxMap does that.
class TmxParser {
public:
    // `name` is an asset name (resolved through the FileReader's search paths) or a path.
    static std::shared_ptr<const TmxMapInfo> parseFile(const std::string& name);
    // Map text; `path` names the map in log lines and anchors the relative paths in it.
    static std::shared_ptr<const TmxMapInfo> parseText(const std::string& text, const std::string& path);

    // Limits no real map comes near (the largest level file is 54 KB with 144 objects in 7
    // groups and one layer of 121 tiles); each keeps a hostile file from costing seconds or
    // gigabytes. A map past one is refused whole.
    // Tiles of a layer, and of all layers together: a bad size attribute or a run of
    // compressed layers cannot ask for gigabytes.
    static constexpr size_t MAX_TILES = size_t(1) << 22;
    // Bytes of a map file or of an external tileset file.
    static constexpr size_t MAX_FILE_BYTES = size_t(4) << 20;
    static constexpr size_t MAX_OBJECTS = 10000;
    // Layers, object groups and group layers together.
    static constexpr size_t MAX_GROUPS = 1000;

private:
    // What the enclosing group layers pass down.
    struct Context {
        Vec2 offset;
        bool visible = true;
        float opacity = 1;
    };

    TmxParser(TmxMapInfo& info, const std::string& path);
    static std::shared_ptr<const TmxMapInfo> parse(const std::string& text, const std::string& path,
                                                   const std::string& shownName);
    void readMap(const tinyxml2::XMLElement& map);
    void readMapAttributes(const tinyxml2::XMLElement& map);
    void readTilesets(const tinyxml2::XMLElement& map);
    void readChildren(const tinyxml2::XMLElement& parent, const Context& context);
    static Context enterGroup(const tinyxml2::XMLElement& element, const Context& outer);
    void readLayer(const tinyxml2::XMLElement& element, const Context& context);
    void readObjectGroup(const tinyxml2::XMLElement& element, const Context& context);
    TmxObject readObject(const tinyxml2::XMLElement& element, const Context& context) const;
    // Takes the flip bits off a raw gid and checks that the rest names a tile.
    uint32_t checkedGid(const tinyxml2::XMLElement& element, uint32_t raw, uint8_t& flips) const;

    // Counts `count` more of what `limit` bounds, failing on `element` past it.
    static void count(const tinyxml2::XMLElement& element, size_t& counter, size_t count, size_t limit,
                      const char* what);

    TmxMapInfo& _info;
    std::string _dir;
    size_t _tiles = 0;
    size_t _objects = 0;
    size_t _groups = 0;
};

}  // namespace eng
