/*
 * Paints the level map's background bands, then its buttons, glow, marker pin and lock, and adds
 * them to the AssetSet as PNGs. Map heights grow upwards while cairo's y grows downwards, so each
 * band gets the map height of its upper edge as `top` and draws a height y at top - y. Ground
 * colours, path and scenery all derive from map coordinates, not from the single picture, which is
 * what makes neighbouring bands meet without a visible step. The smaller pictures are independent
 * of the bands.
 */
#include "tools/assetgen/MapArt.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/CandyPainter.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/MapPath.h"
#include "tools/assetgen/MapScenery.h"
#include "tools/assetgen/Rng.h"
#include "tools/assetgen/Shapes.h"

namespace {

// The ground colour of each scenery band, bottom to top: candy meadow, lemon fields,
// chocolate hills, cotton-candy clouds, ice-cream mountains, jelly forest, twilight and
// the starry sky round the sugar castle.
const unsigned GROUND[MapPath::SEGMENTS] = {0xbdf0b0, 0xfff0a0, 0xe9c49c, 0xffc4e6,
                                            0xcfe8ff, 0xaef0d2, 0xc9a6ff, 0x8a6ad0};

// The colour at height y, blended between the bands' middles so the bands join smoothly.
Rgb groundAt(double y) {
    // A band shows its pure colour at its middle: half a band up gives 0, so low is 0 and t is 0.
    // At the border to the next band the value is 0.5, an even mix. Rounding down with floor keeps
    // t from 0 to 1 below the first middle too, where the value is negative; clamping then repeats
    // the outermost colour.
    double band = y / MapPath::SEGMENT_HEIGHT - 0.5;
    int low = static_cast<int>(std::floor(band));
    double t = band - low;
    auto clampBand = [](int b) { return b < 0 ? 0 : (b >= MapPath::SEGMENTS ? MapPath::SEGMENTS - 1 : b); };
    return Rgb::hex(GROUND[clampBand(low)]).mix(Rgb::hex(GROUND[clampBand(low + 1)]), t);
}

void fillGround(cairo_t* cr, double top) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, MapPath::SEGMENT_HEIGHT);
    // The last stop of one band and the first stop of the band below it ask for the same height,
    // so the colours agree at the seam. The fifth stop falls on the band's middle, where the blend
    // changes to another pair of colours.
    for (int i = 0; i <= 8; ++i) {
        double f = i / 8.0;
        groundAt(top - f * MapPath::SEGMENT_HEIGHT).addStop(p, f);
    }
    cairo_rectangle(cr, 0, 0, MapPath::WIDTH, MapPath::SEGMENT_HEIGHT);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Sugar sprinkles scattered over the ground, a little lighter than it.
void sprinkles(cairo_t* cr, int segment, double top) {
    // A fixed seed per band gives the same scatter on every run and a different one in each band.
    // The order of the draws for x, y and angle is part of that result.
    Rng rng(100 + segment);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 4.4);
    for (int i = 0; i < 110; ++i) {
        // Half a turn of angles is enough, since a 12 unit stroke looks the same when turned by
        // 180 degrees.
        double x = rng.range(0, MapPath::WIDTH), y = rng.range(0, MapPath::SEGMENT_HEIGHT), a = rng.range(0, M_PI);
        cairo_move_to(cr, x - 6 * std::cos(a), y - 6 * std::sin(a));
        cairo_line_to(cr, x + 6 * std::cos(a), y + 6 * std::sin(a));
        groundAt(top - y).lighter(0.45).use(cr, 0.7);
        cairo_stroke(cr);
    }
}

