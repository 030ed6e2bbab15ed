#include "game/play/PauseLayer.h"

#include "engine/ui/LayoutReader.h"
#include "game/play/GameScene.h"
#include "game/play/GuideLayer.h"
#include "game/play/PopupLookup.h"
#include "game/playerdata/QvDataManager.h"
#include "game/playerdata/QvHelper.h"
#include "game/playerdata/ScreenFlow.h"

bool PauseLayer::init() {
    if (!MyBaseLayer::init()) return false;
    setName("PauseLayer");
    _rootNode = eng::LayoutReader::createNode(LAYOUT_FILE);
    if (!_rootNode) return false;
    addChild(_rootNode);
    wire("resume", &PauseLayer::resumeCallback);
    _exitButton = wire("exit", &PauseLayer::exitCallback);
    eng::Widget* help = wire("help", &PauseLayer::helpCallback);
    const GameScene* game = GameScene::getRunningGameScene();
    if (help) help->setVisible(game && GuideLayer::hasGuide(game->_curLevel));
    const QvDataManager* data = QvDataManager::getInstance();
    _musicMark = markOf(wire("music", &PauseLayer::musicCallback), !data->_musicOn);
    _soundMark = markOf(wire("sound", &PauseLayer::soundCallback), !data->_soundOn);
    return true;
}

eng::Widget* PauseLayer::wire(const char* name, void (PauseLayer::*handler)(eng::Ref*, eng::Widget::TouchEventType)) {
    eng::Widget* button = PopupLookup(LAYOUT_FILE).need(_rootNode, name);
    if (button) button->addTouchEventListener([this, handler](eng::Ref* s, auto t) { (this->*handler)(s, t); });
    return button;
}

eng::Widget* PauseLayer::markOf(eng::Widget* button, bool off) {
    eng::Widget* mark = PopupLookup(LAYOUT_FILE).needChild(button, "forbidden");
    if (mark) mark->setVisible(off);
    return mark;
}

int PauseLayer::exitLevel() {
    const int next = QvDataManager::getInstance()->getCurMaxLevel() + 1;
    return next < QvDataManager::LEVEL_COUNT ? next : QvDataManager::LEVEL_COUNT;
}

void PauseLayer::resumeCallback(eng::Ref*, eng::Widget::TouchEventType type) {
    if (eng::Widget::released(type)) close();
}

void PauseLayer::close() {
    QvHelper::getInstance()->playButtonSound();
    removeFromParent();
}

// Items bought for the attempt are lost, and its task progress is not credited.
void PauseLayer::exitCallback(eng::Ref*, eng::Widget::TouchEventType type) {
    if (!eng::Widget::released(type) || !_exitButton || !_exitButton->isBright()) return;
    QvHelper::getInstance()->playButtonSound();
    QvDataManager::getInstance()->clearLevelItems();
    _exitButton->setBright(false);
    openLevelMap(exitLevel());
}

// The card makes way for this level's tutorial; closing that lets play go on.
void PauseLayer::helpCallback(eng::Ref*, eng::Widget::TouchEventType type) {
    if (!eng::Widget::released(type)) return;
    GameScene* game = GameScene::getRunningGameScene();
    retain();
    close();
    if (game) game->openGuidePopup();
    release();
}

// Music switched on plays the level's music: what was paused here, or, when nothing was
// (music was off when the level began) or another screen's tune was, the level's own.
void PauseLayer::musicCallback(eng::Ref*, eng::Widget::TouchEventType type) {
    if (!eng::Widget::released(type)) return;
    QvHelper::getInstance()->playButtonSound();
    const bool on = !QvDataManager::getInstance()->_musicOn;
    if (_musicMark) _musicMark->setVisible(!on);
    QvHelper::getInstance()->switchMusic(on, GameScene::LEVEL_MUSIC);
}

// The sound comes after the switch, so it is heard only when effects have just come on.
void PauseLayer::soundCallback(eng::Ref*, eng::Widget::TouchEventType type) {
    if (!eng::Widget::released(type)) return;
    QvDataManager* data = QvDataManager::getInstance();
    data->_soundOn = !data->_soundOn;
    if (_soundMark) _soundMark->setVisible(!data->_soundOn);
    QvHelper::getInstance()->playButtonSound();
}
