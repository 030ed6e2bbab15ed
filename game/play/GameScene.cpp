#include "game/play/GameScene.h"

#include <algorithm>
#include <cstdlib>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Saturating.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextAtlas.h"
#include "game/board/MapLayer.h"
#include "game/host/HostCalls.h"
#include "game/menus/PopupStack.h"
#include "game/menus/TipLayer.h"
#include "game/playerdata/LevelTargets.h"
#include "game/playerdata/QvDataManager.h"
#include "game/playerdata/QvHelper.h"

GameScene* GameScene::_gameScene = nullptr;

namespace {

// The no-move notice fades over three seconds, in front of the board.
constexpr int NOTICE_FADE_SECONDS = 3;
constexpr int NOTICE_Z = 100;

}  // namespace

eng::Scene* GameScene::createScene(int level) {
    GameScene* layer = create(level);
    if (!layer) return nullptr;
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(layer);
    return scene;
}

GameScene* GameScene::create(int level) { return eng::createWith(&GameScene::initWithLevel, level); }

bool GameScene::initWithLevel(int level) {
    if (!Layer::init()) return false;
    _curLevel = level;
    startAttempt();
    return true;
}

// Screen and rules interleave: the board needs the layout's panel, and reading its level
// file sets up the counters through initInfo().
void GameScene::startAttempt() {
    setName("GameScene");
    registerBackKey();
    startRules();
    loadLayout();
    placeBoard();
    addBottleMouth();
    addHelpButton();
    setUpTopCounters();
    setUpItemSlots();
    wrapItemPanel();
    setUpSkillAndHead();
    QvHelper::getInstance()->playBGM(LEVEL_MUSIC);
    startGuideOrCharacter();
}

// Once per scene object: a replay in the same scene must not add a second listener, or
// one key press would close two popups.
void GameScene::registerBackKey() {
    if (_backKeyListener) return;
    _backKeyListener = eng::EventListenerKeyboard::create();
    _backKeyListener->onKeyReleased = [this](eng::KeyCode code) {
        if (code == eng::KeyCode::KEY_BACK) onKeyReleased();
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_backKeyListener,
                                                                                              this);
}

void GameScene::startRules() {
    _guideTipShown = false;
    _gameScene = this;
    _stars = 0;
    _gameOver = false;
    srand48(QvHelper::getInstance()->getOnlineSecond());
    _skillEnergy = 0;
    QvDataManager* data = QvDataManager::getInstance();
    _skillPoints = data->getSkillPoint(data->getCurRole());
}

void GameScene::initInfo(int count, const std::map<std::string, int>& targets) {
    _targetTotal = 0;
    _movesUsed = 0;
    _score = 0;
    _moves = count;
    if (&targets != &_targets) _targets = targets;
    _eliminated.clear();  // a level refused after its targets were read keeps none of them
    for (const auto& [key, required] : _targets) {
        _eliminated[key] = 0;
        _targetTotal = eng::saturatingAdd(_targetTotal, required);
    }
    setUpCounters();
}

int GameScene::getRemainingCount(const std::string& key) const {
    auto target = _targets.find(key);
    if (target == _targets.end()) return 0;
    auto collected = _eliminated.find(key);
    return std::max(0, target->second - (collected == _eliminated.end() ? 0 : collected->second));
}

int GameScene::getRemainingTotal() const {
    int remaining = 0;
    for (const auto& [key, required] : _targets) remaining += getRemainingCount(key);
    return remaining;
}

const std::string* GameScene::collectPiece(int id) { return LevelTargets::countPiece(_eliminated, id); }

void GameScene::collectObstruction(int id) { LevelTargets::countObstruction(_eliminated, id); }

eng::Node* GameScene::getTargetIcon(const std::string& key) const {
    auto found = _targetIcons.find(key);
    return found == _targetIcons.end() ? nullptr : found->second;
}

eng::Node* GameScene::getStepCounter() const { return _stepLabel; }

// The back key closes the notice early; the board reshuffles then, or it would be left
// without a move.
bool GameScene::showReshuffleNotice(std::function<void()> whenGone) {
    _reshuffleNotices += 1;
    const std::string& text = QvDataManager::getInstance()->_texts["no_element_can_be_eliminated"];
    TipLayer* notice = TipLayer::create(text, whenGone, whenGone, NOTICE_FADE_SECONDS);
    if (!notice) return false;
    notice->hideButtons();
    PopupStack::open(this, notice, NOTICE_Z);
    return true;
}

void GameScene::playSoundEffect_2(const std::string& file) {
    if (!QvDataManager::getInstance()->_soundOn) return;
    bool& guarded = _soundGuard[file];
    if (guarded) return;
    guarded = true;
    eng::AudioPlayer::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
    runAction(eng::Sequence::create(eng::DelayTime::create(SOUND_GUARD_SECONDS),
                                    eng::CallFunc::create([this, file] { _soundGuard[file] = false; })));
}

void GameScene::onEnter() {
    Layer::onEnter();
    xGetBanner();
}

// Only this scene's own pointer is cleared: a play scene built while this one was still
// fading out is the running one by then.
// Leaving the screen ends the attempt, and with it what was bought or won for it.
void GameScene::onExit() {
    Layer::onExit();
    QvDataManager::getInstance()->clearLevelItems();
    QvHelper::getInstance()->playBGM("main_bgm");
    xCloseBanner();
    if (_gameScene == this) _gameScene = nullptr;
}

GameScene::~GameScene() {
    if (_gameScene == this) _gameScene = nullptr;
}
