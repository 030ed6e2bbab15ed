#include "engine/ui/TextAtlas.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiTestSupport.h"

// The atlas "ui/digits.png" is 60 x 40: cells of 10 x 20, "012345" on the top row and
// "6789:;" below it.
namespace {
class TextAtlasTest : public sftest::UiTest {};
}  // namespace

TEST_F(TextAtlasTest, EachCharacterDrawsItsCellInARow) {
    auto* atlas = eng::TextAtlas::create("7/2", "ui/digits.png", 10, 20, '0');
    atlas->setAnchorPoint(eng::Vec2::ZERO);
    EXPECT_EQ(atlas->getContentSize(), eng::Size(30, 20));
    auto drawn = sftest::drawnBy(atlas);
    ASSERT_EQ(drawn.size(), 2u);  // '/' lies before '0': its cell stays empty
    const eng::Quad& seven = drawn[0].quad;
    EXPECT_FLOAT_EQ(seven.position[0].x, 0);
    EXPECT_FLOAT_EQ(seven.u[0], 10 / 60.0f);  // second cell of the second row
    EXPECT_FLOAT_EQ(seven.v[2], 0.5f);        // top edge of the second row
    EXPECT_FLOAT_EQ(seven.v[0], 1.0f);
    const eng::Quad& two = drawn[1].quad;
    EXPECT_FLOAT_EQ(two.position[0].x, 20);
    EXPECT_FLOAT_EQ(two.position[1].x, 30);
    EXPECT_FLOAT_EQ(two.u[1], 30 / 60.0f);
    EXPECT_FLOAT_EQ(two.v[2], 0);
}
