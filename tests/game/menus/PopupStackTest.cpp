#include "game/menus/PopupStack.h"

#include <gtest/gtest.h>

#include "engine/action/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "game/menus/MyBaseLayer.h"
#include "game/playerdata/SlowDecoration.h"
#include "game/playerdata/ScreenEffects.h"
#include "tests/game/play/PlayTest.h"

namespace sftest {
namespace {

// A screen layer on the running scene, with popups opened on it, on the scene above it or
// on one another.
class PopupStackTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        screen = eng::Layer::create();
        scene->addChild(screen);
    }

    static MyBaseLayer* open(eng::Node* holder, const char* name, bool dark = true) {
        MyBaseLayer* popup = MyBaseLayer::create();
        popup->setName(name);
        popup->setSwallowLayer(dark, false, nullptr);
        PopupStack::open(holder, popup);
        return popup;
    }

    std::string order() const {
        std::string names;
        for (const MyBaseLayer* popup : PopupStack(screen).popups()) names += (names.empty() ? "" : " ") + popup->getName();
        return names;
    }

    static int dim(const MyBaseLayer* popup) { return popup->_swallowLayer->getOpacity(); }

    // A slow decoration moving right at 60 units a second for a minute, on its own node.
    static eng::Node* decorate(eng::Node* holder) {
        eng::Node* decoration = eng::Node::create();
        holder->addChild(decoration);
        SlowDecoration::run(decoration, eng::MoveBy::create(60, {3600, 0}));
        return decoration;
    }

    // Which of `nodes` moved in half a second, as a string of 0s and 1s.
    std::string moving(const std::vector<eng::Node*>& nodes) {
        std::vector<float> before;
        for (eng::Node* node : nodes) before.push_back(node->getPositionX());
        platform.runFor(0.5f);
        std::string moved;
        for (size_t i = 0; i < nodes.size(); ++i) moved += nodes[i]->getPositionX() > before[i] ? '1' : '0';
        return moved;
    }

    eng::Node* screen = nullptr;
};

// The scene's popups are drawn over everything the screen holds, and a popup's own popups
// over it, whatever the order they opened in.
TEST_F(PopupStackTest, TopIsTheLastDrawnWhoeverHoldsIt) {
    MyBaseLayer* onScene = open(scene, "offer");
    MyBaseLayer* task = open(screen, "task");
    open(task, "notice");
    EXPECT_EQ(order(), "task notice offer");
    EXPECT_EQ(PopupStack(screen).top(), onScene);
    onScene->removeFromParent();
    EXPECT_EQ(PopupStack(screen).top()->getName(), "notice");
    EXPECT_TRUE(PopupStack(screen).closeTop());
    EXPECT_TRUE(PopupStack(screen).closeTop());
    EXPECT_FALSE(PopupStack(screen).closeTop());
    EXPECT_TRUE(PopupStack(screen).empty());
}

// Only the top dimmed backdrop dims; a clear popup on top leaves the dim under it, and a
// popup that goes gives its dim back to the one below.
TEST_F(PopupStackTest, OnlyTheTopDimmedBackdropDims) {
    MyBaseLayer* bag = open(screen, "bag");
    MyBaseLayer* info = open(bag, "info");
    EXPECT_EQ(dim(bag), 0);
    EXPECT_EQ(dim(info), 200);
    MyBaseLayer* clear = open(scene, "clear", false);
    EXPECT_EQ(dim(info), 200);
    EXPECT_EQ(dim(clear), 0);
    clear->removeFromParent();
    info->removeFromParent();
    EXPECT_EQ(dim(bag), 200);
}

// The screen's effects (hands, praise words) hide while any popup is open, and the wait
// for a clear screen ends only when the last popup has gone.
TEST_F(PopupStackTest, EffectsHideAndWaitsLastWhilePopupsAreOpen) {
    eng::Node* effects = ScreenEffects::layer();
    ASSERT_EQ(effects->getParent(), screen);
    EXPECT_LT(effects->getLocalZOrder(), PopupStack::POPUP_Z);
    MyBaseLayer* daily = open(screen, "daily");
    MyBaseLayer* tip = open(daily, "tip");
    EXPECT_FALSE(effects->isVisible());
    int ran = 0;
    PopupStack::whenClear(screen, [&ran] { ++ran; });
    platform.runFor(0.5f);
    tip->removeFromParent();
    platform.runFor(0.5f);
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(effects->isVisible());
    daily->removeFromParent();
    EXPECT_TRUE(effects->isVisible());
    platform.runFor(0.2f);
    EXPECT_EQ(ran, 1);
}

// Under a dimmed popup the screen and the popups below it hold still, the dimming popup
// and a clear one over it move; once the popups go the screen goes on from where it stood.
TEST_F(PopupStackTest, ScreenUnderADimmedPopupHoldsStill) {
    MyBaseLayer* bag = open(screen, "bag");
    MyBaseLayer* info = open(bag, "info");
    MyBaseLayer* clear = open(scene, "clear", false);
    eng::Node* onScreen = decorate(screen);
    eng::Node* effect = decorate(ScreenEffects::layer());
    eng::Node* onBag = decorate(bag);
    eng::Node* onClear = decorate(clear);
    EXPECT_EQ(moving({onScreen, effect, onBag, decorate(info), onClear}), "00011");
    info->removeFromParent();
    EXPECT_EQ(moving({onScreen, effect, onBag, onClear}), "0011");
    bag->removeFromParent();
    const float stood = onScreen->getPositionX();
    EXPECT_EQ(moving({onScreen, effect, onClear}), "111");
    EXPECT_NEAR(onScreen->getPositionX(), stood + 30, 1.5f);
    clear->removeFromParent();
    open(screen, "clear again", false);
    EXPECT_EQ(moving({onScreen, effect}), "11");
}

}  // namespace
}  // namespace sftest
