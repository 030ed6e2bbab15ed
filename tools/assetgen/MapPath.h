#pragma once

#include "tools/assetgen/Shapes.h"

// Where the sixty levels lie on the level map, shared by its pictures and its layout. The
// map is one tall picture in SEGMENTS bands of SEGMENT_HEIGHT design units, y up from the
// bottom; the path winds left and right as it climbs, one level every LEVEL_STEP units.
class MapPath {
public:
    static constexpr int LEVELS = 60;
    static constexpr int SEGMENTS = 8;
    static constexpr double SEGMENT_HEIGHT = 1024;
    static constexpr double HEIGHT = SEGMENTS * SEGMENT_HEIGHT;
    static constexpr double WIDTH = 640;
    static constexpr double LEVEL_STEP = 128;

    // The middle of level n's button (1..LEVELS), y up; beyond the ends the path runs on.
    static Pt centre(double n);
    // The scenery band (0..SEGMENTS-1) a level lies in.
    static int zoneOf(int level);
};
