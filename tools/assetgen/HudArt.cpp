/*
 * Paints the play screen's pictures one by one and stores each as an asset. generate is the table
 * that ties a file name and pixel size to a drawing function, and add runs that function on a
 * canvas of that size. Drawing functions work either directly in pixels from the top left corner
 * or, through inBox, in a unit space of -1 to 1, for which shared outlines such as disc and pill
 * are written.
 */
#include "tools/assetgen/HudArt.h"

#include <cmath>
#include <memory>
#include <string>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/CandyPainter.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Rng.h"
#include "tools/assetgen/Shapes.h"
#include "tools/assetgen/WordArt.h"

namespace {

using Draw = void (*)(cairo_t*, double w, double h);

// Draw is a plain function pointer, so a lambda handed in here can't capture.
void add(AssetSet& assets, const std::string& path, int w, int h, Draw draw) {
    assets.add("GameLayer/" + path, Canvas::drawn(w, h, draw));
}

// Draws a shape given in unit space into the box (x, y, w, h) of pixels.
void inBox(cairo_t* cr, double x, double y, double w, double h, const std::function<void(cairo_t*)>& draw) {
    // Maps -1..1 on both axes to the box. A box that is not square stretches the shape and its
    // line widths too: the jar's 176 x 168 box scales by 88 and 84. The restore brings back the
    // caller's transform but leaves the path, so an outline left unfilled in draw survives the
    // call.
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, w / 2, h / 2);
    draw(cr);
    cairo_restore(cr);
}

void pill(cairo_t* cr) { Shapes::roundedRect(cr, -0.94, -0.8, 1.88, 1.6, 0.8); }
void disc(cairo_t* cr) { Shapes::circle(cr, 0, 0, 0.9); }

// Half-size background, shown at scale 2: a sugar-pink sky over lavender with sprinkles.
void background(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    Rgb::gradientFill(cr, 0, 0, 0, h, {{0, 0xffb3d9}, {0.55, 0xc9a6ff}, {1, 0x8f6ad8}});
    Rng rng(7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2.2);
    for (int i = 0; i < 70; ++i) {
        // The draws happen in the order x, y, angle, and swapping them changes the pattern. Half a
        // turn of angle is enough because a stroke looks the same from both ends.
        double x = rng.range(0, w), y = rng.range(0, h), a = rng.range(0, M_PI);
        cairo_move_to(cr, x - 3 * std::cos(a), y - 3 * std::sin(a));
        cairo_line_to(cr, x + 3 * std::cos(a), y + 3 * std::sin(a));
        Palette::piece(i % 8 + 1).light.use(cr, 0.55);
        cairo_stroke(cr);
    }
}

// The header's shape: a slab hanging from the top edge with a scalloped lower rim.
void headerShape(cairo_t* cr, double w, double body) {
    // The slab starts beyond the top and both sides, so its top corners stay out of view. Scallops
    // of radius 20 stand 40 apart and just touch: at w 640 their centres run from 20 to 620,
    // sixteen in all.
    Shapes::roundedRect(cr, -20, -40, w + 40, body + 40, 28);
    for (double x = 20; x < w + 20; x += 40) Shapes::circle(cr, x, body, 20);
}

void header(cairo_t* cr, double w, double h) {
    // Scallops reach 20 below the slab, so 22 leaves two pixels under their tips: 240 + 20 = 260
    // of 262.
    double body = h - 22;
    cairo_save(cr);
    cairo_translate(cr, 0, 5);
    headerShape(cr, w, body);
    cairo_set_source_rgba(cr, 0.3, 0.05, 0.25, 0.25);
    cairo_fill(cr);
    cairo_restore(cr);
    headerShape(cr, w, body);
    Rgb::gradientFill(cr, 0, 0, 0, h, {{0, 0xff9ccc}, {1, 0xff6fae}});
    cairo_rectangle(cr, 0, body - 34, w, 10);
    Rgb{1, 1, 1}.fill(cr, 0.5);
}

void footer(cairo_t* cr, double w, double h) {
    // Starting at y 20 with the full height h pushes the lower corners 20 pixels past the bottom
    // edge, so only the upper rounding can show.
    Shapes::roundedRect(cr, -20, 20, w + 40, h, 30);
    Rgb::gradientFill(cr, 0, 20, 0, h, {{0, 0xffd6ea}, {0.25, 0xff9ccc}, {1, 0xe0609e}});
    for (double x = -10; x < w + 20; x += 48) CandyPainter::cane(cr, x, 30, x + 30, 30, 12);
}

