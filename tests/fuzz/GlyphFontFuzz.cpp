// A glyph font's metrics file, and text set in it: the file itself as the text too, so
// that malformed UTF-8 meets the line breaking.
#include "engine/render/GlyphFont.h"
#include "engine/render/GlyphLayout.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::text(data, size);
    eng::GlyphFont font;
    int badLine = 0;
    if (!eng::GlyphFont::parse(text, font, badLine)) return 0;
    eng::TextStyle style;
    style.fontSize = 24;
    style.dimensions = eng::Size(200, 0);
    for (auto align : {eng::TextHAlignment::LEFT, eng::TextHAlignment::CENTER, eng::TextHAlignment::RIGHT}) {
        style.hAlign = align;
        eng::GlyphLayout::make(font, text, style);
        eng::GlyphLayout::make(font, "No more moves! Shuffling the candies\xE2\x80\xA6", style);
    }
    return 0;
}
