#pragma once

#include <map>
#include <string>

#include "engine/base/Geometry.h"

namespace eng {

// A font drawn in advance: one picture of glyph cells and a metrics file ("*.glyphs",
// docs/rendering.md, "Glyph atlases") that says where each character's cell is and how far
// the pen moves past it. Colours and outlines are part of the picture. Metrics are read
// once a file and kept for the process; the picture is the texture cache's.
class GlyphFont {
public:
    struct Glyph {
        Rect cell;        // in the picture's pixels, origin top left
        Vec2 offset;      // the cell's top-left corner from the pen at the line's top, y down
        float advance = 0;
    };

    static bool isGlyphFontName(const std::string& name);
    // The font of a metrics file the file reader finds; null, with one log line naming the
    // file and the fault, when it is missing or malformed.
    static const GlyphFont* get(const std::string& path);
    static bool parse(const std::string& text, GlyphFont& font, int& badLine);

    // The glyph of a character; lower case comes as its capital in a capitals-only font.
    // Null for a character the font lacks.
    const Glyph* find(char32_t code) const;
    const std::string& picture() const { return _picture; }
    // The font size at which one pixel of the picture is one design unit.
    float size() const { return _size; }
    float lineHeight() const { return _line; }

private:
    bool readLine(const std::string& line);

    std::string _picture;
    float _size = 0;
    float _line = 0;
    bool _caps = false;
    std::map<char32_t, Glyph> _glyphs;
};

}  // namespace eng
