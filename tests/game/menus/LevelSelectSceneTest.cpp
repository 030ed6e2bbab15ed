/*
 * Checks the level map itself: which levels are open, where it scrolls, which background pictures
 * it holds, how energy is caught up from the clock, and what happens on returning from a level. A
 * test fills the player data and sets the clock first, then opens the map, because the map works
 * out its state while opening; simulated time then carries scrolling, flights and countdowns
 * forward. Two tests run on a copy of the assets with one picture gone, to show that the map logs
 * the loss and stays usable. The fixture's static helpers turn widgets into values that can be
 * compared.
 */
#include <cmath>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/io/SettingsStore.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "game/menus/ItemManager.h"
#include "game/menus/LevelStartLayer.h"
#include "game/menus/ShopLayer.h"
#include "game/menus/TipLayer.h"
#include "tests/game/menus/MapTest.h"

namespace sftest {
namespace {

// The game's assets through links in a scratch folder, less one file: the install of a
// player whose copy of that file is gone.
class ResWithout {
public:
    // Takes a path relative to the asset folder, one folder deep, as "LevelSelect/head_tip.png".
    // That folder is made for real and its files are linked one by one; the other entries of the
    // asset folder are linked whole. The scratch folder goes away with the object, so it must
    // outlive the reading of assets.
    explicit ResWithout(const std::filesystem::path& missing) {
        namespace fs = std::filesystem;
        // mkdtemp writes the unique name over the X's in place, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/sugarfall-res-XXXXXX";
        _root = mkdtemp(pattern);
        const fs::path res = SUGARFALL_RES;
        fs::create_directories(_root / "res" / missing.parent_path());
        for (const fs::directory_entry& entry : fs::directory_iterator(res)) {
            // Linking this folder whole would bring the missing file back.
            if (entry.path().filename() == *missing.begin()) continue;
            fs::create_directory_symlink(entry.path(), _root / "res" / entry.path().filename());
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(res / missing.parent_path())) {
            if (entry.path().filename() == missing.filename()) continue;
            fs::create_symlink(entry.path(), _root / "res" / missing.parent_path() / entry.path().filename());
        }
    }
    // remove_all deletes the links themselves and does not follow them, so the real assets stay
    // untouched.
    ~ResWithout() { std::filesystem::remove_all(_root); }
    // Both the "res" folder and the one above it are searched, so names with and without a leading
    // "res/" can be found.
    std::vector<std::string> searchPaths() const { return {_root / "res", _root}; }

private:
    std::filesystem::path _root;
};

// The sign-in popup is kept from opening by itself; its own tests are in DailyLayerTest.
class LevelSelectSceneTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        data()->_dailyShownThisRun = true;
    }

    static eng::Widget* level(LevelSelectScene* map, int n) { return widget(map->_rootNode, "level_" + std::to_string(n)); }
    static bool open(LevelSelectScene* map, int n) { return widget(level(map, n), "bt_level_able")->isVisible(); }
    static int stars(LevelSelectScene* map, int n) {
        int shown = 0;
        // Each visible star adds 1, as a bool counts as 0 or 1.
        for (int i = 1; i <= 3; ++i) shown += widget(level(map, n), "img_star_" + std::to_string(i))->isVisible();
        return shown;
    }
    static eng::Vec2 marker(LevelSelectScene* map) { return widget(map->_rootNode, "head_tip")->getPosition(); }
    // The marker stands beside its level's button, leaning in towards it.
    static void expectMarkerBeside(LevelSelectScene* map, int n) {
        // The button's middle lies 25 to the right of the level's position. For a level at x 100
        // that is 125, so the marker stands at 185 turned by 30, or at 65 turned by -30.
        const float offset = marker(map).x - (levelSpot(map, n).x + 25);
        EXPECT_NEAR(std::abs(offset), 60, 0.01) << n;
        EXPECT_FLOAT_EQ(widget(map->_rootNode, "head_tip")->getRotation(), offset > 0 ? 30 : -30) << n;
    }
    static eng::Vec2 levelSpot(LevelSelectScene* map, int n) { return level(map, n)->getPosition(); }
    static std::string timeText(LevelSelectScene* map) { return widget<eng::Text>(map->_rootNode, "time_text")->getString(); }
    // The countdown's text and its pill show and hide together.
    static bool timeShown(LevelSelectScene* map) {
        const bool text = widget(map->_rootNode, "time_text")->isVisible();
        EXPECT_EQ(widget(map->_rootNode, "time_bg")->isVisible(), text);
        return text;
    }
    static std::string label(LevelSelectScene* map, const std::string& name) {
        return widget<eng::TextAtlas>(map->_rootNode, name)->getString();
    }
    int energy() { return data()->getItemNumber(QvItem::ENERGY); }
};

