/*
 * Keeps the choice of opening scene, and the GameScene header, away from callers.
 */
#include "game/app/FirstScene.h"

#include "engine/scene/Scene.h"
#include "game/play/GameScene.h"

eng::Scene* createFirstScene() { return GameScene::createScene(1); }
