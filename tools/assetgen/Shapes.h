#pragma once

#include <cairo.h>

#include <vector>

struct Pt {
    double x = 0, y = 0;
};

// Path builders in unit space: each shape is centred on (0, 0) and fits the square from
// -1 to 1 (y down, as cairo draws). Every closed path turns the same way round, so that
// shapes made of several overlapping parts fill as one with the default winding rule.
class Shapes {
public:
    // Sets the transform so that unit space fills a w x h picture, less `margin` pixels
    // on every side.
    static void unitBox(cairo_t* cr, double w, double h, double margin);
    // A closed polygon whose corners are rounded by `radius` (unit space).
    static void polygon(cairo_t* cr, std::vector<Pt> points, double radius);
    static void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
    static void circle(cairo_t* cr, double x, double y, double radius);
    static void ellipse(cairo_t* cr, double x, double y, double rx, double ry, double degrees = 0);
    // Regular star with `points` tips, outer radius 1 and the given inner radius.
    static std::vector<Pt> starPoints(int points, double inner, double outer = 1.0, double degrees = -90);

    // A four-pointed star with curved sides; `pinch` is how close they come to the middle.
    static void twinkle(cairo_t* cr, double pinch);

    // The nine piece silhouettes; the colour bomb is round.
    static void heart(cairo_t* cr);
    static void star(cairo_t* cr);
    static void rhombus(cairo_t* cr);
    static void drop(cairo_t* cr);
    static void crescent(cairo_t* cr);
    static void leaf(cairo_t* cr);
    static void round(cairo_t* cr);
    static void slice(cairo_t* cr);
    static void flower(cairo_t* cr);
    static void triangle(cairo_t* cr);
    static void wrapped(cairo_t* cr);
};
