/*
 * Paints the match pieces in plain, special and gift looks and stores each as a cell-sized PNG. A
 * piece is a silhouette, a function that only lays a path, plus a detail painted on top;
 * CandyPainter takes the silhouette for shadow, body, gloss, glow and stripes. The special and
 * gift looks wrap the same plain piece, so a change to a silhouette or detail shows in all of
 * them. Everything is drawn in units round the origin with y growing downwards, and the callers
 * set the scale first.
 */
#include "tools/assetgen/PieceArt.h"

#include <cmath>
#include <string>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/CandyPainter.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Rng.h"
#include "tools/assetgen/Shapes.h"

// Keep the count equal to the declared 11: with fewer values the array would end in zeros, and id
// 0 would index kLooks at -1.
const int PieceArt::kIds[11] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 50, 100};

namespace {

using Shape = CandyPainter::Shape;

void seeds(cairo_t* cr, const CandyColour&) {
    const Pt spots[] = {{-0.4, -0.2}, {0.05, -0.3}, {0.45, -0.18}, {-0.2, 0.18}, {0.25, 0.2}, {0.02, 0.55}};
    for (const Pt& p : spots) Shapes::ellipse(cr, p.x, p.y, 0.06, 0.09, 20);
    cairo_set_source_rgba(cr, 1, 0.93, 0.55, 0.9);
    cairo_fill(cr);
}

// The points come centred on the origin, so adding 0.08 to y lowers the star a little within the
// body.
void innerStar(cairo_t* cr, const CandyColour& c) {
    std::vector<Pt> p = Shapes::starPoints(5, 0.24, 0.5);
    for (Pt& q : p) q.y += 0.08;
    Shapes::polygon(cr, p, 0.06);
    c.light.fill(cr, 0.55);
}

void facets(cairo_t* cr, const CandyColour& c) {
    Shapes::polygon(cr, {{0, -0.5}, {0.38, 0}, {0, 0.5}, {-0.38, 0}}, 0.05);
    // The fill keeps the path, so the stroke after it outlines the same diamond.
    c.light.use(cr, 0.4);
    cairo_fill_preserve(cr);
    c.light.stroke(cr, 0.05, 0.7);
}

void moonStars(cairo_t* cr, const CandyColour& c) {
    const Pt spots[] = {{-0.55, 0.1}, {-0.2, 0.55}, {-0.62, -0.32}};
    for (const Pt& p : spots) {
        // Each star is built round the origin and then moved to its spot; all three gather in one
        // path for the single fill below.
        std::vector<Pt> star = Shapes::starPoints(4, 0.04, 0.11);
        for (Pt& q : star) q = Pt{q.x + p.x, q.y + p.y};
        Shapes::polygon(cr, star, 0.01);
    }
    c.light.lighter(0.5).fill(cr, 0.9);
}

void vein(cairo_t* cr, const CandyColour& c) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 0.07);
    cairo_move_to(cr, -0.62, 0.62);
    cairo_curve_to(cr, -0.2, 0.1, 0.1, -0.2, 0.62, -0.62);
    // Side veins start at (t, -t), on the diagonal the main vein roughly follows: t = 0.35 gives
    // lines from (0.35, -0.35) to (0.57, -0.23) and (0.23, -0.57). One stroke paints them all, so
    // the translucent colour does not darken where they meet.
    for (double t : {-0.3, 0.05, 0.35}) {
        cairo_move_to(cr, t, -t);
        cairo_line_to(cr, t + 0.22, -t + 0.12);
        cairo_move_to(cr, t, -t);
        cairo_line_to(cr, t - 0.12, -t - 0.22);
    }
    c.dark.use(cr, 0.55);
    cairo_stroke(cr);
}

