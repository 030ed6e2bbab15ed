/*
 * Checks how a list view stacks its rows and keeps its item list in step with its children. A list
 * is set up in the scene for each test; rows are pushed, inserted, cloned or removed, and the
 * tests then compare the order of names and the bottom edges. The first row is at the top, so the
 * edges fall from item to item.
 */
#include "engine/ui/ListView.h"

#include <gtest/gtest.h>

#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/WidgetLookup.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

// A 200 x 300 list; rows are 100 x 50 panels (anchored at their bottom-left corner).
class ListViewTest : public sftest::UiTest {
protected:
    void SetUp() override {
        // The base fixture goes first, because the list is created in its engine and added to its
        // scene.
        UiTest::SetUp();
        list = eng::ListView::create();
        list->setContentSize(eng::Size(200, 300));
        list->setItemsMargin(10);
        scene->addChild(list);
    }
    eng::Layout* row(const std::string& name) {
        auto* panel = eng::Layout::create();
        panel->setContentSize(eng::Size(100, 50));
        panel->setName(name);
        return panel;
    }
    std::string names() const {
        // Rows have one-letter names, so the joined string shows the order at a glance, as in
        // "axbc".
        std::string out;
        for (eng::Widget* item : list->getItems()) out += item->getName();
        return out;
    }
    // Bottom edge of each item in the inner container.
    std::vector<float> bottoms() const {
        std::vector<float> out;
        // Takes the edge of the bounding box, which does not depend on a row's anchor.
        for (eng::Widget* item : list->getItems()) out.push_back(item->getBoundingBox().getMinY());
        return out;
    }

    eng::ListView* list = nullptr;
};

}  // namespace

TEST_F(ListViewTest, ItemsStackFromTheTopWithMargins) {
    for (const char* name : {"a", "b", "c"}) list->pushBackCustomItem(row(name));
    // From the top at 300: 300 - 50 = 250, then 50 + 10 less for each further row, 190 and 130.
    EXPECT_EQ(bottoms(), (std::vector<float>{250, 190, 130}));
    // A row 100 wide in a list 200 wide leaves (200 - 100) / 2 = 50 on each side.
    EXPECT_FLOAT_EQ(list->getItem(0)->getBoundingBox().getMinX(), 50);  // centred across

    for (const char* name : {"d", "e", "f"}) list->pushBackCustomItem(row(name));
    // 6 x 50 + 5 x 10 = 350 is taller than the view: the content grows and shows its top.
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, 350);
    // Positions count from the bottom of the grown content, so the first row moves up to 350 - 50
    // = 300.
    EXPECT_FLOAT_EQ(list->getItem(0)->getBoundingBox().getMinY(), 300);
    EXPECT_FLOAT_EQ(list->getScrolledPercentVertical(), 0);
}

TEST_F(ListViewTest, InsertAndRemoveKeepTheOrderAndRestack) {
    for (const char* name : {"a", "b", "c"}) list->pushBackCustomItem(row(name));
    list->insertCustomItem(row("x"), 1);
    EXPECT_EQ(names(), "axbc");
    EXPECT_EQ(list->getIndex(list->getItem(2)), 2u);

    list->removeItem(0);
    // An index past the end must change nothing.
    list->removeItem(99);
    EXPECT_EQ(names(), "xbc");
    EXPECT_EQ(bottoms(), (std::vector<float>{250, 190, 130}));

    list->getItem(1)->removeFromParent();  // behind the list's back
    EXPECT_EQ(names(), "xc");
    // The item list follows a direct removal by itself; the positions are checked after an
    // explicit layout, which closes the gap.
    list->doLayout();
    EXPECT_EQ(bottoms(), (std::vector<float>{250, 190}));

    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
    // The rows must leave the inner container too, not just the list of items.
    EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 0u);
}

TEST_F(ListViewTest, RowsClonedFromATemplateRowKeepTheirNamedParts) {
    eng::Layout* sample = row("item_sample");
    sample->addChild(eng::ImageView::create("ui/image.png"));
    // The picture has no name yet, so it is found by the empty one and then named. The name is set
    // before cloning, because the copies are searched for it.
    eng::findChildWidget(sample, "")->setName("img_item");
    list->pushBackCustomItem(sample);
    for (int tag : {2, 3}) {
        eng::Widget* copy = sample->clone();
        copy->setTag(tag);
        list->pushBackCustomItem(copy);
    }
    // Removes the template itself; the copies must keep their own parts and move up to 250 and
    // 190.
    list->removeItem(0);
    ASSERT_EQ(list->getItems().size(), 2u);
    for (eng::Widget* item : list->getItems()) EXPECT_NE(eng::findChildWidget(item, "img_item"), nullptr);
    EXPECT_EQ(list->getItem(0)->getTag(), 2);
    EXPECT_EQ(bottoms(), (std::vector<float>{250, 190}));
}
