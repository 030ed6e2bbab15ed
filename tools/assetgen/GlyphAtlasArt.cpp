/*
 * Draws the stroke font's characters into one picture per style and writes beside it the table
 * that places each glyph. The cells are packed first, because the canvas takes its height from the
 * packing, and the same cells then guide both the drawing and the metrics, so the two agree. The
 * packing does not depend on the style, so the styles share one arrangement.
 */
#include "tools/assetgen/GlyphAtlasArt.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/WordArt.h"

namespace {

constexpr double H = GlyphAtlasArt::CAP_HEIGHT;
constexpr int ATLAS_WIDTH = 1024;
constexpr int PADDING = 2;  // between cells, so that filtering never reads a neighbour
const int MARGIN = static_cast<int>(std::ceil(H * 0.16));   // the outline around the capitals
const int DESCENT = static_cast<int>(std::ceil(H * 0.3));   // the comma's tail and the outline
const int LINE = static_cast<int>(std::round(H * 1.4));
// The font size at which one atlas pixel is one design unit.
const int SIZE = static_cast<int>(std::round(H / GlyphAtlasArt::CAPITALS_PER_SIZE));
const int CELL_HEIGHT = MARGIN + static_cast<int>(H) + DESCENT;
// With capitals of 40 the line is 56, which leaves 8 above and below them. Less the margin of 7,
// the cell starts 1 below the line's top.
const int CELL_TOP = (LINE - static_cast<int>(H)) / 2 - MARGIN;  // below the line's top

struct Cell {
    char32_t code;
    int x, y, width, height;
    double advance;
};

// The advance less 0.08 of the capital height (3.2 here), rounded up, plus a margin on both sides.
// The space gets no width and so is never drawn.
int cellWidth(char32_t c) {
    if (c == U' ') return 0;
    return static_cast<int>(std::ceil(StrokeFont::advance(c, H) - 0.08 * H)) + 2 * MARGIN;
}

// Cells in rows from the top left, a row as high as a cell.
std::vector<Cell> pack(const std::u32string& codes, int& height) {
    std::vector<Cell> cells;
    int x = PADDING, y = PADDING;
    for (char32_t c : codes) {
        int w = cellWidth(c);
        if (x + w + PADDING > ATLAS_WIDTH) {
            x = PADDING;
            y += CELL_HEIGHT + PADDING;
        }
        cells.push_back(Cell{c, x, y, w, w > 0 ? CELL_HEIGHT : 0, StrokeFont::advance(c, H)});
        // A space takes no room but keeps its entry, so that its advance still reaches the
        // metrics.
        x += w + (w > 0 ? PADDING : 0);
    }
    height = y + CELL_HEIGHT + PADDING;
    return cells;
}

std::string metrics(const std::string& picture, const std::vector<Cell>& cells) {
    std::string out = "# The game's letters, one glyph a line: code x y width height left top advance\n";
    out += "picture " + picture + "\n";
    out += "size " + std::to_string(SIZE) + "\nline " + std::to_string(LINE) + "\ncaps 1\n";
    char line[128];
    for (const Cell& c : cells) {
        std::snprintf(line, sizeof line, "glyph %u %d %d %d %d %d %d %.2f\n", static_cast<unsigned>(c.code), c.x, c.y,
                      c.width, c.height, c.width > 0 ? MARGIN : 0, c.width > 0 ? CELL_TOP : 0, c.advance);
        out += line;
    }
    return out;
}

void font(AssetSet& assets, const GlyphAtlasArt::Font& f) {
    int height = 0;
    std::vector<Cell> cells = pack(GlyphAtlasArt::characters(), height);
    Canvas canvas(ATLAS_WIDTH, height);
    for (const Cell& c : cells)
        if (c.width > 0) StrokeFont::drawChar(canvas.cr(), c.code, c.x + MARGIN, c.y + MARGIN, H, f.style);
    std::string base = std::string("fonts/") + f.name;
    assets.add(base + ".png", canvas.png());
    assets.add(base + ".glyphs", metrics(base + ".png", cells));
}

}  // namespace

std::u32string GlyphAtlasArt::characters() {
    std::u32string codes = U" ";
    for (char32_t c = 33; c < 127; ++c)
        if (StrokeFont::has(c) && !(c >= 'a' && c <= 'z')) codes += c;
    // The dash and the ellipsis lie outside the range above, so they are appended here.
    return codes + U"\u2014\u2026";
}

void GlyphAtlasArt::generate(AssetSet& assets) {
    // The names must match the paths in SUGAR_FONT, BERRY_FONT and HONEY_FONT, which are spelled
    // out separately.
    font(assets, Font{"letters_sugar", WordArt::sugar()});
    font(assets, Font{"letters_berry", WordArt::berry()});
    font(assets, Font{"letters_honey", WordArt::honey()});
}
