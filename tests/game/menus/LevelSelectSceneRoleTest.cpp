/*
 * Checks the character panel of the level map: which cards are locked, how a character is unlocked
 * by progress or for gold, and how choosing one changes the map. Tests prepare levels and gold in
 * the player data, open the map, press its widgets and let simulated time run, since flights,
 * panels and rewards need time to finish. Results are read from the widgets, the player data and,
 * for a purchase, the settings store. Characters are numbered from 1 in widget names but from 0 in
 * _roleUnlocked, so character 2 is _roleUnlocked[1].
 */
#include <gtest/gtest.h>

#include "engine/io/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "game/menus/GiftLayer.h"
#include "game/menus/TipLayer.h"
#include "tests/game/menus/MapTest.h"

namespace sftest {
namespace {

class LevelSelectSceneRoleTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // Keeps the sign-in calendar from opening by itself over the map under test.
        data()->_dailyShownThisRun = true;
    }

    // Looks below the character panel and not the whole map. Parts such as "lock" have the same
    // name in each card, so they must be searched for inside one card.
    static eng::Widget* card(LevelSelectScene* map, int role) {
        return widget(map->_rolePanel, "panel_role_" + std::to_string(role));
    }
    static bool shown(LevelSelectScene* map, int role, const std::string& part) {
        return widget(card(map, role), part)->isVisible();
    }
    static std::string markerHead(LevelSelectScene* map) {
        return widget<eng::ImageView>(map->_rootNode, "head_tip/head")->getPicturePath();
    }
};

TEST_F(LevelSelectSceneRoleTest, NewPlayerPlaysTheFirstCharacterAndSeesTheOthersLocked) {
    LevelSelectScene* map = openMap(1);
    EXPECT_TRUE(shown(map, 1, "have_fight"));
    EXPECT_FALSE(shown(map, 1, "bt_fight"));
    EXPECT_FALSE(shown(map, 1, "lock"));
    for (int role : {2, 3}) {
        EXPECT_TRUE(shown(map, role, "lock")) << role;
        EXPECT_TRUE(shown(map, role, "bt_unlock")) << role;
        EXPECT_TRUE(shown(map, role, "img_role_word")) << role << ": a locked character keeps its name";
        // Compared with the constant and not a number, so that the label and the price cannot
        // drift apart unnoticed.
        EXPECT_EQ(widget<eng::TextAtlas>(card(map, role), "bt_unlock/price")->getString(),
                  std::to_string(GiftLayer::ROLE_PRICE))
            << role;
        EXPECT_FALSE(shown(map, role, "bt_fight")) << role;
        EXPECT_TRUE(widget(map->_rootNode, "head_unlock_" + std::to_string(role))->isVisible()) << role;
    }
}

