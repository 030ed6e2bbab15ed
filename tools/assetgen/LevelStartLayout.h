#pragma once

class AssetSet;

// "LevelStartLayer/LevelStartLayer.csb": the level start popup on a full-screen root (it
// drops in from above): the title with the level number, three stars, up to six targets,
// the four boosters with their check marks and prices, the play button and its energy cost.
class LevelStartLayout {
public:
    static void generate(AssetSet& assets);
};
