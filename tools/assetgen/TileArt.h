#pragma once

class AssetSet;

// The board's background tileset, "map/board_tiles.png" with "map/board_tiles.tsx": two
// 64 x 64 cells, dark (tile 0) and light (tile 1), laid as a checkerboard by the levels'
// tile layers. Also the image-collection tilesets "map/pieces.tsx" and
// "map/obstructions.tsx", whose tile ids are the piece and obstruction ids, so that a
// designer places pieces and obstructions in Tiled as the pictures the game shows.
class TileArt {
public:
    static void generate(AssetSet& assets);
};
