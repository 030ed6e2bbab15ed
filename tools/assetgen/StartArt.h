#pragma once

class AssetSet;

// The loading screen's pictures ("StartLayer/"): the title with candies falling round it,
// the candy-cane progress bar and its chocolate track, and the word "LOADING".
class StartArt {
public:
    static void generate(AssetSet& assets);
};
