// The level map's settings panel with its music and sound switches, the exit button, the
// chest and the back key.

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/ui/WidgetLookup.h"
#include "game/host/HostCalls.h"
#include "game/menus/LevelSelectScene.h"
#include "game/menus/PopupStack.h"
#include "game/menus/TipLayer.h"
#include "game/playerdata/QvDataManager.h"
#include "game/playerdata/QvHelper.h"

namespace {

constexpr float OPEN_SECONDS = 1.0f;
constexpr float OPEN_PERIOD = 0.3f;
constexpr float CLOSE_SECONDS = 0.1f;
constexpr float GRANT_WINDOW_SECONDS = 3.0f;
constexpr int GRANT_GOLD = 999999;

void showForbidden(eng::Widget* button, bool shown) {
    if (eng::Widget* mark = button ? eng::findChildWidget(button, "forbidden") : nullptr) mark->setVisible(shown);
}


}  // namespace

int LevelSelectScene::_soundPresses = 0;

void LevelSelectScene::registerBackKey() {
    auto* listener = eng::EventListenerKeyboard::create();
    listener->onKeyReleased = [this](eng::KeyCode code) {
        if (code == eng::KeyCode::KEY_BACK) onKeyReleased();
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void LevelSelectScene::setCallback(eng::Ref*, TouchType type) {
    if (!eng::Widget::released(type) || !_settingsPanel) return;
    QvHelper::getInstance()->playButtonSound();
    _settingsPanel->stopAllActions();
    if (!_settingsOpen) {
        _settingsPanel->runAction(eng::EaseElasticOut::create(eng::ScaleTo::create(OPEN_SECONDS, 1.0f), OPEN_PERIOD));
        _settingsOpen = true;
        return;
    }
    _settingsPanel->runAction(eng::ScaleTo::create(CLOSE_SECONDS, 1.0f, 0.0f));
    _settingsOpen = false;
}

// Music switched on plays the map's music: what was paused here, or, when nothing was or
// another screen's tune was, the map's own from the start.
void LevelSelectScene::bgmCallBack(eng::Ref* sender, TouchType type) {
    if (!eng::Widget::released(type)) return;
    QvHelper* helper = QvHelper::getInstance();
    helper->playButtonSound();
    const bool on = !QvDataManager::getInstance()->_musicOn;
    showForbidden(dynamic_cast<eng::Widget*>(sender), !on);
    helper->switchMusic(on, MAP_MUSIC);
}

// The button sound comes after the switch: heard when sound was just turned on, not when
// it was just turned off.
void LevelSelectScene::soundCallBack(eng::Ref* sender, TouchType type) {
    if (!eng::Widget::released(type)) return;
    countSoundPress();
    QvDataManager* data = QvDataManager::getInstance();
    data->_soundOn = !data->_soundOn;
    showForbidden(dynamic_cast<eng::Widget*>(sender), !data->_soundOn);
    QvHelper::getInstance()->playButtonSound();
}

// The hidden gold grant: exactly GRANT_PRESSES presses within 3 s of the first.
void LevelSelectScene::countSoundPress() {
    if (_soundPresses == 0) {
        runAction(eng::Sequence::create(eng::DelayTime::create(GRANT_WINDOW_SECONDS), eng::CallFunc::create([] {
            if (_soundPresses == GRANT_PRESSES) QvDataManager::getInstance()->addItem(QvItem::GOLD, GRANT_GOLD, true);
            _soundPresses = 0;
        })));
    }
    ++_soundPresses;
}

void LevelSelectScene::exitCallBack(eng::Ref*, TouchType type) {
    if (eng::Widget::released(type)) askToLeave();
}

// The end goes through the platform's end, which runs the end hook: the game saves.
void LevelSelectScene::askToLeave() {
    if (xPressBack()) return;
    const std::string& text = QvDataManager::getInstance()->_texts[QUIT_TEXT];
    TipLayer* question = TipLayer::create(text, [] { eng::Director::getInstance()->end(); }, nullptr, -1);
    if (question) PopupStack::open(this, question, POPUP_Z);
}

void LevelSelectScene::chestCallback(eng::Ref*, TouchType) {}

// The top popup first, one a press, then the side panels; with nothing left to close, the
// player is asked whether to leave the game (by the host on a phone).
void LevelSelectScene::onKeyReleased() {
    if (PopupStack(this).closeTop()) return;
    if (closeSetAndRole()) return;
    askToLeave();
}
