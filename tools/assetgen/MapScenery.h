#pragma once

#include <cairo.h>

#include <vector>

// One thing standing on the map beside the path, in map units (y up from the bottom).
struct Decoration {
    enum class Kind { HILL, LOLLIPOP, GUMDROP, CANE, CHOCOLATE, CLOUD, MOUNTAIN, TREE, STAR, CASTLE };
    Kind kind;
    double x, y, size;
    int colour;  // a piece colour id, for the kinds that take one
};

// The scenery of the level map's bands: each band has its own things, scattered by a
// seeded generator clear of the path, so every band looks different and the same on every
// run. Hills lie behind the path, everything else in front of it.
class MapScenery {
public:
    enum class Layer { BACK, FRONT };

    static std::vector<Decoration> plan();
    // Draws those of `layer` that reach into the band whose upper edge is `top`.
    static void draw(cairo_t* cr, const std::vector<Decoration>& scenery, double top, Layer layer);
};
