/*
 * Draws the pictures of the loading screen and stores each under its asset name. Canvas::drawn is
 * given a size and a painter, and the painters place things from the width and height they
 * receive. Within a picture the order of calls is the stacking order, so backgrounds come first.
 */
#include "tools/assetgen/StartArt.h"

#include <string>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/CandyPainter.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/PieceArt.h"
#include "tools/assetgen/Shapes.h"
#include "tools/assetgen/WordArt.h"

namespace {

const auto paintWord = WordArt::paintLabel;

void piece(cairo_t* cr, int id, double x, double y, double size, double degrees) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Rotating after the translation turns the piece about (x, y); positive degrees turn it
    // clockwise on screen.
    cairo_rotate(cr, degrees * 3.14159265358979 / 180);
    PieceArt::draw(cr, id, false, size);
    cairo_restore(cr);
}

// A soft sugar cloud the words sit on, so they read over any sky.
void cloud(cairo_t* cr, double w, double h) {
    // Each lobe is x as a share of the width, then y and radius as shares of the height. At 600 x
    // 420 the first is centred at (132, 231) with radius 84.
    const double lobes[][3] = {{0.22, 0.55, 0.2}, {0.4, 0.42, 0.24}, {0.6, 0.44, 0.23}, {0.78, 0.56, 0.19},
                               {0.5, 0.62, 0.26}};
    // The lobes are filled one by one, so overlaps grow denser: two layers at 0.82 cover about
    // 97%.
    for (const auto& lobe : lobes) {
        Shapes::circle(cr, w * lobe[0], h * lobe[1], h * lobe[2]);
        cairo_set_source_rgba(cr, 1, 0.96, 0.99, 0.82);
        cairo_fill(cr);
    }
}

void title(cairo_t* cr, double w, double h) {
    cloud(cr, w, h);
    paintWord(cr, "SUGAR", 118, WordArt::berry(), w / 2, h * 0.4);
    paintWord(cr, "FALL", 108, WordArt::honey(), w / 2 + 20, h * 0.7);
    piece(cr, 1, w * 0.1, h * 0.16, 58, -18);
    piece(cr, 2, w * 0.9, h * 0.12, 54, 14);
    piece(cr, 4, w * 0.12, h * 0.82, 50, 10);
    piece(cr, 7, w * 0.88, h * 0.86, 56, -12);
    piece(cr, 5, w * 0.5, h * 0.08, 44, 24);
    CandyPainter::sparkle(cr, w * 0.27, h * 0.12, 22, 0.95);
    CandyPainter::sparkle(cr, w * 0.76, h * 0.94, 26, 0.95);
}

void track(cairo_t* cr, double w, double h) {
    // The same outline 3 pixels lower, painted first, shows below the track as its shadow.
    Shapes::roundedRect(cr, 3, 5, w - 6, h - 8, (h - 8) / 2);
    cairo_set_source_rgba(cr, 0.2, 0.05, 0.2, 0.3);
    cairo_fill(cr);
    Shapes::roundedRect(cr, 3, 2, w - 6, h - 8, (h - 8) / 2);
    cairo_set_source_rgb(cr, 0.36, 0.18, 0.1);
    // Keeps the path so that the white border can be stroked along the same edge.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// Filled from the left, the cane's stripes run along the whole bar.
void cane(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    Shapes::roundedRect(cr, 0, 0, w, h, h / 2);
    cairo_clip(cr);
    // The cane runs one bar height past each end, so its own ends fall outside the clip and the
    // stripes reach both rounded tips.
    CandyPainter::cane(cr, -h, h / 2, w + h, h / 2, h);
    // Ends the clip before the highlight is drawn.
    cairo_restore(cr);
    Shapes::roundedRect(cr, h * 0.3, 2, w - h * 0.6, h * 0.28, h * 0.14);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_fill(cr);
}

}  // namespace

void StartArt::generate(AssetSet& assets) {
    assets.add("StartLayer/title.png", Canvas::drawn(600, 420, title));
    assets.add("StartLayer/bar_bg.png", Canvas::drawn(440, 46, track));
    // The bar is 20 pixels narrower and 18 lower than its track, which leaves a rim round it when
    // both are centred.
    assets.add("StartLayer/bar.png", Canvas::drawn(420, 28, cane));
    assets.add("StartLayer/loading.png", Canvas::drawn(280, 70, [](cairo_t* cr, double w, double h) {
        paintWord(cr, "LOADING", 44, WordArt::sugar(), w / 2, h / 2);
    }));
}
