#pragma once

#include <cairo.h>

class AssetSet;

// The three characters' faces. The heroine (character 1, pink buns) is also the head of
// the skeletal character; the chubby baker (2) and the snow girl with blue hair (3) appear
// as heads only. Heads are "LevelSelect/roleSelect.png", "pangzi.png" and "xueli.png",
// each on a round badge, 96 x 96.
class HeadArt {
public:
    static void generate(AssetSet& assets);
    // Character `role`'s head in unit space (the face is about 1.3 units across).
    static void drawHead(cairo_t* cr, int role);
    // Just the face (skin, eyes, mouth), for the character's animated head.
    static void drawFace(cairo_t* cr, double rx, double ry);
};
