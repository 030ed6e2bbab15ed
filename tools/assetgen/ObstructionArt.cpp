/*
 * Writes a picture for each entry of an id table, and the frames of its removal. An entry carries
 * its own draw function, which works in cell units round the origin; render sets up those
 * coordinates and calls it. generate walks the table in order, then makes the colour changer's
 * second picture and its removal frames separately.
 */
#include "tools/assetgen/ObstructionArt.h"

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/BlockerArt.h"
#include "tools/assetgen/BoardPartArt.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/RemovalFrames.h"

namespace {

constexpr double kUnit = 32;  // pixels per cell unit: a cell is 2 units, 64 pixels

// The id table; docs/art.md repeats it with the flags a level gives each kind.
const std::vector<ObstructionArt::Kind> kKinds = {
    {1, "biscuit crate, 1 layer", 64, BlockerArt::crate1},
    {2, "biscuit crate, 2 layers", 64, BlockerArt::crate2},
    {3, "biscuit crate, 3 layers", 64, BlockerArt::crate3},
    {4, "ice, 1 layer", 64, BlockerArt::ice1},
    {5, "ice, 2 layers", 64, BlockerArt::ice2},
    {6, "jelly, 1 layer", 64, BlockerArt::jelly1},
    {7, "cage", 64, BlockerArt::cage},
    {8, "wall on the top edge", 96, BoardPartArt::wallTop},
    {9, "wall on the right edge", 96, BoardPartArt::wallRight},
    {10, "wall on the bottom edge", 96, BoardPartArt::wallBottom},
    {11, "wall on the left edge", 96, BoardPartArt::wallLeft},
    {12, "colour changer (icon)", 64, BoardPartArt::colourChangerIcon},
    {13, "warp gate entrance", 64, BoardPartArt::gateEntrance},
    {14, "warp gate exit", 64, BoardPartArt::gateExit},
    {15, "creator", 64, BoardPartArt::creator},
    {16, "collector", 64, BoardPartArt::collector},
    {17, "jumping monster", 64, BoardPartArt::monster},
    {18, "chocolate, 1 layer", 64, BlockerArt::chocolate1},
    {19, "chocolate, 2 layers", 64, BlockerArt::chocolate2},
    {20, "jelly, 2 layers", 64, BlockerArt::jelly2},
    {22, "falling gift box", 64, BlockerArt::giftBox},
};

// Shares id 12 with the icon in the table, so it stays out of that table: the loop in generate
// names files by id and would write both to ob_12.png.
const ObstructionArt::Kind kChangerOnBoard = {12, "colour changer", 64, BoardPartArt::colourChangerRing};

}  // namespace

const std::vector<ObstructionArt::Kind>& ObstructionArt::kinds() { return kKinds; }

int ObstructionArt::removalNumber(int id) {
    if (id == 22) return 1;
    if (id == 12) return 23;
    return id;
}

void ObstructionArt::render(const Kind& kind, Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    // The origin moves to the canvas's middle before the scaling, so a 96 pixel wall reaches 1.5
    // units each way and a 64 pixel kind 1 unit.
    cairo_translate(cr, canvas.width() / 2.0, canvas.height() / 2.0);
    cairo_scale(cr, kUnit, kUnit);
    kind.draw(cr);
    cairo_restore(cr);
}

void ObstructionArt::generate(AssetSet& assets) {
    for (const Kind& kind : kKinds) {
        Canvas canvas(kind.size, kind.size);
        render(kind, canvas);
        assets.add("obstruction/ob_" + std::to_string(kind.id) + ".png", canvas.png());
        // Kinds that map to another number are passed over: 22 goes by the frames made for 1, and
        // 12 gets its number 23 after the loop.
        if (removalNumber(kind.id) == kind.id) RemovalFrames::generate(assets, kind.id, canvas);
    }
    Canvas ring(kChangerOnBoard.size, kChangerOnBoard.size);
    render(kChangerOnBoard, ring);
    assets.add("obstruction/ob_12_1.png", ring.png());
    RemovalFrames::generateRainbow(assets, removalNumber(12), ring.width());
}
