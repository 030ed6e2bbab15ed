#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/TmxMapInfo.h"
#include "engine/scene/Node.h"

namespace eng {

class Texture;

// Draws one tile layer of a TMX map: a textured quad per tile, from the tileset pictures
// through the TextureCache, in the map's space (origin at the map's bottom-left, y up).
// Tiles sit on their cell's bottom-left corner as Tiled draws them, flips applied. If a
// picture the layer needs is missing, one line is logged and the layer draws nothing; its
// tiles can still be read. Tiles are laid out once, at creation.
class TmxMapLayer : public Node {
public:
    static TmxMapLayer* create(std::shared_ptr<const TmxMapInfo> map, size_t layerIndex);
    bool initWithLayer(std::shared_ptr<const TmxMapInfo> map, size_t layerIndex);

    const TmxLayer& getLayerInfo() const { return *_layer; }
    // The gid (flip bits removed) at a column and a row counted from the top, as in the
    // file; 0 for no tile and outside the layer.
    uint32_t getTileGidAt(int col, int row) const;
    // False when a picture was missing and the layer draws nothing.
    bool hasPictures() const { return _hasPictures; }
    // Quads one draw submits.
    size_t getQuadCount() const { return _tiles.size(); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    TmxMapLayer() = default;
    ~TmxMapLayer() override;

private:
    // A tile ready to draw: its rectangle in node space and its texture coordinates for the
    // corners bottom-left, bottom-right, top-left, top-right.
    struct TileQuad {
        Rect rect;
        float u[4];
        float v[4];
        const Texture* texture;
    };

    bool loadPictures();
    Texture* pictureFor(const std::string& path);
    void layOutTiles();
    void addTile(int col, int row, uint32_t gid, uint8_t flips);

    std::shared_ptr<const TmxMapInfo> _map;
    const TmxLayer* _layer = nullptr;
    std::map<std::string, Texture*> _textures;  // retained, by picture path
    std::vector<TileQuad> _tiles;
    bool _hasPictures = true;
};

}  // namespace eng
