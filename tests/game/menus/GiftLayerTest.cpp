/*
 * Buys each gift pack by pressing its popup's buttons and checks gold, goods, the play screen and
 * which callback ran. The first callback counts into successes and the second, run on closing,
 * into failures, so a paid pack that closes counts as a failure here. Gold is set before each
 * press, and tests that need a play screen add one first.
 */
#include "engine/io/SettingsStore.h"
#include "engine/ui/Button.h"
#include "game/menus/GiftLayer.h"
#include "tests/game/menus/OfferTest.h"

namespace sftest {
namespace {

class GiftLayerTest : public OfferTest {
protected:
    GiftLayer* open(PayType type) {
        // The expectation below does not stop the test, so a pack that could not be created is not
        // added to the scene and null is returned.
        GiftLayer* pack = GiftLayer::create(type, [this] { ++successes; }, [this] { ++failures; });
        EXPECT_NE(pack, nullptr) << GiftLayer::layoutFile(type);
        if (pack) scene->addChild(pack, 9999);
        return pack;
    }
    bool isOpen() const { return popup(GiftLayer::NODE_NAME) != nullptr; }
};

// What a paid confirm gives and what it costs, pack by pack; the popup closes through its
// close callback except for the moves, after which play goes on.
TEST_F(GiftLayerTest, EachPackChargesItsPriceAndGivesItsGoods) {
    struct Case {
        PayType type;
        int goldAfter;
        bool staysOpen;
        int closeCalls;
    };
    // Each row starts with 300 gold. The energy pack takes 70, which is 50 for the pack and 20 for
    // its extra packs; the skill and role packs take 200 and the moves 20.
    const Case cases[] = {
        {PayType::GOLD, 300, false, 1},   {PayType::ENERGY, 230, false, 1}, {PayType::SKILL, 100, false, 1},
        {PayType::ROLE_2, 100, false, 1}, {PayType::ROLE_3, 100, false, 1}, {PayType::ADD_STEP, 280, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Stock, unlocked roles, open popups and the play screen of the row before are all
        // dropped; the gold is set after the reset, which would undo it.
        QvDataManager::resetForTests();
        scene->removeAllChildren();
        FakePlayScreen* screen = addPlayScreen();
        setGold(300);
        failures = successes = 0;
        press(open(c.type), "bt_confirm");
        EXPECT_EQ(count(QvItem::GOLD), c.goldAfter);
        EXPECT_EQ(isOpen(), c.staysOpen);
        EXPECT_EQ(failures, c.closeCalls);
        EXPECT_EQ(successes, 0);
        EXPECT_EQ(screen->skillFills, c.type == PayType::SKILL ? 1 : 0);
        EXPECT_EQ(screen->movesBought, c.type == PayType::ADD_STEP ? 5 : 0);
    }
}

TEST_F(GiftLayerTest, EnergyPackAddsThirtyCappedAndTwoBigPacks) {
    QvDataManager* data = QvDataManager::getInstance();
    // 30 + 30 stops at the cap of 50, and the two packs bought bring the big ones to 3.
    data->_items[QvItem::ENERGY] = 30;
    setGold(300);
    press(open(PayType::ENERGY), "bt_confirm");
    EXPECT_EQ(count(QvItem::ENERGY), 50);
    EXPECT_EQ(count(QvItem::ENERGY_BIG), 3);

    // 60 gold pays the pack but not its extra packs: the notice shows, the energy comes.
    data->_items[QvItem::ENERGY] = 0;
    // 60 - 50 leaves 10, less than the 20 the extra packs cost, so their count stays at 3.
    setGold(60);
    press(open(PayType::ENERGY), "bt_confirm");
    EXPECT_EQ(count(QvItem::GOLD), 10);
    EXPECT_EQ(count(QvItem::ENERGY), 30);
    EXPECT_EQ(count(QvItem::ENERGY_BIG), 3);
    EXPECT_TRUE(noticeShown());
}

TEST_F(GiftLayerTest, UnlockingACharacterIsSavedAtOnce) {
    setGold(250);
    press(open(PayType::ROLE_3), "bt_confirm");
    EXPECT_EQ(count(QvItem::GOLD), 50);
    // The array counts from 0 and the saved key from 1, so role 3 is index 2 here and
    // role_unlock_3 in the store.
    EXPECT_TRUE(QvDataManager::getInstance()->_roleUnlocked[2]);
    EXPECT_TRUE(eng::SettingsStore::getInstance()->getBoolForKey("role_unlock_3", false));
}

// Without enough gold: the notice, nothing spent, and the popup waits for another try.
TEST_F(GiftLayerTest, LackingGoldLeavesThePackOpen) {
    FakePlayScreen* screen = addPlayScreen();
    for (PayType type : {PayType::ENERGY, PayType::SKILL, PayType::ROLE_2, PayType::ADD_STEP}) {
        SCOPED_TRACE(static_cast<int>(type));
        // A pack left open by the previous round would otherwise satisfy isOpen.
        scene->removeChildByName(GiftLayer::NODE_NAME);
        // 15 is below the lowest price in the list, the 20 for the moves.
        setGold(15);
        press(open(type), "bt_confirm");
        EXPECT_TRUE(noticeShown());
        EXPECT_TRUE(isOpen());
        EXPECT_EQ(count(QvItem::GOLD), 15);
    }
    EXPECT_EQ(screen->skillFills + screen->movesBought, 0);
    EXPECT_EQ(failures, 0);
}

// The packs that act on the play screen look for it before they take any gold.
TEST_F(GiftLayerTest, ScreenPacksChargeNothingWithoutAPlayScreen) {
    for (PayType type : {PayType::SKILL, PayType::ADD_STEP}) {
        SCOPED_TRACE(static_cast<int>(type));
        // 300 gold would cover either pack, so an unchanged amount is due to the absent play
        // screen alone.
        setGold(300);
        press(open(type), "bt_confirm");
        EXPECT_EQ(count(QvItem::GOLD), 300);
        EXPECT_TRUE(isOpen());
        scene->removeChildByName(GiftLayer::NODE_NAME);
    }
}

TEST_F(GiftLayerTest, CloseRunsTheCloseCallbackAndDimmedButtonsIgnoreTouches) {
    setGold(300);
    GiftLayer* pack = open(PayType::ENERGY);
    for (const char* name : {"bt_confirm", "bt_close"}) dynamic_cast<eng::Widget*>(eng::findWidget(pack, name))->setBright(false);
    press(pack, "bt_confirm");
    press(pack, "bt_close");
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(count(QvItem::GOLD), 300);
    // Only the close button is lit again. One failure in the end shows that the earlier press on
    // it, while dimmed, ran no callback.
    dynamic_cast<eng::Widget*>(eng::findWidget(pack, "bt_close"))->setBright(true);
    press(pack, "bt_close");
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
}

}  // namespace
}  // namespace sftest
