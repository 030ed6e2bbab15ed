/*
 * Draws the small pictures used for selection, line clearing, the pointing hand and particles, and
 * stores each under its path in the asset set. Every drawing function has a canvas of its own, so
 * generate() could call them in another order. The shape functions only lay a path, which lets the
 * same shape be passed to several CandyPainter calls that each paint it differently.
 */
#include "tools/assetgen/EffectArt.h"

#include <cmath>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/CandyPainter.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Shapes.h"

namespace {

// Moves the origin to the middle and makes one unit `unit` pixels long, so shapes can be described
// between -1 and 1. It changes the canvas's transform for good, so call it once, before drawing.
void centre(const Canvas& canvas, double unit) {
    cairo_translate(canvas.cr(), canvas.width() / 2.0, canvas.height() / 2.0);
    cairo_scale(canvas.cr(), unit, unit);
}

void selectRing(AssetSet& assets) {
    Canvas canvas(72, 72);
    cairo_t* cr = canvas.cr();
    centre(canvas, 36);
    auto ring = [](cairo_t* c) { Shapes::roundedRect(c, -0.86, -0.86, 1.72, 1.72, 0.36); };
    CandyPainter::glow(cr, ring, Rgb::hex(0xffe14d), 0.3, 0.9);
    ring(cr);
    Rgb{1, 1, 1}.stroke(cr, 0.09);
    CandyPainter::sparkle(cr, 0.72, -0.72, 0.2, 1);
    CandyPainter::sparkle(cr, -0.72, 0.72, 0.14, 0.9);
    assets.add("effect/select_element.png", canvas.png());
}

void arrowShape(cairo_t* cr) {
    Shapes::polygon(cr, {{0, -0.9}, {0.9, 0.1}, {0.36, 0.1}, {0.36, 0.8}, {-0.36, 0.8}, {-0.36, 0.1}, {-0.9, 0.1}}, 0.12);
}

void arrow(AssetSet& assets) {
    Canvas canvas(28, 26);
    centre(canvas, 12);
    CandyPainter::glow(canvas.cr(), arrowShape, Rgb::hex(0xfff4b8), 0.5, 0.8);
    CandyPainter::body(canvas.cr(), arrowShape, CandyColour{Rgb{1, 1, 1}, Rgb{1, 1, 1}, Rgb::hex(0xc98a20)});
    assets.add("effect/arrow.png", canvas.png());
}

// A horizontal beam whose ends fade, stretched across the board by the line clearers.
void beam(AssetSet& assets) {
    Canvas canvas(128, 48);
    cairo_t* cr = canvas.cr();
    // Half height, green and peak opacity of each layer. The wide faint ones come first and the
    // narrow opaque core last, so the beam brightens towards its middle line at y = 24.
    const double layers[][3] = {{22, 0.9, 0.2}, {14, 1.0, 0.45}, {7, 1.0, 0.8}, {3, 1.0, 1.0}};
    for (const auto& layer : layers) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 128, 0);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, layer[1], 0.95, 0);
        // Full strength runs from 0.2 to 0.8 of the width, so each end fades over about 26 of the
        // 128 pixels.
        cairo_pattern_add_color_stop_rgba(p, 0.2, 1, layer[1], 0.95, layer[2]);
        cairo_pattern_add_color_stop_rgba(p, 0.8, 1, layer[1], 0.95, layer[2]);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, layer[1], 0.95, 0);
        Shapes::roundedRect(cr, 0, 24 - layer[0], 128, layer[0] * 2, layer[0]);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, so this releases only ours.
        cairo_pattern_destroy(p);
    }
    assets.add("effect/4line_effect.png", canvas.png());
}

void finger(cairo_t* cr) { Shapes::roundedRect(cr, -0.17, -1.0, 0.34, 1.05, 0.17); }
void palm(cairo_t* cr) {
    Shapes::roundedRect(cr, -0.42, -0.2, 0.92, 0.86, 0.3);
    // Three overlapping knuckles at x = 0.1, 0.3 and 0.5; the ellipse after them is the thumb.
    for (int i = 0; i < 3; ++i) Shapes::circle(cr, 0.1 + i * 0.2, -0.12, 0.14);
    Shapes::ellipse(cr, -0.46, 0.16, 0.14, 0.3, 30);
}
void cuff(cairo_t* cr) { Shapes::roundedRect(cr, -0.44, 0.6, 0.96, 0.3, 0.1); }