void jarBody(cairo_t* cr) {
    // Traced clockwise from the neck's left corner, the left half mirroring the right: 0.56 from
    // the middle at the neck, 0.98 at the belly.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -0.56, -0.96);
    cairo_line_to(cr, 0.56, -0.96);
    cairo_curve_to(cr, 0.56, -0.8, 0.98, -0.72, 0.98, -0.3);
    cairo_line_to(cr, 0.98, 0.7);
    cairo_curve_to(cr, 0.98, 0.96, 0.9, 0.98, 0.7, 0.98);
    cairo_line_to(cr, -0.7, 0.98);
    cairo_curve_to(cr, -0.9, 0.98, -0.98, 0.96, -0.98, 0.7);
    cairo_line_to(cr, -0.98, -0.3);
    cairo_curve_to(cr, -0.98, -0.72, -0.56, -0.8, -0.56, -0.96);
    cairo_close_path(cr);
}

void jar(cairo_t* cr, double w, double h) {
    inBox(cr, 4, 4, w - 8, h - 8, [](cairo_t* c) {
        jarBody(c);
        cairo_set_source_rgba(c, 0.85, 0.95, 1, 0.35);
        cairo_fill_preserve(c);
        Rgb{1, 1, 1}.stroke(c, 0.035, 0.95);
        Shapes::roundedRect(c, -0.86, -0.2, 0.1, 0.9, 0.05);
        Rgb{1, 1, 1}.fill(c, 0.55);
    });
}

void jarMouth(cairo_t* cr, double w, double h) {
    inBox(cr, 2, 4, w - 4, h - 8, [](cairo_t* c) {
        CandyPainter::body(c, [](cairo_t* d) { Shapes::roundedRect(d, -0.96, -0.8, 1.92, 1.6, 0.5); },
                           CandyColour{Rgb::hex(0xd8f4ff), Rgb{1, 1, 1}, Rgb::hex(0x6aa8d0)});
        CandyPainter::gloss(c, [](cairo_t* d) { Shapes::roundedRect(d, -0.96, -0.8, 1.92, 1.6, 0.5); });
    });
}

void helpTag(cairo_t* cr, double w, double h) {
    cairo_arc(cr, w / 2, 6, 4.5, 0, 2 * M_PI);
    Palette::ink().stroke(cr, 2.5);
    inBox(cr, 3, 12, w - 6, h - 14, [](cairo_t* c) { CandyPainter::candy(c, disc, Palette::sky()); });
    cairo_save(cr);
    // The origin moves to the disc's middle, (20, 31) for the 40 x 52 picture, so the mark is laid
    // out around it.
    cairo_translate(cr, w / 2, 12 + (h - 14) / 2);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The arc sweeps 225 degrees clockwise over the top to form the hook, and the line from its
    // end to (0, 6) makes the stem. The dot is filled with the white source that is still set.
    cairo_arc(cr, 0, -4, 7, M_PI * 1.05, M_PI * 2.3);
    cairo_line_to(cr, 0, 6);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);
    Shapes::circle(cr, 0, 13, 2.8);
    cairo_fill(cr);
    cairo_restore(cr);
}

void pauseButton(cairo_t* cr, double w, double h) {
    inBox(cr, 2, 2, w - 4, h - 4, [](cairo_t* c) {
        CandyPainter::candy(c, disc, Palette::berry());
        Shapes::roundedRect(c, -0.34, -0.4, 0.22, 0.8, 0.08);
        Shapes::roundedRect(c, 0.12, -0.4, 0.22, 0.8, 0.08);
        Rgb{1, 1, 1}.fill(c);
    });
}

void movesBadge(cairo_t* cr, double w, double h) {
    inBox(cr, 4, 4, w - 8, h - 8, [](cairo_t* c) { CandyPainter::candy(c, pill, Palette::berry()); });
    auto word = WordArt::label("MOVES", 18, WordArt::sugar());
    // Centred by the measured width, but held near the top: HudLayout puts the step count just
    // below the badge's middle.
    cairo_set_source_surface(cr, word->surface(), (w - word->width()) / 2, 10);
    cairo_paint(cr);
}

void smallPill(cairo_t* cr, double w, double h) {
    inBox(cr, 2, 2, w - 4, h - 4, [](cairo_t* c) {
        CandyPainter::body(c, pill, CandyColour{Rgb::hex(0x7a3a8a), Rgb::hex(0xa86ab8), Rgb::hex(0x3a1040)});
    });
}

