#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "tools/assetgen/Rgb.h"
#include "tools/assetgen/Shapes.h"

// The game's lettering: round, fat strokes in the manner of piped icing, drawn from a
// few lines and arcs per glyph, so that words and digits need no font file and come out
// the same everywhere. Capital letters, digits and a few signs; other characters are
// skipped (a space advances). Strings are read a byte a character; drawChar takes any
// character by its code (dashes, the ellipsis).
class StrokeFont {
public:
    struct Style {
        Rgb top, bottom;     // fill, top to bottom
        Rgb rim = Rgb{1, 1, 1};
        Rgb ink = Rgb{0.29, 0.12, 0.24};
    };

    static bool has(char32_t c);
    // How far the pen moves past `c` with capitals `height` pixels tall, the gap included.
    static double advance(char32_t c, double height);
    // Draws `c` with the top-left corner of its capital box at (x, y).
    static void drawChar(cairo_t* cr, char32_t c, double x, double y, double height, const Style& style);
    // Width in pixels of `text` with capitals `height` pixels tall.
    static double measure(const std::string& text, double height);
    // Draws `text` with its top-left corner at (x, y); `bounce` lifts every other letter
    // by that fraction of the height, for a livelier word.
    static void draw(cairo_t* cr, const std::string& text, double x, double y, double height, const Style& style,
                     double bounce = 0);
    // Draws one character centred in the box (x, y, w, h), for digit atlases.
    static void drawCentred(cairo_t* cr, char c, double x, double y, double w, double h, const Style& style);

private:
    using Stroke = std::vector<Pt>;
    struct Glyph {
        double width;
        std::vector<Stroke> strokes;
    };
    static const Glyph* glyph(char32_t c);
    static void drawGlyph(cairo_t* cr, const Glyph& g, double x, double y, double height, const Style& style);
};