TEST_F(LevelSelectSceneTest, LevelsUpToTheNextArePlayableWithTheirStars) {
    // Five levels are passed, so level 6 is the next one: 1 to 6 are open and 7 to 60 locked.
    data()->setCurMaxLevel(5);
    data()->setLevelStar(2, 3);
    data()->setLevelStar(5, 1);
    data()->_dailyShownThisRun = true;
    LevelSelectScene* map = openMap(6);
    for (int n = 1; n <= 60; ++n) {
        EXPECT_EQ(open(map, n), n <= 6) << n;
        EXPECT_EQ(widget(level(map, n), "img_level_dis")->isVisible(), n > 6) << n;
    }
    EXPECT_EQ(stars(map, 2), 3);
    EXPECT_EQ(stars(map, 5), 1);
    EXPECT_EQ(stars(map, 6), 0);
    expectMarkerBeside(map, 6);
    // The marker's tag carries the number of the level it stands for.
    EXPECT_EQ(widget(map->_rootNode, "head_tip")->getTag(), 6);
    EXPECT_EQ(LevelSelectScene::_selectScene, map);
    EXPECT_TRUE(logLines.empty()) << logText();
}

TEST_F(LevelSelectSceneTest, OpensScrolledToTheFocusLevelAndCapsItAt60) {
    data()->setCurMaxLevel(60);
    LevelSelectScene* map = openMap(75);
    EXPECT_EQ(widget(map->_rootNode, "head_tip")->getTag(), 60);
    // 100 percent is the bottom end. The map starts there and has scrolled to the focus level 2.1
    // s later.
    EXPECT_FLOAT_EQ(map->_mapScroll->getScrolledPercentVertical(), 100);
    platform.runFor(2.1f);
    float inner = map->_mapScroll->getInnerContainerSize().height;
    float expected = LevelSelectScene::scrollPercentFor(inner, 1136, levelSpot(map, 60).y);
    EXPECT_NEAR(map->_mapScroll->getScrolledPercentVertical(), expected, 0.01);
    EXPECT_LT(expected, 5);  // the top end
}

// Which background bands hold their picture, bottom first ("1" held); and whether every
// band that shows in the view has it.
eng::ImageView* band(LevelSelectScene* map, int n) {
    // The result is used unchecked by the helpers below, so n must be one of the bands 1 to 8.
    return dynamic_cast<eng::ImageView*>(eng::findWidget(map->_rootNode, "map_bg_" + std::to_string(n)));
}
std::string heldBands(LevelSelectScene* map) {
    std::string held;
    // The first character stands for band 1, so "00111000" means that bands 3, 4 and 5 hold their
    // pictures.
    for (int n = 1; n <= 8; ++n) held += band(map, n)->hasPicture() ? '1' : '0';
    return held;
}
bool viewHasItsBands(LevelSelectScene* map) {
    // Scrolling moves the container, not the view. With the container at y -500, the view shows
    // the map from 500 up to 500 plus its own height.
    const float bottom = -map->_mapScroll->getInnerContainer()->getPositionY();
    const float top = bottom + map->_mapScroll->getContentSize().height;
    for (int n = 1; n <= 8; ++n) {
        const eng::Rect box = band(map, n)->getBoundingBox();
        // The comparisons are strict, so a band that merely touches the edge of the view does not
        // count as showing.
        if (box.getMaxY() > bottom && box.getMinY() < top && !band(map, n)->hasPicture()) return false;
    }
    return true;
}

