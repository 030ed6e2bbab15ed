#pragma once

class AssetSet;

// "LevelSelect/LevelSelectLayer.csb": the level map. The scroll view "scrollbg" holds the
// background bands, the sixty levels along MapPath, the glow under the current level, the
// characters' marks and the marker; over it stay the counters, the menu buttons, the
// settings panel and the characters' panel. Its timeline turns the glow and twinkles the
// top band.
class MapLayout {
public:
    static void generate(AssetSet& assets);
};
