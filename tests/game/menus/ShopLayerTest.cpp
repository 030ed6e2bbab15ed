/*
 * Checks the shop popup from its price labels to the purchase it leads to. The tests open the shop
 * on the running scene, rewrite an offer's price label where they need a known price, and fire
 * that offer's callback. A readable price brings up the purchase question, whose confirm button
 * then changes the player's gold and items. An unreadable one leaves only a log line.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextAtlas.h"
#include "game/menus/ItemManager.h"
#include "game/menus/ShopLayer.h"
#include "game/menus/TipBuyLayer.h"
#include "tests/game/menus/OfferTest.h"

namespace sftest {
namespace {

class ShopLayerTest : public OfferTest {
protected:
    ShopLayer* openShop() { return ShopLayer::openOn(scene, ItemManager::SHOP_Z); }

    // Looks for the numbered offer first and for its button inside it, because the button has the
    // same name in each offer. Gives null for a number that has no offer.
    static eng::Widget* priceButton(ShopLayer* shop, int n) {
        eng::Widget* offer = eng::findWidget(shop->_shopScroll, "img_prop_bg_" + std::to_string(n));
        return offer ? eng::findWidget(offer, "bt_price") : nullptr;
    }

    // Changes the label the shop reads its price from, so a test does not depend on the price in
    // the layout. The offer and its label must exist, as neither lookup is checked.
    static void setPriceLabel(ShopLayer* shop, int n, const std::string& text) {
        dynamic_cast<eng::TextAtlas*>(eng::findWidget(priceButton(shop, n), "atla_price"))->setString(text);
    }

    // Calls the shop's handler directly instead of tapping, so an offer can be bought wherever the
    // scroll list has it. A failed assertion here ends only this helper, not the test that called
    // it.
    static void buy(ShopLayer* shop, int n) {
        eng::Widget* button = priceButton(shop, n);
        ASSERT_NE(button, nullptr) << n;
        shop->itemCallBack(button, eng::Widget::TouchEventType::ENDED);
    }
};

TEST_F(ShopLayerTest, PricesAreTheNumberALabelStartsWith) {
    struct Case {
        const char* label;
        bool ok;
        int price;
    };
    // Leading zeros are fine and reading stops at the first other character, so "120x" gives 120.
    // A sign is not accepted, and the last label is refused because it does not fit a 32-bit int.
    const Case cases[] = {{"80", true, 80}, {"0", true, 0}, {"120x", true, 120}, {"007", true, 7},
                          {"", false, 0},   {"x80", false, 0}, {"-5", false, 0}, {"99999999999", false, 0}};
    for (const Case& c : cases) {
        int price = -1;
        EXPECT_EQ(ShopLayer::readPrice(c.label, price), c.ok) << c.label;
        // The price is compared only after a successful read; the test sets no rule for what a
        // failed read leaves in it.
        if (c.ok) {
            EXPECT_EQ(price, c.price) << c.label;
        }
    }
}

// Every offer is wired by its number, in the order of the offer table; the shop drops in
// over a dark backdrop.
TEST_F(ShopLayerTest, OpensWithElevenNumberedOffers) {
    ShopLayer* shop = openShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getName(), "ShopLayer");
    EXPECT_EQ(shop->getLocalZOrder(), 100);
    EXPECT_NE(shop->_swallowLayer, nullptr);
    EXPECT_FALSE(shop->_shopScroll->isScrollBarEnabled());
    // The root starts 1136 above its resting place and has to reach 0 within the 1.1 seconds run
    // next.
    EXPECT_FLOAT_EQ(shop->_rootNode->getPositionY(), 1136);
    platform.runFor(1.1f);
    EXPECT_FLOAT_EQ(shop->_rootNode->getPositionY(), 0);
    for (int n = 1; n <= ShopLayer::OFFER_COUNT; ++n) {
        ASSERT_NE(priceButton(shop, n), nullptr) << n;
        // The tag carries the offer's number on the button itself, the widget that is handed to
        // the shop's callback.
        EXPECT_EQ(priceButton(shop, n)->getTag(), n);
    }
    EXPECT_EQ(priceButton(shop, 12), nullptr);
}

TEST_F(ShopLayerTest, BuyingAnOfferAsksForItsItemCountAndLabelPrice) {
    setGold(300);
    ShopLayer* shop = openShop();
    setPriceLabel(shop, 8, "80");
    buy(shop, 8);
    auto* ask = popup("TipBuyLayer");
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(dynamic_cast<eng::TextAtlas*>(eng::findWidget(ask, "item_num"))->getString(), "3");
    EXPECT_EQ(dynamic_cast<eng::TextAtlas*>(eng::findWidget(ask, "gold_num"))->getString(), "80");
    // This press first lets the question's opening time pass, then taps. With 300 gold and a label
    // of 80, 220 must remain.
    press(ask, "sure");
    EXPECT_EQ(count(QvItem::GOLD), 220);
    EXPECT_EQ(count(QvItem::BOMB), 4);
    EXPECT_NE(popup(ShopLayer::NODE_NAME), nullptr) << "the shop stays open";
}

TEST_F(ShopLayerTest, AnOfferWithoutAReadablePriceSellsNothing) {
    ShopLayer* shop = openShop();
    // No digit at the start means no price, so the purchase question must not open at all.
    setPriceLabel(shop, 2, "free");
    buy(shop, 2);
    EXPECT_EQ(popup("TipBuyLayer"), nullptr);
    EXPECT_EQ(linesWith("offer 2 has no price label"), 1);
}

TEST_F(ShopLayerTest, CloseRemovesTheShop) {
    press(openShop(), "bt_close");
    EXPECT_EQ(popup(ShopLayer::NODE_NAME), nullptr);
}

}  // namespace
}  // namespace sftest
