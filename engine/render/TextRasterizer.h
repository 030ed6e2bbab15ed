#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/TextStyle.h"

struct _TTF_Font;

namespace eng {

// Sets text with SDL_ttf: measures the box it fills and renders it into pixels (1 design
// unit = 1 pixel). Lines break at "\n" and, in a box with a width, greedily at spaces; a
// word wider than the box keeps its own line and is cut at the box edge. When the font
// cannot be opened (one log line per font file) sizes are estimated from the font size
// and nothing is rendered, so layouts still get sensible boxes. Fonts stay open for the
// process. Main thread only.
class TextRasterizer {
public:
    static TextRasterizer* getInstance();
    // DejaVu Sans, shipped below res/ so that every platform sets text alike: the font every
    // label uses unless it names a font file. A name for the file reader.
    static constexpr const char* kDefaultFontFile = "fonts/DejaVuSans.ttf";

    // The box: the dimensions where set, else the text's own size.
    Size measure(const std::string& text, const TextStyle& style);
    // The largest side of a text picture, in pixels.
    static constexpr int kMaxPictureSide = 4096;
    // The text set in its box (the box's size, rounded up); empty when the font is
    // unavailable or the box is empty, and, with one log line, when a side of the box is
    // beyond kMaxPictureSide.
    Image render(const std::string& text, const TextStyle& style);
    // False when the style's font cannot be opened.
    bool hasFont(const TextStyle& style);

    ~TextRasterizer();

private:
    struct Layout {
        std::vector<std::string> lines;
        std::vector<int> widths;
        int lineHeight = 0;
        Size box;
    };

    TextRasterizer() = default;
    _TTF_Font* font(const std::string& path, int size, int outline);
    Layout layout(const std::string& text, const TextStyle& style);
    static bool fitsPicture(const Size& box, const std::string& text);
    int lineWidth(_TTF_Font* font, const std::string& line, float fontSize) const;
    std::vector<std::string> wrap(_TTF_Font* font, const std::string& text, const TextStyle& style) const;
    void renderLine(const std::string& line, _TTF_Font* face, const Color4B& color, Image& into, int x, int y) const;

    bool _ttfReady = false;
    bool _ttfFailed = false;
    std::map<std::tuple<std::string, int, int>, _TTF_Font*> _fonts;
    std::set<std::string> _missing;
};

}  // namespace eng
