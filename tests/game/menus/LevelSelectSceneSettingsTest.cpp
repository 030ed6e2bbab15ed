/*
 * Checks the map's settings panel, the hidden gold grant behind the sound switch, and the order in
 * which the back key closes things. Each test starts on a freshly opened map; the switches are
 * pressed after the panel has unrolled, and their effect is read from the player data, the
 * "forbidden" marks and the calls recorded by the silent audio player. Requests to the host are
 * counted as "onPressBack" lines in the log. Because audio calls and log lines add up, tests clear
 * or compare the counts around the step they are about.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/SilentAudioPlayer.h"
#include "game/menus/MyBaseLayer.h"
#include "game/menus/TipLayer.h"
#include "tests/game/menus/MapTest.h"

namespace sftest {
namespace {

using Music = eng::SilentAudioPlayer::MusicState;

class LevelSelectSceneSettingsTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // Must come before openMap, which would otherwise open the sign-in calendar on top.
        data()->_dailyShownThisRun = true;
        map = openMap(1);
    }

    void pressSwitch(const char* name) { press(widget(map->_rootNode, name)); }
    // The switches lie in the settings panel.
    void openSettings() {
        pressSwitch("bt_set");
        platform.runFor(1.1f);
    }
    bool marked(const char* name) { return widget(map->_rootNode, std::string(name) + "/forbidden")->isVisible(); }
    // Counts the effects played since the last clearCalls, so clear the calls before the presses
    // to be measured.
    size_t clicks() { return audio->callsNamed("playEffect").size(); }

    // A popup of that name under `parent` (the real class matters only for its close()).
    static MyBaseLayer* addPopup(eng::Node* parent, const std::string& name) {
        // Only TipLayer is made as its real class; the others are plain base layers, found by the
        // name they are given.
        MyBaseLayer* popup = name == "TipLayer" ? TipLayer::create("", nullptr, nullptr, -1) : MyBaseLayer::create();
        popup->setName(name);
        parent->addChild(popup, 100);
        return popup;
    }

    LevelSelectScene* map = nullptr;
};

TEST_F(LevelSelectSceneSettingsTest, TheSettingsPanelUnrollsAndRollsUp) {
    eng::Widget* panel = map->_settingsPanel;
    pressSwitch("bt_set");
    EXPECT_TRUE(map->_settingsOpen);
    platform.runFor(1.1f);
    EXPECT_FLOAT_EQ(panel->getScaleY(), 1.0f);
    pressSwitch("bt_set");
    EXPECT_FALSE(map->_settingsOpen);
    // Rolling up is over within 0.2 s, while unrolling is given 1.1 s above.
    platform.runFor(0.2f);
    EXPECT_FLOAT_EQ(panel->getScaleY(), 0.0f);
}

TEST_F(LevelSelectSceneSettingsTest, MusicSwitchPausesAndResumesAndStartsTheMapsMusicWhenNonePaused) {
    openSettings();
    // Music has to be playing first, otherwise switching it off would leave nothing to pause and
    // later resume.
    QvHelper::getInstance()->playBGM("main_bgm");
    pressSwitch("bt_music");
    EXPECT_FALSE(data()->_musicOn);
    EXPECT_TRUE(marked("bt_music"));
    EXPECT_EQ(audio->getMusicState(), Music::PAUSED);
    pressSwitch("bt_music");
    EXPECT_TRUE(data()->_musicOn);
    EXPECT_FALSE(marked("bt_music"));
    EXPECT_EQ(audio->getMusicState(), Music::PLAYING);
    // Music off from the start: nothing was ever paused.
    audio->stopBackgroundMusic();
    // Set directly and not through the switch, so that the player is stopped and not paused.
    // Turning music on must then start the map's own track, as there is nothing to resume.
    data()->_musicOn = false;
    audio->clearCalls();
    pressSwitch("bt_music");
    EXPECT_EQ(audio->getMusicState(), Music::PLAYING);
    ASSERT_EQ(audio->callsNamed("playBackgroundMusic").size(), 1u);
    EXPECT_EQ(audio->callsNamed("playBackgroundMusic")[0].path, data()->_soundFiles["main_bgm"]);
}

TEST_F(LevelSelectSceneSettingsTest, SoundSwitchClicksOnlyWhenTurnedOn) {
    openSettings();
    audio->clearCalls();
    pressSwitch("bt_sound");
    EXPECT_FALSE(data()->_soundOn);
    EXPECT_TRUE(marked("bt_sound"));
    // Switching off is silent and switching on clicks once, so the state after the press decides
    // whether it is heard.
    EXPECT_EQ(clicks(), 0u);
    pressSwitch("bt_sound");
    EXPECT_TRUE(data()->_soundOn);
    EXPECT_FALSE(marked("bt_sound"));
    EXPECT_EQ(clicks(), 1u);
}

// Exactly the trigger count of presses within 3 s of the first; a new map starts the count
// afresh, so leaving one early does not spoil the grant for the rest of the run.
TEST_F(LevelSelectSceneSettingsTest, HiddenGoldGrantNeedsExactlyTheTriggerCountWithinThreeSeconds) {
    openSettings();
    const int n = LevelSelectScene::GRANT_PRESSES;
    // The right count comes last, after one press too few and one too many, which shows that
    // neither leaves anything behind that spoils a later try.
    for (int presses : {n - 1, n + 1, n}) {
        data()->_items[QvItem::GOLD] = 10;
        for (int i = 0; i < presses; ++i) pressSwitch("bt_sound");
        // Also runs past the 3 s window, so the presses of the next round are counted from the
        // start.
        platform.runFor(5.0f);  // the gold has flown in
        EXPECT_EQ(data()->getItemNumber(QvItem::GOLD), presses == n ? 999999 + 10 : 10) << presses;
    }
    // One press begins a count that the map never finishes. If it survived into the new map, the n
    // presses there would make n + 1 and grant nothing.
    pressSwitch("bt_sound");
    map->removeFromParent();
    map = openMap(1);
    openSettings();
    data()->_items[QvItem::GOLD] = 0;
    for (int i = 0; i < n; ++i) pressSwitch("bt_sound");
    platform.runFor(3.1f);
    EXPECT_EQ(data()->getItemNumber(QvItem::GOLD), 999999);
}

TEST_F(LevelSelectSceneSettingsTest, ExitAsksTheHostAndTheChestDoesNothing) {
    EXPECT_FALSE(widget(map->_rootNode, "chest")->isVisible());
    // Called directly because the chest is hidden. The host has not been asked by then, so the
    // single request counted below comes from "bt_exit".
    map->chestCallback(nullptr, eng::Widget::TouchEventType::ENDED);
    EXPECT_EQ(linesWith("onPressBack"), 0);
    openSettings();
    pressSwitch("bt_exit");
    EXPECT_EQ(linesWith("onPressBack"), 1) << logText();
}

// Popups opened one over another, the map's, its scene's and those a popup holds: each
// back press closes the one on top, in the reverse of their opening; then the panels, one
// a press, and only then is the host asked.
TEST_F(LevelSelectSceneSettingsTest, BackKeyWalksItsStepsInOrder) {
    eng::Node* scene = map->getParent();
    // A popup with the node it was added to; it counts as closed once its parent is no longer that
    // node.
    struct Open {
        const char* where;
        eng::Node* parent;
        MyBaseLayer* popup;
    };
    std::vector<Open> open;
    auto add = [&](const char* where, eng::Node* parent, const char* name) {
        // Each popup goes in at the front, so the list runs from newest to oldest, which is the
        // order the back key has to follow.
        open.insert(open.begin(), {where, parent, addPopup(parent, name)});
        return open.front().popup;
    };
    MyBaseLayer* bag = add("BagLayer", map, "BagLayer");
    add("bag's ItemInfoLayer", bag, "ItemInfoLayer");
    MyBaseLayer* shop = add("ShopLayer", map, "ShopLayer");
    add("shop's TipLayer", shop, "TipLayer");
    MyBaseLayer* task = add("TaskLayer", map, "TaskLayer");
    add("task's GiftLayer", task, "GiftLayer");
    add("task's TipLayer", task, "TipLayer");
    MyBaseLayer* start = add("LevelStartLayer", map, "LevelStartLayer");
    add("start's GiftLayer", start, "GiftLayer");
    add("start's TipLayer", start, "TipLayer");
    add("map DailyLayer", map, "DailyLayer");
    add("map TipBuyLayer", map, "TipBuyLayer");
    add("map GiftLayer", map, "GiftLayer");
    add("map TipLayer", map, "TipLayer");
    add("scene TipBuyLayer", scene, "TipBuyLayer");
    add("scene GiftLayer", scene, "GiftLayer");
    add("scene TipLayer", scene, "TipLayer");
    std::vector<std::string> expected;
    for (const Open& o : open) expected.push_back(o.where);
    // The panels are opened after the popups further down but still close after them: popups come
    // first whatever the order of opening.
    expected.insert(expected.end(), {"settings panel", "characters' panel", "host"});
    std::vector<MyBaseLayer*> held;  // kept alive to be looked at once closed
    for (Open& o : open) held.push_back(o.popup);
    // Without this a popup could be destroyed on leaving its parent, and the loop below still asks
    // it for its parent.
    for (MyBaseLayer* popup : held) popup->retain();
    map->setCallback(nullptr, eng::Widget::TouchEventType::ENDED);
    map->roleCallback(nullptr, eng::Widget::TouchEventType::ENDED);
    std::vector<std::string> closed;
    // 17 popups, 2 panels and the host need 20 presses. The limit of 24 ends the loop if the host
    // is never asked.
    for (int press = 0; press < 24 && linesWith("onPressBack") == 0; ++press) {
        bool settings = map->_settingsOpen, role = map->_rolePanelOpen;
        map->onKeyReleased();
        std::string gone;
        for (const Open& o : open)
            if (gone.empty() && o.popup->getParent() != o.parent) gone = o.where;
        // Taken off the list so that the next press does not report the same popup again.
        std::erase_if(open, [&](const Open& o) { return o.where == gone; });
        // The panels are compared with their state before the press, and only if no popup went; a
        // press that changed none of these is put down to the host.
        if (gone.empty() && settings != map->_settingsOpen) gone = "settings panel";
        if (gone.empty() && role != map->_rolePanelOpen) gone = "characters' panel";
        closed.push_back(gone.empty() ? "host" : gone);
    }
    EXPECT_EQ(closed, expected);
    // Balances the retain above, after the last look at the popups.
    for (MyBaseLayer* popup : held) popup->release();
}

}  // namespace
}  // namespace sftest