// The segments of an orange slice, fanning out from the middle of its flat side.
void segments(cairo_t* cr, const CandyColour& c) {
    cairo_translate(cr, 0, 0.42);
    cairo_scale(cr, 1.0, 1.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 0.07);
    // Five lines part six segments. The angles run from 210 to 330 degrees, which point upwards
    // here; i = 0 and i = 6 would lie along the flat side. The moved and stretched coordinates are
    // left as they are, since colouredPiece restores them.
    for (int i = 1; i < 6; ++i) {
        double a = M_PI + i * M_PI / 6;
        cairo_move_to(cr, 0.12 * std::cos(a), 0.12 * std::sin(a));
        cairo_line_to(cr, 0.66 * std::cos(a), 0.66 * std::sin(a));
    }
    c.light.use(cr, 0.75);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 0.04, 0.8, M_PI * 1.04, M_PI * 1.96);
    c.light.stroke(cr, 0.08, 0.5);
}

void blossom(cairo_t* cr, const CandyColour&) {
    Shapes::circle(cr, 0, 0.04, 0.26);
    // The inner circle's centre sits up and to the left of the outer one, so the pale spot looks
    // lit from that side.
    cairo_pattern_t* p = cairo_pattern_create_radial(-0.08, -0.04, 0.02, 0, 0.04, 0.28);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.98, 0.7);
    cairo_pattern_add_color_stop_rgb(p, 1, 1, 0.75, 0.15);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void bevel(cairo_t* cr, const CandyColour& c) {
    Shapes::polygon(cr, {{0, -0.52}, {0.55, 0.45}, {-0.55, 0.45}}, 0.12);
    c.light.stroke(cr, 0.08, 0.65);
}

void twists(cairo_t* cr, const CandyColour& c) {
    // Turns everything drawn after it, the middle ellipse included; colouredPiece undoes the turn
    // before the gloss.
    cairo_rotate(cr, -0.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 0.06);
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, s * 0.62, -0.3);
        cairo_line_to(cr, s * 0.5, 0);
        cairo_line_to(cr, s * 0.62, 0.3);
    }
    c.dark.use(cr, 0.5);
    cairo_stroke(cr);
    Shapes::ellipse(cr, 0, 0, 0.32, 0.26);
    c.light.fill(cr, 0.35);
}

struct PieceLook {
    Shape shape;
    void (*detail)(cairo_t*, const CandyColour&);
};

// The position is the piece id less one, so the order is fixed: the orange slice at index 5 is
// piece 6.
const PieceLook kLooks[9] = {
    {Shapes::heart, seeds},     {Shapes::star, innerStar}, {Shapes::rhombus, facets},
    {Shapes::crescent, moonStars},  {Shapes::leaf, vein},      {Shapes::slice, segments},
    {Shapes::flower, blossom},  {Shapes::triangle, bevel}, {Shapes::wrapped, twists},
};

// Takes ids 1 to 9 only, as nothing checks the index. The detail goes over the body and under the
// gloss, and the save and restore keep its line settings and transforms away from the gloss.
void colouredPiece(cairo_t* cr, int id) {
    const PieceLook& look = kLooks[id - 1];
    CandyColour colour = Palette::piece(id);
    CandyPainter::shadow(cr, look.shape);
    CandyPainter::body(cr, look.shape, colour);
    cairo_save(cr);
    // A cairo save does not cover the current path, so it is cleared here before the detail adds
    // its own.
    cairo_new_path(cr);
    look.detail(cr, colour);
    cairo_restore(cr);
    CandyPainter::gloss(cr, look.shape);
}

void cupShape(cairo_t* cr) {
    Shapes::polygon(cr, {{-0.66, 0.05}, {0.66, 0.05}, {0.46, 0.95}, {-0.46, 0.95}}, 0.1);
}

void frostingShape(cairo_t* cr) {
    Shapes::ellipse(cr, 0, 0.02, 0.8, 0.26);
    Shapes::ellipse(cr, 0, -0.26, 0.62, 0.26);
    Shapes::ellipse(cr, 0, -0.5, 0.38, 0.22);
}

void cherryShape(cairo_t* cr) {
    Shapes::circle(cr, 0.04, -0.76, 0.2);
}

// The three parts as one silhouette, for the effects that treat the cupcake as a whole; cupcake
// paints the bodies part by part to give each its colour.
void cupcakeShape(cairo_t* cr) {
    cupShape(cr);
    frostingShape(cr);
    cherryShape(cr);
}

