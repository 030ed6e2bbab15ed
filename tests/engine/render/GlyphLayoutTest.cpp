#include "engine/render/GlyphLayout.h"

#include <gtest/gtest.h>

#include "tests/engine/io/IoTestSupport.h"

namespace {

using eng::GlyphFont;
using eng::GlyphLayout;
using eng::TextHAlignment;
using eng::TextVAlignment;

// Capitals only; A and B are 10 wide with a cell 2 units left of the pen, space is 5.
// At size 10 a pixel is a design unit.
const char* const kFont =
    "# test font\n"
    "picture fonts/test.png\n"
    "size 10\nline 12\ncaps 1\n"
    "glyph 32 0 0 0 0 0 0 5\n"
    "glyph 65 0 0 14 14 2 1 10\n"
    "glyph 66 20 0 14 14 2 1 10\n";

GlyphFont font() {
    GlyphFont f;
    int bad = 0;
    EXPECT_TRUE(GlyphFont::parse(kFont, f, bad));
    return f;
}

GlyphLayout set(const std::string& text, float width = 0, float height = 0,
                TextHAlignment h = TextHAlignment::LEFT, TextVAlignment v = TextVAlignment::TOP, float size = 10) {
    eng::TextStyle style;
    style.fontSize = size;
    style.dimensions = eng::Size(width, height);
    style.hAlign = h;
    style.vAlign = v;
    return GlyphLayout::make(font(), text, style);
}

// The left edge of each glyph's pen position, line by line from the top.
std::vector<std::pair<float, float>> pens(const GlyphLayout& layout) {
    std::vector<std::pair<float, float>> out;
    for (const auto& g : layout.glyphs()) out.emplace_back(g.area.getMinX() + 2, g.area.getMaxY() + 1);
    return out;
}

TEST(GlyphLayoutTest, LinesBreakAtSpacesWithinTheWidthAndAtNewLines) {
    struct Case {
        const char* text;
        float width;
        size_t lines;
        float boxWidth, boxHeight;
    } cases[] = {
        {"AB AB", 0, 1, 45, 12},       // no width: one line as wide as the text
        {"AB AB", 30, 2, 30, 24},      // "AB AB" is 45: the second word wraps
        {"AB AB", 45, 1, 45, 12},      // exactly fits
        {"ABABAB A", 30, 2, 30, 24},   // a word wider than the box keeps its own line
        {"A\nB\n\nA", 0, 4, 10, 48},   // new lines, an empty one too
        {"", 0, 1, 0, 12},
    };
    for (const Case& c : cases) {
        GlyphLayout layout = set(c.text, c.width);
        EXPECT_EQ(layout.lineCount(), c.lines) << c.text;
        EXPECT_EQ(layout.size(), eng::Size(c.boxWidth, c.boxHeight)) << c.text;
    }
}

TEST(GlyphLayoutTest, LinesAlignInTheBoxAndTheBlockSitsAtItsTopMiddleOrBottom) {
    // "AB" is 20 wide in a 40 x 36 box; the two lines take 24 of its height.
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        float x, top;
    } cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, 0, 36},
        {TextHAlignment::CENTER, TextVAlignment::CENTER, 10, 30},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 20, 24},
    };
    for (const Case& c : cases) {
        auto at = pens(set("AB\nAB", 40, 36, c.h, c.v));
        ASSERT_EQ(at.size(), 4u);
        EXPECT_FLOAT_EQ(at[0].first, c.x);
        EXPECT_FLOAT_EQ(at[1].first, c.x + 10);
        EXPECT_FLOAT_EQ(at[0].second, c.top);
        EXPECT_FLOAT_EQ(at[2].second, c.top - 12);
    }
}

TEST(GlyphLayoutTest, SizeScalesCapitalsStandInAndUnknownCharactersTakeASpace) {
    GlyphLayout big = set("AB", 0, 0, TextHAlignment::LEFT, TextVAlignment::TOP, 20);
    EXPECT_EQ(big.size(), eng::Size(40, 24));
    EXPECT_EQ(big.glyphs()[1].area.size, eng::Size(28, 28));
    EXPECT_EQ(big.glyphs()[1].cell, eng::Rect(20, 0, 14, 14));

    auto at = pens(set("a\xE2\x80\x94" "b"));  // an em dash the font lacks
    ASSERT_EQ(at.size(), 2u);
    EXPECT_FLOAT_EQ(at[1].first, 15);
    EXPECT_EQ(set("a\xFF" "b").glyphs().size(), 2u);  // a malformed byte too
}

TEST(GlyphLayoutTest, AMalformedFileNamesItsLine) {
    struct Case {
        const char* text;
        int line;
    } cases[] = {
        {"picture p.png\nsize 10\nline 12\nglyph 65 0 0 1\n", 4},
        {"picture p.png\nsize -1\n", 2},
        {"picture p.png\nsize 10\nline 12\nwidth 3\n", 4},
        {"picture p.png\nsize 10\nline 12\n", 4},  // no glyph: its end
        {"size 10\nline 12\nglyph 65 0 0 1 1 0 0 1\n", 4},
    };
    for (const Case& c : cases) {
        GlyphFont f;
        int bad = 0;
        EXPECT_FALSE(GlyphFont::parse(c.text, f, bad)) << c.text;
        EXPECT_EQ(bad, c.line) << c.text;
    }
    sftest::LogCapture log;
    EXPECT_EQ(GlyphFont::get("fonts/none.glyphs"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("fonts/none.glyphs: missing"), std::string::npos);
}

}  // namespace
