/*
 * Checks how widgets take touches and how buttons show their state. Hit tests are asked directly
 * with world points; the other touch tests feed gestures to the headless platform, run a frame and
 * compare the phases or clicks that the listeners collected. Button looks are read both from the
 * reported state and from the quads that one visit draws.
 */
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using eng::Vec2;
using eng::Widget;

class WidgetTest : public sftest::UiTest {
protected:
    // The position is the box's lower left corner: at (10, 0) with size 40 x 20 it covers x 10..50
    // and y 0..20 of the parent.
    Widget* box(eng::Node* parent, const Vec2& position, float width, float height) {
        Widget* widget = Widget::create();
        widget->setContentSize(eng::Size(width, height));
        widget->setPosition(position);
        widget->setTouchEnabled(true);
        parent->addChild(widget);
        return widget;
    }
};

}  // namespace

TEST_F(WidgetTest, HitTestGoesThroughRotatedAndScaledParents) {
    // Turned a quarter clockwise and doubled: the parent's (x, y) lands on (300 + 2y, 300 - 2x),
    // so the child's box x 10..50, y 0..20 covers world x 300..340, y 200..280.
    eng::Node* parent = eng::Node::create();
    parent->setPosition(300, 300);
    parent->setRotation(90);
    parent->setScale(2);
    scene->addChild(parent);
    Widget* widget = box(parent, Vec2(10, 0), 40, 20);

    struct Case {
        Vec2 point;
        bool hit;
    };
    // Undoing the mapping gives x = (300 - wy) / 2 and y = (wx - 300) / 2. World (320, 240)
    // becomes (30, 10), a hit; (320, 290) becomes (5, 10), left of the box; (350, 240) becomes
    // (30, 25), above it. World (330, 320) would hit if the scale were applied without the turn.
    const Case cases[] = {
        {{320, 240}, true},  {{301, 201}, true},  {{339, 279}, true},
        {{320, 290}, false}, {{350, 240}, false}, {{330, 320}, false},  // the unturned box
    };
    for (const Case& c : cases) EXPECT_EQ(widget->hitTest(c.point), c.hit) << c.point.x << "," << c.point.y;
}

TEST_F(WidgetTest, HiddenAncestorsNothingScaleAndClippingAncestorsStopHits) {
    auto* panel = eng::Layout::create();
    panel->setContentSize(eng::Size(100, 100));
    scene->addChild(panel);
    // A plain node sits between panel and widget, so clipping, scale and visibility all have to be
    // found through an ancestor that is no widget.
    eng::Node* middle = eng::Node::create();
    panel->addChild(middle);
    Widget* widget = box(middle, Vec2(80, 0), 50, 50);  // reaches past the panel's right edge

    // The widget covers x 80..130 and the panel ends at 100: x 120 is on the widget but outside
    // the panel, x 90 is on both.
    EXPECT_TRUE(widget->hitTest({120, 10}));
    panel->setClippingEnabled(true);
    EXPECT_FALSE(widget->hitTest({120, 10}));
    EXPECT_TRUE(widget->hitTest({90, 10}));

    // Scale 0 squeezes the widget onto the point (0, 0) and leaves no inverse to map a touch back
    // with. Even that very point has to miss.
    middle->setScale(0);
    EXPECT_FALSE(widget->hitTest({0, 0}));
    // The scale is restored first, so that hiding alone explains the miss at (90, 10), which was a
    // hit before.
    middle->setScale(1);
    middle->setVisible(false);
    EXPECT_FALSE(widget->hitTest({90, 10}));
}

TEST_F(WidgetTest, EndedOnlyWhenReleasedInsideCancelledOtherwise) {
    enum Step { MOVE, END, CANCEL };
    struct Case {
        const char* name;
        std::vector<std::pair<Step, Vec2>> steps;
        const char* phases;
    };
    // Each gesture begins at (20, 10), inside the 40 x 20 box. Moves are reported outside it too;
    // only the place of the release decides between E and C, so leaving and coming back still ends
    // as a tap.
    const Case cases[] = {
        {"tap", {{END, {20, 10}}}, "BE"},
        {"out and released", {{MOVE, {90, 10}}, {END, {90, 10}}}, "BMC"},
        {"out and back", {{MOVE, {90, 10}}, {MOVE, {30, 10}}, {END, {30, 10}}}, "BMME"},
        {"cancelled", {{CANCEL, {20, 10}}}, "BC"},
    };
    Widget* widget = box(scene, Vec2(0, 0), 40, 20);
    for (const Case& c : cases) {
        std::string phases;
        record(widget, phases);
        platform.touchBegan({20, 10});
        for (const auto& [what, at] : c.steps) {
            if (what == MOVE) platform.touchMoved(at);
            if (what == END) platform.touchEnded(at);
            if (what == CANCEL) platform.touchCancelled(at);
        }
        // Press, moves and release all come before this one step, so a whole gesture has to work
        // within a single frame.
        step();
        EXPECT_EQ(phases, c.phases) << c.name;
        EXPECT_FALSE(widget->isHighlighted()) << c.name;
    }
}