// The map holds only the scenery near its view, and reads the rest as a fast scroll nears
// it, before it shows.
TEST_F(LevelSelectSceneTest, HoldsOnlyTheBackgroundsNearItsView) {
    data()->setCurMaxLevel(30);
    LevelSelectScene* map = openMap(31);
    EXPECT_EQ(heldBands(map), "11000000");  // it opens at the bottom
    platform.runFor(2.1f);
    EXPECT_EQ(heldBands(map), "00111000");  // level 31 in the middle of the view
    // The picture must be gone from the texture cache too; a band that merely let go of it would
    // still leave it in memory.
    EXPECT_EQ(eng::TextureCache::getInstance()->getTextureForKey("LevelSelect/map_bg_1.png"), nullptr);
    map->_mapScroll->scrollToPercentVertical(100, 0.5f, false);
    for (int frame = 0; frame < 40; ++frame) {
        step();
        // Looked at after every frame, since a band filled too late would show blank for a moment
        // and yet look right at the end.
        ASSERT_TRUE(viewHasItsBands(map)) << "frame " << frame << ": " << heldBands(map);
    }
    EXPECT_EQ(heldBands(map), "11000000");
    EXPECT_EQ(eng::TextureCache::getInstance()->getTextureForKey("LevelSelect/map_bg_4.png"), nullptr);
}

TEST_F(LevelSelectSceneTest, ScrollPositionPutsTheLevelInTheMiddleAndAShortMapAtTheTop) {
    // The map can scroll 3136 - 1136 = 2000. Centring y 1568 puts the lower edge of the view at
    // 1568 - 568 = 1000, halfway, hence 50.
    EXPECT_FLOAT_EQ(LevelSelectScene::scrollPercentFor(3136, 1136, 1568), 50);
    // Centring y 100 would need a lower edge of -468, which is held at the bottom end, 100. For
    // 3100 it would be 2532, beyond 2000, and is held at the top end, 0.
    EXPECT_FLOAT_EQ(LevelSelectScene::scrollPercentFor(3136, 1136, 100), 100);
    EXPECT_FLOAT_EQ(LevelSelectScene::scrollPercentFor(3136, 1136, 3100), 0);
    // A map no higher than the view has no distance to scroll, so the usual division would be by
    // zero or a negative number.
    EXPECT_FLOAT_EQ(LevelSelectScene::scrollPercentFor(1136, 1136, 300), 0);
    EXPECT_FLOAT_EQ(LevelSelectScene::scrollPercentFor(900, 1136, 300), 0);
}

// The worked example: 45 energy, 1000 s after the clock started.
TEST_F(LevelSelectSceneTest, EnergyCaughtUpOnShowingTheMapWithALiveCountdown) {
    data()->_items[QvItem::ENERGY] = 45;
    data()->_energyTimeStart = static_cast<int>(START - 1000);
    LevelSelectScene* map = openMap(1);
    // A point takes 300 s, so 1000 s give 3 points with 100 s left over: 45 + 3 = 48. The start
    // moves to START - 100 to keep those 100 s.
    EXPECT_EQ(energy(), 48);
    EXPECT_EQ(data()->_energyTimeStart, START - 100);
    EXPECT_EQ(map->_energyCountdown, 199);
    EXPECT_TRUE(timeShown(map));
    platform.runFor(1.0f);
    // 199 s is 3 minutes and 19 seconds.
    EXPECT_EQ(timeText(map), "03:19");
    platform.runFor(1.6f);  // the fly-in has landed
    EXPECT_EQ(label(map, "energy_num"), "48");
}

TEST_F(LevelSelectSceneTest, CountdownAddsAPointWhenItRunsOut) {
    data()->_items[QvItem::ENERGY] = 40;
    data()->_energyTimeStart = static_cast<int>(START - 298);
    LevelSelectScene* map = openMap(1);
    // 298 of the 300 s have passed, and the countdown runs from 299 down to 0, so it stands at 299
    // - 298 = 1.
    EXPECT_EQ(map->_energyCountdown, 1);
    // The device clock is moved by hand along with the simulated time: the frames run the
    // countdown, and the clock decides what is due.
    now += 2;
    platform.runFor(2.05f);
    EXPECT_EQ(energy(), 41);
    // The new interval starts where the old one ended, at START - 298 + 300 = START + 2.
    EXPECT_EQ(data()->_energyTimeStart, START + 2);
    EXPECT_EQ(map->_energyCountdown, 299);
}

