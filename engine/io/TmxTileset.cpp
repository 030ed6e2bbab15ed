/*
 * Answers questions about a tileset that has already been read: which local ids exist, how big
 * their pictures are and where a cell lies on the sheet.
 */
#include "engine/io/TmxTileset.h"

#include <algorithm>

namespace eng {

const TmxTile* TmxTileset::getTile(int localId) const {
    auto found = tiles.find(localId);
    return found == tiles.end() ? nullptr : &found->second;
}

bool TmxTileset::hasTile(int localId) const {
    if (localId < 0) return false;
    if (isImageCollection()) return getTile(localId) != nullptr;
    return tileCount <= 0 || localId < tileCount;
}

Size TmxTileset::tilePictureSize(int localId) const {
    const TmxTile* tile = getTile(localId);
    if (isImageCollection() && tile && tile->imageSize.width > 0) return tile->imageSize;
    return tileSize;
}

Rect TmxTileset::sheetRect(int localId, float sheetWidth) const {
    int perRow = columns;
    if (perRow <= 0) {
        // N tiles have N - 1 gaps, so one spacing is added before dividing: width 100, margin 2,
        // spacing 1 and tiles of 16 give 97 / 17, so 5 per row.
        float usable = sheetWidth - 2.0f * margin + spacing;
        perRow = std::max(1, static_cast<int>(usable / (tileSize.width + spacing)));
    }
    int col = localId % perRow;
    int row = localId / perRow;
    return Rect(margin + col * (tileSize.width + spacing), margin + row * (tileSize.height + spacing),
                tileSize.width, tileSize.height);
}

}  // namespace eng