void levelPill(cairo_t* cr, double w, double h) {
    smallPill(cr, w, h);
    auto word = WordArt::label("LEVEL", 13, WordArt::honey());
    // Kept left because HudLayout sets the digits at x 110, which is 98 pixels into this 128 wide
    // pill.
    cairo_set_source_surface(cr, word->surface(), 10, (h - word->height()) / 2);
    cairo_paint(cr);
}

void barTrack(cairo_t* cr, double w, double h) {
    Shapes::roundedRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
    Rgb::hex(0x3a1040).use(cr, 0.75);
    cairo_fill_preserve(cr);
    Rgb{1, 1, 1}.stroke(cr, 3);
}

void barFill(cairo_t* cr, double w, double h) {
    // No margin here: the picture is exactly the bar's length, and HudLayout works out its star
    // positions from that 200.
    Shapes::roundedRect(cr, 0, 0, w, h, h / 2);
    Rgb::gradientFill(cr, 0, 0, w, 0, {{0, 0xff6fae}, {1, 0xffd21f}});
    Shapes::roundedRect(cr, 4, 3, w - 8, h * 0.3, h * 0.15);
    Rgb{1, 1, 1}.fill(cr, 0.5);
}

void starShape(cairo_t* cr) { Shapes::star(cr); }

void starLit(cairo_t* cr, double w, double h) {
    inBox(cr, 3, 3, w - 6, h - 6, [](cairo_t* c) { CandyPainter::candy(c, starShape, Palette::gold()); });
}

void starEmpty(cairo_t* cr, double w, double h) {
    inBox(cr, 3, 3, w - 6, h - 6, [](cairo_t* c) {
        CandyPainter::body(c, starShape, CandyColour{Rgb::hex(0x8a6a9a), Rgb::hex(0xb8a0c8), Rgb::hex(0x4a2a5a)});
    });
}