TEST_F(LevelSelectSceneTest, EnergyStopsAtTheCapAndHidesTheCountdown) {
    data()->_items[QvItem::ENERGY] = 49;
    // 7200 s would be worth 24 points, but only one fits below the cap of 50.
    data()->_energyTimeStart = static_cast<int>(START - 7200);
    LevelSelectScene* map = openMap(1);
    EXPECT_EQ(energy(), 50);
    EXPECT_FALSE(timeShown(map));
    EXPECT_FALSE(map->isScheduled(LevelSelectScene::ENERGY_TIMER));
}

TEST_F(LevelSelectSceneTest, ClockGoneBackAddsNothingAndStartsAFreshInterval) {
    data()->_items[QvItem::ENERGY] = 20;
    data()->_energyTimeStart = static_cast<int>(START + 50);
    LevelSelectScene* map = openMap(1);
    EXPECT_EQ(energy(), 20);
    // The start lies 50 s ahead of the clock and is kept as it is, while the countdown shows a
    // full interval.
    EXPECT_EQ(data()->_energyTimeStart, START + 50);
    EXPECT_EQ(map->_energyCountdown, 299);
}

// Without a device clock the energy is left alone and so is the sign-in.
TEST_F(LevelSelectSceneTest, NoDeviceTimeTouchesNeitherEnergyNorSignIn) {
    now = -1;
    data()->_items[QvItem::ENERGY] = 20;
    data()->_energyTimeStart = 1000;
    data()->_dailyShownThisRun = false;
    openMap(1);
    EXPECT_EQ(energy(), 20);
    EXPECT_EQ(data()->_energyTimeStart, 1000);
    EXPECT_FALSE(data()->_dailyShownThisRun);
    // The missing time is passed over without a notice to the player.
    EXPECT_EQ(scene->getChildByName("TipLayer"), nullptr);
}

// The rewards were paid before the map opened: the counter leaves them out until their
// picture lands, and the stock never changes here.
TEST_F(LevelSelectSceneTest, ReturnSequenceFliesRewardsInThenMovesTheMarkerAndOpensTheNextLevel) {
    data()->setCurMaxLevel(3);
    data()->_items[QvItem::GOLD] = 120;
    data()->_items[QvItem::BOMB] = 2;
    // The stock already includes the rewards, so the gold counter starts at 120 - 20 = 100.
    LevelSelectScene* map = openMap(3, {{QvItem::GOLD, 20}, {QvItem::BOMB, 1}}, true, true);
    EXPECT_EQ(label(map, "gold_num"), "100");
    platform.runFor(1.0f);  // the return sequence's delay
    EXPECT_EQ(label(map, "gold_num"), "100");
    // Touches are held off while the rewards fly, and the blocker is gone once they have landed.
    EXPECT_NE(map->_touchBlocker, nullptr);
    platform.runFor(1.6f);  // the pictures have landed
    EXPECT_EQ(label(map, "gold_num"), "120");
    EXPECT_EQ(data()->getItemNumber(QvItem::GOLD), 120);
    EXPECT_EQ(data()->getItemNumber(QvItem::BOMB), 2);
    EXPECT_EQ(map->_touchBlocker, nullptr);
    // The tag changes to the next level at once, before the marker has got there; the start popup
    // follows only after the move.
    EXPECT_EQ(widget(map->_rootNode, "head_tip")->getTag(), 4);
    EXPECT_EQ(map->getChildByName("LevelStartLayer"), nullptr);
    platform.runFor(0.8f);
    expectMarkerBeside(map, 4);
    auto* start = dynamic_cast<LevelStartLayer*>(map->getChildByName("LevelStartLayer"));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->_startLevel, 4);
}

TEST_F(LevelSelectSceneTest, TappingALevelOrTheMarkerOpensItsStartPopup) {
    data()->setCurMaxLevel(2);
    LevelSelectScene* map = openMap(3);
    map->touchLevelCallback(widget(level(map, 2), "bt_level_able"), eng::Widget::TouchEventType::ENDED);
    auto* start = dynamic_cast<LevelStartLayer*>(map->getChildByName("LevelStartLayer"));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->_startLevel, 2);
    // The first popup has to be gone before the marker is pressed, because the second is looked up
    // by the same name.
    start->close();
    platform.runFor(2.0f);
    press(widget(map->_rootNode, "head_tip"));
    start = dynamic_cast<LevelStartLayer*>(map->getChildByName("LevelStartLayer"));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->_startLevel, 3);
}

