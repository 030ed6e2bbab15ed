#pragma once

class AssetSet;
class Canvas;

// The three frames an obstruction leaves when it goes, "effect/remove_ani_%d_%d.png"
// (frames 1 to 3, played 1/6 s each while fading): the picture flashes and cracks, breaks
// into four pieces that fly apart, and ends as crumbs and a twinkle. Made from the
// obstruction's own picture so that every kind crumbles in its own colours.
class RemovalFrames {
public:
    static void generate(AssetSet& assets, int number, const Canvas& picture);
    // The colour changer's frames: its rainbow bursts into coloured sparks.
    static void generateRainbow(AssetSet& assets, int number, int size);
};