// The collectable: a cupcake, nothing like a coloured piece.
void cupcake(cairo_t* cr) {
    CandyPainter::shadow(cr, cupcakeShape);
    // Painted from the bottom up: the frosting reaches down to y 0.28 and hides the cup's rim at
    // 0.05, and the cherry then covers the frosting's tip.
    CandyPainter::body(cr, cupShape, Palette::sky());
    cairo_set_line_width(cr, 0.06);
    // The pleats start 1.2 times as far out as they end, 0.36 against 0.3, to follow the cup's
    // taper.
    for (double x : {-0.3, 0.0, 0.3}) {
        cairo_move_to(cr, x * 1.2, 0.14);
        cairo_line_to(cr, x, 0.88);
    }
    Palette::sky().dark.use(cr, 0.5);
    cairo_stroke(cr);
    CandyPainter::body(cr, frostingShape, Palette::berry());
    CandyPainter::body(cr, cherryShape, Palette::piece(1));
    CandyPainter::gloss(cr, frostingShape, 0.8);
}

// The colour bomb: a dark chocolate ball covered in sprinkles of every colour.
void sprinkleBall(cairo_t* cr) {
    CandyPainter::shadow(cr, Shapes::round);
    CandyPainter::body(cr, Shapes::round, Palette::chocolate());
    // The fixed seed gives the same sprinkles on every run; adding or reordering draws from it
    // changes the picture.
    Rng rng(100);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 0.1);
    for (int i = 0; i < 22; ++i) {
        // The square root spreads the sprinkles evenly over the area instead of crowding the
        // middle: a draw of 0.25 gives radius 0.36, half of 0.72, which encloses a quarter of the
        // disc.
        double a = rng.range(0, 2 * M_PI), r = 0.72 * std::sqrt(rng.unit());
        double x = r * std::cos(a), y = r * std::sin(a), turn = rng.range(0, M_PI);
        cairo_move_to(cr, x - 0.09 * std::cos(turn), y - 0.09 * std::sin(turn));
        cairo_line_to(cr, x + 0.09 * std::cos(turn), y + 0.09 * std::sin(turn));
        Palette::piece(i % 8 + 1).light.mix(Palette::piece(i % 8 + 1).base, 0.5).use(cr);
        cairo_stroke(cr);
    }
    CandyPainter::gloss(cr, Shapes::round);
}

// Must branch on the same ids as plainPiece, or the glow and ribbon would follow a different
// outline from the candy.
Shape silhouette(int id) {
    if (id == 50) return cupcakeShape;
    if (id == 100) return Shapes::round;
    return kLooks[id - 1].shape;
}

void plainPiece(cairo_t* cr, int id) {
    if (id == 50) cupcake(cr);
    else if (id == 100) sprinkleBall(cr);
    else colouredPiece(cr, id);
}

void rainbowGlow(cairo_t* cr) {
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        // Six arcs of 60 degrees close the ring. With its width of 0.16 it reaches 1.14 units, or
        // about 0.96 after specialPiece's scaling, inside the cell's half width of about 1.16.
        cairo_arc(cr, 0, 0, 1.06, i * M_PI / 3, (i + 1) * M_PI / 3);
        Palette::piece(i + 1).base.stroke(cr, 0.16, 0.9);
    }
}

void specialPiece(cairo_t* cr, int id) {
    Shape shape = silhouette(id);
    cairo_save(cr);
    cairo_scale(cr, 0.84, 0.84);
    // The glow comes first to lie behind the piece; the stripes and white outline come last to lie
    // over it.
    CandyPainter::glow(cr, shape, Rgb::hex(0xffe14d), 0.7, 0.95);
    if (id == 100) rainbowGlow(cr);
    plainPiece(cr, id);
    CandyPainter::stripes(cr, shape, Palette::white(), 0.3);
    cairo_new_path(cr);
    shape(cr);
    Rgb{1, 1, 1}.stroke(cr, 0.07, 0.9);
    cairo_restore(cr);
    // Drawn after the restore, so the sparkles keep their full size and place whatever the piece's
    // scale.
    CandyPainter::sparkle(cr, 0.6, -0.62, 0.3, 0.95);
    CandyPainter::sparkle(cr, -0.66, 0.58, 0.18, 0.8);
}

