/*
 * Checks how a label measures, wraps, colours and aligns its text, and what reaches the renderer.
 * Sizes can be asked for straight after a setter, but the picture is inspected only after a frame:
 * drawn() steps once and returns the texture, whose pixels the two helpers then examine. A system
 * font gives one picture of the whole text, drawn as one quad, while a .glyphs font gives a quad
 * for each glyph from a shared picture. A broken font file of either kind still yields a label,
 * with one line logged.
 */
#include "engine/scene/Label.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Texture.h"
#include "tests/engine/io/IoTestSupport.h"
#include "tests/engine/render/RenderTest.h"

namespace {

using eng::Color4B;
using eng::Label;
using eng::Size;

class LabelTest : public sftest::RenderTest {
protected:
    // The texture of the label after a frame has drawn it.
    const eng::Texture* drawn(Label* label) {
        // Lets a test call this again for a label already in the scene, to see it after a change.
        if (!label->getParent()) scene->addChild(label);
        step();
        return label->getTexture();
    }
};

int countPixels(const eng::Image& image, const Color4B& colour) {
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.pixel(x, y);
            // Only fully opaque pixels count, which leaves out the soft edges of the glyphs; each
            // channel may be off by up to 7.
            if (p[3] == 255 && std::abs(p[0] - colour.r) < 8 && std::abs(p[1] - colour.g) < 8 &&
                std::abs(p[2] - colour.b) < 8)
                ++count;
        }
    return count;
}

// The first and last columns with any ink.
std::pair<int, int> inkColumns(const eng::Image& image) {
    // Starts from an inverted range, so a picture without ink gives {width, -1}.
    int first = image.width;
    int last = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.pixel(x, y)[3] > 0) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

TEST_F(LabelTest, ItsBoxFollowsTextLinesOutlineAndDimensions) {
    Label* one = Label::createWithSystemFont("Sugarfall", "", 30);
    const Size base = one->getContentSize();
    EXPECT_GT(base.width, 60);
    EXPECT_GT(base.height, 30);
    EXPECT_LT(base.height, 45);
    EXPECT_EQ(one->getAnchorPoint(), eng::Vec2::ANCHOR_MIDDLE);

    Label* two = Label::createWithSystemFont("Sugarfall\nSugarfall", "", 30);
    EXPECT_FLOAT_EQ(two->getContentSize().width, base.width);
    // Lines stack with no extra gap: two are exactly twice as high as one.
    EXPECT_FLOAT_EQ(two->getContentSize().height, 2 * base.height);

    one->enableOutline(Color4B(0, 0, 0, 255), 3);
    // An outline of 3 is added on both sides, hence 6 in each direction.
    EXPECT_FLOAT_EQ(one->getContentSize().width, base.width + 6);
    EXPECT_FLOAT_EQ(one->getContentSize().height, base.height + 6);
    one->disableOutline();
    EXPECT_EQ(one->getContentSize(), base);

    // A dimension of 0 leaves that side to the text, so here only the width is fixed.
    one->setDimensions(300, 0);
    EXPECT_FLOAT_EQ(one->getContentSize().width, 300);
    EXPECT_FLOAT_EQ(one->getContentSize().height, base.height);
    one->setDimensions(300, 120);
    EXPECT_EQ(one->getContentSize(), Size(300, 120));

    // Removes the box, so the size follows the new text again. Two words and the space between
    // them are wider than twice one word.
    one->setDimensions(0, 0);
    one->setString("Sugarfall Sugarfall");
    EXPECT_GT(one->getContentSize().width, 2 * base.width);
}

TEST_F(LabelTest, ABoxWithAWidthWrapsAtSpaces) {
    Label* label = Label::createWithSystemFont("one two three four five six", "", 24);
    // Measured before a width is set, while the text is still a single line, to serve as the unit
    // for counting lines below.
    const float lineHeight = label->getContentSize().height;
    label->setDimensions(120, 0);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 120);
    const float lines = label->getContentSize().height / lineHeight;
    EXPECT_GE(lines, 3);
    EXPECT_FLOAT_EQ(lines, std::round(lines));
}