TEST_F(WidgetTest, TouchDisabledTakesNothingAndSwallowingDecidesWhoIsBehind) {
    Widget* back = box(scene, Vec2(0, 0), 100, 100);
    // Both boxes cover the same area; the one added later lies in front and is asked first.
    Widget* front = box(scene, Vec2(0, 0), 100, 100);
    std::string backPhases, frontPhases;
    record(back, backPhases);
    record(front, frontPhases);

    front->setTouchEnabled(false);
    tap({50, 50});
    EXPECT_EQ(frontPhases, "");
    EXPECT_EQ(backPhases, "BE");

    backPhases.clear();
    front->setTouchEnabled(true);
    tap({50, 50});
    EXPECT_EQ(frontPhases, "BE");
    EXPECT_EQ(backPhases, "");

    // Without swallowing, one tap reaches both. frontPhases was not cleared and so holds two taps,
    // backPhases only this last one.
    front->setSwallowTouches(false);
    tap({50, 50});
    EXPECT_EQ(frontPhases, "BEBE");
    EXPECT_EQ(backPhases, "BE");
}

TEST_F(WidgetTest, ClickFollowsEndedAndAHandlerMayRemoveItsWidget) {
    Widget* widget = box(scene, Vec2(0, 0), 40, 20);
    int clicks = 0;
    widget->addClickEventListener([&clicks](eng::Ref*) { ++clicks; });
    platform.touchBegan({10, 10});
    // Released at (90, 90), outside the 40 x 20 box: the touch is cancelled and gives no click.
    platform.touchEnded({90, 90});
    step();
    EXPECT_EQ(clicks, 0);

    // The widget leaves the scene in the middle of its own dispatch, yet the click must still be
    // counted, so it has to stay alive until the dispatch is over.
    widget->addTouchEventListener([](eng::Ref* sender, Widget::TouchEventType type) {
        if (type == Widget::TouchEventType::ENDED) static_cast<Widget*>(sender)->removeFromParent();
    });
    tap({10, 10});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // One more frame runs with the widget gone, to exercise whatever might still refer to it.
    step();
}

TEST_F(WidgetTest, DimButtonStillReportsTouchesButLooksDim) {
    auto* button = eng::Button::create("ui/button.png");
    button->setPosition(100, 100);
    scene->addChild(button);
    EXPECT_EQ(button->getContentSize(), eng::Size(40, 20));
    int acted = 0;
    // The game's gate: act only while bright.
    button->addTouchEventListener([&acted](eng::Ref* sender, Widget::TouchEventType type) {
        if (type == Widget::TouchEventType::ENDED && static_cast<Widget*>(sender)->isBright()) ++acted;
    });

    button->setBright(false);
    tap({100, 100});
    EXPECT_EQ(acted, 0);
    EXPECT_EQ(button->getLook(), eng::Button::Look::DIM);
    auto dim = sftest::drawnBy(button);
    ASSERT_EQ(dim.size(), 1u);
    // White at 255 drawn at about half strength gives 128.
    EXPECT_EQ(dim[0].quad.color[0].r, 128);  // no disabled picture: the normal one greyed

    button->setBright(true);
    tap({100, 100});
    EXPECT_EQ(acted, 1);
}

TEST_F(WidgetTest, HeldButtonShowsPressedPictureOrZoomsWithoutOne) {
    auto* button = eng::Button::create("ui/button.png");
    button->setPosition(100, 100);
    scene->addChild(button);
    // Visits the button anew on each call, so it shows the state of that moment; at(0) throws if
    // nothing was drawn.
    auto drawn = [button] { return sftest::drawnBy(button).at(0); };

    platform.touchBegan({100, 100});
    step();
    EXPECT_EQ(button->getLook(), eng::Button::Look::PRESSED);
    EXPECT_FLOAT_EQ(sftest::drawnSize(drawn().quad).width, 44);  // zoomed by 1.1
    EXPECT_EQ(button->getContentSize(), eng::Size(40, 20));                  // the hit box is not

    // Loaded while the button is held: the picture changes without a new touch and the zoom goes,
    // from 44 back to 40 wide.
    button->loadTexturePressed("ui/pressed.png");
    EXPECT_EQ(drawn().texture->getPath(), "ui/pressed.png");
    EXPECT_FLOAT_EQ(sftest::drawnSize(drawn().quad).width, 40);

    platform.touchEnded({100, 100});
    step();
    EXPECT_EQ(button->getLook(), eng::Button::Look::NORMAL);
    EXPECT_EQ(drawn().texture->getPath(), "ui/button.png");
}
