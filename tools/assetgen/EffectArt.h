#pragma once

class AssetSet;

// Pictures of the board's effects: the selection ring, the line clearer's arrow and beam,
// the guide hand, and the white particle textures the particle files tint (docs/art.md).
class EffectArt {
public:
    static void generate(AssetSet& assets);
};