TEST_F(LabelTest, RastersTextInItsColourWithTheOutlineAround) {
    Label* label = Label::createWithSystemFont("HI", "", 40);
    label->setTextColor(Color4B(255, 0, 0, 255));
    label->enableOutline(Color4B(0, 0, 255, 255), 3);
    const eng::Texture* texture = drawn(label);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSize(), label->getContentSize());
    EXPECT_GT(countPixels(texture->getImage(), Color4B(255, 0, 0, 255)), 50);
    EXPECT_GT(countPixels(texture->getImage(), Color4B(0, 0, 255, 255)), 50);
    // Text and outline are in the same picture, so they take one quad together.
    EXPECT_EQ(renderer->lastQuadCount(), 1u);

    // A tint sets the text again in the new colour; the outline keeps its own.
    label->setColor(eng::Color3B(0, 255, 0));
    // Another frame is needed for the new colour, and the texture is fetched again rather than
    // read through the earlier pointer.
    const eng::Texture* tinted = drawn(label);
    ASSERT_NE(tinted, nullptr);
    // The tint replaces the red set by setTextColor(). Multiplying the two would give black, and
    // the green pixels expected next would not be there.
    EXPECT_EQ(countPixels(tinted->getImage(), Color4B(255, 0, 0, 255)), 0);
    EXPECT_GT(countPixels(tinted->getImage(), Color4B(0, 255, 0, 255)), 50);
    EXPECT_GT(countPixels(tinted->getImage(), Color4B(0, 0, 255, 255)), 50);
}

TEST_F(LabelTest, AlignmentPlacesLinesInsideTheBox) {
    using eng::TextHAlignment;
    for (TextHAlignment align : {TextHAlignment::LEFT, TextHAlignment::CENTER, TextHAlignment::RIGHT}) {
        Label* label = Label::createWithSystemFont("ab", "", 30);
        label->setDimensions(300, 60);
        label->setAlignment(align, eng::TextVAlignment::CENTER);
        const eng::Texture* texture = drawn(label);
        ASSERT_NE(texture, nullptr);
        auto [first, last] = inkColumns(texture->getImage());
        const int leftGap = first;
        // The box is 300 wide, so its last column is 299 and text touching the right edge leaves a
        // gap of 0.
        const int rightGap = 299 - last;
        const int slack = align == TextHAlignment::LEFT ? leftGap
                          : align == TextHAlignment::RIGHT ? rightGap : std::abs(leftGap - rightGap);
        EXPECT_LT(slack, 4) << "alignment " << static_cast<int>(align);
        // The gaps add up to more than 200 only if the ink spans fewer than 100 columns, so the
        // box really has room for the alignments to differ.
        EXPECT_GT(leftGap + rightGap, 200);
        label->removeFromParent();
    }
}

TEST_F(LabelTest, WithoutItsFontTheSizeIsEstimatedAndNothingDrawn) {
    sftest::TempDir dir;
    dir.write("broken.ttf", "not a font");
    // Installed before the label is created, so a message from creation, measuring or drawing is
    // caught; together they may log one line.
    sftest::LogCapture log;
    Label* label = Label::createWithSystemFont("abcd", dir / "broken.ttf", 20);
    ASSERT_NE(label, nullptr);
    // The estimate is 0.6 of the font size per character and 1.17 of it per line: 48 by 23.4 for
    // four characters at 20.
    EXPECT_NEAR(label->getContentSize().width, 4 * 20 * 0.6f, 1);
    EXPECT_NEAR(label->getContentSize().height, 20 * 1.17f, 1);
    EXPECT_EQ(drawn(label), nullptr);
    EXPECT_EQ(renderer->lastQuadCount(), 0u);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("broken.ttf"), std::string::npos) << log.lines[0];
}

}  // namespace

namespace {

TEST_F(LabelTest, AGlyphFontDrawsAQuadAGlyphFromOnePicture) {
    Label* label = Label::createWithSystemFont("No more moves", "fonts/letters_sugar.glyphs", 28);
    label->setDimensions(150, 0);
    label->setAlignment(eng::TextHAlignment::CENTER);
    ASSERT_EQ(label->getLineCount(), 2u);
    EXPECT_EQ(label->getContentSize().width, 150);
    // The text has 13 characters, and the two spaces get no glyph, which leaves 11.
    ASSERT_EQ(label->getGlyphs().size(), 11u);
    drawn(label);
    ASSERT_NE(label->getTexture(), nullptr);
    EXPECT_EQ(renderer->lastQuadCount(), 11u);
    // Quads that share a texture go out in one call, even across the two lines.
    EXPECT_EQ(renderer->lastDrawCalls(), 1u);
    for (const auto& call : renderer->calls) EXPECT_EQ(call.texture, label->getTexture());
}

TEST_F(LabelTest, AGlyphFontThatCannotBeReadFallsBackToTheDefaultFont) {
    sftest::TempDir dir;
    dir.write("broken.glyphs", "picture\n");
    sftest::LogCapture log;
    Label* label = Label::createWithSystemFont("abcd", dir / "broken.glyphs", 20);
    ASSERT_NE(label, nullptr);
    // No glyphs, yet a texture once drawn: the label took the system font path, unlike the broken
    // .ttf above, which draws nothing.
    EXPECT_TRUE(label->getGlyphs().empty());
    EXPECT_NE(drawn(label), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("broken.glyphs: line 1"), std::string::npos);
}

}  // namespace
