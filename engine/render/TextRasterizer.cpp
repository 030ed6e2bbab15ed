/*
 * Measures text and draws it into an Image with SDL_ttf, falling back to estimated sizes when a
 * font cannot be opened. Both measure() and render() go through layout(), so a picture has the
 * measured box, rounded up to whole pixels. layout() wraps the text and sizes the lines with the
 * plain face; render() then places each line and blends its outline and fill into a transparent
 * image. Opened faces are shared through the _fonts cache and stay open until the rasterizer is
 * destroyed.
 */
#include "engine/render/TextRasterizer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include "engine/base/Log.h"

namespace eng {

namespace {

// Without the font: DejaVu Sans averages about 0.6 em per character and a line skip of
// about 1.17 em.
constexpr float kEstimatedAdvance = 0.6f;
constexpr float kEstimatedLineSkip = 1.17f;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Counts UTF-8 characters by skipping continuation bytes, which have the form 10xxxxxx: a two-byte
// letter such as C3 A9 counts once.
int codePoints(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream stream(text);
    while (std::getline(stream, line)) lines.push_back(line);
    // getline() gives nothing for empty text and drops the empty line after a final newline.
    // Adding it back makes "a\n" two lines and empty text one, so both get their full height.
    if (lines.empty() || (!text.empty() && text.back() == '\n')) lines.emplace_back();
    return lines;
}

// Straight-alpha "over": the glyph coverage, tinted, goes over what is already there.
void blendPixel(uint8_t* dst, const Color4B& tint, int coverage) {
    // Coverage and tint alpha both run from 0 to 255, so their product is divided by 255 twice.
    // Coverage 128 of an opaque white tint over opaque black gives about 0.502, hence a grey of
    // 128 with alpha still 255.
    const float sa = static_cast<float>(coverage * tint.a) / (255.0f * 255.0f);
    // Leaving here also keeps outA above zero for the division below.
    if (sa <= 0) return;
    const float da = dst[3] / 255.0f;
    const float outA = sa + da * (1 - sa);
    const uint8_t src[3] = {tint.r, tint.g, tint.b};
    // Straight alpha: each colour is weighted by its own alpha and divided by the resulting one,
    // so over a transparent pixel the tint keeps its full colour.
    for (int c = 0; c < 3; ++c)
        dst[c] = static_cast<uint8_t>(std::lround((src[c] * sa + dst[c] * da * (1 - sa)) / outA));
    dst[3] = static_cast<uint8_t>(std::lround(outA * 255));
}

}  // namespace

TextRasterizer* TextRasterizer::getInstance() {
    static TextRasterizer rasterizer;
    return &rasterizer;
}

TextRasterizer::~TextRasterizer() {
    for (auto& entry : _fonts)
        if (entry.second) TTF_CloseFont(entry.second);
    _fonts.clear();
}

// The cache owns the returned face, so callers must not close it. The outline width is part of the
// key because it is a setting of the face itself: sharing one face would make the fill outlined
// too.
TTF_Font* TextRasterizer::font(const std::string& path, int size, int outline) {
    auto key = std::make_tuple(path, size, outline);
    auto found = _fonts.find(key);
    if (found != _fonts.end()) return found->second;
    // The font engine is started on first use and tried only once; after a failure each new key
    // gets null.
    if (!_ttfReady && !_ttfFailed) {
        _ttfReady = TTF_Init() == 0;
        _ttfFailed = !_ttfReady;
        if (_ttfFailed) log("TextRasterizer: no font engine (%s); text sizes are estimated", TTF_GetError());
    }
    TTF_Font* opened = _ttfReady ? TTF_OpenFont(path.c_str(), std::max(size, 1)) : nullptr;
    if (opened && outline > 0) TTF_SetFontOutline(opened, outline);
    // insert() reports whether the path is new, so a missing font is logged once and not again for
    // each size.
    if (!opened && _ttfReady && _missing.insert(path).second)
        log("TextRasterizer: cannot open font %s: %s; text sizes are estimated", path.c_str(), TTF_GetError());
    // Failures are stored as null as well, so the same path, size and outline are not tried again.
    _fonts[key] = opened;
    return opened;
}

bool TextRasterizer::hasFont(const TextStyle& style) {
    // Rounds the size as layout() and render() do, so it asks about the very face they will use.
    return font(style.fontPath, static_cast<int>(std::lround(style.fontSize)), 0) != nullptr;
}

int TextRasterizer::lineWidth(TTF_Font* face, const std::string& line, float fontSize) const {
    if (line.empty()) return 0;
    int width = 0;
    int height = 0;
    if (face && TTF_SizeUTF8(face, line.c_str(), &width, &height) == 0) return width;
    // Also reached when measuring with a real face fails. Seven characters at size 16 give 67.2,
    // rounded up to 68.
    return static_cast<int>(std::ceil(codePoints(line) * fontSize * kEstimatedAdvance));
}

std::vector<std::string> TextRasterizer::wrap(TTF_Font* face, const std::string& text, const TextStyle& style) const {
    // The outline takes its width on both sides: 200 wide with an outline of 3 leaves 194 for the
    // glyphs.
    const float room = style.dimensions.width - 2.0f * style.outlineWidth;
    std::vector<std::string> out;
    for (const std::string& paragraph : splitLines(text)) {
        // Without a fixed width, lines break only at newlines and keep their spacing; wrapped
        // lines have runs of spaces reduced to one.
        if (style.dimensions.width <= 0) {
            out.push_back(paragraph);
            continue;
        }
        std::istringstream words(paragraph);
        std::string word;
        std::string line;
        while (words >> word) {
            std::string candidate = line.empty() ? word : line + " " + word;
            // A word that is too wide on its own is not split: it gets its own line and may go
            // past the room.
            if (!line.empty() && lineWidth(face, candidate, style.fontSize) > room) {
                out.push_back(line);
                candidate = word;
            }
            line = candidate;
        }
        // Writes the last line of the paragraph; an empty paragraph gives an empty line, so blank
        // lines keep their height.
        out.push_back(line);
    }
    return out;
}

TextRasterizer::Layout TextRasterizer::layout(const std::string& text, const TextStyle& style) {
    TTF_Font* face = font(style.fontPath, static_cast<int>(std::lround(style.fontSize)), 0);
    Layout result;
    result.lines = wrap(face, text, style);
    result.lineHeight = face ? TTF_FontLineSkip(face)
                             : static_cast<int>(std::ceil(style.fontSize * kEstimatedLineSkip));
    int widest = 0;
    for (const std::string& line : result.lines) {
        result.widths.push_back(lineWidth(face, line, style.fontSize));
        widest = std::max(widest, result.widths.back());
    }
    // The outline is added once around the whole block, not for each line: two lines of 20 with an
    // outline of 2 are 44 high.
    const int pad = 2 * style.outlineWidth;
    // With no visible width the box has none either, outline or not, and render() then returns an
    // empty image.
    const float ownWidth = widest > 0 ? static_cast<float>(widest + pad) : 0.0f;
    const auto ownHeight = static_cast<float>(result.lineHeight * static_cast<int>(result.lines.size()) + pad);
    // Width and height are fixed separately, so a set width with a free height grows downwards
    // with the wrapped lines.
    result.box = Size(style.dimensions.width > 0 ? style.dimensions.width : ownWidth,
                      style.dimensions.height > 0 ? style.dimensions.height : ownHeight);
    return result;
}

// A box beyond any texture (a layout's "size" of 1e30) would not even convert to pixels.
bool TextRasterizer::fitsPicture(const Size& box, const std::string& text) {
    if (box.width <= kMaxPictureSide && box.height <= kMaxPictureSide) return true;
    log("text \"%s\": a picture of %g x %g is beyond %d x %d; it is not drawn", text.substr(0, 24).c_str(),
        static_cast<double>(box.width), static_cast<double>(box.height), kMaxPictureSide, kMaxPictureSide);
    return false;
}

Size TextRasterizer::measure(const std::string& text, const TextStyle& style) { return layout(text, style).box; }

Image TextRasterizer::render(const std::string& text, const TextStyle& style) {
    const int size = static_cast<int>(std::lround(style.fontSize));
    TTF_Font* fill = font(style.fontPath, size, 0);
    TTF_Font* outline = style.outlineWidth > 0 ? font(style.fontPath, size, style.outlineWidth) : nullptr;
    Layout set = layout(text, style);
    // Must come before the conversions to int below, which are undefined for values that int
    // cannot hold.
    if (!fitsPicture(set.box, text)) return Image();
    const int boxW = static_cast<int>(std::ceil(set.box.width));
    const int boxH = static_cast<int>(std::ceil(set.box.height));
    // Without a font nothing is drawn, though measure() still gives an estimated box. A missing
    // outline face alone only drops the outline.
    if (!fill || boxW <= 0 || boxH <= 0) return Image();
    Image image = Image::blank(boxW, boxH);
    const int pad = 2 * style.outlineWidth;
    const int blockH = set.lineHeight * static_cast<int>(set.lines.size()) + pad;
    // In a box 100 high, a block of 60 starts at 0, 20 or 40 for top, centre or bottom. A block
    // taller than the box can start above it, and renderLine() cuts off what falls outside.
    int y = style.vAlign == TextVAlignment::TOP ? 0
            : style.vAlign == TextVAlignment::BOTTOM ? boxH - blockH : (boxH - blockH) / 2;
    for (size_t i = 0; i < set.lines.size(); ++i, y += set.lineHeight) {
        const int lineW = set.widths[i] + pad;
        const int x = style.hAlign == TextHAlignment::LEFT ? 0
                      : style.hAlign == TextHAlignment::RIGHT ? boxW - lineW : (boxW - lineW) / 2;
        // The outline goes first so that the fill covers its inner part. An outlined line is
        // larger by the outline width on each side, so the fill is shifted by that much to sit in
        // its middle.
        if (outline) renderLine(set.lines[i], outline, style.outlineColor, image, x, y);
        renderLine(set.lines[i], fill, style.color, image, x + style.outlineWidth, y + style.outlineWidth);
    }
    return image;
}

// Glyphs are rendered white and tinted while they are laid over the box.
void TextRasterizer::renderLine(const std::string& line, TTF_Font* face, const Color4B& color, Image& into, int x,
                                int y) const {
    if (line.empty()) return;
    SurfacePtr glyphs(TTF_RenderUTF8_Blended(face, line.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!glyphs) return;
    // Puts the bytes in R, G, B, A order, so the glyph coverage is the fourth byte of each pixel,
    // whatever format SDL_ttf returned.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    if (!rgba) return;
    const auto* rows = static_cast<const uint8_t*>(rgba->pixels);
    for (int gy = 0; gy < rgba->h; ++gy) {
        const int ty = y + gy;
        // Rows and columns outside the image are skipped, because pixel() does no bounds check.
        if (ty < 0 || ty >= into.height) continue;
        const uint8_t* row = rows + static_cast<size_t>(gy) * rgba->pitch;
        for (int gx = 0; gx < rgba->w; ++gx) {
            const int tx = x + gx;
            if (tx >= 0 && tx < into.width) blendPixel(into.pixel(tx, ty), color, row[gx * 4 + 3]);
        }
    }
}

}  // namespace eng
