#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using eng::Vec2;

// A 200 x 300 view at (100, 100) over 1000 units of content: the inner container's y runs
// from -700 (top end shown) to 0 (bottom end shown).
class ScrollViewTest : public sftest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        view = eng::ScrollView::create();
        view->setContentSize(eng::Size(200, 300));
        view->setPosition(100, 100);
        view->setInnerContainerSize(eng::Size(200, 1000));
        scene->addChild(view);
    }
    float innerY() const { return view->getInnerContainer()->getPositionY(); }
    eng::Button* buttonAt(const Vec2& innerPosition) {
        auto* button = eng::Button::create("ui/button.png");
        button->setPosition(innerPosition);
        view->addChild(button);
        return button;
    }
    void drag(const Vec2& from, float dy, int moves) {
        platform.touchBegan(from);
        step();
        for (int i = 1; i <= moves; ++i) {
            platform.touchMoved(from + Vec2(0, dy * static_cast<float>(i) / static_cast<float>(moves)));
            step();
        }
    }

    eng::ScrollView* view = nullptr;
};

}  // namespace

TEST_F(ScrollViewTest, JumpsToVerticalPercentsFromTheTopEnd) {
    EXPECT_FLOAT_EQ(innerY(), -700);  // a fresh view shows the top end
    struct Case {
        float percent;
        float innerY;
        float reported;
    };
    const Case cases[] = {{0, -700, 0}, {50, -350, 50}, {100, 0, 100}, {-20, -700, 0}, {130, 0, 100}};
    for (const Case& c : cases) {
        view->jumpToPercentVertical(c.percent);
        EXPECT_FLOAT_EQ(innerY(), c.innerY) << c.percent;
        EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), c.reported) << c.percent;
    }
}

TEST_F(ScrollViewTest, PercentFromTheMapFormulaCentresAChild) {
    // p = (H - h / 2 - y) / (H - h) puts a child at inner y in the middle of the view.
    auto* child = eng::Widget::create();
    child->setPosition(0, 400);
    view->addChild(child);
    EXPECT_EQ(child->getParent(), view->getInnerContainer());
    view->jumpToPercentVertical(100 * (1000 - 150 - 400) / 700.0f);
    EXPECT_NEAR(child->convertToWorldSpace(Vec2::ZERO).y, 100 + 150, 1e-3);
}

TEST_F(ScrollViewTest, GrowingTheContentKeepsItsTopWhereItWas) {
    view->jumpToPercentVertical(50);
    float topBefore = innerY() + 1000;
    view->setInnerContainerSize(eng::Size(200, 1400));
    EXPECT_FLOAT_EQ(innerY() + 1400, topBefore);
    view->setInnerContainerSize(eng::Size(200, 100));  // never smaller than the view
    EXPECT_EQ(view->getInnerContainerSize(), eng::Size(200, 300));
    EXPECT_FLOAT_EQ(innerY(), 0);
}

TEST_F(ScrollViewTest, ScrollToPercentDeceleratesAndEndsOnTime) {
    for (bool attenuated : {true, false}) {
        view->jumpToPercentVertical(0);
        view->scrollToPercentVertical(100, 1.0f, attenuated);
        for (int i = 0; i < 30; ++i) step();
        float halfway = view->getScrolledPercentVertical();
        // Attenuated: 1 - (1 - 0.5)^3 of the way at half time.
        EXPECT_NEAR(halfway, attenuated ? 87.5f : 50, 0.5f);
        for (int i = 0; i < 29; ++i) step();
        EXPECT_TRUE(view->isScrolling());
        step();
        EXPECT_FALSE(view->isScrolling());
        EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 100);
    }
}

TEST_F(ScrollViewTest, DraggingAButtonScrollsAndCancelsItsPress) {
    view->setInertiaScrollEnabled(false);
    eng::Button* button = buttonAt({100, 850});  // inner 850 shows at world 250
    std::string phases;
    record(button, phases);
    ASSERT_TRUE(button->hitTest({200, 250}));

    drag({200, 250}, 120, 4);
    EXPECT_FLOAT_EQ(innerY(), -580);
    EXPECT_FALSE(button->isHighlighted());
    platform.touchEnded({200, 370});
    step();
    EXPECT_EQ(phases, "BMMMMC");
}

TEST_F(ScrollViewTest, SmallWobbleOnAButtonIsStillATap) {
    eng::Button* button = buttonAt({100, 850});
    std::string phases;
    record(button, phases);
    drag({200, 250}, eng::ScrollView::DRAG_THRESHOLD - 5, 2);
    platform.touchEnded({200, 260});
    step();
    EXPECT_EQ(phases, "BMME");
    EXPECT_FLOAT_EQ(innerY(), -700);
}

TEST_F(ScrollViewTest, ReleasedDragGlidesOnAndStopsAtTheEnd) {
    drag({200, 200}, 90, 3);  // 30 units a frame upwards
    platform.touchEnded({200, 290});
    step();
    float released = innerY();
    EXPECT_TRUE(view->isScrolling());
    for (int i = 0; i < 10; ++i) step();
    EXPECT_GT(innerY(), released);
    for (int i = 0; i < 600 && view->isScrolling(); ++i) step();
    EXPECT_FALSE(view->isScrolling());
    EXPECT_LE(innerY(), 0);
}

TEST_F(ScrollViewTest, BouncePullsPastTheEndAndSpringsBack) {
    view->setBounceEnabled(true);
    view->setInertiaScrollEnabled(false);
    drag({200, 200}, -100, 4);  // down from the top end: past it
    EXPECT_FLOAT_EQ(innerY(), -750);  // pulled 100, moved half
    platform.touchEnded({200, 100});
    for (int i = 0; i < 19; ++i) step();
    EXPECT_FLOAT_EQ(innerY(), -700);
    EXPECT_FALSE(view->isScrolling());
}

TEST_F(ScrollViewTest, ContentOutsideTheViewTakesNoTouch) {
    // Inner y 695 shows at world 95: the button (20 high) pokes out below the view's bottom at 100.
    eng::Button* button = buttonAt({100, 695});
    std::string phases, viewPhases;
    record(button, phases);
    record(view, viewPhases);
    tap({200, 90});
    EXPECT_EQ(phases, "");
    tap({200, 102});
    EXPECT_EQ(phases, "BE");
    tap({200, 300});  // the view's own handler hears touches on its background
    EXPECT_EQ(viewPhases, "BE");
}
