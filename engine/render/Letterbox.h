#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"

namespace eng {

// Where the design space sits in a window of another shape: scaled by one factor to the
// largest size that fits, centred, so round things stay round. What is left over on two
// sides is bands, which show no game and take no touch. A window of the design's own shape
// (to within a pixel) is filled whole.
class Letterbox {
public:
    Letterbox() = default;
    // `windowWidth` x `windowHeight` in pixels (or points: the mapping is the same).
    Letterbox(const Size& design, int windowWidth, int windowHeight);

    // The game's part of the window, in whole pixels, origin bottom left.
    const PixelRect& box() const { return _box; }
    int windowWidth() const { return _windowWidth; }
    int windowHeight() const { return _windowHeight; }
    bool hasBands() const { return _box.width < _windowWidth || _box.height < _windowHeight; }
    // A window point (origin top left, y down) as a design point (origin bottom left, y up).
    Vec2 toDesign(float x, float y) const;
    // Whether a window point (origin top left, y down) lies on the game rather than a band.
    bool contains(float x, float y) const;

private:
    Size _design{1, 1};
    int _windowWidth = 1;
    int _windowHeight = 1;
    PixelRect _box{0, 0, 1, 1};
};

}  // namespace eng
