/*
 * Carries out requests to change screen by building the target scene and passing it to the
 * director with the shared fade time.
 */
#include "game/app/AppScreenFlow.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "game/menus/LevelSelectScene.h"
#include "game/play/GameScene.h"

namespace {

void fadeTo(eng::Scene* scene) {
    // When no scene could be created, the current one keeps running.
    if (scene) eng::Director::getInstance()->replaceScene(scene, ScreenFlow::FADE_SECONDS);
}

}  // namespace

AppScreenFlow* AppScreenFlow::getInstance() {
    // Built on the first call and kept until the program ends; callers must not delete it.
    static AppScreenFlow flow;
    return &flow;
}

void AppScreenFlow::openLevel(int level) { fadeTo(GameScene::createScene(level)); }

void AppScreenFlow::openLevelMap(int level, const std::map<QvItem, int>& rewards, bool advanceMarker,
                                 bool openNextLevel) {
    fadeTo(LevelSelectScene::createScene(level, rewards, advanceMarker, openNextLevel));
}
