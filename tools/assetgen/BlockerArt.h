#pragma once

#include <cairo.h>

// Pictures of the obstructions that sit in a cell: layered biscuit crates, ice, jelly,
// the cage, chocolate and the gift box that falls. Each draws in cell units (the cell is
// the square from -1 to 1). More layers always read as more stuff piled on.
class BlockerArt {
public:
    static void crate1(cairo_t* cr);
    static void crate2(cairo_t* cr);
    static void crate3(cairo_t* cr);
    static void ice1(cairo_t* cr);
    static void ice2(cairo_t* cr);
    static void jelly1(cairo_t* cr);
    static void jelly2(cairo_t* cr);
    static void cage(cairo_t* cr);
    static void chocolate1(cairo_t* cr);
    static void chocolate2(cairo_t* cr);
    static void giftBox(cairo_t* cr);
};
