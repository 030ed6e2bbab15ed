/*
 * Draws the shared pieces of the popups, such as cards, buttons and short words, and stores each
 * under its path. Each picture is a function of the context and its size in pixels, which add runs
 * on a new canvas. Some of them switch to a small unit system for the candy shapes and must switch
 * back before placing text in pixels.
 */
#include "tools/assetgen/PopupArt.h"

#include <functional>
#include <string>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/CandyPainter.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Shapes.h"
#include "tools/assetgen/WordArt.h"

namespace {

void disc(cairo_t* cr) { Shapes::circle(cr, 0, 0, 0.9); }

const auto drawLabel = WordArt::paintLabel;


}  // namespace

void PopupArt::add(AssetSet& assets, const std::string& path, int w, int h, const Draw& draw) {
    assets.add(path, Canvas::drawn(w, h, draw));
}

// Three layers from back to front: a shadow 6 pixels lower, the pink card, and the cream face
// inset by 12 pixels on each side. The measures are pixels, not shares of the size, so the rim is
// equally wide on the 520 and the 440 pixel card.
void PopupArt::card(cairo_t* cr, double w, double h) {
    double r = 36;
    Shapes::roundedRect(cr, 6, 10, w - 12, h - 12, r);
    cairo_set_source_rgba(cr, 0.2, 0.05, 0.2, 0.3);
    cairo_fill(cr);
    Shapes::roundedRect(cr, 6, 4, w - 12, h - 12, r);
    Rgb::hex(0xff6fae).fill(cr);
    Shapes::roundedRect(cr, 18, 16, w - 36, h - 36, r - 10);
    Rgb::hex(0xfff4fa).fill(cr);
}

namespace {

// Needs no save, as nothing is drawn in pixels after the cross.
void closeCross(cairo_t* cr, double w, double h) {
    Shapes::unitBox(cr, w, h, 2);
    CandyPainter::candy(cr, disc, Palette::berry());
    cairo_set_line_width(cr, 0.24);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, -0.34, -0.34);
    cairo_line_to(cr, 0.34, 0.34);
    cairo_move_to(cr, 0.34, -0.34);
    cairo_line_to(cr, -0.34, 0.34);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);
}

void sureButton(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    Shapes::unitBox(cr, w, h, 3);
    CandyPainter::candy(cr, [](cairo_t* c) { Shapes::roundedRect(c, -0.95, -0.8, 1.9, 1.6, 0.7); }, Palette::piece(5));
    // Back to pixels for the label: at 180 x 72 it is about 30 high and centred on (90, 34).
    cairo_restore(cr);
    drawLabel(cr, "OK", h * 0.42, WordArt::sugar(), w / 2, h / 2 - 2);
}

void emptyPurse(cairo_t* cr, double w, double h) {
    PopupArt::card(cr, w, h);
    drawLabel(cr, "NOT ENOUGH", 26, WordArt::honey(), w / 2, 50);
    drawLabel(cr, "GOLD", 34, WordArt::honey(), w / 2, 92);
    cairo_save(cr);
    cairo_translate(cr, w / 2, 148);
    // One unit is 30 pixels here, so the coin is 27 in radius and the line struck through it 4.8
    // wide.
    cairo_scale(cr, 30, 30);
    CandyPainter::candy(cr, disc, CandyColour{Rgb::hex(0xd8c8a0), Rgb::hex(0xfff4d8), Rgb::hex(0x8a7a50)});
    cairo_set_line_width(cr, 0.16);
    cairo_move_to(cr, -0.5, 0.5);
    cairo_line_to(cr, 0.5, -0.5);
    Palette::piece(1).base.use(cr);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

void PopupArt::generate(AssetSet& assets) {
    add(assets, "public/popup_bg.png", 520, 360, card);
    add(assets, "public/notice_card.png", 440, 150, card);  // behind one-line notices and instructions
    add(assets, "public/multiply3.png", 64, 64, closeCross);
    add(assets, "public/bt_sure.png", 180, 72, sureButton);
    add(assets, "public/noCoin.png", 300, 190, emptyPurse);
    add(assets, "TipLayer/buy_word.png", 120, 60,
        [](cairo_t* cr, double w, double h) { drawLabel(cr, "BUY", 40, WordArt::honey(), w / 2, h / 2); });
    add(assets, "TipLayer/times.png", 40, 40,
        [](cairo_t* cr, double w, double h) { drawLabel(cr, "x", 30, WordArt::berry(), w / 2, h / 2); });
    add(assets, "TipLayer/buy_success.png", 260, 80,
        [](cairo_t* cr, double w, double h) { drawLabel(cr, "DONE!", 52, WordArt::sugar(), w / 2, h / 2); });
}
