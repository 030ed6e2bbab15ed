#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/io/TmxProperties.h"

namespace eng {

// Flip bits of a tile, taken off the top of its gid. Tiled applies the diagonal flip (a
// swap of x and y) first, then the horizontal and the vertical one.
enum TmxFlip : uint8_t {
    TMX_FLIP_NONE = 0,
    TMX_FLIP_HORIZONTAL = 1,
    TMX_FLIP_VERTICAL = 2,
    TMX_FLIP_DIAGONAL = 4,
};

// A tile of a tileset that carries data of its own: properties, or, in an image
// collection, its own picture.
struct TmxTile {
    int id = 0;                 // local id within the tileset
    std::string imagePath;      // image collections: the picture, resolved; else ""
    Size imageSize;             // as the file states it; 0 x 0 when it does not
    TmxProperties properties;
};

// A tile layer. Tiles run row by row from the top-left, as in the file.
struct TmxLayer {
    int id = 0;
    std::string name;
    int width = 0;              // in tiles
    int height = 0;
    // Including the groups the layer sits in: a layer in a hidden group is hidden, a group's
    // opacity multiplies.
    bool visible = true;
    float opacity = 1;
    Vec2 offset;                // pixels, Tiled's axes (y down), group offsets added
    std::vector<uint32_t> gids; // flip bits removed; 0 = no tile
    std::vector<uint8_t> flips; // TmxFlip bits, one entry per tile
    TmxProperties properties;
};

// An object of an object group. x and y are in map pixels with y up: x from the left edge,
// y = map height - TMX y - height (group offsets included), so a tile object drawn on a
// tile in Tiled has y one tile height below that tile's bottom edge (see docs/tmx.md).
struct TmxObject {
    int id = 0;
    std::string name;
    std::string type;           // Tiled's "type", written "class" since Tiled 1.9
    float x = 0;
    float y = 0;
    // As the file states; a tile object that states none has its tile's size.
    float width = 0;
    float height = 0;
    float rotation = 0;         // degrees, clockwise
    uint32_t gid = 0;           // tile objects only; flip bits removed
    uint8_t flips = TMX_FLIP_NONE;
    bool visible = true;
    // The object's custom properties only: "id" here is the designer's property, never the
    // object's id attribute.
    TmxProperties properties;
};

}  // namespace eng
