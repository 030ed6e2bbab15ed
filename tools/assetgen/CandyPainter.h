#pragma once

#include <cairo.h>

#include <functional>

#include "tools/assetgen/Palette.h"

// The shared look of everything sugary: a soft drop shadow, a rim, a body lit from the top
// left, an inner shade and a glossy highlight. Works in unit space (see Shapes): the
// caller sets the transform, the painter only draws.
class CandyPainter {
public:
    using Shape = std::function<void(cairo_t*)>;

    static void shadow(cairo_t* cr, const Shape& shape, double dy = 0.1, double alpha = 0.3);
    static void body(cairo_t* cr, const Shape& shape, const CandyColour& colour);
    static void gloss(cairo_t* cr, const Shape& shape, double strength = 1.0);
    // shadow + body + gloss, the whole candy.
    static void candy(cairo_t* cr, const Shape& shape, const CandyColour& colour);

    // A halo around the shape: strokes of decreasing width and rising strength.
    static void glow(cairo_t* cr, const Shape& shape, const Rgb& colour, double width, double alpha);
    // Diagonal candy stripes clipped to the shape.
    static void stripes(cairo_t* cr, const Shape& shape, const Rgb& colour, double alpha, double spacing = 0.42);
    // A red and white striped stick from (x0, y0) to (x1, y1), `width` thick.
    static void cane(cairo_t* cr, double x0, double y0, double x1, double y1, double width);
    // A white spiral swirl from the centre out, `turns` round, `growth` radius per radian.
    static void swirl(cairo_t* cr, double turns, double start, double growth, double width);
    // A four-pointed twinkle centred on (x, y).
    static void sparkle(cairo_t* cr, double x, double y, double size, double alpha);
};
