#pragma once

#include <string>
#include <vector>

#include "engine/render/GlyphFont.h"
#include "engine/render/TextStyle.h"

namespace eng {

// Text set in a glyph font: where each glyph's cell goes in a box of the text's size (or
// the style's dimensions where set), in design units with the origin at the bottom left.
// Lines break at "\n" and, in a box with a width, greedily at spaces; a word wider than
// the box keeps its own line. Lines align in the box as the style says; the block of lines
// sits at the box's top, middle or bottom. The style's font size scales the picture (its
// colours and outline are the picture's own). Text is UTF-8; a character the font lacks
// takes a space's room.
class GlyphLayout {
public:
    struct Placed {
        Rect area;  // in the box
        Rect cell;  // in the picture's pixels, origin top left
    };

    static GlyphLayout make(const GlyphFont& font, const std::string& text, const TextStyle& style);

    const Size& size() const { return _size; }
    const std::vector<Placed>& glyphs() const { return _glyphs; }
    size_t lineCount() const { return _lineCount; }

private:
    using Line = std::u32string;
    static std::vector<Line> breakLines(const GlyphFont& font, const std::u32string& text, float maxWidth);
    static float widthOf(const GlyphFont& font, const Line& line);
    void placeLine(const GlyphFont& font, const Line& line, Vec2 pen, float scale);

    Size _size;
    std::vector<Placed> _glyphs;
    size_t _lineCount = 0;
};

}  // namespace eng
