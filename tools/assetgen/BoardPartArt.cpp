/*
 * Draws the obstructions that shape the board with cairo, in a cell that runs from -1 to 1 with y
 * pointing down. Small functions in the unnamed namespace either lay a path (wallSlab, nozzle,
 * basket), which CandyPainter takes as a shape to shade, or paint a detail directly (chevron,
 * portal, face). The public methods stack these from back to front, so the order of the calls
 * decides what covers what. The caller sets position and size through the context's transform.
 */
#include "tools/assetgen/BoardPartArt.h"

#include <cmath>

#include "tools/assetgen/CandyPainter.h"
#include "tools/assetgen/Shapes.h"

namespace {

// A low wall of chocolate bricks on the cell's edge (y = -1 before the turn): two courses
// with staggered cream joints, as thick as the picture allows, so it reads as a wall.
constexpr double WALL_HALF = 0.32;

// Straddles the cell's edge, from y = -1.32 to -0.68, so half of the wall lies outside the cell.
// It also runs 0.04 past the cell at both ends.
void wallSlab(cairo_t* cr) { Shapes::roundedRect(cr, -1.04, -1 - WALL_HALF, 2.08, 2 * WALL_HALF, 0.1); }

void wallJoints(cairo_t* cr) {
    const Rgb mortar = Rgb::hex(0xffe9c4);
    cairo_move_to(cr, -1.0, -1);
    cairo_line_to(cr, 1.0, -1);
    // A joint of one course falls about midway between two of the other: -0.5 lies between -0.85
    // and -0.15.
    const double upper[] = {-0.5, 0.2, 0.85}, lower[] = {-0.85, -0.15, 0.5};
    for (double x : upper) {
        cairo_move_to(cr, x, -1 - WALL_HALF + 0.04);
        cairo_line_to(cr, x, -1);
    }
    for (double x : lower) {
        cairo_move_to(cr, x, -1);
        cairo_line_to(cr, x, -1 + WALL_HALF - 0.04);
    }
    // The joints are one path with one stroke, so the crossings do not turn denser at 0.9 opacity.
    mortar.stroke(cr, 0.06, 0.9);
}

// Draws the top wall after turning the cell. With y down a positive angle turns clockwise, so 0,
// 1, 2 and 3 quarter turns put the wall at the top, right, bottom and left.
void wall(cairo_t* cr, double quarterTurns) {
    const CandyColour brick{Rgb::hex(0x9b5a32), Rgb::hex(0xdca273), Rgb::hex(0x552a12)};
    cairo_save(cr);
    cairo_rotate(cr, quarterTurns * M_PI / 2);
    CandyPainter::shadow(cr, wallSlab, 0.06);
    CandyPainter::body(cr, wallSlab, brick);
    wallJoints(cr);
    CandyPainter::gloss(cr, wallSlab, 0.5);
    cairo_restore(cr);
}

void chevron(cairo_t* cr, double y, double alpha) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, -0.3, y - 0.14);
    cairo_line_to(cr, 0, y + 0.14);
    cairo_line_to(cr, 0.3, y - 0.14);
    cairo_set_line_width(cr, 0.2);
    cairo_set_source_rgba(cr, 0.2, 0.05, 0.3, alpha * 0.6);
    cairo_stroke_preserve(cr);
    Rgb{1, 1, 1}.stroke(cr, 0.11, alpha);
}

void portal(cairo_t* cr, double y, const Rgb& glow) {
    // Four ellipses from the largest (0.94 x 0.38) to the smallest (0.82 x 0.26). The fills
    // overlap, so the halo grows stronger towards the mouth.
    for (int i = 4; i >= 1; --i) {
        Shapes::ellipse(cr, 0, y, 0.78 + i * 0.04, 0.22 + i * 0.04);
        glow.fill(cr, 0.22);
    }
    Shapes::ellipse(cr, 0, y, 0.78, 0.22);
    cairo_pattern_t* hole = cairo_pattern_create_radial(0, y, 0.05, 0, y, 0.8);
    cairo_pattern_add_color_stop_rgb(hole, 0, 0.08, 0.02, 0.16);
    glow.darker(0.35).addStop(hole, 1);
    cairo_set_source(cr, hole);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this releases only the local one. The
    // mouth's path was preserved for the rim stroke that follows.
    cairo_pattern_destroy(hole);
    glow.lighter(0.5).stroke(cr, 0.08);
    cairo_set_line_width(cr, 0.05);
    for (double r : {0.25, 0.5}) {
        Shapes::ellipse(cr, 0.04, y, r, r * 0.28);
        glow.lighter(0.3).use(cr, 0.7);
        cairo_stroke(cr);
    }
}

