#include "tools/assetgen/WebIconArt.h"

#include <string>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/CandyPainter.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/PieceArt.h"
#include "tools/assetgen/Shapes.h"

namespace {

// The tile: the loading page's plum, lighter at the top, so the pink candy stands out.
void tile(cairo_t* cr, double w, double h, double radius) {
    Shapes::roundedRect(cr, 0, 0, w, h, radius);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(fill, 0, 0.55, 0.24, 0.52);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.2, 0.08, 0.24);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
}

// `share` is the candy's size as a part of the icon's side.
void icon(cairo_t* cr, double w, double h, double radius, double share) {
    tile(cr, w, h, radius);
    const double size = w * share;
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, -12 * 3.14159265358979 / 180);
    PieceArt::draw(cr, 1, true, size);
    cairo_restore(cr);
    CandyPainter::sparkle(cr, w / 2 + size * 0.34, h / 2 - size * 0.36, size * 0.22, 0.95);
}

}  // namespace

void WebIconArt::generate(AssetSet& assets) {
    for (int side : {192, 512}) {
        const auto draw = [](cairo_t* cr, double w, double h) { icon(cr, w, h, w * 0.18, 0.72); };
        assets.add("web/icon_" + std::to_string(side) + ".png", Canvas::drawn(side, side, draw));
    }
    // A mask may cut everything outside the middle circle of 80 % of the side.
    assets.add("web/icon_maskable_512.png", Canvas::drawn(512, 512, [](cairo_t* cr, double w, double h) {
        icon(cr, w, h, 0, 0.5);
    }));
}
