/*
 * Turns UTF-8 text into glyph rectangles placed in a box whose y axis points up. make() decodes
 * the text, breaks it into lines measured in the picture's pixels, sizes the box from the style or
 * from the text, then has placeLine() set each line from the top down, scaled to the style's font
 * size.
 */
#include "engine/render/GlyphLayout.h"

#include <algorithm>

namespace eng {

namespace {

// Malformed bytes read as U+FFFD, which no font has: they take a space's room.
std::u32string decode(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow; -1 marks a byte that cannot start a
        // character. For C3 A9, extra is 1 and the code is (3 << 6) | 0x29 = 0xE9.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : -1;
        char32_t code = extra == 0 ? c : extra == 1 ? c & 0x1f : extra == 2 ? c & 0x0f : c & 0x07;
        bool ok = extra >= 0 && i + extra < text.size() + (extra == 0);
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            ok = (next & 0xc0) == 0x80;
            code = (code << 6) | (next & 0x3f);
        }
        out += ok ? code : U'\uFFFD';
        // After a bad sequence only one byte is skipped, so reading picks up again at the next
        // valid lead byte.
        i += ok ? extra + 1 : 1;
    }
    return out;
}

// A character the font lacks still moves the pen, by a space or, without one, by a third of the
// line height.
float advanceOf(const GlyphFont& font, char32_t c) {
    const GlyphFont::Glyph* g = font.find(c);
    const GlyphFont::Glyph* space = font.find(U' ');
    return g ? g->advance : space ? space->advance : font.lineHeight() / 3;
}

// Gives at least one part, so empty text or an empty paragraph still makes a line.
std::vector<std::u32string> split(const std::u32string& text, char32_t at) {
    std::vector<std::u32string> parts(1);
    for (char32_t c : text) {
        if (c == at) parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

}  // namespace

float GlyphLayout::widthOf(const GlyphFont& font, const Line& line) {
    float width = 0;
    for (char32_t c : line) width += advanceOf(font, c);
    return width;
}

std::vector<GlyphLayout::Line> GlyphLayout::breakLines(const GlyphFont& font, const std::u32string& text,
                                                       float maxWidth) {
    std::vector<Line> lines;
    for (const std::u32string& paragraph : split(text, U'\n')) {
        Line line;
        for (const std::u32string& word : split(paragraph, U' ')) {
            Line longer = line.empty() ? word : line + U' ' + word;
            // A word too wide by itself is not split: it gets its own line and runs over. A
            // maxWidth of 0 turns wrapping off.
            if (maxWidth > 0 && !line.empty() && widthOf(font, longer) > maxWidth) {
                lines.push_back(line);
                longer = word;
            }
            line = longer;
        }
        lines.push_back(line);
    }
    return lines;
}

void GlyphLayout::placeLine(const GlyphFont& font, const Line& line, Vec2 pen, float scale) {
    for (char32_t c : line) {
        const GlyphFont::Glyph* g = font.find(c);
        if (g && g->cell.size.width > 0 && g->cell.size.height > 0) {
            Size size(g->cell.size.width * scale, g->cell.size.height * scale);
            // The bottom-left corner: with pen.y 100, offset.y 4, cell height 20 and scale 0.5, it
            // is 100 - 2 - 10 = 88.
            Vec2 corner(pen.x + g->offset.x * scale, pen.y - g->offset.y * scale - size.height);
            _glyphs.push_back(Placed{Rect(corner.x, corner.y, size.width, size.height), g->cell});
        }
        pen.x += advanceOf(font, c) * scale;
    }
}

GlyphLayout GlyphLayout::make(const GlyphFont& font, const std::string& text, const TextStyle& style) {
    GlyphLayout layout;
    const float scale = style.fontSize / font.size();
    std::vector<Line> lines = breakLines(font, decode(text), style.dimensions.width / scale);
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, widthOf(font, line) * scale);
    const float lineHeight = font.lineHeight() * scale;
    const float block = lineHeight * static_cast<float>(lines.size());
    layout._size = Size(style.dimensions.width > 0 ? style.dimensions.width : widest,
                        style.dimensions.height > 0 ? style.dimensions.height : block);
    // Negative when the lines are taller than the box; centred text then spills equally above and
    // below.
    const float room = layout._size.height - block;
    float top = layout._size.height - (style.vAlign == TextVAlignment::TOP      ? 0
                                       : style.vAlign == TextVAlignment::CENTER ? room / 2
                                                                                : room);
    for (const Line& line : lines) {
        float spare = layout._size.width - widthOf(font, line) * scale;
        float x = style.hAlign == TextHAlignment::LEFT ? 0 : style.hAlign == TextHAlignment::CENTER ? spare / 2 : spare;
        layout.placeLine(font, line, Vec2(x, top), scale);
        top -= lineHeight;
    }
    layout._lineCount = lines.size();
    return layout;
}

}  // namespace eng
