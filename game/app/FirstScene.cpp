#include "game/app/FirstScene.h"

#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "game/GameInfo.h"

eng::Scene* createFirstScene() {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::LayerColor::create(eng::Color4B(252, 214, 226, 255)));
    eng::Label* title = eng::Label::createWithSystemFont(gameTitle(), "", 72);
    if (title) {
        title->setTextColor(eng::Color4B(255, 255, 255, 255));
        title->enableOutline(eng::Color4B(196, 64, 112, 255), 4);
        title->setPosition(320, 640);
        scene->addChild(title);
    }
    return scene;
}
