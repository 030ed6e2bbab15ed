/*
 * Puts a lasting notice card in the middle of the running scene. It uses NoticeCard::create() and
 * places the card itself, because present() would fade and remove it.
 */
#include "game/menus/OtherTabNotice.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "game/menus/ItemManager.h"
#include "game/menus/NoticeCard.h"

eng::Node* OtherTabNotice::show() {
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = director->getRunningScene();
    eng::Node* card = scene ? NoticeCard::create(NAME, TEXT_KEY) : nullptr;
    if (!card) return nullptr;
    const eng::Size visible = director->getVisibleSize();
    card->setPosition(visible.width / 2, visible.height / 2);
    scene->addChild(card, ItemManager::NOTICE_Z);
    return card;
}
