/*
 * Plays sounds by key, shows the guide hands and rising words, and tells the time. A sound request
 * passes the player's switch in QvDataManager, then soundFile() turns the key into a file for the
 * audio player. The hands live in the ScreenEffects layer, but this object holds a reference of
 * its own to each, so it can notice later that a scene change took one away. The time methods
 * share one replaceable clock and give an empty text or 0 when it has no usable time.
 */
#include "game/playerdata/QvHelper.h"

#include <cstdio>

#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/TintTo.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/playerdata/GameFonts.h"
#include "game/playerdata/QvDataManager.h"
#include "game/playerdata/ScreenEffects.h"
#include "game/playerdata/SlowDecoration.h"
#include "game/playerdata/SystemClock.h"

QvHelper* QvHelper::_instance = nullptr;

namespace {


eng::Vec2 screenCentre() {
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    return eng::Vec2(visible.width / 2, visible.height / 2);
}

}  // namespace

QvHelper* QvHelper::getInstance() {
    if (!_instance) _instance = new QvHelper();
    return _instance;
}

void QvHelper::resetForTests() {
    delete _instance;
    _instance = nullptr;
}

QvHelper::QvHelper() : _clock(std::make_unique<SystemClock>()) {}

QvHelper::~QvHelper() {
    // Gives back the reference createHand() took. It does not take the hand off the screen, as the
    // layer has its own reference.
    if (_guideHand) _guideHand->release();
    if (_guideTouchHand) _guideTouchHand->release();
}

std::string QvHelper::soundFile(const std::string& key) {
    const auto& files = QvDataManager::getInstance()->_soundFiles;
    auto found = files.find(key);
    if (found != files.end()) return found->second;
    // insert() reports true only the first time a key goes in, so a missing sound is logged once
    // and not on every tap.
    if (_missingKeys.insert(key).second) {
        eng::log("sound key \"%s\" is not in data/sound_config.xml; it plays nothing", key.c_str());
    }
    return "";
}

