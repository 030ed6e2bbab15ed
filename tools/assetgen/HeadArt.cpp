/*
 * Paints three character heads, each on a round badge in a picture of its own. Small path
 * functions lay outlines in unit space, with the origin at the head's centre and y growing
 * downwards, and CandyPainter takes them as callbacks together with a colour set. Layers go down
 * back to front: hair behind the face is painted before it, and the fringe, bow or hat after it.
 */
#include "tools/assetgen/HeadArt.h"

#include <cmath>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/CandyPainter.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Shapes.h"

namespace {

CandyColour skin() { return CandyColour{Rgb::hex(0xffe2cc), Rgb::hex(0xfff4ea), Rgb::hex(0xd9967a)}; }
CandyColour pinkHair() { return CandyColour{Rgb::hex(0xff6fae), Rgb::hex(0xffb8d8), Rgb::hex(0xb02a6a)}; }
CandyColour blueHair() { return CandyColour{Rgb::hex(0x8fd3ff), Rgb::hex(0xe0f4ff), Rgb::hex(0x3a7fc0)}; }
CandyColour brownHair() { return CandyColour{Rgb::hex(0x8a5230), Rgb::hex(0xc48a5e), Rgb::hex(0x4a260e)}; }

void girlBack(cairo_t* cr) {
    Shapes::circle(cr, 0, 0.02, 0.78);
    Shapes::circle(cr, -0.62, -0.58, 0.28);
    Shapes::circle(cr, 0.62, -0.58, 0.28);
}
// One closed outline: the first curve arches over the crown from left to right, and the other
// three come back along the brow as locks. Roles 1 and 3 share it in different colours.
void girlFringe(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -0.7, 0.05);
    cairo_curve_to(cr, -0.75, -0.75, 0.75, -0.75, 0.7, 0.05);
    cairo_curve_to(cr, 0.5, -0.22, 0.3, -0.2, 0.16, -0.3);
    cairo_curve_to(cr, 0.0, -0.12, -0.25, -0.14, -0.38, -0.3);
    cairo_curve_to(cr, -0.5, -0.15, -0.6, -0.1, -0.7, 0.05);
    cairo_close_path(cr);
}
void snowBack(cairo_t* cr) {
    Shapes::roundedRect(cr, -0.8, -0.7, 1.6, 1.6, 0.6);
}
void bakerHat(cairo_t* cr) {
    Shapes::circle(cr, -0.32, -0.66, 0.3);
    Shapes::circle(cr, 0.32, -0.66, 0.3);
    Shapes::circle(cr, 0, -0.8, 0.34);
    Shapes::roundedRect(cr, -0.52, -0.62, 1.04, 0.3, 0.08);
}
void tuft(cairo_t* cr) {
    Shapes::ellipse(cr, -0.5, -0.22, 0.24, 0.16, -20);
    Shapes::ellipse(cr, 0.5, -0.22, 0.24, 0.16, 20);
}
void bow(cairo_t* cr) {
    Shapes::polygon(cr, {{0, -0.66}, {0.3, -0.84}, {0.3, -0.5}}, 0.05);
    Shapes::polygon(cr, {{0, -0.66}, {-0.3, -0.84}, {-0.3, -0.5}}, 0.05);
}


void snowflake(cairo_t* cr, double x, double y, double r) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, r * 0.3);
    for (int i = 0; i < 3; ++i) {
        double a = i * M_PI / 3;
        cairo_move_to(cr, x - r * std::cos(a), y - r * std::sin(a));
        cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);
}

void frame(cairo_t* cr) { Shapes::circle(cr, 0, 0, 0.96); }

}  // namespace

void HeadArt::drawFace(cairo_t* cr, double rx, double ry) {
    CandyPainter::body(cr, [rx, ry](cairo_t* c) { Shapes::ellipse(c, 0, 0.12, rx, ry); }, skin());
    // Eyes and cheeks keep their proportion to the face width: 0.6 is the neutral rx, while rx 0.7
    // moves an eye from 0.24 to 0.28. Only the skin follows ry, so the features stay at fixed
    // heights.
    for (double x : {-0.24, 0.24}) {
        Shapes::ellipse(cr, x * rx / 0.6, 0.14, 0.09, 0.13);
        Rgb::hex(0x3a1a2e).fill(cr);
        Shapes::circle(cr, x * rx / 0.6 + 0.03, 0.09, 0.035);
        Rgb{1, 1, 1}.fill(cr);
        Shapes::ellipse(cr, x * rx / 0.6 * 1.55, 0.34, 0.1, 0.06);
        Rgb::hex(0xff8fb0).fill(cr, 0.8);
    }
    // cairo_arc draws a line from an existing current point to the arc's start, so the path is
    // emptied first. With y downwards the angles pass through the bottom, which makes a smile.
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0.32, 0.13, 0.15 * M_PI, 0.85 * M_PI);
    cairo_set_line_width(cr, 0.055);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Rgb::hex(0x8a2a4a).use(cr);
    cairo_stroke(cr);
}

// A role other than 1 or 2 gets the blue-haired head.
void HeadArt::drawHead(cairo_t* cr, int role) {
    if (role == 1) {
        CandyPainter::body(cr, girlBack, pinkHair());
        drawFace(cr, 0.6, 0.56);
        CandyPainter::body(cr, girlFringe, pinkHair());
        CandyPainter::gloss(cr, girlFringe, 0.6);
        CandyPainter::body(cr, bow, Palette::piece(2));
    } else if (role == 2) {
        CandyPainter::body(cr, tuft, brownHair());
        drawFace(cr, 0.7, 0.6);
        CandyPainter::body(cr, bakerHat, CandyColour{Rgb{1, 1, 1}, Rgb{1, 1, 1}, Rgb::hex(0x9a8aa0)});
    } else {
        CandyPainter::body(cr, snowBack, blueHair());
        drawFace(cr, 0.58, 0.56);
        CandyPainter::body(cr, girlFringe, blueHair());
        CandyPainter::gloss(cr, girlFringe, 0.6);
        snowflake(cr, 0.46, -0.44, 0.14);
    }
}

void HeadArt::generate(AssetSet& assets) {
    // The order must match the cases in drawHead, since role - 1 is the index.
    const char* paths[] = {"LevelSelect/roleSelect.png", "LevelSelect/pangzi.png", "LevelSelect/xueli.png"};
    for (int role = 1; role <= 3; ++role) {
        Canvas canvas(96, 96);
        cairo_t* cr = canvas.cr();
        cairo_translate(cr, 48, 48);
        cairo_scale(cr, 44, 44);
        CandyPainter::candy(cr, frame, Palette::cream());
        cairo_save(cr);
        // The hat's path reaches y -1.14, which lands 1.14 * 0.95 * 44 = 47.7 pixels above the
        // centre, within the 48 there are; unshrunk it would be 50.2 and clipped.
        cairo_scale(cr, 0.95, 0.95);
        drawHead(cr, role);
        cairo_restore(cr);
        assets.add(paths[role - 1], canvas.png());
    }
}
