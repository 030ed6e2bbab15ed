/*
 * Scatters sweets, clouds, trees and hills over the map's bands and paints them with cairo. plan
 * builds one list in map units, y upwards, from a single seeded generator; draw picks from it what
 * touches one band and hands it to drawOne, which calls the painter of its kind. The same list has
 * to be passed for neighbouring bands, or things that cross an edge would not meet. The painters
 * work in picture pixels with y downwards, so they take a converted y and not the one stored in
 * the Decoration.
 */
#include "tools/assetgen/MapScenery.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "tools/assetgen/CandyPainter.h"
#include "tools/assetgen/MapPath.h"
#include "tools/assetgen/Rng.h"
#include "tools/assetgen/Shapes.h"

namespace {

using Kind = Decoration::Kind;

// What grows in each band, bottom to top (MapArt's ground colours).
const Kind BAND_THINGS[MapPath::SEGMENTS][2] = {
    {Kind::LOLLIPOP, Kind::GUMDROP}, {Kind::CANE, Kind::GUMDROP},   {Kind::CHOCOLATE, Kind::LOLLIPOP},
    {Kind::CLOUD, Kind::GUMDROP},    {Kind::MOUNTAIN, Kind::CLOUD}, {Kind::TREE, Kind::GUMDROP},
    {Kind::STAR, Kind::CLOUD},       {Kind::STAR, Kind::TREE},
};
// One tone per band, bottom to top. A hill looks its tone up through Decoration::colour, which for
// hills holds the band number and not a piece colour.
const unsigned HILL_TONE[MapPath::SEGMENTS] = {0x8fdc8a, 0xffd86a, 0xb97a4e, 0xff9fd2,
                                               0xa8d4ff, 0x6fd8ac, 0xa486e8, 0x6a4ab0};

// How far the path is from (x, y): its x at that height, found between the two levels.
double distanceToPath(double x, double y) {
    // Turns the height back into a fractional level number, taking levels as LEVEL_STEP apart: two
    // and a half steps above level 1 gives 3.5.
    double n = (y - MapPath::centre(1).y) / MapPath::LEVEL_STEP + 1;
    double best = 1e9;
    // Tries 13 points, for 3.5 from level 2 to level 5, since the nearest point of the path may
    // lie at another height. Quarter steps are exact in binary, so the last point is not lost to
    // rounding.
    for (double t = std::floor(n) - 1; t <= std::floor(n) + 2; t += 0.25) {
        Pt c = MapPath::centre(t);
        best = std::min(best, std::hypot(c.x - x, c.y - y));
    }
    return best;
}

// Throws random spots into the band and keeps those clear of the path. After 400 tries it gives
// up, so a crowded band may get fewer than `count`. Rejected tries use up random numbers too, so
// changing a count, size or margin moves everything scattered afterwards.
void scatter(std::vector<Decoration>& out, Rng& rng, int band, Kind kind, int count, double size) {
    double bottom = band * MapPath::SEGMENT_HEIGHT;
    for (int placed = 0, tries = 0; placed < count && tries < 400; ++tries) {
        double s = size * rng.range(0.75, 1.25);
        double x = rng.range(20, MapPath::WIDTH - 20), y = rng.range(bottom + 30, bottom + MapPath::SEGMENT_HEIGHT - 30);
        // The clearance grows with the thing: at size 44, s runs from 33 to 55 and the centre must
        // stay 103 to 125 units from the path. Only the path is checked, so things may overlap
        // each other.
        if (distanceToPath(x, y) < 70 + s) continue;
        out.push_back(Decoration{kind, x, y, s, 1 + static_cast<int>(rng.range(0, 8))});
        ++placed;
    }
}

// Four hills a band, at 130, 380, 630 and 880 above its bottom, left and right in turn. Their
// centres lie 20 units outside the map, so only the inner part of each shows. They use no random
// numbers.
void hills(std::vector<Decoration>& out, int band) {
    double bottom = band * MapPath::SEGMENT_HEIGHT;
    for (int i = 0; i < 4; ++i) {
        double x = (i % 2) ? MapPath::WIDTH + 20 : -20;
        out.push_back(Decoration{Kind::HILL, x, bottom + 130 + i * 250, 210, band});
    }
}

// Unit-space drawing at (x, y) in picture pixels, `s` pixels to a unit.
template <typename Draw>
void at(cairo_t* cr, double x, double y, double s, Draw draw) {
    // Save and restore keep the scale from leaking into the next drawing. Inside `draw` line
    // widths are in units as well, so a stroke of 0.12 grows with `s`.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    draw(cr);
    cairo_restore(cr);
}

// `y` is the height in the picture; d.y is still in map units and must not be used here.
void hill(cairo_t* cr, const Decoration& d, double y) {
    Rgb tone = Rgb::hex(HILL_TONE[d.colour]);
    Shapes::ellipse(cr, d.x, y, d.size * 1.2, d.size * 0.8);
    tone.fill(cr, 0.85);
    // The highlight is shifted 30 pixels towards the middle of the map, where the hill is visible.
    Shapes::ellipse(cr, d.x + (d.x < 0 ? 30 : -30), y - d.size * 0.45, d.size * 0.5, d.size * 0.12, 0);
    tone.lighter(0.5).fill(cr, 0.6);
}

// (x, y) is the middle of the sweet, and the stick hangs down from there. The stick is painted
// first so that the sweet hides its upper end.
void lollipop(cairo_t* cr, double x, double y, double s, int colour) {
    CandyPainter::cane(cr, x, y, x, y + s * 1.1, s * 0.16);
    at(cr, x, y, s * 0.55, [colour](cairo_t* c) {
        CandyPainter::candy(c, [](cairo_t* d) { Shapes::circle(d, 0, 0, 0.95); }, Palette::piece(colour));
        CandyPainter::swirl(c, 2.2, 0.1, 0.13, 0.14);
    });
}

void gumdrop(cairo_t* cr, double x, double y, double s, int colour) {
    at(cr, x, y, s * 0.5, [colour](cairo_t* c) {
        CandyPainter::candy(c, [](cairo_t* d) {
            cairo_move_to(d, -0.9, 0.6);
            cairo_curve_to(d, -0.9, -1.1, 0.9, -1.1, 0.9, 0.6);
            cairo_close_path(d);
        }, Palette::piece(colour));
        for (double px : {-0.4, 0.1, 0.45}) {
            Shapes::circle(c, px, -0.1 + px * 0.3, 0.07);
            Rgb{1, 1, 1}.fill(c, 0.8);
        }
    });
}

// The hook is a half circle centred 0.3 s to the right with radius 0.3 s, so it starts exactly at
// x, on top of the stem.
void cane(cairo_t* cr, double x, double y, double s) {
    CandyPainter::cane(cr, x, y + s, x, y - s * 0.4, s * 0.22);
    // Without a fresh path, cairo_arc would join a leftover current point to the arc with a
    // straight line.
    cairo_new_path(cr);
    cairo_arc(cr, x + s * 0.3, y - s * 0.4, s * 0.3, M_PI, 2 * M_PI);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Rgb::hex(0x8a1020).stroke(cr, s * 0.22);
    // The arc is built again for the narrower white stroke, which leaves a dark rim of 0.035 s on
    // either side.
    cairo_arc(cr, x + s * 0.3, y - s * 0.4, s * 0.3, M_PI, 2 * M_PI);
    Rgb{1, 1, 1}.stroke(cr, s * 0.15);
}

void chocolate(cairo_t* cr, double x, double y, double s) {
    at(cr, x, y, s * 0.7, [](cairo_t* c) {
        auto mound = [](cairo_t* d) {
            cairo_move_to(d, -1, 0.5);
            cairo_curve_to(d, -0.9, -0.3, -0.4, -0.9, 0, -0.9);
            cairo_curve_to(d, 0.4, -0.9, 0.9, -0.3, 1, 0.5);
            cairo_close_path(d);
        };
        CandyPainter::candy(c, mound, Palette::chocolate());
        cairo_move_to(c, -0.7, -0.35);
        cairo_curve_to(c, -0.3, -0.1, 0.2, -0.6, 0.7, -0.3);
        Rgb::hex(0xfff4e6).stroke(c, 0.12, 0.9);
    });
}

void cloud(cairo_t* cr, double x, double y, double s) {
    // Each puff is filled on its own at 0.8 opacity, so the cloud is denser where puffs overlap.
    for (auto [dx, dy, r] : {std::tuple{-0.55, 0.1, 0.45}, {0.0, -0.15, 0.6}, {0.55, 0.1, 0.45}, {0.0, 0.2, 0.45}}) {
        Shapes::circle(cr, x + dx * s, y + dy * s, r * s);
        Rgb{1, 1, 1}.fill(cr, 0.8);
    }
}

void mountain(cairo_t* cr, double x, double y, double s) {
    at(cr, x, y, s, [](cairo_t* c) {
        Shapes::polygon(c, {{-1, 0.6}, {0, -0.8}, {1, 0.6}}, 0.12);
        Rgb::hex(0x8fb8f0).fill(c);
        // The snow follows the slopes: at y -0.2 the mountain is 0.43 wide on each side, and the
        // cap stops at 0.42.
        Shapes::polygon(c, {{-0.42, -0.2}, {0, -0.8}, {0.42, -0.2}, {0.2, -0.05}, {0, -0.22}, {-0.2, -0.05}}, 0.06);
        Rgb{1, 1, 1}.fill(c);
        Shapes::circle(c, 0, -0.86, 0.12);
        Palette::piece(1).base.fill(c);
    });
}

void tree(cairo_t* cr, double x, double y, double s, int colour) {
    CandyPainter::cane(cr, x, y + s * 0.2, x, y + s, s * 0.18);
    at(cr, x, y - s * 0.2, s * 0.6, [colour](cairo_t* c) {
        // Colour 1 is swapped for piece 8 here; the other colours are used as they are.
        CandyPainter::candy(c, [](cairo_t* d) { Shapes::polygon(d, {{0, -1}, {0.85, 0.7}, {-0.85, 0.7}}, 0.3); },
                            Palette::piece(colour == 1 ? 8 : colour));
    });
}

void star(cairo_t* cr, double x, double y, double s) {
    CandyPainter::sparkle(cr, x, y, s * 0.35, 0.95);
    at(cr, x + s * 0.6, y + s * 0.5, s * 0.14, [](cairo_t* c) {
        Shapes::polygon(c, Shapes::starPoints(5, 0.45), 0.1);
        Rgb::hex(0xfff1a8).fill(c);
    });
}

void castle(cairo_t* cr, double x, double y, double s) {
    // Towers, wall and door all stand on y 0.8. The towers' inner edges at 0.5 meet the wall's
    // sides, and the door comes last because it lies on the wall.
    at(cr, x, y, s, [](cairo_t* c) {
        CandyColour wall{Rgb::hex(0xffd6ec), Rgb{1, 1, 1}, Rgb::hex(0xc0609a)};
        for (double tx : {-0.7, 0.7}) {
            CandyPainter::body(c, [tx](cairo_t* d) { Shapes::roundedRect(d, tx - 0.2, -0.6, 0.4, 1.4, 0.06); }, wall);
            CandyPainter::body(c, [tx](cairo_t* d) { Shapes::polygon(d, {{tx - 0.28, -0.6}, {tx, -1.1}, {tx + 0.28, -0.6}}, 0.04); },
                               Palette::berry());
        }
        CandyPainter::body(c, [](cairo_t* d) { Shapes::roundedRect(d, -0.5, -0.3, 1.0, 1.1, 0.06); }, wall);
        CandyPainter::body(c, [](cairo_t* d) { Shapes::polygon(d, {{-0.38, -0.3}, {0, -1.0}, {0.38, -0.3}}, 0.04); },
                           Palette::gold());
        Shapes::roundedRect(c, -0.16, 0.3, 0.32, 0.5, 0.16);
        Rgb::hex(0x7a2a5a).fill(c);
    });
}

void drawOne(cairo_t* cr, const Decoration& d, double y) {
    switch (d.kind) {
        case Kind::HILL: hill(cr, d, y); break;
        case Kind::LOLLIPOP: lollipop(cr, d.x, y, d.size, d.colour); break;
        case Kind::GUMDROP: gumdrop(cr, d.x, y, d.size, d.colour); break;
        case Kind::CANE: cane(cr, d.x, y, d.size); break;
        case Kind::CHOCOLATE: chocolate(cr, d.x, y, d.size); break;
        case Kind::CLOUD: cloud(cr, d.x, y, d.size); break;
        case Kind::MOUNTAIN: mountain(cr, d.x, y, d.size); break;
        case Kind::TREE: tree(cr, d.x, y, d.size, d.colour); break;
        case Kind::STAR: star(cr, d.x, y, d.size); break;
        case Kind::CASTLE: castle(cr, d.x, y, d.size); break;
    }
}

}  // namespace

