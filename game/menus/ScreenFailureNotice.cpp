/*
 * Shows the failure card through NoticeCard; without a running scene the parent is null and
 * nothing is shown.
 */
#include "game/menus/ScreenFailureNotice.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "game/menus/NoticeCard.h"

eng::Node* ScreenFailureNotice::show(eng::Node* parent) { return NoticeCard::show(parent, NAME, TEXT_KEY); }

eng::Node* ScreenFailureNotice::showOnRunningScene() { return show(eng::Director::getInstance()->getRunningScene()); }