void nozzle(cairo_t* cr) { Shapes::roundedRect(cr, -0.78, -1.02, 1.56, 0.42, 0.14); }
void nozzleLip(cairo_t* cr) { Shapes::roundedRect(cr, -0.5, -0.66, 1.0, 0.2, 0.08); }

// Tapers from 1.76 wide at the top to 1.32 at the bottom. basketRim spans y = -0.36 to -0.06 and
// so hides the top edge at -0.2.
void basket(cairo_t* cr) {
    Shapes::polygon(cr, {{-0.88, -0.2}, {0.88, -0.2}, {0.66, 0.92}, {-0.66, 0.92}}, 0.14);
}
void basketRim(cairo_t* cr) { Shapes::roundedRect(cr, -0.96, -0.36, 1.92, 0.3, 0.14); }

void weave(cairo_t* cr) {
    // The clip to the basket lasts until the restore; without the pair, the rim and chevron that
    // collector draws next would be cut off too.
    cairo_save(cr);
    basket(cr);
    cairo_clip(cr);
    cairo_set_line_width(cr, 0.06);
    for (double y = 0.1; y < 0.95; y += 0.26) {
        cairo_move_to(cr, -1, y);
        cairo_line_to(cr, 1, y);
    }
    // Five slats, from -0.7 to 0.7; the limit of 0.75 leaves room for rounding in the repeated
    // sum. The feet are drawn in to 0.8 of x to follow the tapering sides, and the tops start at
    // -0.1, behind the rim.
    for (double x = -0.7; x <= 0.75; x += 0.35) {
        cairo_move_to(cr, x, -0.1);
        cairo_line_to(cr, x * 0.8, 0.95);
    }
    Rgb::hex(0x8a5220).use(cr, 0.6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void monsterBody(cairo_t* cr) {
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        Shapes::circle(cr, 0.68 * std::cos(a), 0.12 + 0.66 * std::sin(a), 0.22);
    }
    Shapes::circle(cr, 0, 0.12, 0.74);
}

void horns(cairo_t* cr) {
    Shapes::polygon(cr, {{-0.62, -0.42}, {-0.5, -0.98}, {-0.22, -0.56}}, 0.06);
    Shapes::polygon(cr, {{0.62, -0.42}, {0.5, -0.98}, {0.22, -0.56}}, 0.06);
}

void face(cairo_t* cr) {
    for (double x : {-0.3, 0.3}) {
        Shapes::ellipse(cr, x, -0.02, 0.2, 0.24);
        Rgb{1, 1, 1}.fill(cr);
        // Pupil and glint are shifted to the right in both eyes rather than mirrored, so the eyes
        // look the same way.
        Shapes::circle(cr, x + 0.04, 0.03, 0.11);
        Rgb::hex(0x2a1030).fill(cr);
        Shapes::circle(cr, x + 0.08, -0.02, 0.04);
        Rgb{1, 1, 1}.fill(cr);
    }
    // With y down these angles pass through the bottom of the circle, which makes a smile. The
    // tooth below hangs from it, right of the middle.
    cairo_arc(cr, 0, 0.3, 0.26, 0.15 * M_PI, 0.85 * M_PI);
    cairo_set_line_width(cr, 0.08);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Rgb::hex(0x2a1030).use(cr);
    cairo_stroke(cr);
    Shapes::polygon(cr, {{0.06, 0.53}, {0.2, 0.5}, {0.13, 0.64}}, 0.02);
    Rgb{1, 1, 1}.fill(cr);
    for (double x : {-0.56, 0.56}) Shapes::ellipse(cr, x, 0.3, 0.12, 0.07);
    Rgb::hex(0xff7ab8).fill(cr, 0.8);
}

// Six arrows chasing each other clockwise, in the colours of pieces 1 to 6.
void rainbowRing(cairo_t* cr, double radius, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 6; ++i) {
        // An arc covers 44 of its 60 degrees, for example 8 to 52, with the next one starting at
        // 68. The gap of 16 degrees leaves room for the round caps and the arrowhead.
        double a0 = (i * 60 + 8) * M_PI / 180, a1 = (i * 60 + 52) * M_PI / 180;
        // cairo_arc draws a line from the current point if there is one, so the arc must start on
        // an empty path.
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, radius, a0, a1);
        cairo_set_line_width(cr, width + 0.08);
        cairo_set_source_rgba(cr, 0.2, 0.05, 0.25, 0.55);
        cairo_stroke_preserve(cr);
        Palette::piece(i + 1).base.stroke(cr, width);
        // The head's base is 0.24 wide across the ring at the arc's end; its point lies 0.16
        // further along the tangent (-sin, cos), the direction of growing angle.
        double tipX = radius * std::cos(a1), tipY = radius * std::sin(a1);
        Shapes::polygon(cr, {{tipX - 0.12 * std::cos(a1), tipY - 0.12 * std::sin(a1)},
                             {tipX + 0.12 * std::cos(a1), tipY + 0.12 * std::sin(a1)},
                             {tipX - 0.16 * std::sin(a1), tipY + 0.16 * std::cos(a1)}}, 0.02);
        Palette::piece(i + 1).base.fill(cr);
    }
}

}  // namespace