// The path as one smooth curve through every level (Catmull-Rom turned into Béziers),
// running on past both ends; `top` is the band's upper edge, y is flipped into the picture.
void pathCurve(cairo_t* cr, double top) {
    std::vector<Pt> points;
    // The curve itself runs from point -1 to LEVELS + 1. The outermost points at either end only
    // give the direction there, because each piece needs a neighbour on both sides.
    for (int n = -2; n <= MapPath::LEVELS + 2; ++n) {
        Pt c = MapPath::centre(n);
        points.push_back(Pt{c.x, top - c.y});
    }
    cairo_new_path(cr);
    cairo_move_to(cr, points[1].x, points[1].y);
    for (size_t i = 1; i + 2 < points.size(); ++i) {
        const Pt &a = points[i - 1], &b = points[i], &c = points[i + 1], &d = points[i + 2];
        // Each control point lies a sixth of the distance between the neighbours away from its
        // end. With a, b and c at x 0, 60 and 120, the first one is at 60 + 120 / 6 = 80. Pieces
        // that meet share this direction, so no corner shows.
        cairo_curve_to(cr, b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6, c.x - (d.x - b.x) / 6, c.y - (d.y - b.y) / 6,
                       c.x, c.y);
    }
}

// Strokes the same curve from widest to narrowest, so each layer leaves a rim of the one before.
// Stroking uses up the path, hence the rebuild for each layer. The whole curve is drawn in every
// band and the canvas cuts it off, so both line and dots continue across the seams.
void path(cairo_t* cr, double top) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_save(cr);
    // Moved down by 8, the 76 wide shadow reaches 46 below the middle of the path. The border
    // reaches 36, so 10 units of shadow stay visible.
    cairo_translate(cr, 0, 8);
    pathCurve(cr, top);
    cairo_set_source_rgba(cr, 0.25, 0.06, 0.25, 0.22);
    cairo_set_line_width(cr, 76);
    cairo_stroke(cr);
    cairo_restore(cr);
    pathCurve(cr, top);
    Rgb::hex(0xc98a5a).stroke(cr, 72);
    pathCurve(cr, top);
    Rgb::hex(0xfff3de).stroke(cr, 58);
    pathCurve(cr, top);
    Rgb::hex(0xffe2b8).stroke(cr, 30, 0.7);
    // Dashes of almost no length with round caps become dots as wide as the line, 12 units, about
    // 30 apart. The dash must be switched off afterwards, or the front scenery's strokes would be
    // dotted too.
    const double dots[] = {0.1, 30};
    cairo_set_dash(cr, dots, 2, 0);
    pathCurve(cr, top);
    Rgb::hex(0xff7fb8).stroke(cr, 12);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void background(AssetSet& assets, int segment, const std::vector<Decoration>& scenery) {
    Canvas canvas(static_cast<int>(MapPath::WIDTH / 2), static_cast<int>(MapPath::SEGMENT_HEIGHT / 2));
    cairo_t* cr = canvas.cr();
    // Halving the scale lets everything below use full map units on the half-size canvas.
    cairo_scale(cr, 0.5, 0.5);
    double top = (segment + 1) * MapPath::SEGMENT_HEIGHT;
    fillGround(cr, top);
    sprinkles(cr, segment, top);
    // Each band receives the complete scenery list and its own top edge. The back layer must come
    // before the path and the front layer after it, so that the path lies between them.
    MapScenery::draw(cr, scenery, top, MapScenery::Layer::BACK);
    path(cr, top);
    MapScenery::draw(cr, scenery, top, MapScenery::Layer::FRONT);
    assets.add("LevelSelect/map_bg_" + std::to_string(segment + 1) + ".png", canvas.png());
}

void disc(cairo_t* cr) { Shapes::circle(cr, 0, 0, 0.86); }
void ring(cairo_t* cr) {
    Shapes::circle(cr, 0, 0, 0.86);
    // The new sub-path prevents a line from the outer circle to the inner one. Running the inner
    // arc backwards makes it a hole under cairo's default winding rule.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 0, 0, 0.66, 2 * M_PI, 0);
}

// A round sweet with a white sugar ring, the number goes in its middle.
void levelButton(cairo_t* cr, double w, double h, const CandyColour& colour) {
    Shapes::unitBox(cr, w, h, 3);
    CandyPainter::candy(cr, disc, colour);
    CandyPainter::body(cr, ring, CandyColour{Rgb{1, 1, 1}, Rgb{1, 1, 1}, colour.dark.lighter(0.4)});
    CandyPainter::gloss(cr, disc, 0.8);
}