// The guide hand; its fingertip is the picture's top-left corner, where it points.
void guideHand(AssetSet& assets) {
    Canvas canvas(88, 110);
    cairo_t* cr = canvas.cr();
    cairo_translate(cr, 6, 6);
    cairo_rotate(cr, -0.5);
    cairo_scale(cr, 44, 44);
    // Points pass through these transforms from the last to the first. The finger's top at (0, -1)
    // moves to the origin here, so scaling and turning leave it in place and it lands on pixel (6,
    // 6), with the hand leaning down to the right.
    cairo_translate(cr, 0, 1.0);
    CandyColour glove{Rgb{1, 1, 1}, Rgb{1, 1, 1}, Rgb::hex(0x8a5a7a)};
    CandyPainter::shadow(cr, palm, 0.08, 0.25);
    CandyPainter::body(cr, palm, glove);
    // Painted after the palm because the finger reaches down to y = 0.05, over the palm's top edge
    // at -0.2.
    CandyPainter::body(cr, finger, glove);
    CandyPainter::body(cr, cuff, Palette::berry());
    CandyPainter::gloss(cr, finger, 0.6);
    assets.add("GuideLayer/27.png", canvas.png());
}

void softDot(AssetSet& assets) {
    Canvas canvas(32, 32);
    cairo_pattern_t* p = cairo_pattern_create_radial(16, 16, 0, 16, 16, 16);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.35, 1, 1, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(canvas.cr(), p);
    cairo_paint(canvas.cr());
    cairo_pattern_destroy(p);
    assets.add("effect/particle_dot.png", canvas.png());
}

void whiteShape(AssetSet& assets, const char* path, int size, CandyPainter::Shape shape) {
    Canvas canvas(size, size);
    // The shape gets 80% of the half size, 12.8 of 16 pixels for a 32 pixel picture, which leaves
    // a border for the glow.
    centre(canvas, size / 2.0 * 0.8);
    CandyPainter::glow(canvas.cr(), shape, Rgb{1, 1, 1}, 0.25, 0.6);
    shape(canvas.cr());
    cairo_set_source_rgb(canvas.cr(), 1, 1, 1);
    cairo_fill(canvas.cr());
    assets.add(path, canvas.png());
}

void crumbShape(cairo_t* cr) {
    Shapes::polygon(cr, {{-0.2, -0.9}, {0.85, 0.3}, {-0.7, 0.7}}, 0.25);
}

void ring(AssetSet& assets) {
    Canvas canvas(64, 64);
    cairo_t* cr = canvas.cr();
    // The radius shrinks by 1 while the width shrinks by 2, so all four strokes share the inner
    // edge at 22 and their outer edges lie at 30, 28, 26 and 24. The overlap makes the ring solid
    // inside and soft outside.
    for (int i = 0; i < 4; ++i) {
        Shapes::circle(cr, 32, 32, 26 - i);
        Rgb{1, 1, 1}.stroke(cr, 8 - i * 2, 0.25 + i * 0.2);
    }
    assets.add("effect/particle_ring.png", canvas.png());
}

}  // namespace

void EffectArt::generate(AssetSet& assets) {
    selectRing(assets);
    arrow(assets);
    beam(assets);
    guideHand(assets);
    softDot(assets);
    whiteShape(assets, "effect/particle_star.png", 32, Shapes::star);
    whiteShape(assets, "effect/particle_spark.png", 32, [](cairo_t* cr) { Shapes::twinkle(cr, 0.1); });
    whiteShape(assets, "effect/particle_crumb.png", 24, crumbShape);
    whiteShape(assets, "effect/particle_heart.png", 32, Shapes::heart);
    ring(assets);
}
