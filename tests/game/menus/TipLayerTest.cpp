/*
 * Checks the message popup, the purchase popup and the backdrop behaviour of their kind on an
 * otherwise empty scene. Button callbacks raise the sure and closed counters, and a listener on a
 * node below the popups counts the touches that get past them. The tests run the platform for set
 * times and then compare the counters with what is still attached to the scene. Popups read after
 * their removal are retained first and released at the end.
 */
#include "engine/action/FadeTo.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/WidgetLookup.h"
#include "game/menus/TipBuyLayer.h"
#include "game/menus/TipLayer.h"
#include "tests/game/play/PlayTest.h"

namespace sftest {
namespace {

// Popups on an empty scene, with a touch listener behind them that counts what reaches it.
class PopupTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        eng::Node* below = eng::Node::create();
        scene->addChild(below);
        auto* listener = eng::EventListenerTouch::create();
        // Counts when a touch begins, so a touch that a popup swallows never shows up here.
        listener->onTouchBegan = [this](eng::Touch*) {
            ++touchesBelow;
            return true;
        };
        // The priority follows the scene graph, so popups drawn above this node are offered the
        // touch before it.
        eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, below);
    }

    // The 1.1 seconds spent here count towards the fade time, so tests must subtract them from
    // their own waits. A fadeSeconds of -1 gives a tip that stays.
    TipLayer* tip(int fadeSeconds) {
        TipLayer* layer = TipLayer::create("hello", [this] { ++sure; }, [this] { ++closed; }, fadeSeconds);
        scene->addChild(layer, 100);
        platform.runFor(1.1f);  // the pop-in is over
        return layer;
    }

    void press(const eng::Node* button) {
        platform.tap(button->getParent()->convertToWorldSpace(button->getPosition()));
        platform.step();
    }

    // A point near the corner, away from the popup's buttons, so the backdrop is what it hits.
    void tapBackdrop() {
        platform.tap({20, 20});
        platform.step();
    }

    int sure = 0;
    int closed = 0;
    int touchesBelow = 0;
};

TEST_F(PopupTest, FadingTipConfirmsItselfUnlessClosedFirst) {
    tip(3);
    // With the wait in tip this makes 2.9 of the 3 seconds, so the tip is still there; the next
    // 0.2 take it to 3.1 and past its end.
    platform.runFor(1.8f);
    EXPECT_NE(scene->getChildByName("TipLayer"), nullptr);
    platform.runFor(0.2f);
    EXPECT_EQ(sure, 1);
    EXPECT_EQ(scene->getChildByName("TipLayer"), nullptr);

    TipLayer* second = tip(3);
    press(second->_close);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(scene->getChildByName("TipLayer"), nullptr);
    // Waits beyond the second tip's fade time: having been closed, it must not confirm itself
    // later, so sure stays at 1.
    platform.runFor(4.0f);
    EXPECT_EQ(sure, 1);
}

TEST_F(PopupTest, StayingTipWaitsForItsButtonsAndSwallowsTheRest) {
    TipLayer* layer = tip(-1);
    EXPECT_EQ(layer->_text->getString(), "hello");
    platform.runFor(10.0f);
    tapBackdrop();
    EXPECT_NE(scene->getChildByName("TipLayer"), nullptr);
    EXPECT_EQ(touchesBelow, 0);
    press(layer->_sure);
    EXPECT_EQ(sure, 1);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(scene->getChildByName("TipLayer"), nullptr);
    // The same tap now reaches the listener, which shows that the popup was what held back the
    // earlier one.
    tapBackdrop();
    EXPECT_EQ(touchesBelow, 1);
}

TEST_F(PopupTest, BackdropThatClosesOnTouchClosesOnce) {
    auto* popup = MyBaseLayer::create();
    popup->retain();  // to look at it once it has gone
    scene->addChild(popup);
    popup->setSwallowLayer(true, true, nullptr);
    eng::LayerColor* backdrop = popup->_swallowLayer;
    EXPECT_EQ(backdrop->getOpacity(), 200);
    popup->setSwallowLayer(false, false, nullptr);  // ignored
    EXPECT_EQ(popup->_swallowLayer, backdrop);
    tapBackdrop();
    EXPECT_TRUE(popup->_closing);
    EXPECT_EQ(popup->getParent(), nullptr);
    // The tap that closed the popup was swallowed as well and did not fall through to the scene.
    EXPECT_EQ(touchesBelow, 0);

    auto* fading = MyBaseLayer::create();
    fading->retain();
    scene->addChild(fading);
    // With a closing action the popup stays attached until the action has run. The second tap
    // comes during the 0.5 second fade and must not remove it early.
    fading->setSwallowLayer(false, true, eng::FadeTo::create(0.5f, 0));
    tapBackdrop();
    tapBackdrop();
    EXPECT_NE(fading->getParent(), nullptr);
    platform.runFor(0.6f);
    EXPECT_EQ(fading->getParent(), nullptr);
    popup->release();
    fading->release();
}

TEST_F(PopupTest, BuyTipShowsTheOfferOrThePurchaseDone) {
    auto* offer = TipBuyLayer::create(QvItem::SHOVEL, 3, 150, [this] { ++sure; }, [this] { ++closed; });
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getName(), "TipBuyLayer");
    auto find = [offer](const char* name) { return eng::findWidget(offer->_rootNode, name); };
    EXPECT_TRUE(find("word")->isVisible());
    EXPECT_FALSE(find("buy_success")->isVisible());
    EXPECT_EQ(dynamic_cast<eng::TextAtlas*>(find("gold_num"))->getString(), "150");
    EXPECT_EQ(dynamic_cast<eng::TextAtlas*>(find("item_num"))->getString(), "3");
    EXPECT_EQ(dynamic_cast<eng::ImageView*>(find("img_item"))->getPicturePath(),
              QvDataManager::getInstance()->getItemFileName(QvItem::SHOVEL));
    // Closing takes the popup off the scene, which would otherwise drop the last reference before
    // its parent is read below.
    offer->retain();
    scene->addChild(offer);
    // Closing without buying runs the second callback, the one that counts in closed.
    offer->close();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(offer->getParent(), nullptr);
    offer->release();

    // PURCHASE_DONE in place of an item count selects the other face of the popup: the success
    // picture instead of the question. There is nothing to answer, so both callbacks are null.
    auto* done = TipBuyLayer::create(QvItem::SHOVEL, TipBuyLayer::PURCHASE_DONE, 0, nullptr, nullptr);
    EXPECT_FALSE(eng::findWidget(done->_rootNode, "word")->isVisible());
    EXPECT_TRUE(eng::findWidget(done->_rootNode, "buy_success")->isVisible());
}

}  // namespace
}  // namespace sftest
