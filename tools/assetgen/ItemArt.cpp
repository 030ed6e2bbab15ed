/*
 * Draws small square pictures of items, coins and an energy bolt with cairo and adds them to the
 * AssetSet as PNGs. Each picture gets a fresh canvas whose origin is moved to the middle and
 * scaled, so the drawing code works in a space of about -1 to 1 with y pointing down. The outline
 * functions only build a path and are handed to CandyPainter to be painted; the picture functions
 * stack such parts from back to front. HeadArt adds its own pictures at the end.
 */
#include "tools/assetgen/ItemArt.h"

#include <cmath>
#include <string>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/CandyPainter.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/HeadArt.h"
#include "tools/assetgen/Shapes.h"
#include "tools/assetgen/StrokeFont.h"
#include "tools/assetgen/WordArt.h"

namespace {

void badge(cairo_t* cr) { Shapes::circle(cr, 0, 0, 0.92); }
void wandStar(cairo_t* cr) {
    std::vector<Pt> p = Shapes::starPoints(5, 0.2, 0.44);
    // Moves the star from the origin to the upper end of the cane, which stops at (0.3, -0.3).
    // wand() paints it after the cane, so it covers that end.
    for (Pt& q : p) q = Pt{q.x + 0.42, q.y - 0.42};
    Shapes::polygon(cr, p, 0.06);
}
void bombBall(cairo_t* cr) { Shapes::circle(cr, -0.06, 0.12, 0.72); }
void bombCap(cairo_t* cr) { Shapes::polygon(cr, {{0.18, -0.62}, {0.5, -0.4}, {0.36, -0.24}, {0.06, -0.44}}, 0.06); }
void shovelBlade(cairo_t* cr) {
    Shapes::polygon(cr, {{-0.16, -0.05}, {0.16, -0.05}, {0.46, 0.36}, {0.0, 0.92}, {-0.46, 0.36}}, 0.14);
}
void bolt(cairo_t* cr) {
    Shapes::polygon(cr, {{0.12, -0.95}, {-0.52, 0.12}, {-0.04, 0.12}, {-0.18, 0.95}, {0.52, -0.18}, {0.04, -0.18}},
                    0.06);
}

CandyColour silver() { return CandyColour{Rgb::hex(0xc9d6e8), Rgb::hex(0xffffff), Rgb::hex(0x6a7a94)}; }
CandyColour boltGold() { return CandyColour{Rgb::hex(0xffd21f), Rgb::hex(0xfff6b0), Rgb::hex(0xc06a00)}; }

void wand(cairo_t* cr) {
    CandyPainter::cane(cr, -0.66, 0.66, 0.3, -0.3, 0.2);
    CandyPainter::glow(cr, wandStar, Rgb::hex(0xffe14d), 0.4, 0.8);
    CandyPainter::body(cr, wandStar, Palette::gold());
    CandyPainter::sparkle(cr, -0.2, -0.55, 0.18, 1);
    CandyPainter::sparkle(cr, 0.7, 0.1, 0.14, 1);
}

void bomb(cairo_t* cr) {
    // The fuse starts inside the cap's outline, so it must be painted before bombCap hides that
    // start. Its far end at (0.74, -0.86) is where the spark goes.
    cairo_move_to(cr, 0.34, -0.4);
    cairo_curve_to(cr, 0.5, -0.75, 0.7, -0.7, 0.74, -0.86);
    Rgb::hex(0x8a5a20).stroke(cr, 0.08);
    CandyPainter::candy(cr, bombBall, CandyColour{Rgb::hex(0x3a3f7a), Rgb::hex(0x8f96e0), Rgb::hex(0x151838)});
    CandyPainter::stripes(cr, bombBall, Rgb::hex(0xff6ab4), 0.5, 0.5);
    CandyPainter::body(cr, bombCap, silver());
    CandyPainter::sparkle(cr, 0.76, -0.86, 0.2, 1);
}

void shovel(cairo_t* cr) {
    cairo_save(cr);
    // Cairo applies these to a point in reverse: shift, stretch, then a turn of about 37 degrees.
    // The blade's tip at y 0.92 becomes 0.97, then 1.067, and lands near (-0.65, 0.85), so it
    // stays inside the picture.
    cairo_rotate(cr, 0.65);
    cairo_scale(cr, 1.25, 1.1);
    cairo_translate(cr, 0, 0.05);
    CandyPainter::cane(cr, 0, -0.85, 0, 0.0, 0.2);
    CandyPainter::candy(cr, shovelBlade, silver());
    cairo_restore(cr);
}

void moreMoves(cairo_t* cr) {
    CandyPainter::candy(cr, badge, Palette::mint());
    StrokeFont::drawCentred(cr, '+', -0.78, -0.5, 0.6, 1.0, WordArt::sugar());
    StrokeFont::drawCentred(cr, '5', -0.12, -0.62, 0.9, 1.24, WordArt::sugar());
}

void energyPack(cairo_t* cr, int bolts) {
    CandyPainter::candy(cr, badge, Palette::sky());
    for (int i = 0; i < bolts; ++i) {
        cairo_save(cr);
        // Centres the row on 0: two bolts stand at -0.21 and 0.21, three at -0.42, 0 and 0.42 with
        // the middle one raised. In whole-number division two bolts would stand at 0 and 0.42.
        double x = bolts == 1 ? 0 : (i - (bolts - 1) / 2.0) * 0.42;
        cairo_translate(cr, x, bolts == 3 && i == 1 ? -0.08 : 0.04);
        cairo_scale(cr, bolts == 1 ? 0.7 : 0.5, bolts == 1 ? 0.7 : 0.5);
        CandyPainter::body(cr, bolt, boltGold());
        cairo_restore(cr);
    }
}

void coin(cairo_t* cr, const CandyColour& colour) {
    CandyPainter::candy(cr, badge, colour);
    Shapes::polygon(cr, Shapes::starPoints(5, 0.22, 0.46), 0.05);
    colour.light.fill(cr, 0.8);
}

void goldPile(cairo_t* cr) {
    // The upper coin comes last, so it overlaps the two below it.
    const Pt spots[] = {{-0.42, 0.38}, {0.42, 0.38}, {0, -0.12}};
    for (const Pt& p : spots) {
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_scale(cr, 0.55, 0.55);
        coin(cr, Palette::gold());
        cairo_restore(cr);
    }
}

void item(cairo_t* cr, int id) {
    switch (id) {
        case 1: wand(cr); break;
        case 2: bomb(cr); break;
        case 3: shovel(cr); break;
        case 4: moreMoves(cr); break;
        // Ids 5, 6 and 7 become one, two and three bolts. A new item needs its own case, or it
        // ends up here as a pack.
        default: energyPack(cr, id - 4); break;
    }
}

template <typename Draw>
void picture(AssetSet& assets, const std::string& path, int size, Draw draw) {
    Canvas canvas(size, size);
    cairo_translate(canvas.cr(), size / 2.0, size / 2.0);
    // One unit is 46% of the side, 44.16 pixels at size 96, which leaves nearly 4 pixels of margin
    // beyond -1 and 1.
    cairo_scale(canvas.cr(), size * 0.46, size * 0.46);
    draw(canvas.cr());
    assets.add(path, canvas.png());
}

}  // namespace

void ItemArt::generate(AssetSet& assets) {
    for (int id = 1; id <= 7; ++id)
        picture(assets, "public/item_" + std::to_string(id) + ".png", kItemSize, [id](cairo_t* cr) { item(cr, id); });
    picture(assets, "LevelSelect/energy.png", 48, [](cairo_t* cr) { CandyPainter::candy(cr, bolt, boltGold()); });
    picture(assets, "public/goldss.png", 56, goldPile);
    picture(assets, "public/coin.png", 40, [](cairo_t* cr) { coin(cr, silver()); });
    HeadArt::generate(assets);
}
