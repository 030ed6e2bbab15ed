/*
 * Checks the two ways of finding a widget by name: a recursive search of everything below a root,
 * and a search of direct children only. Both run on one small tree that mixes widgets, a plain
 * node and a scroll view. The tree is never put on a scene, as the lookups need only the links
 * between nodes.
 */
#include "engine/ui/WidgetLookup.h"

#include <gtest/gtest.h>

#include "engine/ui/ScrollView.h"
#include "engine/ui/TextAtlas.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using eng::Widget;

// root
//   slot_1 / number         (the first "number" in draw order)
//   slot_2 / number
//   plain (a plain node) / deep
//   map (scroll view) / [inner container] / bg / level_1
class WidgetLookupTest : public sftest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        root = add<Widget>(nullptr, "root");
        // The inner add runs first and returns the slot, which becomes the parent of the number.
        // Both numbers share one name, so the search has to choose between them.
        for (const char* slot : {"slot_1", "slot_2"}) add<eng::TextAtlas>(add<Widget>(root, slot), "number");
        eng::Node* plain = eng::Node::create();
        plain->setName("plain");
        root->addChild(plain);
        add<Widget>(plain, "deep");
        // Built from the inside out: map, then bg in it, then level_1 in bg. The scroll view
        // passes bg on to its inner container.
        add<Widget>(add<Widget>(add<eng::ScrollView>(root, "map"), "bg"), "level_1");
    }
    template <typename T>
    T* add(eng::Node* parent, const std::string& name) {
        // T needs a create() without arguments. A null parent leaves the widget as the root of its
        // own tree.
        T* widget = T::create();
        widget->setName(name);
        if (parent) parent->addChild(widget);
        return widget;
    }
    Widget* root = nullptr;
};

}  // namespace

TEST_F(WidgetLookupTest, RecursiveSearchFindsTheFirstInDrawOrderBelowTheRoot) {
    Widget* slot2 = eng::findWidget(root, "slot_2");
    ASSERT_NE(slot2, nullptr);
    EXPECT_EQ(eng::findWidget(root, "number")->getParent(), eng::findWidget(root, "slot_1"));
    EXPECT_EQ(eng::findWidget(slot2, "number")->getParent(), slot2);
    EXPECT_NE(eng::findWidget(root, "deep"), nullptr);     // through a plain node
    EXPECT_NE(eng::findWidget(root, "level_1"), nullptr);  // through a scroll view
    EXPECT_EQ(eng::findWidget(root, "plain"), nullptr);    // not a widget
    EXPECT_NE(eng::WidgetLookup::findNode(root, "plain"), nullptr);
    EXPECT_EQ(eng::findWidget(root, "root"), nullptr);  // the root itself is not below it
    EXPECT_EQ(root->getChildByNameRecursive("level_1"), eng::findWidget(root, "level_1"));
}

TEST_F(WidgetLookupTest, DirectChildSearchLooksOneLevelDownAndIntoScrollViews) {
    EXPECT_EQ(eng::findChildWidget(root, "number"), nullptr);
    EXPECT_NE(eng::findChildWidget(eng::findWidget(root, "slot_1"), "number"), nullptr);
    Widget* map = eng::findWidget(root, "map");
    // The inner container does not count as a level: bg is a direct child of the map, while
    // level_1, one step further down, is not.
    EXPECT_NE(map->getChildWidgetByName("bg"), nullptr);
    EXPECT_EQ(map->getChildWidgetByName("level_1"), nullptr);
    EXPECT_EQ(eng::findChildWidget(root, "plain"), nullptr);
}
