#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace eng {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// How a piece of text is set: font file, size in design units, colours, an outline of
// `outlineWidth` units around every glyph (0: none), alignment of the lines inside the
// box, and the box itself. A box dimension of 0 means "as large as the text"; a width
// above 0 also wraps lines at word boundaries to fit it.
struct TextStyle {
    std::string fontPath;
    float fontSize = 12;
    Color4B color{255, 255, 255, 255};
    Color4B outlineColor{0, 0, 0, 255};
    int outlineWidth = 0;
    TextHAlignment hAlign = TextHAlignment::LEFT;
    TextVAlignment vAlign = TextVAlignment::CENTER;
    Size dimensions;

    bool operator==(const TextStyle& o) const {
        return fontPath == o.fontPath && fontSize == o.fontSize && color == o.color && outlineColor == o.outlineColor &&
               outlineWidth == o.outlineWidth && hAlign == o.hAlign && vAlign == o.vAlign && dimensions == o.dimensions;
    }
};

}  // namespace eng
