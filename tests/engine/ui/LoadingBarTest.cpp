/*
 * Sets a loading bar to several percentages and directions, draws it, and checks the width, left
 * edge and texture start of the visible part.
 */
#include "engine/ui/LoadingBar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/ui/UiTestSupport.h"

namespace {
class LoadingBarTest : public sftest::UiTest {};
}  // namespace

// "ui/bar.png" is 200 x 10.
TEST_F(LoadingBarTest, DrawsThePercentOfItsPictureFromItsEdge) {
    struct Case {
        float percent;
        eng::LoadingBar::Direction direction;
        float shown;
        float left;  // left edge of the drawn part
        float u0;
    };
    using D = eng::LoadingBar::Direction;
    // 40 percent of 200 is 80 wide. Filled from the right it starts at 200 - 80 = 120, which is u
    // 120 / 200 = 0.6. Values outside 0..100 are clamped, and NAN counts as 0.
    const Case cases[] = {
        {40, D::LEFT, 40, 0, 0},  {40, D::RIGHT, 40, 120, 0.6f}, {150, D::LEFT, 100, 0, 0},
        {-5, D::LEFT, 0, 0, 0},   {NAN, D::LEFT, 0, 0, 0},
    };
    auto* bar = eng::LoadingBar::create("ui/bar.png");
    // Puts the bar's left edge at x 0, so the expected edges can be read as distances within the
    // picture.
    bar->setAnchorPoint(eng::Vec2::ZERO);
    for (const Case& c : cases) {
        bar->setDirection(c.direction);
        bar->setPercent(c.percent);
        EXPECT_FLOAT_EQ(bar->getPercent(), c.shown) << c.percent;
        auto drawn = sftest::drawnBy(bar);
        ASSERT_EQ(drawn.size(), c.shown > 0 ? 1u : 0u) << c.percent;
        // At 0 percent there is no quad to look at.
        if (drawn.empty()) continue;
        EXPECT_FLOAT_EQ(sftest::drawnSize(drawn[0].quad).width, 2 * c.shown) << c.percent;
        EXPECT_FLOAT_EQ(drawn[0].quad.position[0].x, c.left) << c.percent;
        EXPECT_FLOAT_EQ(drawn[0].quad.u[0], c.u0) << c.percent;
    }
}
