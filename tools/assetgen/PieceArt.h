#pragma once

#include <cairo.h>

class AssetSet;

// The pieces: "element/e_%d_0.png" (plain) and "element/e_%d_1.png" (special) for the
// colours 1 to 9, the collectable 50 and the colour bomb 100, each 64 x 64, the cell.
// Every colour has its own silhouette (heart, star, rhombus, moon, leaf, orange slice,
// flower, triangle, wrapped sweet), so no piece is told apart by colour alone. The special look
// keeps the silhouette, shrinks it a little and wraps it in a glow with white stripes.
// "element/gift_%d.png" is a plain piece of colour 1 to 9 holding a gift: the same candy,
// a little smaller, tied with a golden ribbon and a bow.
class PieceArt {
public:
    static constexpr int kCell = 64;
    static constexpr int kColours = 9;
    static const int kIds[11];

    static void generate(AssetSet& assets);
    // Draws piece `id` centred on the current origin, `size` pixels across.
    static void draw(cairo_t* cr, int id, bool special, double size);
};
