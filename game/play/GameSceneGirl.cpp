// The heroine above the board: she appears once the tutorial has gone (or at the start of
// a level without one), idles, and plays the reactions the game queues for her. Every
// movement plays once, so each one's end starts the next. Her idle movement is an idle
// screen's decoration and runs at the slow decorations' rate; her appearance and her
// reactions to the player's moves play at the full rate.
#include "engine/action/Actions.h"
#include "engine/scene/Armature.h"
#include "engine/scene/ArmatureDataManager.h"
#include "game/play/GameScene.h"
#include "game/playerdata/SlowDecoration.h"

namespace {

constexpr const char* GIRL_FILE = "girl/girl.ExportJson";
constexpr const char* GIRL_NAME = "girl";
constexpr float GIRL_SCALE = 0.3f;
constexpr float GIRL_X = 220;
constexpr float GIRL_Y = 992;
constexpr int APPEAR = 3;
constexpr int IDLE = 0;

void playMovement(eng::Armature* girl, int index) {
    girl->setFramesPerStep(index == IDLE ? SlowDecoration::FRAMES_PER_STEP : 1);
    girl->getAnimation()->playWithIndex(index, -1, -1);
}

}  // namespace

// A second call before the first has fired changes nothing: initgirl() makes her once.
void GameScene::initgirlAction() {
    auto* start = eng::Sequence::create(eng::DelayTime::create(GIRL_START_SECONDS),
                                        eng::CallFunc::create([this] { initgirl(); }));
    start->setTag(GIRL_START_TAG);
    runAction(start);
}

// The loading screen reads her file; a screen opened without it (tools, tests) reads it
// here. Without the file or the layout there is no character, and play goes on.
void GameScene::initgirl() {
    if (_girl || !_root) return;
    eng::ArmatureDataManager* armatures = eng::ArmatureDataManager::getInstance();
    if (!armatures->getArmatureData(GIRL_NAME)) armatures->addArmatureFileInfo(GIRL_FILE);
    _girl = eng::Armature::create(GIRL_NAME);
    if (!_girl) return;
    _girl->setName(GIRL_NAME);
    _root->addChild(_girl);
    _girl->setScale(GIRL_SCALE);
    _girl->setPosition(GIRL_X, GIRL_Y);
    _girlCurrent = APPEAR;
    playMovement(_girl, APPEAR);
    _girlNext = IDLE;
    _girl->getAnimation()->setMovementEventCallFunc(
        [this](eng::Armature* armature, eng::MovementEventType type, const std::string& movement) {
            animationEvent_witch(armature, type, movement);
        });
}

// A reaction queued while she rests starts at once; else when the current movement ends.
void GameScene::girlControl(int first, int second) {
    _girlFirst = first;
    _girlSecond = second;
    wakeGirl();
}

// The player's move ends her rest too: she idles again, or plays what was queued.
void GameScene::wakeGirl() {
    if (!_girl || !_girl->getAnimation()->isComplete()) return;
    _girlIdleRounds = 0;
    playNextGirlMovement(_girl);
}

void GameScene::animationEvent_witch(eng::Armature* armature, eng::MovementEventType type, const std::string&) {
    if (type != eng::MovementEventType::COMPLETE || !armature) return;
    playNextGirlMovement(armature);
}

// Queued reactions first, then what was to follow the appearance, else the same again; after
// GIRL_IDLE_ROUNDS idle movements in a row she rests in the idle's last pose, so a board
// left waiting has her still too, until the player's next move or her next reaction.
void GameScene::playNextGirlMovement(eng::Armature* armature) {
    int* next = _girlFirst != -1 ? &_girlFirst : _girlSecond != -1 ? &_girlSecond : _girlNext != -1 ? &_girlNext : nullptr;
    if (next) {
        _girlCurrent = *next;
        *next = -1;
    }
    _girlIdleRounds = _girlCurrent == IDLE ? _girlIdleRounds + 1 : 0;
    if (_girlIdleRounds > GIRL_IDLE_ROUNDS) return;
    playMovement(armature, _girlCurrent);
}
