/*
 * Turns the XML text of an orthogonal tile map into a filled TmxMapInfo, or into null and one log
 * line when something in it is refused. Both entry points bound the input's size and meet in
 * parse(), which builds a parser for that one map and is the single place where faults raised
 * deeper down are caught. The parser writes straight into the map object and carries running
 * totals of tiles, objects and groups, so the limits cover the whole map and not one element.
 * Attributes and tilesets are read before layers and objects, because these take default sizes
 * from the map and have their gids checked against the tilesets.
 */
#include "engine/io/TmxParser.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/io/FileReader.h"
#include "engine/io/TmxError.h"
#include "engine/io/TmxLayerDecoder.h"
#include "engine/io/TmxNumber.h"
#include "engine/io/TmxTilesetReader.h"
#include "engine/io/TmxXml.h"

namespace eng {

using tinyxml2::XMLElement;

namespace {

// The top bits of a raw gid say how the tile is flipped and the low 28 bits name it: 0x80000005 is
// tile 5 flipped horizontally.
constexpr uint32_t FLIP_HORIZONTAL_BIT = 0x80000000u;
constexpr uint32_t FLIP_VERTICAL_BIT = 0x40000000u;
constexpr uint32_t FLIP_DIAGONAL_BIT = 0x20000000u;
// Bit 28 turns hexagonal tiles; it means nothing on an orthogonal map but is masked all the same.
constexpr uint32_t GID_MASK = 0x0FFFFFFFu;

}  // namespace

std::shared_ptr<const TmxMapInfo> TmxParser::parseFile(const std::string& name) {
    FileReader* files = FileReader::getInstance();
    if (!files->isFileExist(name)) {
        log("TMX map \"%s\": file not found", name.c_str());
        return nullptr;
    }
    // The resolved path anchors the relative paths inside the map, while log lines keep the name
    // the caller asked for.
    std::string path = files->fullPathForFilename(name);
    std::string text;
    // A non-zero result is an errno value; EFBIG is told apart so that the log can name the limit,
    // 4 MB after the shift.
    if (int error = FileReader::readPath(path, text, MAX_FILE_BYTES)) {
        if (error == EFBIG) {
            log("TMX map \"%s\": larger than %zu MB, the limit of a map file", name.c_str(), MAX_FILE_BYTES >> 20);
        } else {
            log("TMX map \"%s\": cannot be read (%s)", name.c_str(), std::strerror(error));
        }
        return nullptr;
    }
    return parse(text, path, name);
}

std::shared_ptr<const TmxMapInfo> TmxParser::parseText(const std::string& text, const std::string& path) {
    // This text did not pass through readPath, so the limit is applied here; exactly
    // MAX_FILE_BYTES is still accepted.
    if (text.size() > MAX_FILE_BYTES) {
        log("TMX map \"%s\": larger than %zu MB, the limit of a map file", path.c_str(), MAX_FILE_BYTES >> 20);
        return nullptr;
    }
    return parse(text, path, path);
}

std::shared_ptr<const TmxMapInfo> TmxParser::parse(const std::string& text, const std::string& path,
                                                   const std::string& shownName) {
    // Filled in place while reading. When a fault cuts the reading short, the half-filled map is
    // dropped with this pointer and callers never see it.
    auto info = std::make_shared<TmxMapInfo>();
    try {
        // Owns the element nodes that readMap walks, so it has to live until that call returns.
        tinyxml2::XMLDocument doc;
        TmxParser(*info, path).readMap(TmxXml::parse(doc, text, "map"));
    } catch (const TmxError& error) {
        log("TMX map \"%s\": %s", shownName.c_str(), error.message.c_str());
        return nullptr;
    } catch (const std::exception& error) {
        // Out of memory, or a library that threw; still the map's fault as far as the game goes.
        log("TMX map \"%s\": cannot be read (%s)", shownName.c_str(), error.what());
        return nullptr;
    }
    return info;
}

TmxParser::TmxParser(TmxMapInfo& info, const std::string& path) : _info(info), _dir(TmxXml::folderOf(path)) {
    _info._path = path;
}

// The order matters: layers fall back on the map's size, objects need its pixel height, and gid
// checks need the complete, sorted tileset list.
void TmxParser::readMap(const XMLElement& map) {
    readMapAttributes(map);
    _info._properties = TmxXml::readProperties(map);
    readTilesets(map);
    readChildren(map, Context());
}

void TmxParser::readMapAttributes(const XMLElement& map) {
    std::string orientation = TmxXml::text(map, "orientation");
    // A map that states no orientation is taken as orthogonal.
    if (!orientation.empty() && orientation != "orthogonal") {
        TmxXml::fail(map, "orientation \"" + orientation + "\" is not supported, only orthogonal");
    }
    if (TmxXml::optionalFlag(map, "infinite", false)) TmxXml::fail(map, "infinite maps are not supported");
    _info._width = TmxXml::requiredInt(map, "width");
    _info._height = TmxXml::requiredInt(map, "height");
    int tileWidth = TmxXml::requiredInt(map, "tilewidth");
    int tileHeight = TmxXml::requiredInt(map, "tileheight");
    // Has to come before the area check, since a negative size turned into size_t would become a
    // huge number. The largest area let through is 4194304 tiles, for example 2048 x 2048.
    if (_info._width <= 0 || _info._height <= 0) TmxXml::fail(map, "width and height must be positive");
    if (size_t(_info._width) * size_t(_info._height) > MAX_TILES) {
        TmxXml::fail(map, "a map of " + std::to_string(_info._width) + " x " + std::to_string(_info._height) +
                              " tiles is too large");
    }
    if (tileWidth <= 0 || tileHeight <= 0) TmxXml::fail(map, "tilewidth and tileheight must be positive");
    _info._tileSize = Size(float(tileWidth), float(tileHeight));
}

void TmxParser::readTilesets(const XMLElement& map) {
    for (const XMLElement* e = map.FirstChildElement("tileset"); e; e = e->NextSiblingElement("tileset")) {
        _info._tilesets.push_back(TmxTilesetReader::read(*e, _dir));
    }
    // Finding a gid's tileset relies on ascending first gids, which the file need not provide. The
    // stable sort keeps file order between equal ones.
    std::stable_sort(_info._tilesets.begin(), _info._tilesets.end(),
                     [](const TmxTileset& a, const TmxTileset& b) { return a.firstGid < b.firstGid; });
}

// Walks the children in file order and recurses into group layers, which flattens their content
// into the map's lists. Elements of other kinds are passed over. Counting before descending also
// bounds how deep the recursion can go.
void TmxParser::readChildren(const XMLElement& parent, const Context& context) {
    for (const XMLElement* e = parent.FirstChildElement(); e; e = e->NextSiblingElement()) {
        std::string kind = e->Name();
        if (kind == "layer" || kind == "objectgroup" || kind == "group") {
            count(*e, _groups, 1, MAX_GROUPS, "layers and groups");
        }
        if (kind == "layer") readLayer(*e, context);
        if (kind == "objectgroup") readObjectGroup(*e, context);
        if (kind == "group") readChildren(*e, enterGroup(*e, context));
    }
}

// Combines an element's own offset, visibility and opacity with those around it; layers and object
// groups use it for themselves too. Offsets add up, opacities multiply, and one hidden ancestor
// hides everything inside. A layer with offsetx 5 and opacity 0.5, in a group with offsetx 10 and
// opacity 0.5, ends at 15 and 0.25. Working on a copy keeps siblings from affecting one another.
TmxParser::Context TmxParser::enterGroup(const XMLElement& element, const Context& outer) {
    Context inner = outer;
    inner.offset += Vec2(TmxXml::optionalFloat(element, "offsetx", 0), TmxXml::optionalFloat(element, "offsety", 0));
    inner.visible = outer.visible && TmxXml::optionalFlag(element, "visible", true);
    inner.opacity = outer.opacity * TmxXml::optionalFloat(element, "opacity", 1);
    return inner;
}

void TmxParser::readLayer(const XMLElement& element, const Context& context) {
    TmxLayer layer;
    layer.id = TmxXml::optionalInt(element, "id", 0);
    layer.name = TmxXml::text(element, "name");
    layer.width = TmxXml::optionalInt(element, "width", _info._width);
    layer.height = TmxXml::optionalInt(element, "height", _info._height);
    if (layer.width <= 0 || layer.height <= 0 || size_t(layer.width) * size_t(layer.height) > MAX_TILES) {
        TmxXml::fail(element, "layer size " + std::to_string(layer.width) + " x " + std::to_string(layer.height) +
                                  " is not usable");
    }
    // Charged to the map's total before decoding, so a layer past the limit is refused before its
    // tiles are unpacked.
    count(element, _tiles, size_t(layer.width) * size_t(layer.height), MAX_TILES, "tiles in all layers");
    Context own = enterGroup(element, context);
    layer.visible = own.visible;
    layer.opacity = own.opacity;
    layer.offset = own.offset;
    layer.properties = TmxXml::readProperties(element);
    layer.gids = TmxLayerDecoder::decode(element, size_t(layer.width) * size_t(layer.height));
    layer.flips.resize(layer.gids.size());
    // Replaces each raw gid by its clean one and stores the flip bits at the same index of
    // `flips`, so the two arrays must stay equally long.
    for (size_t i = 0; i < layer.gids.size(); ++i) layer.gids[i] = checkedGid(element, layer.gids[i], layer.flips[i]);
    _info._layers.push_back(std::move(layer));
}

void TmxParser::readObjectGroup(const XMLElement& element, const Context& context) {
    TmxObjectGroup group;
    Context own = enterGroup(element, context);
    group._name = TmxXml::text(element, "name");
    group._visible = own.visible;
    group._opacity = own.opacity;
    group._properties = TmxXml::readProperties(element);
    for (const XMLElement* e = element.FirstChildElement("object"); e; e = e->NextSiblingElement("object")) {
        count(*e, _objects, 1, MAX_OBJECTS, "objects");
        // The group's offset is passed on to be added into each object's position, as the group
        // itself does not store one. Visibility and opacity stay on the group, so an object's own
        // flag does not reflect a hidden group.
        group._objects.push_back(readObject(*e, own));
    }
    _info._groups.push_back(std::move(group));
}

TmxObject TmxParser::readObject(const XMLElement& element, const Context& context) const {
    // A template holds the object's gid, size and properties; without it they would be lost.
    if (element.Attribute("template")) TmxXml::fail(element, "object templates are not supported");
    TmxObject object;
    object.id = TmxXml::optionalInt(element, "id", 0);
    object.name = TmxXml::text(element, "name");
    // "class" wins whenever it is present, even if empty; "type" is read only without it.
    object.type = element.Attribute("class") ? TmxXml::text(element, "class") : TmxXml::text(element, "type");
    object.rotation = TmxXml::optionalFloat(element, "rotation", 0);
    object.visible = TmxXml::optionalFlag(element, "visible", true);
    object.properties = TmxXml::readProperties(element);
    Size size;
    if (const char* gid = element.Attribute("gid")) {
        uint32_t raw = 0;
        if (!TmxNumber::parseGid(gid, raw)) TmxXml::fail(element, "gid \"" + std::string(gid) + "\" is not a tile gid");
        object.gid = checkedGid(element, raw, object.flips);
        // A tile object that states no size has its tile's, as Tiled draws it.
        if (const TmxTileset* tileset = _info.tilesetForGid(object.gid)) {
            // Tilesets number their tiles from 0: with a first gid of 101, gid 105 is local tile
            // 4. For gid 0 no tileset is found and the size keeps its default.
            size = tileset->tilePictureSize(int(object.gid - uint32_t(tileset->firstGid)));
        }
    }
    object.width = TmxXml::optionalFloat(element, "width", size.width);
    object.height = TmxXml::optionalFloat(element, "height", size.height);
    float tmxY = TmxXml::optionalFloat(element, "y", 0) + context.offset.y;
    object.x = TmxXml::optionalFloat(element, "x", 0) + context.offset.x;
    // The file measures y downwards from the map's top, the result upwards from its bottom to the
    // object's lower edge. On a map 320 pixels high, a rectangle at y 64 with height 32 gets 320 -
    // 64 - 32 = 224. The group offset also points down, so it is added before the turn, and the
    // height must be known by now.
    object.y = _info.getPixelSize().height - tmxY - object.height;
    return object;
}

// Adds first and compares afterwards, so a total equal to the limit passes and the next one fails.
void TmxParser::count(const XMLElement& element, size_t& counter, size_t count, size_t limit, const char* what) {
    counter += count;
    if (counter > limit) TmxXml::fail(element, "more than " + std::to_string(limit) + " " + what);
}

uint32_t TmxParser::checkedGid(const XMLElement& element, uint32_t raw, uint8_t& flips) const {
    flips = TMX_FLIP_NONE;
    if (raw & FLIP_HORIZONTAL_BIT) flips |= TMX_FLIP_HORIZONTAL;
    if (raw & FLIP_VERTICAL_BIT) flips |= TMX_FLIP_VERTICAL;
    if (raw & FLIP_DIAGONAL_BIT) flips |= TMX_FLIP_DIAGONAL;
    uint32_t gid = raw & GID_MASK;
    // 0 is an empty cell that belongs to no tileset, so it skips the checks below; `flips` is
    // already set by then.
    if (gid == 0) return 0;
    const TmxTileset* tileset = _info.tilesetForGid(gid);
    // Relies on fail() not returning, as the next line dereferences the tileset.
    if (!tileset) TmxXml::fail(element, "tile gid " + std::to_string(gid) + " belongs to no tileset");
    if (!tileset->hasTile(int(gid - uint32_t(tileset->firstGid)))) {
        TmxXml::fail(element, "tile gid " + std::to_string(gid) + " is not a tile of tileset \"" + tileset->name + "\"");
    }
    return gid;
}

}  // namespace eng
