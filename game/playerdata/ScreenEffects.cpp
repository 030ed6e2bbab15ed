/*
 * Finds a scene's effects node by NAME, or creates it, on the scene's screen or, without one, on
 * the scene itself. Lookups that may create go through layerOf to layerOn, while setCovered only
 * searches, so covering a scene never makes a node.
 */
#include "game/playerdata/ScreenEffects.h"

#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

eng::Node* ScreenEffects::layer() { return layerOf(eng::Director::getInstance()->getRunningScene()); }

// The screen is the layer the scene was made with, at depth 0; popups and notices added
// to the scene itself sit above it.
eng::Node* ScreenEffects::screenOf(const eng::Node* scene) {
    if (!scene) return nullptr;
    for (eng::Node* child : scene->getChildren())
        if (child->getLocalZOrder() == 0 && child->getName() != NAME) return child;
    return nullptr;
}

eng::Node* ScreenEffects::layerOf(eng::Node* scene) {
    if (!scene) return nullptr;
    eng::Node* screen = screenOf(scene);
    return layerOn(screen ? screen : scene);
}

eng::Node* ScreenEffects::layerOn(eng::Node* screen) {
    // `screen` must not be null. Finding by name first keeps repeated calls on one node.
    if (eng::Node* found = screen->getChildByName(NAME)) return found;
    eng::Node* effects = eng::Node::create();
    effects->setName(NAME);
    screen->addChild(effects, Z);
    return effects;
}

void ScreenEffects::setCovered(const eng::Node* scene, bool covered) {
    eng::Node* screen = screenOf(scene);
    eng::Node* effects = screen ? screen->getChildByName(NAME) : nullptr;
    // The node may hang on the scene itself, where layerOf puts it when it finds no screen.
    if (!effects && scene) effects = scene->getChildByName(NAME);
    if (effects) effects->setVisible(!covered);
}
