#pragma once

#include <cairo.h>

// Pictures of the obstructions that shape the board rather than fill a cell: the four
// walls (a candy cane across one edge), the warp gate entrance (bottom edge, violet, pieces
// go in) and exit (top edge, teal, pieces come out), the creator above a column, the
// collector basket below one, the jumping monster and the colour changer. Cell units.
class BoardPartArt {
public:
    static void wallTop(cairo_t* cr);
    static void wallRight(cairo_t* cr);
    static void wallBottom(cairo_t* cr);
    static void wallLeft(cairo_t* cr);
    static void gateEntrance(cairo_t* cr);
    static void gateExit(cairo_t* cr);
    static void creator(cairo_t* cr);
    static void collector(cairo_t* cr);
    static void monster(cairo_t* cr);
    // The colour changer as the board shows it (a ring around its piece) and as an icon.
    static void colourChangerRing(cairo_t* cr);
    static void colourChangerIcon(cairo_t* cr);
};
