/*
 * Builds a TmxTileset from a tileset element whose body sits in the map or in a file of its own.
 * read() takes the first gid from the map's element, then picks the route by the source attribute;
 * both routes end in readBody, which is given the element and the folder its paths are relative
 * to. That folder is passed on to the tileset's picture and to each tile's, so pictures resolve
 * against the file that names them.
 */
#include "engine/io/TmxTilesetReader.h"

#include <tinyxml2.h>

#include <cstring>

#include "engine/io/FileReader.h"
#include "engine/io/TmxError.h"
#include "engine/io/TmxParser.h"
#include "engine/io/TmxXml.h"

namespace eng {

using tinyxml2::XMLElement;

TmxTileset TmxTilesetReader::read(const XMLElement& element, const std::string& mapDir) {
    TmxTileset tileset;
    // Read here for both routes, since readBody never sets it.
    tileset.firstGid = TmxXml::requiredInt(element, "firstgid");
    // In a layer gid 0 means no tile, so a tileset cannot start there.
    if (tileset.firstGid < 1) TmxXml::fail(element, "firstgid must be 1 or more");
    std::string source = TmxXml::text(element, "source");
    if (source.empty()) {
        readBody(element, mapDir, tileset);
    } else {
        readExternal(source, mapDir, tileset);
    }
    return tileset;
}

void TmxTilesetReader::readExternal(const std::string& source, const std::string& mapDir, TmxTileset& out) {
    out.source = TmxXml::resolvePath(mapDir, source);
    std::string text;
    // A nonzero result is an error number for strerror. This throw stays outside the try below,
    // which would otherwise put the tileset's name in front twice.
    if (int error = FileReader::readPath(out.source, text, TmxParser::MAX_FILE_BYTES)) {
        throw TmxError{"tileset \"" + source + "\" cannot be read (" + std::strerror(error) + ")"};
    }
    try {
        tinyxml2::XMLDocument doc;
        // The root element belongs to doc, so the body is read while doc is alive. The base folder
        // changes here: with mapDir "maps/" and source "sets/a.tsx", a picture "a.png" becomes
        // "maps/sets/a.png".
        readBody(TmxXml::parse(doc, text, "tileset"), TmxXml::folderOf(out.source), out);
    } catch (const TmxError& error) {
        throw TmxError{"tileset \"" + source + "\": " + error.message};
    }
}

void TmxTilesetReader::readBody(const XMLElement& element, const std::string& dir, TmxTileset& out) {
    out.name = TmxXml::text(element, "name");
    out.tileSize = Size(float(TmxXml::requiredInt(element, "tilewidth")), float(TmxXml::requiredInt(element, "tileheight")));
    if (out.tileSize.width <= 0 || out.tileSize.height <= 0) TmxXml::fail(element, "tile size must be positive");
    out.spacing = TmxXml::optionalInt(element, "spacing", 0);
    out.margin = TmxXml::optionalInt(element, "margin", 0);
    // For tilecount and columns 0 also stands for an absent attribute, so it passes the check
    // below.
    out.tileCount = TmxXml::optionalInt(element, "tilecount", 0);
    out.columns = TmxXml::optionalInt(element, "columns", 0);
    if (out.spacing < 0 || out.margin < 0 || out.tileCount < 0 || out.columns < 0) {
        TmxXml::fail(element, "spacing, margin, tilecount and columns cannot be negative");
    }
    if (const XMLElement* offset = element.FirstChildElement("tileoffset")) {
        out.tileOffset = Vec2(TmxXml::optionalFloat(*offset, "x", 0), TmxXml::optionalFloat(*offset, "y", 0));
    }
    readImage(element, dir, out.imagePath, out.imageSize);
    out.properties = TmxXml::readProperties(element);
    for (const XMLElement* tile = element.FirstChildElement("tile"); tile; tile = tile->NextSiblingElement("tile")) {
        TmxTile read = readTile(*tile, dir);
        // A later tile with the same id replaces the earlier one.
        out.tiles[read.id] = std::move(read);
    }
}

void TmxTilesetReader::readImage(const XMLElement& owner, const std::string& dir, std::string& path, Size& size) {
    const XMLElement* image = owner.FirstChildElement("image");
    // Path and size keep the caller's values, here the defaults of a new tileset or tile.
    if (!image) return;
    std::string source = TmxXml::text(*image, "source");
    if (source.empty()) TmxXml::fail(*image, "pictures embedded in the map are not supported; give a source file");
    path = TmxXml::resolvePath(dir, source);
    size = Size(float(TmxXml::optionalInt(*image, "width", 0)), float(TmxXml::optionalInt(*image, "height", 0)));
}

TmxTile TmxTilesetReader::readTile(const XMLElement& element, const std::string& dir) {
    TmxTile tile;
    tile.id = TmxXml::requiredInt(element, "id");
    // Local ids may be 0, unlike firstgid.
    if (tile.id < 0) TmxXml::fail(element, "tile id cannot be negative");
    readImage(element, dir, tile.imagePath, tile.imageSize);
    tile.properties = TmxXml::readProperties(element);
    return tile;
}

}  // namespace eng
