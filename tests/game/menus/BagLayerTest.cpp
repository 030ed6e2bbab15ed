/*
 * Opens the bag through the map's button, reads its rows and presses them to reach an item's info
 * popup, then presses that popup's buttons. Stock is written straight into the player data before
 * the bag opens, and the tests compare the rows with it afterwards. A changed root node is the
 * sign that the bag was rebuilt.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ListView.h"
#include "engine/ui/TextAtlas.h"
#include "game/menus/BagLayer.h"
#include "game/menus/ItemInfoLayer.h"
#include "game/menus/TipLayer.h"
#include "tests/game/menus/MapTest.h"

namespace sftest {
namespace {

// The bag opened from the map's bag button.
class BagLayerTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // Marked as shown, the daily calendar does not open by itself over the map.
        data()->_dailyShownThisRun = true;
        data()->_items.clear();
    }

    BagLayer* openBag() {
        map = openMap(1);
        press(widget(map->_rootNode, "bt_bag"));
        platform.runFor(1.1f);
        // If the bag did not open, the lookup gives null and the cast passes it on, so a test can
        // assert on the result.
        return dynamic_cast<BagLayer*>(map->getChildByName("BagLayer"));
    }

    static std::vector<eng::Widget*> rows(BagLayer* bag) {
        return widget<eng::ListView>(bag->_rootNode, "listview_item")->getItems();
    }

    // (item id, count shown) per row, top first.
    static std::vector<std::pair<int, std::string>> listed(BagLayer* bag) {
        std::vector<std::pair<int, std::string>> shown;
        for (eng::Widget* row : rows(bag)) shown.emplace_back(row->getTag(), widget<eng::TextAtlas>(row, "number")->getString());
        return shown;
    }

    ItemInfoLayer* openInfo(BagLayer* bag, int id) {
        // A row's tag is its item id. Without a matching row nothing is pressed and the result is
        // null.
        for (eng::Widget* row : rows(bag))
            if (row->getTag() == id) press(row);
        platform.runFor(1.1f);
        return dynamic_cast<ItemInfoLayer*>(bag->getChildByName("ItemInfoLayer"));
    }

    LevelSelectScene* map = nullptr;
};

TEST_F(BagLayerTest, ListsOwnedToolsAndPacksInIdOrderButNeverCurrencies) {
    // Shovel at 0 and talisman at -1 give no row, energy, gold and cion are currencies, and the
    // five-step item is only in the level stock. What remains is bomb with id 2 and the huge
    // energy pack with id 7.
    data()->_items = {{QvItem::SHOVEL, 0}, {QvItem::BOMB, 2}, {QvItem::ENERGY_HUGE, 1}, {QvItem::TALISMAN, -1},
                      {QvItem::ENERGY, 30}, {QvItem::GOLD, 500}, {QvItem::CION, 3}};
    data()->_levelItems[QvItem::STEP_5] = 1;
    BagLayer* bag = openBag();
    ASSERT_NE(bag, nullptr) << logText();
    EXPECT_EQ(listed(bag), (std::vector<std::pair<int, std::string>>{{2, "2"}, {7, "1"}}));
    EXPECT_FALSE(widget(bag->_rootNode, "empty")->isVisible());
    EXPECT_TRUE(logLines.empty()) << logText();
}

TEST_F(BagLayerTest, AnEmptyBagSaysSo) {
    BagLayer* bag = openBag();
    ASSERT_NE(bag, nullptr);
    EXPECT_TRUE(rows(bag).empty());
    EXPECT_TRUE(widget(bag->_rootNode, "empty")->isVisible());
}

// "sure" rebuilds the bag; "close" leaves it as it was.
TEST_F(BagLayerTest, AToolsInfoShowsSureAndOnlySureRebuildsTheBag) {
    data()->_items[QvItem::BOMB] = 2;
    BagLayer* bag = openBag();
    ItemInfoLayer* info = openInfo(bag, 2);
    ASSERT_NE(info, nullptr) << logText();
    EXPECT_TRUE(widget(info->_rootNode, "sure")->isVisible());
    EXPECT_FALSE(widget(info->_rootNode, "use")->isVisible());
    eng::Node* shownRoot = bag->_rootNode;
    press(widget(info->_rootNode, "close"));
    EXPECT_EQ(bag->getChildByName("ItemInfoLayer"), nullptr);
    EXPECT_EQ(bag->_rootNode, shownRoot);
    info = openInfo(bag, 2);
    // The stock changes behind the open popup, so a row that reads 5 can only come from a rebuild.
    data()->_items[QvItem::BOMB] = 5;
    press(widget(info->_rootNode, "sure"));
    EXPECT_EQ(bag->getChildByName("ItemInfoLayer"), nullptr);
    EXPECT_NE(bag->_rootNode, shownRoot);
    EXPECT_EQ(listed(bag), (std::vector<std::pair<int, std::string>>{{2, "5"}}));
    EXPECT_TRUE(logLines.empty()) << logText();
}

// The stock before and after one use; notice is true when the pack is refused, in which case the
// info popup stays open.
struct PackCase {
    QvItem pack;
    int packs, energy;
    int packsAfter, energyAfter;
    bool notice;
};

// A pack is spent only when its energy can be taken; at the cap it is kept, with a notice.
TEST_F(BagLayerTest, UsingAnEnergyPackTurnsItIntoEnergyUpToTheCap) {
    // The small pack adds 3 (10 to 13) and the huge one 30 (5 to 35). The big pack at 45 fills the
    // last 5 points and is still spent; at 50 nothing fits, so it is kept.
    const PackCase cases[] = {
        {QvItem::ENERGY_SMALL, 2, 10, 1, 13, false}, {QvItem::ENERGY_BIG, 1, 45, 0, 50, false},
        {QvItem::ENERGY_HUGE, 1, 5, 0, 35, false},   {QvItem::ENERGY_BIG, 1, 50, 1, 50, true},
    };
    for (const PackCase& c : cases) {
        data()->_items = {{c.pack, c.packs}, {QvItem::ENERGY, c.energy}};
        BagLayer* bag = openBag();
        ItemInfoLayer* info = openInfo(bag, static_cast<int>(c.pack));
        ASSERT_NE(info, nullptr);
        EXPECT_FALSE(widget(info->_rootNode, "sure")->isVisible());
        press(widget(info->_rootNode, "use"));
        EXPECT_EQ(data()->_items[c.pack], c.packsAfter) << static_cast<int>(c.pack);
        EXPECT_EQ(data()->getItemNumber(QvItem::ENERGY), c.energyAfter) << static_cast<int>(c.pack);
        eng::Node* stillOpen = bag->getChildByName("ItemInfoLayer");
        EXPECT_EQ(stillOpen != nullptr, c.notice);
        // The info popup is either gone or carries the notice as its own child.
        EXPECT_TRUE(!stillOpen || stillOpen->getChildByName("TipLayer"));
        if (!c.notice) {
            // The comparison becomes 1 or 0: one row while packs remain, none after the last.
            // Energy itself adds no row.
            EXPECT_EQ(rows(bag).size(), static_cast<size_t>(c.packsAfter > 0));
        }
        platform.runFor(2.0f);  // the energy has flown in
        // The bag and its popup go with the map, so the next case starts from a new one.
        map->removeFromParent();
    }
}

}  // namespace
}  // namespace sftest
