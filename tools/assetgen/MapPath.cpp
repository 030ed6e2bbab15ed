#include "tools/assetgen/MapPath.h"

#include <cmath>

// Two waves of different length, so the bends do not repeat level after level.
Pt MapPath::centre(double n) {
    double t = n - 1;
    double x = WIDTH / 2 + 25 + 130 * std::sin(t * 0.58) + 35 * std::sin(t * 0.21 + 1.0);
    return Pt{x, 200 + t * LEVEL_STEP};
}

int MapPath::zoneOf(int level) {
    int zone = static_cast<int>(centre(level).y / SEGMENT_HEIGHT);
    return zone < 0 ? 0 : (zone >= SEGMENTS ? SEGMENTS - 1 : zone);
}
