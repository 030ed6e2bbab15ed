#include "game/app/AppScreenFlow.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "game/menus/LevelSelectScene.h"
#include "game/menus/ScreenFailureNotice.h"
#include "game/play/GameScene.h"
#include "game/playerdata/QvDataManager.h"

namespace {

void fadeTo(eng::Scene* scene) {
    // When no scene could be created, the current one keeps running.
    if (scene) eng::Director::getInstance()->replaceScene(scene, ScreenFlow::FADE_SECONDS);
}

// A screen that cannot be built leaves the player where they are, told so.
void fadeToOrTell(eng::Scene* scene) {
    if (!scene) ScreenFailureNotice::showOnRunningScene();
    fadeTo(scene);
}

}  // namespace

AppScreenFlow* AppScreenFlow::getInstance() {
    // Built on the first call and kept until the program ends; callers must not delete it.
    static AppScreenFlow flow;
    return &flow;
}

void AppScreenFlow::openLevel(int level) { fadeToOrTell(GameScene::createScene(level)); }

void AppScreenFlow::openLevelMap(int level, const std::map<QvItem, int>& rewards, bool advanceMarker,
                                 bool openNextLevel) {
    eng::Scene* map = LevelSelectScene::createScene(level, rewards, advanceMarker, openNextLevel);
    if (!map) {
        openLevelInsteadOfMap(openNextLevel ? level + 1 : level);
        return;
    }
    fadeTo(map);
}

// Without a map the level it would lead to opens directly, never past the first level not
// yet passed, with the notice over it: the loading screen or a finished level would
// otherwise stay up for ever.
void AppScreenFlow::openLevelInsteadOfMap(int level) {
    const int open = std::min(QvDataManager::getInstance()->getCurMaxLevel() + 1, QvDataManager::LEVEL_COUNT);
    eng::Scene* game = GameScene::createScene(std::clamp(level, 1, std::max(open, 1)));
    if (game) ScreenFailureNotice::show(game);
    fadeToOrTell(game);
}
