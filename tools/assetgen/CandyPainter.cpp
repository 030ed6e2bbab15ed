/*
 * Builds the sugary look from layers that take a shape as a function adding its path. The shape is
 * called again for each layer, because filling, stroking and clipping use the path up; it must
 * therefore add the same path each time and not paint. Methods save and restore the context, so
 * colours, widths and clips do not leak out, though cairo does not save the path. Light and gloss
 * sit at fixed places in unit space, whatever the shape.
 */
#include "tools/assetgen/CandyPainter.h"

#include <cmath>

#include "tools/assetgen/Shapes.h"

void CandyPainter::shadow(cairo_t* cr, const Shape& shape, double dy, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, 0, dy);
    cairo_scale(cr, 1.02, 1.0);
    cairo_new_path(cr);
    shape(cr);
    cairo_set_source_rgba(cr, 0.18, 0.05, 0.2, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

void CandyPainter::body(cairo_t* cr, const Shape& shape, const CandyColour& colour) {
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Half of the rim's 0.14 lies inside the outline and is covered by the fill, so 0.07 shows
    // outside.
    cairo_set_line_width(cr, 0.14);
    colour.dark.darker(0.15).use(cr);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* fill = cairo_pattern_create_radial(-0.3, -0.38, 0.05, -0.1, -0.1, 1.3);
    colour.light.addStop(fill, 0);
    colour.base.addStop(fill, 0.5);
    colour.dark.mix(colour.base, 0.35).addStop(fill, 1);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    // With the clip on, only the inner half of the next stroke shows: a shade 0.11 wide along the
    // inside edge.
    cairo_clip(cr);
    cairo_new_path(cr);
    shape(cr);
    colour.dark.stroke(cr, 0.22, 0.28);
    cairo_restore(cr);
}

void CandyPainter::gloss(cairo_t* cr, const Shape& shape, double strength) {
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    // The highlight does not follow the shape, so a shape that misses this spot shows little or no
    // shine.
    Shapes::ellipse(cr, -0.26, -0.46, 0.42, 0.2, -28);
    cairo_pattern_t* shine = cairo_pattern_create_linear(0, -0.7, 0, -0.25);
    cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, 0.9 * strength);
    cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0.15 * strength);
    cairo_set_source(cr, shine);
    cairo_fill(cr);
    cairo_pattern_destroy(shine);
    Shapes::circle(cr, 0.38, 0.36, 0.07);
    Rgb{1, 1, 1}.fill(cr, 0.55 * strength);
    cairo_restore(cr);
}

void CandyPainter::candy(cairo_t* cr, const Shape& shape, const CandyColour& colour) {
    shadow(cr, shape);
    body(cr, shape, colour);
    gloss(cr, shape);
}

void CandyPainter::glow(cairo_t* cr, const Shape& shape, const Rgb& colour, double width, double alpha) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int i = 6; i >= 1; --i) {
        cairo_new_path(cr);
        shape(cr);
        // Each stroke has the same alpha; the strength comes from overlap, as the narrower strokes
        // lie on the wider. With alpha 1 each one has about 0.27, and six together give about 0.84
        // at the outline.
        colour.stroke(cr, width * i / 6.0, alpha / 6.0 * 1.6);
    }
    cairo_restore(cr);
}

void CandyPainter::stripes(cairo_t* cr, const Shape& shape, const Rgb& colour, double alpha, double spacing) {
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_set_line_width(cr, spacing * 0.38);
    // Spacing must be above zero or the loop does not end. It is measured along x, while the lines
    // slant at 45 degrees: 0.42 apart means 0.30 across, and a width of 0.16 covers just over
    // half.
    for (double d = -2.4; d <= 2.4; d += spacing) {
        cairo_move_to(cr, d - 1.2, 1.2);
        cairo_line_to(cr, d + 1.2, -1.2);
    }
    colour.use(cr, alpha);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void CandyPainter::sparkle(cairo_t* cr, double x, double y, double size, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, size, size);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -1);
    cairo_curve_to(cr, 0.12, -0.12, 0.12, -0.12, 1, 0);
    cairo_curve_to(cr, 0.12, 0.12, 0.12, 0.12, 0, 1);
    cairo_curve_to(cr, -0.12, 0.12, -0.12, 0.12, -1, 0);
    cairo_curve_to(cr, -0.12, -0.12, -0.12, -0.12, 0, -1);
    cairo_close_path(cr);
    Rgb{1, 1, 1}.fill(cr, alpha);
    cairo_restore(cr);
}

void CandyPainter::cane(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, width);
    Rgb::hex(0x8a1020).use(cr);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width * 0.7);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke_preserve(cr);
    // The dashes need butt caps, as round ones would run into the white gaps. The dash is cleared
    // again so that the highlight is one solid line.
    const double dashes[] = {width * 0.55, width * 0.55};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    Rgb::hex(0xe8253d).use(cr);
    cairo_stroke_preserve(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    Rgb{1, 1, 1}.stroke(cr, width * 0.18, 0.45);
    cairo_restore(cr);
}

void CandyPainter::swirl(cairo_t* cr, double turns, double start, double growth, double width) {
    cairo_save(cr);
    cairo_new_path(cr);
    for (double t = 0; t < turns * 2 * M_PI; t += 0.1) {
        // The first line_to on an empty path acts as a move_to. The radius ends near start + 2 pi
        // * turns * growth.
        double r = start + t * growth;
        cairo_line_to(cr, r * std::cos(t), r * std::sin(t));
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Rgb{1, 1, 1}.stroke(cr, width, 0.95);
    cairo_restore(cr);
}
