/*
 * Checks that cloning a widget gives an independent tree: names, tags, geometry, look and child
 * widgets carry over, while listeners and plain nodes do not. Two tests start from the same sample
 * row, built detached from the scene; the copy is then read back through name lookups or put on
 * the scene and tapped. A third clones a scrolled list and compares item order, inner size and
 * scroll position with its source.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/WidgetLookup.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using eng::Widget;

class WidgetCloneTest : public sftest::UiTest {
protected:
    // A row as the bag builds them: a panel with a button, a picture, a count and a name.
    eng::Layout* sampleRow() {
        auto* row = eng::Layout::create();
        row->setName("item_sample");
        row->setTag(7);
        row->setContentSize(eng::Size(300, 60));
        row->setPosition(10, 20);
        row->setOpacity(200);
        auto* button = eng::Button::create("ui/button.png", "ui/pressed.png");
        button->setName("bt");
        button->setTitleText("Use");
        button->setBright(false);
        button->setRotation(30);
        // The button is added first but has z 2, above the number at z 1, so the order of adding
        // alone does not give a copy its z order.
        row->addChild(button, 2);
        auto* number = eng::TextAtlas::create("42", "ui/digits.png", 10, 20, '0');
        number->setName("number");
        // The two axes differ, so a copy that took one scale for both would fail the later check
        // that y is 2.
        number->setScale(1.5f, 2);
        row->addChild(number, 1);
        auto* text = eng::Text::create("Bomb", "", 24);
        text->setName("name");
        text->enableOutline(eng::Color4B(1, 2, 3, 255), 2);
        // The text hangs under the number, not the row, so the clone has to descend into a
        // leaf-like widget's children as well.
        number->addChild(text);
        auto* bar = eng::LoadingBar::create("ui/bar.png", 30);
        bar->setName("bar");
        bar->setDirection(eng::LoadingBar::Direction::RIGHT);
        bar->setVisible(false);
        row->addChild(bar);
        row->addChild(eng::Node::create());  // added by code: not part of the copy
        return row;
    }
};

}  // namespace

TEST_F(WidgetCloneTest, CopiesTheTreeWithNamesTagsAndSettings) {
    eng::Layout* row = sampleRow();
    // clone() hands back a Widget pointer; the cast proves that the copy kept the concrete type.
    auto* copy = dynamic_cast<eng::Layout*>(row->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getName(), "item_sample");
    EXPECT_EQ(copy->getTag(), 7);
    EXPECT_EQ(copy->getPosition(), row->getPosition());
    EXPECT_EQ(copy->getContentSize(), eng::Size(300, 60));
    EXPECT_EQ(copy->getOpacity(), 200);
    // The source has four children: button, number and bar are widgets and are copied, the plain
    // node is left out.
    EXPECT_EQ(copy->getChildrenCount(), 3u);

    auto* button = dynamic_cast<eng::Button*>(eng::findChildWidget(copy, "bt"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getPressedPicture(), "ui/pressed.png");
    EXPECT_EQ(button->getTitleText(), "Use");
    EXPECT_FALSE(button->isBright());
    EXPECT_FLOAT_EQ(button->getRotation(), 30);
    EXPECT_EQ(button->getLocalZOrder(), 2);
    EXPECT_EQ(button->getDisplayedOpacity(), 200);  // cascades from the copied row

    auto* number = dynamic_cast<eng::TextAtlas*>(eng::findChildWidget(copy, "number"));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "42");
    // Two characters of 10 x 20 make 20 x 20: the content size leaves out the scale of 1.5 and 2.
    EXPECT_EQ(number->getContentSize(), eng::Size(20, 20));
    EXPECT_FLOAT_EQ(number->getScaleY(), 2);
    auto* text = dynamic_cast<eng::Text*>(eng::findChildWidget(number, "name"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getOutlineWidth(), 2);
    auto* bar = dynamic_cast<eng::LoadingBar*>(eng::findWidget(copy, "bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercent(), 30);
    EXPECT_EQ(bar->getDirection(), eng::LoadingBar::Direction::RIGHT);
    EXPECT_FALSE(bar->isVisible());

    // Changing the copy must not reach the original, which still reads "42" afterwards.
    number->setString("7");
    EXPECT_EQ(dynamic_cast<eng::TextAtlas*>(eng::findChildWidget(row, "number"))->getString(), "42");
}

TEST_F(WidgetCloneTest, CallbacksStayWithTheOriginal) {
    eng::Layout* row = sampleRow();
    int originalTaps = 0;
    eng::findWidget(row, "bt")->addTouchEventListener([&originalTaps](eng::Ref*, Widget::TouchEventType type) {
        if (type == Widget::TouchEventType::ENDED) ++originalTaps;
    });
    // The clone is taken after the listener is set, so the listener was there to be copied.
    Widget* copy = row->clone();
    // Only the copy joins the scene. A count above zero could therefore come only from a listener
    // carried over to it.
    scene->addChild(copy);
    Widget* button = eng::findWidget(copy, "bt");
    EXPECT_TRUE(button->isTouchEnabled());
    std::string phases;
    tap(button->convertToWorldSpaceAR(eng::Vec2::ZERO));
    EXPECT_EQ(originalTaps, 0);
    // The same tap is repeated with a recorder on the copy: "BE" shows that the point does hit the
    // button, so the zero above was not a missed tap.
    record(button, phases);
    tap(button->convertToWorldSpaceAR(eng::Vec2::ZERO));
    EXPECT_EQ(phases, "BE");
}

TEST_F(WidgetCloneTest, ScrollAndListViewsCopyTheirContentInOrder) {
    auto* list = eng::ListView::create();
    list->setContentSize(eng::Size(100, 100));
    list->setItemsMargin(5);
    for (const char* name : {"a", "b", "c"}) {
        auto* item = eng::Layout::create();
        item->setName(name);
        item->setContentSize(eng::Size(100, 50));
        list->pushBackCustomItem(item);
    }
    list->insertCustomItem(list->getItem(2)->clone(), 0);  // "c" again, first in the list
    // Four items of 50 are taller than the 100 high view, so there is a real distance to scroll
    // before cloning.
    list->jumpToPercentVertical(100);

    auto* copy = dynamic_cast<eng::ListView*>(list->clone());
    ASSERT_NE(copy, nullptr);
    std::string order;
    for (Widget* item : copy->getItems()) order += item->getName();
    // Inserting at 0 turns a, b, c into c, a, b, c. The name "c" now occurs twice, so order has to
    // be kept by position and not by name.
    EXPECT_EQ(order, "cabc");
    EXPECT_FLOAT_EQ(copy->getItemsMargin(), 5);
    EXPECT_EQ(copy->getInnerContainerSize(), list->getInnerContainerSize());
    EXPECT_FLOAT_EQ(copy->getScrolledPercentVertical(), 100);
    EXPECT_EQ(copy->getItem(3)->getPosition(), list->getItem(3)->getPosition());
}