// The order of these calls is part of the result: all bands share one generator, so a new scatter
// call changes every later band. The castle comes last and skips the path check, since it stands
// on the path's own line.
std::vector<Decoration> MapScenery::plan() {
    std::vector<Decoration> out;
    Rng rng(2024);
    for (int band = 0; band < MapPath::SEGMENTS; ++band) {
        hills(out, band);
        scatter(out, rng, band, BAND_THINGS[band][0], 6, 44);
        scatter(out, rng, band, BAND_THINGS[band][1], 5, 34);
    }
    // The sugar castle stands where the path ends, a level and a half past the last.
    Pt gate = MapPath::centre(MapPath::LEVELS + 1.4);
    out.push_back(Decoration{Kind::CASTLE, gate.x, gate.y, 120, 0});
    return out;
}

void MapScenery::draw(cairo_t* cr, const std::vector<Decoration>& scenery, double top, Layer layer) {
    for (const Decoration& d : scenery) {
        bool back = d.kind == Kind::HILL;
        if (back != (layer == Layer::BACK)) continue;
        // A margin wider than the painters' own reach, such as 1.2 sizes for a hill, so that
        // nothing is dropped while part of it still shows.
        double reach = d.size * 1.6;
        // The picture covers the heights from `top` down to one SEGMENT_HEIGHT below. A thing
        // across an edge passes the test for both bands and is drawn in each, cut by the picture.
        if (d.y + reach < top - MapPath::SEGMENT_HEIGHT || d.y - reach > top) continue;
        // Flips the axis: a thing 100 units below the upper edge lands on row 100.
        drawOne(cr, d, top - d.y);
    }
}