void glowDisc(cairo_t* cr, double w, double h, const Rgb& colour) {
    // Alpha falls from 0.9 at the centre through 0.5 at 45 percent to 0 at w / 2. Past the last
    // stop cairo goes on with that stop's colour, so the corners stay clear. The radius comes from
    // w alone, which suits the square pictures that use it.
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
    colour.addStop(p, 0, 0.9);
    colour.addStop(p, 0.45, 0.5);
    colour.addStop(p, 1, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void starGlow(cairo_t* cr, double w, double h) {
    glowDisc(cr, w, h, Rgb::hex(0xfff08a));
    CandyPainter::sparkle(cr, w / 2, h / 2, w * 0.45, 0.9);
}

void barTail(cairo_t* cr, double w, double h) {
    glowDisc(cr, w, h, Rgb{1, 1, 1});
    // This only builds the circle. The fill can come after inBox has restored the transform,
    // because cairo_restore does not touch the path and its points are already in device space.
    inBox(cr, w * 0.3, h * 0.3, w * 0.4, h * 0.4, [](cairo_t* c) { Shapes::circle(c, 0, 0, 1); });
    Rgb{1, 1, 1}.fill(cr);
}

void itemSlot(cairo_t* cr, double w, double h) {
    inBox(cr, 4, 4, w - 8, h - 8, [](cairo_t* c) {
        CandyPainter::shadow(c, disc, 0.06, 0.25);
        disc(c);
        cairo_set_source_rgba(c, 1, 1, 1, 0.5);
        cairo_fill_preserve(c);
        Rgb{1, 1, 1}.stroke(c, 0.08);
    });
}

void countBadge(cairo_t* cr, double w, double h) {
    inBox(cr, 2, 2, w - 4, h - 4, [](cairo_t* c) { CandyPainter::candy(c, disc, Palette::berry()); });
}

void addBadge(cairo_t* cr, double w, double h) {
    inBox(cr, 2, 2, w - 4, h - 4, [](cairo_t* c) {
        CandyPainter::candy(c, disc, Palette::piece(5));
        cairo_set_line_width(c, 0.24);
        cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(c, -0.42, 0);
        cairo_line_to(c, 0.42, 0);
        cairo_move_to(c, 0, -0.42);
        cairo_line_to(c, 0, 0.42);
        cairo_set_source_rgb(c, 1, 1, 1);
        cairo_stroke(c);
    });
}

void skillFrame(cairo_t* cr, double w, double h) {
    inBox(cr, 4, 4, w - 8, h - 8, [](cairo_t* c) {
        Shapes::circle(c, 0, 0, 0.86);
        cairo_set_line_width(c, 0.16);
        // The wider dark stroke goes first and the 0.1 one covers its middle, leaving a dark rim
        // of 0.03 on either side, about two pixels at this size.
        Palette::gold().dark.use(c);
        cairo_stroke_preserve(c);
        Palette::gold().base.stroke(c, 0.1);
    });
}

void skillButton(cairo_t* cr, double w, double h) {
    inBox(cr, 4, 4, w - 8, h - 8, [](cairo_t* c) {
        CandyPainter::candy(c, disc, Palette::piece(3));
        CandyPainter::swirl(c, 2.1, 0.06, 0.045, 0.13);
        CandyPainter::sparkle(c, 0.5, -0.5, 0.2, 1);
    });
}

void skillGlow(cairo_t* cr, double w, double h) {
    glowDisc(cr, w, h, Rgb::hex(0xffe14d));
    for (int i = 0; i < 8; ++i) {
        // Eight sparkles 45 degrees apart. At w 176 they sit 70 pixels out with radius 7, inside
        // the 88 available.
        double a = i * M_PI / 4;
        CandyPainter::sparkle(cr, w / 2 + w * 0.4 * std::cos(a), h / 2 + h * 0.4 * std::sin(a), 7, 0.95);
    }
}

void skillBarTrack(cairo_t* cr, double w, double h) { barTrack(cr, w, h); }

void skillBarFill(cairo_t* cr, double w, double h) {
    Shapes::roundedRect(cr, 0, 0, w, h, h / 2);
    Palette::piece(3).light.mix(Palette::piece(3).base, 0.4).fill(cr);
    Shapes::roundedRect(cr, 3, 2, w - 6, h * 0.3, h * 0.15);
    Rgb{1, 1, 1}.fill(cr, 0.55);
}

void tick(cairo_t* cr, double w, double h) {
    inBox(cr, 2, 2, w - 4, h - 4, [](cairo_t* c) {
        CandyPainter::candy(c, disc, Palette::piece(5));
        cairo_set_line_width(c, 0.26);
        cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
        // Rounds the elbow at (-0.1, 0.34) like the ends; cairo's default join would be a sharp
        // mitre.
        cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
        cairo_move_to(c, -0.42, 0.02);
        cairo_line_to(c, -0.1, 0.34);
        cairo_line_to(c, 0.46, -0.3);
        cairo_set_source_rgb(c, 1, 1, 1);
        cairo_stroke(c);
    });
}

void targetFrame(cairo_t* cr, double w, double h) {
    glowDisc(cr, w, h, Rgb{1, 1, 1});
}

}  // namespace

void HudArt::generate(AssetSet& assets) {
    // HudLayout relies on these sizes: bg.png is shown at scale 2 to fill 640 x 1136, and the bar
    // fills sit centred in their tracks, 200 x 20 inside 212 x 30 and 116 x 16 inside 124 x 24.
    add(assets, "bg.png", 320, 568, background);
    add(assets, "header.png", 640, 262, header);
    add(assets, "footer.png", 640, 236, footer);
    add(assets, "glass_bottle.png", 184, 176, jar);
    add(assets, "glass_bottle_mouth.png", 120, 40, jarMouth);
    add(assets, "helpButton.png", 40, 52, helpTag);
    add(assets, "pause.png", 76, 76, pauseButton);
    add(assets, "moves_bg.png", 150, 118, movesBadge);
    add(assets, "level_bg.png", 128, 40, levelPill);
    add(assets, "score_bg.png", 170, 40, smallPill);
    add(assets, "star_bar_bg.png", 212, 30, barTrack);
    add(assets, "star_bar.png", 200, 20, barFill);
    add(assets, "star_bg.png", 36, 36, starEmpty);
    add(assets, "star.png", 36, 36, starLit);
    add(assets, "star_effect.png", 60, 60, starGlow);
    add(assets, "bar_tail.png", 28, 28, barTail);
    add(assets, "item_slot.png", 104, 104, itemSlot);
    add(assets, "item_count_bg.png", 34, 34, countBadge);
    add(assets, "item_add.png", 34, 34, addBadge);
    add(assets, "skill_frame.png", 140, 140, skillFrame);
    add(assets, "skill_button.png", 108, 108, skillButton);
    add(assets, "skill_glow.png", 176, 176, skillGlow);
    add(assets, "skill_bar_bg.png", 124, 24, skillBarTrack);
    add(assets, "skill_bar.png", 116, 16, skillBarFill);
    add(assets, "target_tick.png", 30, 30, tick);
    add(assets, "target_frame.png", 76, 76, targetFrame);
}
