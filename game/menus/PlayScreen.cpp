/*
 * Looks the play screen up by name; a node of another type gives null.
 */
#include "game/menus/PlayScreen.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

PlayScreen* PlayScreen::find() {
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    if (!running) return nullptr;
    return dynamic_cast<PlayScreen*>(running->getChildByName(NODE_NAME));
}