// side is 1 or -1 and mirrors the loop; both loops start and end at (0, -0.66), where the knot
// covers the join.
void bowLoop(cairo_t* cr, double side) {
    cairo_move_to(cr, 0, -0.66);
    cairo_curve_to(cr, side * 0.2, -1.0, side * 0.52, -0.96, side * 0.42, -0.7);
    cairo_curve_to(cr, side * 0.36, -0.56, side * 0.14, -0.6, 0, -0.66);
    cairo_close_path(cr);
}

void knot(cairo_t* cr) { Shapes::ellipse(cr, 0, -0.66, 0.12, 0.1); }

// A gift: the colour's own candy, a little smaller, tied with a golden ribbon and a bow,
// so it keeps its silhouette and still reads as something to win.
void giftPiece(cairo_t* cr, int id) {
    Shape shape = silhouette(id);
    // Gold on the yellow and orange candies would not show: theirs is berry.
    const CandyColour ribbon = id == 2 || id == 6 ? Palette::berry() : Palette::gold();
    cairo_save(cr);
    // Lowers the candy to leave room for the bow above it.
    cairo_translate(cr, 0, 0.08);
    cairo_scale(cr, 0.86, 0.86);
    plainPiece(cr, id);
    // This inner save exists for the clip, which only a restore takes away again. The bands are
    // 2.4 long, more than the candy, so the clip decides where they end.
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, -0.11, -1.2, 0.22, 2.4);
    cairo_rectangle(cr, -1.2, -0.11, 2.4, 0.22);
    ribbon.base.fill(cr);
    cairo_rectangle(cr, -0.11, -1.2, 0.22, 2.4);
    cairo_rectangle(cr, -1.2, -0.11, 2.4, 0.22);
    ribbon.dark.stroke(cr, 0.04);
    cairo_restore(cr);
    cairo_restore(cr);
    // Both restores have passed, so the bow is neither clipped nor shrunk and can stand out above
    // the candy.
    for (double side : {-1.0, 1.0}) CandyPainter::candy(cr, [side](cairo_t* c) { bowLoop(c, side); }, ribbon);
    CandyPainter::candy(cr, knot, ribbon);
}

}  // namespace

void PieceArt::draw(cairo_t* cr, int id, bool special, double size) {
    cairo_save(cr);
    // At size 64 a unit is 27.52 pixels, so the cell reaches about 1.16 units each way, leaving a
    // margin round shapes about one unit in radius.
    cairo_scale(cr, size * 0.43, size * 0.43);
    cairo_translate(cr, 0, -0.03);
    if (special) specialPiece(cr, id);
    else plainPiece(cr, id);
    cairo_restore(cr);
}

void PieceArt::generate(AssetSet& assets) {
    for (int id : kIds) {
        for (int special = 0; special < 2; ++special) {
            Canvas canvas(kCell, kCell);
            cairo_translate(canvas.cr(), kCell / 2.0, kCell / 2.0);
            draw(canvas.cr(), id, special == 1, kCell);
            assets.add("element/e_" + std::to_string(id) + "_" + std::to_string(special) + ".png", canvas.png());
        }
    }
    for (int id = 1; id <= kColours; ++id) {
        Canvas canvas(kCell, kCell);
        cairo_t* cr = canvas.cr();
        cairo_translate(cr, kCell / 2.0, kCell / 2.0);
        // giftPiece is called directly rather than through draw, so the scale is set here; keep
        // the factor equal to draw's for the candies to match.
        cairo_scale(cr, kCell * 0.43, kCell * 0.43);
        giftPiece(cr, id);
        assets.add("element/gift_" + std::to_string(id) + ".png", canvas.png());
    }
}
