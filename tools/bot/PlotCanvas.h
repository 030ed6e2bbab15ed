#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"
#include "engine/render/TextStyle.h"

// An opaque picture to draw a chart on, in pixels from the top left: filled rectangles,
// thick lines and text in the game's own font, each blended by its colour's alpha.
class PlotCanvas {
public:
    PlotCanvas(int width, int height, eng::Color4B background);

    void fill(float left, float top, float width, float height, eng::Color4B colour);
    void line(float x0, float y0, float x1, float y1, float thickness, eng::Color4B colour);
    // A line drawn in dashes of `dash` pixels with gaps as long.
    void dashedLine(float x0, float y0, float x1, float y1, float thickness, float dash, eng::Color4B colour);
    void dot(float x, float y, float radius, eng::Color4B colour);
    // Text whose box is placed by `anchorX` (0 left, 0.5 centre, 1 right) and `anchorY` at
    // (x, y); without the font (one log line) nothing is drawn. Returns the text's width.
    int text(const std::string& words, float x, float y, float size, eng::Color4B colour, float anchorX = 0,
              float anchorY = 0.5f);

    const eng::Image& picture() const { return _picture; }

private:
    void blend(int x, int y, eng::Color4B colour, int alpha);

    eng::Image _picture;
    std::string _font;
};
