#pragma once

namespace eng {

// What the last drawn frame cost, counted the same way on every machine. Pixels are of the
// drawable; filled pixels count each drawn quad by its box inside the redrawn area, so
// overlapping quads count once each (overdraw), and the pixels of stencil passes and
// clears. The present (copying the kept frame to the window) is not counted.
struct FrameCost {
    bool whole = false;
    unsigned int regions = 0;
    unsigned int quads = 0;
    unsigned int drawCalls = 0;
    unsigned int stencilPasses = 0;
    double pixelsRedrawn = 0;
    double pixelsFilled = 0;
    // What reached the window (Renderer::lastShownPixels).
    double pixelsShown = 0;
    double windowPixels = 0;
};

}  // namespace eng