void padlock(cairo_t* cr) {
    // Clearing the path matters because cairo_arc draws a line from a current point left by
    // earlier drawing. The arc from pi to 2 pi is the upper half circle, and its ends are covered
    // by the body painted next.
    cairo_new_path(cr);
    cairo_arc(cr, 0, -0.12, 0.26, M_PI, 2 * M_PI);
    cairo_set_line_width(cr, 0.12);
    Rgb::hex(0x6a5a7a).use(cr);
    cairo_stroke(cr);
    CandyPainter::body(cr, [](cairo_t* c) { Shapes::roundedRect(c, -0.38, -0.14, 0.76, 0.58, 0.12); },
                       CandyColour{Rgb::hex(0xffd35a), Rgb::hex(0xfff2b0), Rgb::hex(0xa87000)});
    Shapes::circle(cr, 0, 0.1, 0.08);
    Rgb::hex(0x6a4a10).fill(cr);
}

void lockedButton(cairo_t* cr, double w, double h) {
    Shapes::unitBox(cr, w, h, 3);
    CandyColour grey{Rgb::hex(0xc4b6d4), Rgb::hex(0xeee6f6), Rgb::hex(0x7a6a90)};
    CandyPainter::candy(cr, disc, grey);
    padlock(cr);
}

void activeGlow(cairo_t* cr, double w, double h) {
    cairo_translate(cr, w / 2, h / 2);
    // Inside the inner radius the first colour continues unchanged; outwards it fades to nothing
    // at w / 2, so the disc has no hard edge. Sizes come from w alone, which suits a square
    // picture.
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, w * 0.2, 0, 0, w / 2);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.55, 0.95);
    cairo_pattern_add_color_stop_rgba(glow, 0.6, 1, 0.8, 0.3, 0.45);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.7, 0.3, 0);
    Shapes::circle(cr, 0, 0, w / 2);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        CandyPainter::sparkle(cr, std::cos(a) * w * 0.4, std::sin(a) * w * 0.4, i % 2 ? 7 : 11, 0.95);
    }
}

// A map pin: a round frame on a pointed stem; the head picture sits in the round part.
void pinShape(cairo_t* cr) {
    cairo_new_sub_path(cr);
    // The arc goes from the lower left over the top to the lower right, about (-0.48, 0.1) to
    // (0.48, 0.1). The lines to the tip close the gap at the bottom.
    cairo_arc(cr, 0, -0.3, 0.62, 0.78 * M_PI, 2.22 * M_PI);
    cairo_line_to(cr, 0, 0.96);
    cairo_close_path(cr);
}

void markerPin(cairo_t* cr, double w, double) {
    // These numbers fit the 88 by 112 picture: the tip lands at 62 + 42 * 0.96, about 102, and the
    // round opening is centred near y 49 with radius 21. The height argument is ignored, so
    // another size needs new numbers.
    cairo_translate(cr, w / 2, 62);
    cairo_scale(cr, 42, 42);
    CandyPainter::candy(cr, pinShape, Palette::gold());
    Shapes::circle(cr, 0, -0.3, 0.5);
    Rgb::hex(0xfff6e6).fill(cr);
}

void add(AssetSet& assets, const std::string& path, int w, int h,
         const std::function<void(cairo_t*, double, double)>& draw) {
    assets.add("LevelSelect/" + path, Canvas::drawn(w, h, draw));
}

}  // namespace

void MapArt::generate(AssetSet& assets) {
    // Planned once and shared, so all bands draw from the same decorations.
    std::vector<Decoration> scenery = MapScenery::plan();
    for (int segment = 0; segment < MapPath::SEGMENTS; ++segment) background(assets, segment, scenery);
    add(assets, "level.png", 88, 88, [](cairo_t* cr, double w, double h) { levelButton(cr, w, h, Palette::berry()); });
    add(assets, "level_dis.png", 88, 88, lockedButton);
    add(assets, "active_level.png", 150, 150, activeGlow);
    add(assets, "head_tip.png", 88, 112, markerPin);
    add(assets, "lock.png", 56, 56, [](cairo_t* cr, double w, double h) {
        Shapes::unitBox(cr, w, h, 2);
        // The padlock reaches 0.44 up and down including its line width, so 1.6 stretches it to
        // about 0.7 of the unit space.
        cairo_scale(cr, 1.6, 1.6);
        padlock(cr);
    });
}
