#include "game/app/AppScreenFlow.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "game/app/StartScene.h"
#include "game/menus/ScreenFailureNotice.h"
#include "game/play/GameScene.h"
#include "game/playerdata/QvDataManager.h"
#include "tests/game/app/AppTest.h"

namespace sftest {
namespace {

// The real screen flow, over a map layout cut short: the loading screen must not stay up
// for ever, so the level the map would lead to opens directly with the notice over it,
// never past the first level not yet passed.
class AppScreenFlowTest : public AppTest {
protected:
    std::vector<std::string> searchPaths() const override {
        return {std::string(SUGARFALL_FIXTURES) + "/app/broken_map", SUGARFALL_RES, std::string(SUGARFALL_RES) + "/.."};
    }
    void SetUp() override {
        AppTest::SetUp();
        ScreenFlow::setCurrent(AppScreenFlow::getInstance());
    }
    int linesWith(const std::string& part) const {
        int count = 0;
        for (const std::string& line : logLines) count += line.find(part) != std::string::npos;
        return count;
    }
    static const eng::Node* runningLayer(const char* name) {
        return eng::Director::getInstance()->getRunningScene()->getChildByName(name);
    }
};

TEST_F(AppScreenFlowTest, AMapThatCannotBeBuiltGivesWayToTheLevelItLeadsTo) {
    struct Case {
        int passed, mapLevel;
        bool openNext;
        int opened;
    };
    const Case cases[] = {
        {6, 7, false, 7},  // the loading screen's map: the next level to play
        {6, 6, true, 7},   // "next" from a won level
        {6, 12, false, 7},  // never past the first level not yet passed
        {0, 1, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mapLevel);
        QvDataManager::getInstance()->setCurMaxLevel(c.passed);
        logLines.clear();
        AppScreenFlow::getInstance()->openLevelMap(c.mapLevel, {}, false, c.openNext);
        frames(60);
        EXPECT_EQ(linesWith("layout \"LevelSelect/LevelSelectLayer.csb\": malformed XML"), 1);
        const GameScene* game = GameScene::getRunningGameScene();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->_curLevel, c.opened);
        EXPECT_NE(game->getParent()->getChildByName(ScreenFailureNotice::NAME), nullptr);
    }
}

TEST_F(AppScreenFlowTest, TheLoadingScreenOpensALevelWhenTheMapCannotBeBuilt) {
    QvDataManager::getInstance()->setCurMaxLevel(3);
    scene->addChild(StartScene::create());
    frames(StartScene::LAST_FRAME + 60);
    EXPECT_EQ(runningLayer("StartScene"), nullptr);
    ASSERT_NE(GameScene::getRunningGameScene(), nullptr);
    EXPECT_EQ(GameScene::getRunningGameScene()->_curLevel, 4);
}

}  // namespace
}  // namespace sftest