// Without its picture the marker keeps the picture's size for a finger and still opens the
// start popup of its level.
TEST_F(LevelSelectSceneTest, TheMarkerWithoutItsPictureStillOpensItsLevel) {
    ResWithout res("LevelSelect/head_tip.png");
    // Must come before openMap, which reads the pictures; the same holds for the test with the
    // missing band.
    eng::FileReader::getInstance()->setSearchPaths(res.searchPaths());
    data()->setCurMaxLevel(2);
    LevelSelectScene* map = openMap(3);
    EXPECT_EQ(linesWith("LevelSelect/head_tip.png"), 1) << logText();
    platform.runFor(2.0f);
    press(widget(map->_rootNode, "head_tip"));
    auto* start = dynamic_cast<LevelStartLayer*>(map->getChildByName("LevelStartLayer"));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->_startLevel, 3);
}

// A band whose picture is gone is one log line each time the view comes to it; the map
// scrolls over it and its levels still open.
TEST_F(LevelSelectSceneTest, ABandWithoutItsPictureIsLoggedAndLeftBlank) {
    ResWithout res("LevelSelect/map_bg_1.png");
    eng::FileReader::getInstance()->setSearchPaths(res.searchPaths());
    LevelSelectScene* map = openMap(1);
    platform.runFor(2.1f);
    // One line although the band stayed in view for many frames, so a failed read is not tried
    // again on each of them.
    EXPECT_EQ(linesWith("LevelSelect/map_bg_1.png"), 1) << logText();
    EXPECT_EQ(heldBands(map), "01000000");
    // Scrolls to the top end and back to the bottom. Band 1 comes into view a second time, which
    // adds the second line.
    map->_mapScroll->scrollToPercentVertical(0, 0.5f, false);
    platform.runFor(1.0f);
    map->_mapScroll->scrollToPercentVertical(100, 0.5f, false);
    platform.runFor(1.0f);
    EXPECT_EQ(linesWith("LevelSelect/map_bg_1.png"), 2) << logText();
    EXPECT_EQ(heldBands(map), "01000000");
    press(widget(level(map, 1), "bt_level_able"));
    EXPECT_NE(map->getChildByName("LevelStartLayer"), nullptr);
}

// One panel per touch or back press: settings first, then the characters; then the host.
TEST_F(LevelSelectSceneTest, BackKeyClosesThePopupThenThePanelThenAsksTheHost) {
    LevelSelectScene* map = openMap(1);
    map->roleCallback(nullptr, eng::Widget::TouchEventType::ENDED);
    EXPECT_TRUE(map->_rolePanelOpen);
    map->addChild(TipLayer::create("hi", nullptr, nullptr, -1), LevelSelectScene::POPUP_Z);
    map->onKeyReleased();
    EXPECT_EQ(map->getChildByName("TipLayer"), nullptr);
    EXPECT_TRUE(map->_rolePanelOpen);
    map->onKeyReleased();
    EXPECT_FALSE(map->_rolePanelOpen);
    // Drops the earlier lines, so that the request counted below can only come from the third
    // press.
    logLines.clear();
    map->onKeyReleased();
    EXPECT_EQ(linesWith("onPressBack"), 1) << logText();
}

TEST_F(LevelSelectSceneTest, TheShopButtonOpensTheShopOnTheMap) {
    data()->_dailyShownThisRun = true;
    LevelSelectScene* map = openMap(1);
    press(widget(map->_rootNode, "bt_shop"));
    eng::Node* shop = map->getChildByName(ShopLayer::NODE_NAME);
    ASSERT_NE(shop, nullptr);
    // The map has to place the shop at the height that ItemManager defines for it.
    EXPECT_EQ(shop->getLocalZOrder(), ItemManager::SHOP_Z);
}

TEST_F(LevelSelectSceneTest, LeavingTheStageClearsTheMap) {
    LevelSelectScene* map = openMap(1);
    EXPECT_EQ(LevelMapHook::getCurrent(), map);
    map->removeFromParent();
    // Both the map's own pointer and the hook's must be cleared on leaving; one left set would go
    // on pointing at a map that is off the stage.
    EXPECT_EQ(LevelSelectScene::_selectScene, nullptr);
    EXPECT_EQ(LevelMapHook::getCurrent(), nullptr);
}

}  // namespace
}  // namespace sftest
