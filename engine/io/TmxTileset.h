#pragma once

#include <map>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/io/TmxProperties.h"
#include "engine/io/TmxTypes.h"

namespace eng {

// A tileset of a map: either a sheet (one picture cut into a grid of tiles) or an image
// collection (every tile its own picture). Paths are resolved against the file that names
// them: the map for an embedded tileset, the .tsx file for an external one.
struct TmxTileset {
    int firstGid = 0;
    std::string name;
    std::string source;         // the .tsx file, resolved; "" when embedded in the map
    Size tileSize;              // the grid cell of a sheet
    int spacing = 0;
    int margin = 0;
    int tileCount = 0;          // 0 when the file does not say
    int columns = 0;            // 0 when the file does not say (and for image collections)
    Vec2 tileOffset;            // pixels, Tiled's axes (y down)
    std::string imagePath;      // the sheet, resolved; "" for an image collection
    Size imageSize;             // as the file states it; 0 x 0 when it does not
    std::map<int, TmxTile> tiles;  // tiles with data of their own, by local id
    TmxProperties properties;

    bool isImageCollection() const { return imagePath.empty(); }
    // Null when the tile carries no data of its own.
    const TmxTile* getTile(int localId) const;
    // Whether the local id names a tile: an entry of an image collection, or a cell of the
    // sheet when its tile count is known (any id otherwise).
    bool hasTile(int localId) const;
    // The tile's picture size: its own picture's in an image collection, else the cell.
    Size tilePictureSize(int localId) const;
    // The tile's rectangle on a sheet `sheetWidth` pixels wide, from the top-left, in pixels.
    Rect sheetRect(int localId, float sheetWidth) const;
};

}  // namespace eng
