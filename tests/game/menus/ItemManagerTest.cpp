#include "game/menus/GiftLayer.h"
#include "game/menus/ItemManager.h"
#include "game/menus/ShopLayer.h"
#include "game/menus/TipBuyLayer.h"
#include "tests/game/menus/OfferTest.h"

namespace sftest {
namespace {

using ItemManagerTest = OfferTest;

ItemManager* items() { return ItemManager::getInstance(); }

TEST_F(ItemManagerTest, UsingSpendsTheLevelStockFirst) {
    QvDataManager* data = QvDataManager::getInstance();
    data->_items[QvItem::BOMB] = 2;
    data->_levelItems[QvItem::BOMB] = 1;
    items()->useItem(QvItem::BOMB, 1, [this] { ++successes; }, nullptr);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(data->_levelItems[QvItem::BOMB], 0);
    EXPECT_EQ(data->_items[QvItem::BOMB], 2);
    items()->useItem(QvItem::BOMB, 2, [this] { ++successes; }, nullptr);
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(data->_items[QvItem::BOMB], 0);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// Lacking gold there is nothing to offer: the notice, and neither callback.
TEST_F(ItemManagerTest, LackingGoldShowsTheNoticeForFourSeconds) {
    setGold(20);
    items()->buyItem(QvItem::BOMB, 1, 30, false, [this] { ++successes; }, [this] { ++failures; }, false);
    EXPECT_TRUE(noticeShown());
    EXPECT_EQ(count(QvItem::GOLD), 20);
    EXPECT_EQ(count(QvItem::BOMB), 1);
    EXPECT_EQ(successes + failures, 0);
    platform.runFor(3.9f);
    EXPECT_TRUE(noticeShown());
    platform.runFor(0.2f);
    EXPECT_FALSE(noticeShown());
}

// Outside a level: with confirmation the question, which pays on confirm and calls the
// opener's failure on close; without, the purchase at once, into either stock.
TEST_F(ItemManagerTest, BuyingOutsideALevelAsksWhenToldAndPays) {
    QvDataManager* data = QvDataManager::getInstance();
    setGold(300);
    items()->buyItem(QvItem::SHOVEL, 3, 150, true, [this] { ++successes; }, [this] { ++failures; }, false);
    ASSERT_NE(popup("TipBuyLayer"), nullptr);
    EXPECT_EQ(count(QvItem::GOLD), 300);
    press(popup("TipBuyLayer"), "sure");
    EXPECT_EQ(count(QvItem::GOLD), 150);
    EXPECT_EQ(data->_items[QvItem::SHOVEL], 4);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(popup("TipBuyLayer"), nullptr);

    items()->buyItem(QvItem::SHOVEL, 1, 50, true, [this] { ++successes; }, [this] { ++failures; }, false);
    press(popup("TipBuyLayer"), "close");
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(count(QvItem::GOLD), 150);

    items()->buyItem(QvItem::BOMB, 1, 30, false, nullptr, nullptr, true);
    EXPECT_EQ(count(QvItem::GOLD), 120);
    EXPECT_EQ(data->_levelItems[QvItem::BOMB], 1);
    EXPECT_EQ(data->_items[QvItem::BOMB], 1);
}

// Using what the player lacks buys it at the catalogue price, then spends it.
TEST_F(ItemManagerTest, UsingWhatIsLackingBuysThenSpends) {
    QvDataManager* data = QvDataManager::getInstance();
    data->_items[QvItem::TALISMAN] = 0;
    setGold(300);
    items()->useItem(QvItem::TALISMAN, 2, [this] { ++successes; }, [this] { ++failures; });
    auto* ask = dynamic_cast<TipBuyLayer*>(popup("TipBuyLayer"));
    ASSERT_NE(ask, nullptr);
    auto* price = dynamic_cast<eng::TextAtlas*>(eng::findWidget(ask, "gold_num"));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getString(), "100");
    press(ask, "sure");
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(count(QvItem::GOLD), 200);
    EXPECT_EQ(count(QvItem::TALISMAN), 0);
}

// Energy is never sold: lacking it opens the energy pack with the opener's callbacks.
TEST_F(ItemManagerTest, LackingEnergyOpensTheEnergyPack) {
    QvDataManager* data = QvDataManager::getInstance();
    data->_items[QvItem::ENERGY] = 5;
    items()->useItem(QvItem::ENERGY, 5, [this] { ++successes; }, nullptr);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(data->_items[QvItem::ENERGY], 0);
    data->_items[QvItem::ENERGY] = 3;
    items()->useItem(QvItem::ENERGY, 5, [this] { ++successes; }, [this] { ++failures; });
    auto* pack = dynamic_cast<GiftLayer*>(popup(GiftLayer::NODE_NAME));
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->_payType, PayType::ENERGY);
    EXPECT_EQ(pack->getLocalZOrder(), ItemManager::POPUP_Z);

    // A paid pack closes, which runs the opener's failure path: the energy is not spent by
    // this use, and the player starts again by hand.
    setGold(300);
    press(pack, "bt_confirm");
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(data->_items[QvItem::ENERGY], 33);
}

// During a level an in-level item is bought in the shop (the first tap opens it, buying
// there asks and pays), or, out of moves, through the offer of five more moves.
TEST_F(ItemManagerTest, DuringALevelItemsAreBoughtInTheShopOrTheMovesOffer) {
    FakePlayScreen* screen = addPlayScreen();
    setGold(300);
    items()->useItem(QvItem::BOMB, 2, [this] { ++successes; }, nullptr);
    ASSERT_NE(popup(ShopLayer::NODE_NAME), nullptr);
    EXPECT_EQ(popup("TipBuyLayer"), nullptr);
    EXPECT_EQ(count(QvItem::GOLD), 300);

    items()->buyItem(QvItem::BOMB, 1, 30, true, nullptr, nullptr, false);
    press(popup("TipBuyLayer"), "sure");
    EXPECT_EQ(count(QvItem::GOLD), 270);
    EXPECT_EQ(count(QvItem::BOMB), 2);
    ASSERT_FALSE(screen->shown.empty());
    EXPECT_EQ(screen->shown.back(), QvItem::BOMB);
    EXPECT_EQ(screen->goldShown, 30);

    popup(ShopLayer::NODE_NAME)->removeFromParent();
    screen->outOfMoves = true;
    items()->buyItem(QvItem::SHOVEL, 1, 50, true, nullptr, nullptr, false);
    auto* offer = dynamic_cast<GiftLayer*>(popup(GiftLayer::NODE_NAME));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->_payType, PayType::ADD_STEP);
    EXPECT_EQ(popup(ShopLayer::NODE_NAME), nullptr);
    EXPECT_EQ(successes, 0);
}

// Energy packs have no slot: bought during a level they go through as anywhere else.
TEST_F(ItemManagerTest, OtherItemsDuringALevelAreBoughtAsAnywhere) {
    addPlayScreen();
    setGold(100);
    items()->buyItem(QvItem::ENERGY_SMALL, 1, 60, false, nullptr, nullptr, false);
    EXPECT_EQ(count(QvItem::GOLD), 40);
    EXPECT_EQ(popup(ShopLayer::NODE_NAME), nullptr);
}

}  // namespace
}  // namespace sftest
