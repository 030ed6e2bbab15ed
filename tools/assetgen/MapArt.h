#pragma once

class AssetSet;

// The level map's own pictures: the tall background in MapPath::SEGMENTS bands
// ("LevelSelect/map_bg_%d.png", half size, shown at scale 2) with the winding path and a
// scenery that changes every band, the level buttons (open and locked), the glow under the
// current level and the marker pin that carries the chosen character's head.
class MapArt {
public:
    static void generate(AssetSet& assets);
};