void BoardPartArt::wallTop(cairo_t* cr) { wall(cr, 0); }
void BoardPartArt::wallRight(cairo_t* cr) { wall(cr, 1); }
void BoardPartArt::wallBottom(cairo_t* cr) { wall(cr, 2); }
void BoardPartArt::wallLeft(cairo_t* cr) { wall(cr, 3); }

// Both gates use chevrons that point down, and the one nearer the portal is stronger, so the flow
// reads as into the entrance here and out of the exit in gateExit.
void BoardPartArt::gateEntrance(cairo_t* cr) {
    portal(cr, 0.7, Rgb::hex(0xb05cff));
    chevron(cr, -0.05, 0.75);
    chevron(cr, 0.3, 0.95);
}

void BoardPartArt::gateExit(cairo_t* cr) {
    portal(cr, -0.7, Rgb::hex(0x22d8b8));
    chevron(cr, -0.3, 0.95);
    chevron(cr, 0.05, 0.75);
}

void BoardPartArt::creator(cairo_t* cr) {
    CandyPainter::shadow(cr, nozzle, 0.05);
    CandyPainter::body(cr, nozzle, Palette::berry());
    CandyPainter::stripes(cr, nozzle, Palette::white(), 0.45, 0.36);
    CandyPainter::body(cr, nozzleLip, Palette::berry());
    CandyPainter::gloss(cr, nozzle, 0.6);
    chevron(cr, -0.2, 0.7);
}

// The handle is the upper half circle, its ends at y = -0.3. It is drawn first so that the rim
// covers them.
void BoardPartArt::collector(cairo_t* cr) {
    cairo_arc(cr, 0, -0.3, 0.62, M_PI, 2 * M_PI);
    Rgb::hex(0x9c5f22).stroke(cr, 0.14);
    CandyColour wicker{Rgb::hex(0xe0a45e), Rgb::hex(0xffd9a0), Rgb::hex(0x8a5220)};
    CandyPainter::shadow(cr, basket, 0.06);
    CandyPainter::body(cr, basket, wicker);
    weave(cr);
    CandyPainter::body(cr, basketRim, wicker);
    CandyPainter::gloss(cr, basketRim, 0.6);
    chevron(cr, -0.62, 0.95);
}

void BoardPartArt::monster(cairo_t* cr) {
    CandyPainter::shadow(cr, monsterBody, 0.06);
    // The horns go before the body, whose tufts then cover their bases.
    CandyPainter::body(cr, horns, Palette::cream());
    CandyPainter::body(cr, monsterBody, CandyColour{Rgb::hex(0x9d7bff), Rgb::hex(0xd8c8ff), Rgb::hex(0x4d2fb0)});
    face(cr);
    CandyPainter::gloss(cr, monsterBody, 0.5);
}

void BoardPartArt::colourChangerRing(cairo_t* cr) {
    rainbowRing(cr, 0.86, 0.16);
}

void BoardPartArt::colourChangerIcon(cairo_t* cr) {
    rainbowRing(cr, 0.82, 0.18);
    // Two turns are about 12.57 radians, so the swirl ends at 0.05 + 12.57 * 0.04 = 0.55, clear of
    // the ring around it.
    CandyPainter::swirl(cr, 2, 0.05, 0.04, 0.12);
}
