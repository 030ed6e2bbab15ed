#include "engine/render/TextureCache.h"
#include "engine/render/Texture.h"

#include "engine/core/Director.h"
#include "game/app/AppScreenFlow.h"
#include "engine/scene/Scene.h"
#include "game/play/GameScene.h"
#include "game/playerdata/QvDataManager.h"
#include "tests/game/app/AppTest.h"

namespace sftest {
namespace {

// The real screen flow between the level map and a level, each fading in as the game
// does: a screen's pictures are let go of when it leaves, so a campaign does not pile up
// the pictures of every screen it passed through.
class ScreenPicturesTest : public AppTest {
protected:
    static constexpr const char* MAP_PICTURE = "LevelSelect/map_bg_1.png";
    static constexpr const char* PIECE_PICTURE = "element/e_1_0.png";

    void SetUp() override {
        AppTest::SetUp();
        ScreenFlow::setCurrent(AppScreenFlow::getInstance());
        QvDataManager::getInstance()->setCurMaxLevel(5);
        QvDataManager::getInstance()->_dailyShownThisRun = true;
    }

    static bool onStage(const char* layer) {
        const eng::Scene* running = eng::Director::getInstance()->getRunningScene();
        return running && running->getChildByName(layer);
    }
    static bool cached(const char* path) { return cache()->getTextureForKey(path) != nullptr; }
    static eng::TextureCache* cache() { return eng::TextureCache::getInstance(); }
};

TEST_F(ScreenPicturesTest, AScreenThatLeavesTakesItsPicturesWithIt) {
    AppScreenFlow::getInstance()->openLevelMap(6, {}, false, false);
    frames(120);
    ASSERT_TRUE(onStage("ItemInfoLayer"));
    ASSERT_TRUE(cached(MAP_PICTURE));
    const size_t mapPictures = cache()->size();

    AppScreenFlow::getInstance()->openLevel(6);
    frames(120);
    ASSERT_NE(GameScene::getRunningGameScene(), nullptr);
    EXPECT_FALSE(cached(MAP_PICTURE));
    EXPECT_TRUE(cached(PIECE_PICTURE));

    AppScreenFlow::getInstance()->openLevelMap(6, {}, false, false);
    frames(120);
    ASSERT_TRUE(onStage("ItemInfoLayer"));
    EXPECT_FALSE(cached(PIECE_PICTURE));
    EXPECT_TRUE(cached(MAP_PICTURE));
    EXPECT_EQ(cache()->size(), mapPictures);
}

}  // namespace
}  // namespace sftest
