#pragma once

class AssetSet;

// The browser version's home-screen icons ("web/"): a striped candy with a sparkle on the
// plum tile, at 192 and 512 pixels, and a maskable 512 whose candy stays inside the
// middle circle a phone's mask keeps. The page copies them out; the game never loads them.
class WebIconArt {
public:
    static void generate(AssetSet& assets);
};
