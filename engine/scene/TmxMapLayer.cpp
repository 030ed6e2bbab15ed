/*
 * Turns one layer's grid of gids into ready quads at creation and replays them on each draw.
 * initWithLayer takes a share of the map, loadPictures looks up the textures, and only if that
 * succeeds does layOutTiles call addTile for each non-zero gid. The order matters because addTile
 * uses the texture from pictureFor without testing it, counting on loadPictures having put it in
 * _textures.
 */
#include "engine/scene/TmxMapLayer.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/io/FileReader.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {

// The picture a tile is cut from: the sheet, or the tile's own in an image collection.
const std::string& picturePath(const TmxTileset& tileset, int localId) {
    // Static because a reference to it is returned and must outlive the call. pictureFor answers
    // null for this empty path.
    static const std::string none;
    if (!tileset.isImageCollection()) return tileset.imagePath;
    const TmxTile* tile = tileset.getTile(localId);
    return tile ? tile->imagePath : none;
}

}  // namespace

TmxMapLayer* TmxMapLayer::create(std::shared_ptr<const TmxMapInfo> map, size_t layerIndex) {
    return createWith(&TmxMapLayer::initWithLayer, std::move(map), layerIndex);
}

bool TmxMapLayer::initWithLayer(std::shared_ptr<const TmxMapInfo> map, size_t layerIndex) {
    if (!Node::init() || !map || layerIndex >= map->getLayers().size()) return false;
    _map = std::move(map);
    // A bare pointer into the map's layer list, valid while _map keeps its share of the map. It is
    // taken through _map because the move has emptied the parameter.
    _layer = &_map->getLayers()[layerIndex];
    setName(_layer->name);
    setContentSize(_map->getPixelSize());
    setPosition(_layer->offset.x, -_layer->offset.y);
    setVisible(_layer->visible);
    // The clamp keeps the cast in range and the 0.5 rounds: an opacity of 0.5 gives 127.5 + 0.5 =
    // 128.
    setOpacity(static_cast<uint8_t>(std::clamp(_layer->opacity, 0.0f, 1.0f) * 255 + 0.5f));
    _hasPictures = loadPictures();
    if (_hasPictures) layOutTiles();
    return true;
}

TmxMapLayer::~TmxMapLayer() {
    // Balances the one retain pictureFor makes for each entry.
    for (auto& entry : _textures) entry.second->release();
}

uint32_t TmxMapLayer::getTileGidAt(int col, int row) const {
    if (col < 0 || row < 0 || col >= _layer->width || row >= _layer->height) return 0;
    return _layer->gids[size_t(row) * size_t(_layer->width) + size_t(col)];
}

bool TmxMapLayer::loadPictures() {
    // Stops at the first picture that cannot be had; textures retained up to then stay in
    // _textures until the destructor.
    for (uint32_t gid : _layer->gids) {
        const TmxTileset* tileset = _map->tilesetForGid(gid);
        if (!tileset) continue;
        const std::string& path = picturePath(*tileset, int(gid - uint32_t(tileset->firstGid)));
        if (!pictureFor(path)) {
            log("TMX map \"%s\": layer \"%s\" is not drawn: picture \"%s\" is missing", _map->getPath().c_str(),
                _layer->name.c_str(), path.c_str());
            return false;
        }
    }
    return true;
}

Texture* TmxMapLayer::pictureFor(const std::string& path) {
    auto known = _textures.find(path);
    if (known != _textures.end()) return known->second;
    // Checked first so that a missing picture gives this layer's line only.
    if (path.empty() || !FileReader::getInstance()->isFileExist(path)) return nullptr;
    Texture* texture = TextureCache::getInstance()->addImage(path);
    if (!texture) return nullptr;
    texture->retain();
    _textures.emplace(path, texture);
    return texture;
}

void TmxMapLayer::layOutTiles() {
    for (int row = 0; row < _layer->height; ++row) {
        for (int col = 0; col < _layer->width; ++col) {
            size_t i = size_t(row) * size_t(_layer->width) + size_t(col);
            if (_layer->gids[i] != 0) addTile(col, row, _layer->gids[i], _layer->flips[i]);
        }
    }
}

void TmxMapLayer::addTile(int col, int row, uint32_t gid, uint8_t flips) {
    const TmxTileset& tileset = *_map->tilesetForGid(gid);
    int localId = int(gid - uint32_t(tileset.firstGid));
    Texture* texture = pictureFor(picturePath(tileset, localId));
    Size sheet = texture->getContentSize();
    Rect source = tileset.isImageCollection() ? Rect(0, 0, sheet.width, sheet.height)
                                              : tileset.sheetRect(localId, sheet.width);
    // A gid past the end of a sheet whose tile count the file does not give.
    if (source.getMaxX() > sheet.width || source.getMaxY() > sheet.height) return;
    // The diagonal flip swaps the axes, so a 16 by 32 tile is drawn 32 by 16.
    Size drawn = (flips & TMX_FLIP_DIAGONAL) ? Size(source.size.height, source.size.width) : source.size;
    Size cell = _map->getTileSize();
    // Bottom-left of the cell in y-up map space; Tiled's tile offset points down.
    float left = col * cell.width + tileset.tileOffset.x;
    // Rows count from the top, and row + 1 reaches the cell's lower edge: with a map 320 high and
    // cells of 32, row 0 starts at 288.
    float bottom = _map->getPixelSize().height - (row + 1) * cell.height - tileset.tileOffset.y;
    TileQuad tile{Rect(left, bottom, drawn.width, drawn.height), {}, {}, texture};
    // Corner positions across and down the drawn tile, in quad order.
    const float across[4] = {0, 1, 0, 1};
    // The first two corners are the bottom ones, and they take 1 because v grows downward in the
    // picture.
    const float down[4] = {1, 1, 0, 0};
    for (int k = 0; k < 4; ++k) {
        float s = across[k];
        float t = down[k];
        // Works back from a drawn corner to the point of the picture it shows, so the diagonal
        // swap comes last. With horizontal and diagonal set, the bottom-right corner (1, 1)
        // becomes (0, 1) and then (1, 0), the picture's top-right: a quarter turn clockwise.
        if (flips & TMX_FLIP_HORIZONTAL) s = 1 - s;
        if (flips & TMX_FLIP_VERTICAL) t = 1 - t;
        if (flips & TMX_FLIP_DIAGONAL) std::swap(s, t);
        tile.u[k] = (source.getMinX() + s * source.size.width) / sheet.width;
        tile.v[k] = (source.getMinY() + t * source.size.height) / sheet.height;
    }
    _tiles.push_back(tile);
}

void TmxMapLayer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // Read at each draw, so a change of colour or opacity needs no new layout of the tiles.
    Color4B color(getDisplayedColor(), getDisplayedOpacity());
    for (const TileQuad& tile : _tiles) {
        Quad quad;
        quad.position[0] = nodeToWorld.apply(Vec2(tile.rect.getMinX(), tile.rect.getMinY()));
        quad.position[1] = nodeToWorld.apply(Vec2(tile.rect.getMaxX(), tile.rect.getMinY()));
        quad.position[2] = nodeToWorld.apply(Vec2(tile.rect.getMinX(), tile.rect.getMaxY()));
        quad.position[3] = nodeToWorld.apply(Vec2(tile.rect.getMaxX(), tile.rect.getMaxY()));
        for (int k = 0; k < 4; ++k) {
            quad.u[k] = tile.u[k];
            quad.v[k] = tile.v[k];
            quad.color[k] = color;
        }
        renderer.drawQuad(quad, tile.texture, BlendMode::ALPHA);
    }
}

}  // namespace eng
