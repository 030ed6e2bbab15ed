/*
 * Turns packed 0xRRGGBB numbers into channels of 0..1 and hands colours to cairo as sources,
 * gradient stops, fills and strokes.
 */
#include "tools/assetgen/Rgb.h"

// For example 0xff8000 gives r = 1, g = 128/255 (about 0.50) and b = 0; bits above the low 24 are
// ignored.
Rgb Rgb::hex(unsigned value) {
    return Rgb{((value >> 16) & 0xff) / 255.0, ((value >> 8) & 0xff) / 255.0, (value & 0xff) / 255.0};
}

Rgb Rgb::mix(const Rgb& other, double t) const {
    return Rgb{r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t};
}

void Rgb::use(cairo_t* cr, double alpha) const {
    cairo_set_source_rgba(cr, r, g, b, alpha);
}

void Rgb::addStop(cairo_pattern_t* pattern, double offset, double alpha) const {
    cairo_pattern_add_color_stop_rgba(pattern, offset, r, g, b, alpha);
}

void Rgb::gradientFill(cairo_t* cr, double x0, double y0, double x1, double y1,
                       std::initializer_list<std::pair<double, unsigned>> stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (const auto& [offset, colour] : stops) hex(colour).addStop(p, offset);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern as its source, so this gives up only
    // ours.
    cairo_pattern_destroy(p);
}

void Rgb::fill(cairo_t* cr, double alpha) const {
    use(cr, alpha);
    cairo_fill(cr);
}

void Rgb::stroke(cairo_t* cr, double width, double alpha) const {
    cairo_set_line_width(cr, width);
    use(cr, alpha);
    cairo_stroke(cr);
}
