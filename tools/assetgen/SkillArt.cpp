/*
 * Paints three skill pictures and one speech bubble and adds them to the asset set. Each skill
 * picture goes through onDisc(), which switches to unit space, paints the shared disc and then
 * calls the sign's own function on top. The signs therefore work in units around the centre, while
 * hintBubble() works in pixels.
 */
#include "tools/assetgen/SkillArt.h"

#include <cmath>
#include <string>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/CandyPainter.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/Shapes.h"
#include "tools/assetgen/WordArt.h"

namespace {

using Draw = void (*)(cairo_t*, double w, double h);

void disc(cairo_t* cr) { Shapes::circle(cr, 0, 0, 0.9); }

// The skill button's disc in unit space, with the skill's sign drawn over it.
void onDisc(cairo_t* cr, double w, double h, void (*sign)(cairo_t*)) {
    // At 108 x 108 the scale is 108 / 2 - 4 = 50, so one unit is 50 pixels and the disc's radius
    // of 0.9 is 45. The save and restore keep this transform from the caller.
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2 - 4, h / 2 - 4);
    CandyPainter::candy(cr, disc, Palette::piece(3));
    sign(cr);
    cairo_restore(cr);
}

// Half a turn of a thick white arc ending in an arrow head.
void arrowArc(cairo_t* cr, double from) {
    const double r = 0.48;
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r, from, from + 2.3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Rgb{1, 1, 1}.stroke(cr, 0.16, 0.95);
    // The head is centred 0.15 rad past the arc's end, about 0.07 units, and its base lies 0.08
    // behind that point, so it covers the line's round cap.
    const double end = from + 2.45;
    const double x = r * std::cos(end), y = r * std::sin(end);
    const double tx = -std::sin(end), ty = std::cos(end);  // along the turn
    const double nx = std::cos(end), ny = std::sin(end);   // away from the centre
    cairo_move_to(cr, x + tx * 0.2, y + ty * 0.2);
    cairo_line_to(cr, x - tx * 0.08 + nx * 0.2, y - ty * 0.08 + ny * 0.2);
    cairo_line_to(cr, x - tx * 0.08 - nx * 0.2, y - ty * 0.08 - ny * 0.2);
    cairo_close_path(cr);
    Rgb{1, 1, 1}.fill(cr, 0.95);
}

void reshuffleSign(cairo_t* cr) {
    arrowArc(cr, -2.9);
    // 0.24 is about -2.9 plus pi, which puts the second arrow opposite the first.
    arrowArc(cr, 0.24);
    Shapes::circle(cr, 0, 0, 0.14);
    Palette::piece(5).light.fill(cr);
}

void crossSign(cairo_t* cr) {
    const double cell = 0.3, gap = 0.04;
    const double at[5][2] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& p : at) {
        // Cell centres are 0.34 apart, so the right-hand cell runs from 0.19 to 0.49.
        Shapes::roundedRect(cr, p[0] * (cell + gap) - cell / 2, p[1] * (cell + gap) - cell / 2, cell, cell, 0.07);
        Rgb{1, 1, 1}.fill(cr, p[0] == 0 && p[1] == 0 ? 1.0 : 0.85);
    }
}

void movesSign(cairo_t* cr) {
    cairo_save(cr);
    // Lets the label use ordinary font sizes: 80 becomes 0.8 units, or 40 pixels on the 108-pixel
    // picture.
    cairo_scale(cr, 0.01, 0.01);
    WordArt::paintLabel(cr, "+3", 80, WordArt::sugar(), 0, 4);
    cairo_restore(cr);
}

void reshuffle(cairo_t* cr, double w, double h) { onDisc(cr, w, h, reshuffleSign); }
void cross(cairo_t* cr, double w, double h) { onDisc(cr, w, h, crossSign); }
void moves(cairo_t* cr, double w, double h) { onDisc(cr, w, h, movesSign); }

// A cream speech bubble with a berry rim; its tail leaves the bottom edge near the right.
void hintBubble(cairo_t* cr, double w, double h) {
    const double tail = 26, r = 28, bottom = h - tail - 4;
    Shapes::roundedRect(cr, 4, 8, w - 8, bottom - 4, r);
    cairo_set_source_rgba(cr, 0.35, 0.1, 0.3, 0.25);
    cairo_fill(cr);
    cairo_new_path(cr);
    Shapes::roundedRect(cr, 4, 4, w - 8, bottom - 4, r);
    // Added to the path that still holds the body, so one fill paints both. At 400 x 110 the body
    // ends at y = 80 and the tip is at (356, 106).
    cairo_move_to(cr, w - 96, bottom - 2);
    cairo_line_to(cr, w - 44, h - 4);
    cairo_line_to(cr, w - 60, bottom - 2);
    cairo_close_path(cr);
    Rgb::hex(0xfff4fa).fill(cr);
    Shapes::roundedRect(cr, 4, 4, w - 8, bottom - 4, r);
    Palette::berry().base.stroke(cr, 3, 0.7);
}

}  // namespace

void SkillArt::generate(AssetSet& assets) {
    // The order is the role number less one: role 1 gets the reshuffle, 2 the cross, 3 the moves.
    const Draw signs[] = {reshuffle, cross, moves};
    for (int role = 1; role <= 3; ++role)
        assets.add("GameLayer/skill_" + std::to_string(role) + ".png", Canvas::drawn(108, 108, signs[role - 1]));
    assets.add("GameLayer/skill_hint_bg.png", Canvas::drawn(400, 110, hintBubble));
}
