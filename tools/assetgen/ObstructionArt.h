#pragma once

#include <cairo.h>

#include <string>
#include <vector>

class AssetSet;
class Canvas;

// The obstructions, "obstruction/ob_%d.png" (and "ob_12_1.png", the colour changer on the
// board), by the ids of docs/art.md. Pictures are drawn in cell units (one cell is 2
// units, 64 pixels, centred on the obstruction's node); most are 64 x 64, the walls are
// 80 x 80 so that their bar can sit across the cell's edge.
class ObstructionArt {
public:
    struct Kind {
        int id;
        const char* name;
        int size;
        void (*draw)(cairo_t*);
    };

    static const std::vector<Kind>& kinds();
    // The number of the removal animation of an obstruction id (22 shares 1, 12 has 23).
    static int removalNumber(int id);

    static void generate(AssetSet& assets);
    // The picture of a kind on a new canvas of its size.
    static void render(const Kind& kind, Canvas& canvas);
};
