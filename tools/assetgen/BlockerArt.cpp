/*
 * Paints the cell obstructions with cairo from a small stock of shared shapes. Helpers in the
 * unnamed namespace either add a path or paint a layer, and the public methods stack those layers
 * from back to front, since later paint covers earlier paint. Each crate stage calls the stage
 * below it, so a change to crate1 shows in crate2 and crate3 too; ice, jelly and chocolate instead
 * hand their differences to one shared helper. The caller must have scaled the context to the unit
 * cell already, with y growing downwards.
 */
#include "tools/assetgen/BlockerArt.h"

#include <cmath>

#include "tools/assetgen/CandyPainter.h"
#include "tools/assetgen/Shapes.h"

namespace {

void tile(cairo_t* cr) { Shapes::roundedRect(cr, -0.9, -0.9, 1.8, 1.8, 0.3); }
void fullTile(cairo_t* cr) { Shapes::roundedRect(cr, -0.96, -0.96, 1.92, 1.92, 0.28); }

CandyColour biscuit() { return CandyColour{Rgb::hex(0xe9b26a), Rgb::hex(0xffe0a8), Rgb::hex(0x9c5f22)}; }
CandyColour icing() { return CandyColour{Rgb::hex(0xff8fc4), Rgb::hex(0xffd4ea), Rgb::hex(0xc2467f)}; }

void dockingHoles(cairo_t* cr) {
    // Nine holes, 0.48 apart and set 0.05 low: columns at -0.48, 0 and 0.48, rows at -0.43, 0.05
    // and 0.53. They gather in one path, so a single fill paints them.
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) Shapes::circle(cr, i * 0.48, j * 0.48 + 0.05, 0.075);
    biscuit().dark.fill(cr, 0.7);
}

void icingShape(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -0.84, -0.6);
    cairo_curve_to(cr, -0.84, -0.86, -0.84, -0.86, -0.6, -0.86);
    cairo_line_to(cr, 0.6, -0.86);
    cairo_curve_to(cr, 0.84, -0.86, 0.84, -0.86, 0.84, -0.6);
    cairo_line_to(cr, 0.84, 0.1);
    // The lower edge runs from right to left in four scallops of 0.42, from x = 0.84 to -0.84. A
    // curve stays above its control points: with ends at 0.1 and controls at 0.42, each drip
    // reaches down to about 0.34. The count times the width must stay 1.68, or the left side
    // slants when the path closes.
    for (int i = 0; i < 4; ++i) {
        double x = 0.84 - i * 0.42;
        cairo_curve_to(cr, x, 0.42, x - 0.42, 0.42, x - 0.42, 0.1);
    }
    cairo_close_path(cr);
}

void drizzle(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 0.13);
    cairo_move_to(cr, -0.7, -0.55);
    // Zigzag from the start at -0.7: even steps go down to 0, odd ones back up to -0.55, ending at
    // x = 0.74.
    for (int i = 0; i < 6; ++i) cairo_line_to(cr, -0.46 + i * 0.24, i % 2 ? -0.55 : 0.0);
    Rgb::hex(0x5a2a10).use(cr);
    cairo_stroke(cr);
    const Pt bits[] = {{-0.5, 0.5}, {0.1, 0.6}, {0.55, 0.45}, {-0.15, 0.25}};
    for (int i = 0; i < 4; ++i) {
        Shapes::ellipse(cr, bits[i].x, bits[i].y, 0.1, 0.045, 35 + i * 50);
        Rgb::hex(i % 2 ? 0x7ee0ff : 0xfff06a).fill(cr);
    }
}

void frost(cairo_t* cr, double alpha) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 0.09);
    cairo_move_to(cr, 0.2, 0.7);
    cairo_line_to(cr, 0.7, 0.2);
    cairo_move_to(cr, 0.45, 0.75);
    cairo_line_to(cr, 0.75, 0.45);
    cairo_move_to(cr, -0.75, -0.05);
    cairo_line_to(cr, -0.05, -0.75);
    // The three scratches are stroked as one path, so the alpha is applied once even where round
    // ends might meet.
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_stroke(cr);
}

