/*
 * Paints the two board cells side by side into one picture and writes the tileset descriptions as
 * XML text. The piece and obstruction tilesets hold no pictures of their own: they refer to image
 * files by paths relative to "map/", so those names must match the files that exist there.
 */
#include "tools/assetgen/TileArt.h"

#include <string>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/ObstructionArt.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/PieceArt.h"
#include "tools/assetgen/Shapes.h"

namespace {

// The fill covers the full 64 pixels so that neighbouring cells meet without a gap; the rounded
// border and the faint highlight lie inside it.
void cell(cairo_t* cr, double x, const Rgb& colour) {
    cairo_rectangle(cr, x, 0, 64, 64);
    colour.fill(cr, 0.88);
    Shapes::roundedRect(cr, x + 3, 3, 58, 58, 12);
    colour.lighter(0.18).stroke(cr, 2, 0.9);
    Shapes::roundedRect(cr, x + 8, 6, 48, 10, 5);
    Rgb{1, 1, 1}.fill(cr, 0.07);
}

// The id is written twice, as the tile's own id and as an "id" property. The image name goes in
// unescaped, so it must hold no XML special characters.
std::string tileEntry(int id, const std::string& image, int size) {
    std::string s = std::to_string(size);
    return " <tile id=\"" + std::to_string(id) + "\">\n  <properties>\n   <property name=\"id\" type=\"int\" value=\"" +
           std::to_string(id) + "\"/>\n  </properties>\n  <image width=\"" + s + "\" height=\"" + s +
           "\" source=\"" + image + "\"/>\n </tile>\n";
}

std::string collection(const std::string& name, int count, const std::string& tiles) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tileset version=\"1.10\" name=\"" + name +
           "\" tilewidth=\"80\" tileheight=\"80\" tilecount=\"" + std::to_string(count) +
           "\" columns=\"0\">\n <grid orientation=\"orthogonal\" width=\"1\" height=\"1\"/>\n" + tiles + "</tileset>\n";
}

void pieceTiles(AssetSet& assets) {
    std::string tiles;
    for (int id : PieceArt::kIds) tiles += tileEntry(id, "../element/e_" + std::to_string(id) + "_0.png", 64);
    // The count is a literal here, unlike that of the obstructions, so it must be changed along
    // with PieceArt::kIds.
    assets.add("map/pieces.tsx", collection("pieces", 11, tiles));
}

void obstructionTiles(AssetSet& assets) {
    std::string tiles;
    for (const ObstructionArt::Kind& kind : ObstructionArt::kinds())
        tiles += tileEntry(kind.id, "../obstruction/ob_" + std::to_string(kind.id) + ".png", kind.size);
    assets.add("map/obstructions.tsx", collection("obstructions", static_cast<int>(ObstructionArt::kinds().size()), tiles));
}

}  // namespace

void TileArt::generate(AssetSet& assets) {
    // Size and cell order are repeated in the XML text below: the left cell is tile 0, the right
    // one tile 1.
    Canvas canvas(128, 64);
    cell(canvas.cr(), 0, Palette::boardDark());
    cell(canvas.cr(), 64, Palette::boardLight());
    assets.add("map/board_tiles.png", canvas.png());
    assets.add("map/board_tiles.tsx",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tileset version=\"1.10\" name=\"board\" tilewidth=\"64\" "
               "tileheight=\"64\" tilecount=\"2\" columns=\"2\">\n <image source=\"board_tiles.png\" width=\"128\" "
               "height=\"64\"/>\n</tileset>\n");
    pieceTiles(assets);
    obstructionTiles(assets);
}
