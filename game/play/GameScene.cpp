#include "game/play/GameScene.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/audio/AudioPlayer.h"
#include "game/board/MapLayer.h"
#include "game/playerdata/QvDataManager.h"

GameScene* GameScene::_gameScene = nullptr;

namespace {

constexpr float SOUND_GUARD_SECONDS = 0.2f;

}  // namespace

GameScene* GameScene::create(int level) { return eng::createWith(&GameScene::initWithLevel, level); }

bool GameScene::initWithLevel(int level) {
    if (!Layer::init()) return false;
    setName("GameScene");
    _guideTipShown = false;
    _gameScene = this;
    _curLevel = level;
    _stars = 0;
    _gameOver = false;
    srand48(static_cast<long>(std::time(nullptr)));
    _skillEnergy = 0;
    QvDataManager* data = QvDataManager::getInstance();
    _skillPoints = data->getSkillPoint(data->getCurRole());
    _board = MapLayer::create(_curLevel);
    if (_board) addChild(_board);
    return true;
}

void GameScene::initInfo(int count, const std::map<std::string, int>& targets) {
    _targetTotal = 0;
    _movesUsed = 0;
    _score = 0;
    _moves = count;
    if (&targets != &_targets) _targets = targets;
    for (const auto& [key, required] : _targets) {
        _eliminated[key] = 0;
        _targetTotal += required;
    }
}

bool GameScene::isTargetFinish() const {
    int remaining = 0;
    for (const auto& [key, required] : _targets) {
        auto found = _eliminated.find(key);
        int collected = found == _eliminated.end() ? 0 : found->second;
        remaining += std::max(0, required - collected);
    }
    return remaining == 0;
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

void GameScene::onExit() {
    Layer::onExit();
    if (_gameScene == this) _gameScene = nullptr;
}

GameScene::~GameScene() {
    if (_gameScene == this) _gameScene = nullptr;
}