void snowflake(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 0.07);
    for (int i = 0; i < 6; ++i) {
        // Six arms, 60 degrees apart and 0.24 long, start from one point in the top right corner,
        // clear of the long frost scratch in the top left.
        double a = i * M_PI / 3;
        cairo_move_to(cr, 0.52, -0.52);
        cairo_line_to(cr, 0.52 + 0.24 * std::cos(a), -0.52 + 0.24 * std::sin(a));
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_stroke(cr);
}

void iceBlock(cairo_t* cr, double alpha, bool thick) {
    fullTile(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(-1, -1, 1, 1);
    // The top left is 0.15 more opaque than the bottom right: ice1 passes 0.38 and runs from 0.53
    // to 0.38, ice2 passes 0.6 and runs from 0.75 to 0.6. An alpha above 0.85 would flatten the
    // gradient, as cairo limits it to 1.
    cairo_pattern_add_color_stop_rgba(p, 0, 0.85, 0.97, 1, alpha + 0.15);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.45, 0.75, 0.98, alpha);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so ours can go while it is still the
    // source.
    cairo_pattern_destroy(p);
    Rgb{1, 1, 1}.stroke(cr, 0.1, 0.9);
    if (thick) {
        Shapes::roundedRect(cr, -0.74, -0.74, 1.48, 1.48, 0.2);
        Rgb{1, 1, 1}.stroke(cr, 0.07, 0.7);
    }
    CandyPainter::gloss(cr, fullTile, 0.7);
    frost(cr, thick ? 0.9 : 0.7);
}

void jelly(cairo_t* cr, const Rgb& colour, double alpha, bool inner) {
    fullTile(cr);
    colour.use(cr, alpha);
    // The path is kept so that the rim follows the very outline that was filled.
    cairo_fill_preserve(cr);
    colour.darker(0.3).stroke(cr, 0.08, 0.8);
    if (inner) {
        Shapes::roundedRect(cr, -0.7, -0.7, 1.4, 1.4, 0.2);
        Rgb{1, 1, 1}.stroke(cr, 0.08, 0.55);
    }
    Shapes::roundedRect(cr, -0.78, -0.86, 1.56, 0.3, 0.14);
    Rgb{1, 1, 1}.fill(cr, 0.35);
}

void padlockShape(cairo_t* cr) { Shapes::roundedRect(cr, -0.24, 0.5, 0.48, 0.38, 0.08); }

void chocolateSquares(cairo_t* cr, const CandyColour& colour) {
    CandyPainter::shadow(cr, tile, 0.06);
    CandyPainter::body(cr, tile, colour);
    cairo_set_line_width(cr, 0.08);
    // Each square is 0.68 wide around a centre at 0.44 either way, so it spans 0.10 to 0.78 and
    // leaves a groove of 0.2 in the middle. The squares are outlined, not filled, and the body
    // shows through.
    for (double x : {-0.44, 0.44})
        for (double y : {-0.44, 0.44}) Shapes::roundedRect(cr, x - 0.34, y - 0.34, 0.68, 0.68, 0.1);
    colour.light.use(cr, 0.35);
    cairo_stroke(cr);
}

void bowLoop(cairo_t* cr) {
    Shapes::ellipse(cr, -0.26, -0.8, 0.28, 0.16, 25);
    Shapes::ellipse(cr, 0.26, -0.8, 0.28, 0.16, -25);
}

}  // namespace

void BlockerArt::crate1(cairo_t* cr) {
    CandyPainter::shadow(cr, tile, 0.06);
    CandyPainter::body(cr, tile, biscuit());
    dockingHoles(cr);
    CandyPainter::gloss(cr, tile, 0.5);
}

