#pragma once

#include "tools/assetgen/Rgb.h"

// A candy's three tones: the body, its lit side and its rim.
struct CandyColour {
    Rgb base, light, dark;
};

// The game's colours in one place (docs/art.md shows them): the nine piece colours, the
// board, the screen's sugar tones and the ink of outlines and text.
class Palette {
public:
    // Piece colours by piece id 1..9; anything else gets the neutral cream.
    static CandyColour piece(int id);
    static CandyColour cream();
    static CandyColour gold();
    static CandyColour chocolate();
    static CandyColour mint();
    static CandyColour berry();
    static CandyColour sky();
    static Rgb ink() { return Rgb::hex(0x4a1f3d); }
    static Rgb white() { return Rgb{1, 1, 1}; }
    static Rgb boardDark() { return Rgb::hex(0x5b3a8c); }
    static Rgb boardLight() { return Rgb::hex(0x7a55b0); }
};