// Level 18 passed: the second character flies in once, the guide hand leads to its card,
// and choosing it puts its head on the marker and the button.
TEST_F(LevelSelectSceneRoleTest, ProgressUnlockFliesInAndTheGuideLeadsToChoosingIt) {
    data()->setCurMaxLevel(18);
    // The stock already includes the 10 passed as reward, so the counter starts at 110 - 10 = 100
    // and reaches 110 when the reward lands.
    data()->_items[QvItem::GOLD] = 110;
    LevelSelectScene* map = openMap(19, {{QvItem::GOLD, 10}});
    EXPECT_TRUE(data()->_roleUnlocked[1]);
    EXPECT_TRUE(shown(map, 2, "bt_fight"));
    platform.runFor(1.1f);
    EXPECT_FALSE(widget(map->_rootNode, "head_unlock_2")->isVisible());
    EXPECT_EQ(map->_goldLabel->getString(), "100");  // the rewards wait for the flight
    platform.runFor(1.3f);
    // After 2.4 s the guide hand is up, but the counter must still leave the reward out.
    EXPECT_EQ(map->_goldLabel->getString(), "100");
    EXPECT_TRUE(QvHelper::getInstance()->hasGuideHand());
    // Step 1 waits for the character button and step 2 for the card's "bt_fight"; 0 means that no
    // guide is running.
    EXPECT_EQ(map->_guideStep, 1);
    map->roleCallback(map->_roleButton, eng::Widget::TouchEventType::ENDED);
    EXPECT_EQ(map->_guideStep, 2);
    EXPECT_TRUE(map->_rolePanelOpen);
    platform.runFor(1.6f);  // the panel is open and the reward has landed
    EXPECT_EQ(map->_goldLabel->getString(), "110");
    EXPECT_EQ(data()->getItemNumber(QvItem::GOLD), 110);
    press(widget(card(map, 2), "bt_fight"));
    // One press has to settle everything together: the chosen character, the end of the guide, the
    // closed panel and both pictures of the head.
    EXPECT_EQ(data()->getCurRole(), 2);
    EXPECT_EQ(map->_guideStep, 0);
    EXPECT_FALSE(QvHelper::getInstance()->hasGuideHand());
    EXPECT_FALSE(map->_rolePanelOpen);
    EXPECT_EQ(markerHead(map), "LevelSelect/pangzi.png");
    EXPECT_EQ(map->_roleButton->getNormalPicture(), "LevelSelect/pangzi.png");
    EXPECT_TRUE(shown(map, 2, "have_fight"));
    EXPECT_TRUE(shown(map, 1, "bt_fight"));
    platform.runFor(1.0f);
    openMap(19);
    // With the character unlocked and chosen, opening the map again must log nothing that mentions
    // its head_unlock widget.
    EXPECT_EQ(linesWith("head_unlock"), 0);
}

TEST_F(LevelSelectSceneRoleTest, UnlockForGoldIsSavedAtOnceWithoutAFlight) {
    data()->_items[QvItem::GOLD] = 250;
    LevelSelectScene* map = openMap(1);
    map->roleCallback(map->_roleButton, eng::Widget::TouchEventType::ENDED);
    platform.runFor(1.1f);
    press(widget(card(map, 3), "bt_unlock"));
    auto* offer = dynamic_cast<GiftLayer*>(map->getChildByName("GiftLayer"));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->_payType, PayType::ROLE_3);
    platform.runFor(1.1f);
    press(widget(offer, "bt_confirm"));
    // The unlock costs 200: 250 - 200 = 50. In the next test 150 is below that price, so the gold
    // stays whole.
    EXPECT_EQ(data()->getItemNumber(QvItem::GOLD), 50);
    EXPECT_TRUE(data()->_roleUnlocked[2]);
    EXPECT_TRUE(shown(map, 3, "bt_fight"));
    // Read straight from the store with no other step after the purchase, so the purchase itself
    // must have written it.
    EXPECT_TRUE(eng::SettingsStore::getInstance()->getBoolForKey("role_unlock_3", false));
    // The head is still in its place on the map, and no guide hand appears: both belong to the
    // unlock by progress.
    EXPECT_TRUE(widget(map->_rootNode, "head_unlock_3")->isVisible());
    EXPECT_FALSE(QvHelper::getInstance()->hasGuideHand());
}

TEST_F(LevelSelectSceneRoleTest, UnlockWithoutEnoughGoldUnlocksNothing) {
    data()->_items[QvItem::GOLD] = 150;
    LevelSelectScene* map = openMap(1);
    // The handler is called directly with the card's button, since the panel has not been opened
    // in this test.
    map->unlockRoleCallBack(widget(card(map, 2), "bt_unlock"), eng::Widget::TouchEventType::ENDED);
    auto* offer = dynamic_cast<GiftLayer*>(map->getChildByName("GiftLayer"));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->_payType, PayType::ROLE_2);
    platform.runFor(1.1f);
    press(widget(offer, "bt_confirm"));
    EXPECT_EQ(data()->getItemNumber(QvItem::GOLD), 150);
    EXPECT_FALSE(data()->_roleUnlocked[1]);
}

}  // namespace
}  // namespace sftest