void BlockerArt::crate2(cairo_t* cr) {
    crate1(cr);
    CandyPainter::body(cr, icingShape, icing());
    CandyPainter::gloss(cr, icingShape, 0.7);
}

void BlockerArt::crate3(cairo_t* cr) {
    crate2(cr);
    drizzle(cr);
}

void BlockerArt::ice1(cairo_t* cr) { iceBlock(cr, 0.38, false); }
void BlockerArt::ice2(cairo_t* cr) {
    iceBlock(cr, 0.6, true);
    snowflake(cr);
}

void BlockerArt::jelly1(cairo_t* cr) { jelly(cr, Rgb::hex(0xff7ab8), 0.55, false); }
void BlockerArt::jelly2(cairo_t* cr) { jelly(cr, Rgb::hex(0xd62d8a), 0.72, true); }

void BlockerArt::cage(cairo_t* cr) {
    // The upright bars come first so that the four frame canes cover their ends.
    for (double x : {-0.45, 0.0, 0.45}) CandyPainter::cane(cr, x, -0.86, x, 0.86, 0.22);
    CandyPainter::cane(cr, -0.86, -0.86, 0.86, -0.86, 0.22);
    CandyPainter::cane(cr, -0.86, 0.86, 0.86, 0.86, 0.22);
    CandyPainter::cane(cr, -0.86, -0.86, -0.86, 0.86, 0.22);
    CandyPainter::cane(cr, 0.86, -0.86, 0.86, 0.86, 0.22);
    // An arc is joined by a line to a current point if one is left, hence the fresh path. With y
    // down, the angles from pi to 2 pi give the upper half, and the lock body drawn next hides the
    // ends.
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0.5, 0.15, M_PI, 2 * M_PI);
    Rgb::hex(0x8a6a00).stroke(cr, 0.08);
    CandyPainter::body(cr, padlockShape, Palette::gold());
}

void BlockerArt::chocolate1(cairo_t* cr) {
    chocolateSquares(cr, CandyColour{Rgb::hex(0x8a4c26), Rgb::hex(0xc98a58), Rgb::hex(0x4a2208)});
    CandyPainter::gloss(cr, tile, 0.4);
}

void BlockerArt::chocolate2(cairo_t* cr) {
    chocolateSquares(cr, CandyColour{Rgb::hex(0x5e2f14), Rgb::hex(0x9a5e34), Rgb::hex(0x2e1204)});
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 0.09);
    cairo_move_to(cr, -0.75, -0.3);
    // Each wave moves 0.3 to the right, its first control pulling up to -0.9 and its second down
    // to 0.5. The ends fall at x = -0.45, -0.15, 0.15, 0.45 and 0.75.
    for (int i = 0; i < 5; ++i) cairo_curve_to(cr, -0.6 + i * 0.3, -0.9, -0.5 + i * 0.3, 0.5, -0.45 + i * 0.3, -0.1);
    cairo_set_source_rgba(cr, 1, 0.97, 0.9, 0.95);
    cairo_stroke(cr);
    CandyPainter::gloss(cr, tile, 0.4);
}

void BlockerArt::giftBox(cairo_t* cr) {
    CandyPainter::shadow(cr, tile, 0.06);
    CandyPainter::body(cr, tile, CandyColour{Rgb::hex(0x4fd6b0), Rgb::hex(0xb8fbe6), Rgb::hex(0x17866a)});
    // Both bands run the same way round, so under cairo's default winding rule their crossing is
    // filled rather than left as a hole.
    cairo_rectangle(cr, -0.17, -0.9, 0.34, 1.8);
    cairo_rectangle(cr, -0.9, -0.17, 1.8, 0.34);
    Rgb::hex(0xff3b54).fill(cr);
    CandyPainter::body(cr, bowLoop, Palette::piece(1));
    CandyPainter::gloss(cr, tile, 0.5);
}
