#pragma once

#include <cairo.h>

#include <initializer_list>
#include <utility>

// A colour with channels 0..1, the currency of every painter.
struct Rgb {
    double r = 0, g = 0, b = 0;

    static Rgb hex(unsigned value);
    Rgb mix(const Rgb& other, double t) const;
    Rgb lighter(double t) const { return mix(Rgb{1, 1, 1}, t); }
    Rgb darker(double t) const { return mix(Rgb{0, 0, 0}, t); }

    void use(cairo_t* cr, double alpha = 1.0) const;
    // Fills or strokes the current path in this colour (and consumes the path).
    void fill(cairo_t* cr, double alpha = 1.0) const;
    void stroke(cairo_t* cr, double width, double alpha = 1.0) const;
    void addStop(cairo_pattern_t* pattern, double offset, double alpha = 1.0) const;

    // Fills the current path with a linear gradient from (x0, y0) to (x1, y1) through the
    // stops (offset, 0xRRGGBB), and consumes the path.
    static void gradientFill(cairo_t* cr, double x0, double y0, double x1, double y1,
                             std::initializer_list<std::pair<double, unsigned>> stops);
};