void QvHelper::playEffectOf(const std::string& key) {
    // Tested before the lookup, so with sound off a missing key is not logged either.
    if (!QvDataManager::getInstance()->_soundOn) return;
    std::string file = soundFile(key);
    if (!file.empty()) eng::AudioPlayer::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void QvHelper::playButtonSound() { playEffectOf("tap_button"); }

void QvHelper::playSoundEffect_1(const std::string& key) { playEffectOf(key); }

void QvHelper::playBGM(const std::string& key) {
    if (!QvDataManager::getInstance()->_musicOn) return;
    std::string file = soundFile(key);
    if (file.empty()) return;
    eng::AudioPlayer::getInstance()->playBackgroundMusic(file, true);
    // Remembered for switchMusic(), which has to know whose tune is paused. The early returns
    // above leave the earlier key in place.
    _startedMusic = key;
}

// The switch may have gone off on another screen, whose tune is the one paused.
void QvHelper::switchMusic(bool on, const std::string& screenMusic) {
    // Set before anything else, because playBGM() below returns at once while the switch is off.
    QvDataManager::getInstance()->_musicOn = on;
    eng::AudioPlayer* audio = eng::AudioPlayer::getInstance();
    if (!on) {
        audio->pauseBackgroundMusic();
        return;
    }
    if (screenMusic == _startedMusic) audio->resumeBackgroundMusic();
    // Reached with silence in two cases: the paused tune belongs to another screen, or there was
    // nothing to resume, as when music has been off since the start. Both start this screen's tune
    // from the beginning.
    if (!audio->isBackgroundMusicPlaying()) playBGM(screenMusic);
}

// Null (the sprite logged the missing picture) when the hand cannot be drawn.
eng::Node* QvHelper::createHand(const eng::Vec2& position) {
    eng::Node* effects = ScreenEffects::layer();
    if (!effects) return nullptr;
    eng::Sprite* hand = eng::Sprite::create(GUIDE_HAND_PICTURE);
    if (!hand) return nullptr;
    hand->setAnchorPoint(eng::Vec2(0, 1));  // the top-left corner is the pointing spot
    hand->setPosition(position);
    effects->addChild(hand);
    // A second reference beside the layer's. It keeps the pointer valid after the layer has
    // dropped the hand, which holdsHand() depends on; each path that forgets the hand must release
    // it once.
    hand->retain();
    return hand;
}

// Takes the pointer by reference so it can clear the member itself. A hand that is no longer
// running in a scene is released and forgotten here, and the next add call can then create a new
// one.
bool QvHelper::holdsHand(eng::Node*& hand) {
    if (!hand) return false;
    if (hand->isRunning() && hand->getParent()) return true;
    hand->release();
    hand = nullptr;
    return false;
}

bool QvHelper::hasGuideHand() { return holdsHand(_guideHand); }

bool QvHelper::hasGuideTouchHand() { return holdsHand(_guideTouchHand); }

void QvHelper::addGuideHand(float x, float y) {
    // A hand already on screen stays where it is. To point somewhere else, call removeGuideHand()
    // first.
    if (hasGuideHand()) return;
    _guideHand = createHand(eng::Vec2(x, y));
    if (!_guideHand) return;
    _guideHand->setName(GUIDE_HAND_NAME);
    SlowDecoration::run(_guideHand, eng::RepeatForever::create(eng::Sequence::create(
                                        eng::ScaleTo::create(0.5f, 1.2f), eng::ScaleTo::create(0.5f, 1.0f))));
    // Runs beside the scaling, not after it. Both loops last one second, so the hand darkens as it
    // shrinks.
    SlowDecoration::run(_guideHand, eng::RepeatForever::create(eng::Sequence::create(
        eng::TintTo::create(0.5f, eng::Color3B(255, 255, 255)), eng::TintTo::create(0.5f, eng::Color3B(100, 100, 100)))));
}

void QvHelper::removeGuideHand() {
    // Also covers a hand that its scene already took away: the check has then released it, and a
    // second release here would be one too many.
    if (!hasGuideHand()) return;
    // This drops the layer's reference; the one held here keeps the node alive until the release()
    // below.
    _guideHand->removeFromParent();
    _guideHand->release();
    _guideHand = nullptr;
}

void QvHelper::addGuideTouchHand(const eng::Vec2& from, const eng::Vec2& to) {
    if (hasGuideTouchHand()) return;
    _guideTouchHand = createHand(from);
    if (!_guideTouchHand) return;
    _guideTouchHand->setName(TOUCH_HAND_NAME);
    // A loop of 1.3 seconds, 0.8 to the target and 0.5 back. MoveTo aims at fixed points, so
    // repeating it does not make the hand drift.
    SlowDecoration::run(_guideTouchHand, eng::RepeatForever::create(eng::Sequence::create(
                                             eng::MoveTo::create(0.8f, to), eng::MoveTo::create(0.5f, from))));
}

void QvHelper::removeGuideTouchHand() {
    if (!hasGuideTouchHand()) return;
    _guideTouchHand->removeFromParent();
    _guideTouchHand->release();
    _guideTouchHand = nullptr;
}

void QvHelper::riseWord(const std::string& text, const eng::Color3B& colour) {
    eng::Node* effects = ScreenEffects::layer();
    if (!effects) return;
    eng::Label* label = eng::Label::createWithSystemFont(text, GameFonts::SUGAR, 36);
    label->setTextColor(eng::Color4B(colour, 255));
    label->setPosition(screenCentre());
    effects->addChild(label);
    // Rises 200 units while the second action fades it out over the same 3 seconds. RemoveSelf
    // then takes the label off the layer; no pointer to it is kept.
    label->runAction(eng::MoveBy::create(3.0f, eng::Vec2(0, 200)));
    label->runAction(eng::Sequence::create(eng::FadeTo::create(3.0f, 0), eng::RemoveSelf::create()));
}

// Null brings back the system clock, so the time methods can use _clock without a check.
void QvHelper::setClock(std::unique_ptr<GameClock> clock) {
    _clock = clock ? std::move(clock) : std::make_unique<SystemClock>();
}

// False for a negative time or a failed conversion; both text methods turn that into "".
// localtime_r fills the caller's struct and so shares no static buffer.
bool QvHelper::localTime(std::tm& time) {
    std::time_t now = _clock->now();
    return now >= 0 && localtime_r(&now, &time) != nullptr;
}

std::string QvHelper::getOnlineDate() {
    std::tm t{};
    if (!localTime(t)) return "";
    char text[64];
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 print as 2024-01.
    std::snprintf(text, sizeof text, "%d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

int QvHelper::getOnlineSecond() {
    std::time_t now = _clock->now();
    return now < 0 ? 0 : static_cast<int>(now);
}

std::string QvHelper::getOnlineDateOfYear() {
    std::tm t{};
    if (!localTime(t)) return "";
    char text[64];
    // tm_yday counts from 0 and is not padded: 1 January at 09:05:07 gives "0-09-05-07".
    std::snprintf(text, sizeof text, "%d-%02d-%02d-%02d", t.tm_yday, t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}
