// Items and the character's skill on the play screen: the slots' item panel and its one
// cancel button, the extra-moves comet, the skill bar and the three skills, and what the
// offers (gift packs, the shop) do to the screen.
#include <string>

#include "engine/action/Actions.h"
#include "engine/base/Saturating.h"
#include "engine/core/Director.h"
#include "engine/scene/Armature.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/WidgetLookup.h"
#include "game/board/MapLayer.h"
#include "game/menus/GiftLayer.h"
#include "game/menus/ItemManager.h"
#include "game/menus/PopupStack.h"
#include "game/play/GameScene.h"
#include "game/play/SkillHint.h"
#include "game/playerdata/QvDataManager.h"
#include "game/playerdata/QvHelper.h"

namespace {

constexpr int OUT_OF_MOVES = 2;
// The character whose skill gives moves.
constexpr int MOVES_ROLE = 3;
constexpr float FLIGHT_SECONDS = 1.0f;
constexpr float ARRIVAL_SCALE = 5.0f;
constexpr float ARRIVAL_SCALE_SECONDS = 0.5f;
constexpr float ARRIVAL_FADE_SECONDS = 0.4f;
constexpr float GAIN_SCALE = 1.3f;
constexpr float GAIN_SECONDS = 0.6f;
constexpr float GAIN_PERIOD = 0.3f;
// Right of the instruction and below it, clear of the pause button.
const eng::Vec2 CANCEL_OFFSET(170, -60);
const eng::Color3B GOLD_COLOUR(255, 194, 31);

const char* descriptionKey(int id) {
    switch (static_cast<QvItem>(id)) {
        case QvItem::TALISMAN: return "talisman_des";
        case QvItem::BOMB: return "bomb_des";
        case QvItem::SHOVEL: return "shovel_des";
        default: return "";
    }
}

void setShown(eng::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// An emitter, or a bare node that keeps the flight's timing when the file cannot be read.
eng::Node* emitter(const std::string& path) {
    if (eng::ParticleSystem* particles = eng::ParticleSystem::create(path)) return particles;
    return eng::Node::create();
}

}  // namespace

void GameScene::useSlotItem(int id, const eng::Vec2& buttonWorld) {
    _board->useItem(static_cast<QvItem>(id), [this, id, buttonWorld] { itemGranted(id, buttonWorld); }, nullptr);
}

void GameScene::spendItem(QvItem item, std::function<void()> onUsed, std::function<void()> onFailed) {
    ItemManager::getInstance()->useItem(item, 1, std::move(onUsed), std::move(onFailed));
}

void GameScene::itemGranted(int id, const eng::Vec2& buttonWorld) {
    QvHelper::getInstance()->removeGuideHand();
    if (static_cast<QvItem>(id) == QvItem::STEP_5) {
        useAddStep(buttonWorld, STEP_5_MOVES);
        return;
    }
    QvDataManager* data = QvDataManager::getInstance();
    showItemPanel(data->getItemFileName(static_cast<QvItem>(id)), data->_texts[descriptionKey(id)]);
    addCancelButton([this, id] { cancelItem(id); });
}

// An empty picture hides the panel's item picture (the cross skill shows only its text).
void GameScene::showItemPanel(const std::string& picture, const std::string& text) {
    setShown(_itemPanel, true);
    setShown(_bottleMouth, false);
    setShown(_girl, false);
    if (!_itemPanel) return;
    if (auto* image = dynamic_cast<eng::ImageView*>(eng::findWidget(_itemPanel, "img_item"))) {
        image->setVisible(!picture.empty());
        if (!picture.empty()) image->loadTexture(picture);
    }
    if (auto* des = dynamic_cast<eng::Text*>(eng::findWidget(_itemPanel, "des"))) des->setString(text);
}

// One cancel button at a time: a stale one would give back an item already used.
void GameScene::addCancelButton(std::function<void()> onCancel) {
    removeCancelButton();
    eng::Widget* des = _itemPanel ? eng::findWidget(_itemPanel, "des") : nullptr;
    if (!des) return;
    _cancelButton = eng::Button::create(CANCEL_PICTURE);
    _cancelButton->setName(CANCEL_NAME);
    _cancelButton->setPosition(des->getPosition() + CANCEL_OFFSET);
    _cancelButton->addTouchEventListener([onCancel](eng::Ref*, eng::Widget::TouchEventType type) {
        if (type == eng::Widget::TouchEventType::ENDED) onCancel();
    });
    des->getParent()->addChild(_cancelButton);
}

void GameScene::removeCancelButton() {
    if (!_cancelButton) return;
    _cancelButton->removeFromParent();
    _cancelButton = nullptr;
}

void GameScene::cancelItem(int id) {
    if (!_board || _board->_selectedItem != id) return;
    QvHelper::getInstance()->playButtonSound();
    _board->_selectedItem = -1;
    closeItemPanel();
    QvDataManager* data = QvDataManager::getInstance();
    data->returnArmedItem();
    data->saveData();
    updateItemInfo();
}

void GameScene::closeItemPanel() {
    setShown(_itemPanel, false);
    removeCancelButton();
    setShown(_bottleMouth, true);
    setShown(_girl, true);
}

void GameScene::useSkill() {
    if (_skillEnergy < _skillPoints) {
        PopupStack::open(this, GiftLayer::create(PayType::SKILL, nullptr, nullptr), OFFER_Z);
        return;
    }
    QvHelper::getInstance()->removeGuideHand();
    SkillHint::remove(this);
    QvDataManager* data = QvDataManager::getInstance();
    data->addDailyTaskCount(TaskType::SKILL_USED, 1);
    _skillEnergy = 0;
    updateSkillInfo();
    switch (data->getCurRole()) {
        case 1: reshuffleSkill(); break;
        case 2: armCrossSkill(); break;
        case MOVES_ROLE: useAddStep(_skillButton ? worldOf(_skillButton) : eng::Vec2::ZERO, SKILL_3_MOVES); break;
        default: break;
    }
}

// The board takes no touch from the first spark to the end of the reshuffle.
void GameScene::reshuffleSkill() {
    _board->_effectRunning = true;
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    eng::Node* hearts = emitter("effect/person_skill_1_1.plist");
    eng::Node* swirl = emitter("effect/person_skill_1_2.plist");
    auto* particles = dynamic_cast<eng::ParticleSystem*>(swirl);
    const float duration = particles ? particles->getDuration() : 0.0f;
    MapLayer* board = _board;
    auto reshuffle = eng::CallFunc::create([board] {
        board->delayFunc(board->reloadElement(false), [board] {
            board->_effectRunning = false;
            board->recursionEliminate(-1, -1, -1, -1);
        });
    });
    for (eng::Node* node : {hearts, swirl}) {
        node->setPosition(visible.width / 2, visible.height / 2);
        addChild(node, OFFER_Z);
    }
    hearts->runAction(eng::Sequence::create(eng::DelayTime::create(duration), eng::RemoveSelf::create()));
    swirl->runAction(eng::Sequence::create(eng::DelayTime::create(duration), reshuffle, eng::RemoveSelf::create()));
}

void GameScene::armCrossSkill() {
    showItemPanel("", QvDataManager::getInstance()->_texts["person_2_skill_des"]);
    _board->_selectedSkill = MapLayer::SKILL_CROSS;
    addCancelButton([this] { cancelCrossSkill(); });
}

// The skill was not used after all: the bar is full again and the day's count of skills
// used forgets it, so arming and cancelling cannot run up the daily task.
void GameScene::cancelCrossSkill() {
    if (!_board || _board->_selectedSkill != MapLayer::SKILL_CROSS) return;
    QvHelper::getInstance()->playButtonSound();
    _board->_selectedSkill = -1;
    closeItemPanel();
    QvDataManager* data = QvDataManager::getInstance();
    if (data->getDailyTaskCount(TaskType::SKILL_USED) > 0) data->addDailyTaskCount(TaskType::SKILL_USED, -1);
    _skillEnergy = _skillPoints;
    updateSkillInfo();
}

void GameScene::useAddStep(const eng::Vec2& start, int n) {
    _movesUsed -= n;
    const eng::Vec2 from = convertToNodeSpace(start);
    const eng::Vec2 to = _stepLabel ? convertToNodeSpace(worldOf(_stepLabel)) : from;
    setShown(_stepLabel, true);
    eng::Node* trail = emitter("effect/5effect_1.plist");
    eng::Node* core = emitter("effect/5effect_2.plist");
    for (eng::Node* node : {trail, core}) {
        node->setPosition(from);
        addChild(node, FLIGHT_Z);
    }
    trail->runAction(eng::Sequence::create(eng::MoveTo::create(FLIGHT_SECONDS, to), eng::RemoveSelf::create()));
    core->runAction(eng::Sequence::create(eng::MoveTo::create(FLIGHT_SECONDS, to),
                                          eng::CallFunc::create([this] { movesArrived(); }), eng::RemoveSelf::create()));
    playSoundKey("add_step");
}

// The counter shows the new moves and a copy of it swells and fades over it.
void GameScene::movesArrived() {
    if (!_stepLabel) return;
    _stepLabel->setString(std::to_string(getMovesLeft()));
    eng::Widget* copy = _stepLabel->clone();
    _stepLabel->getParent()->addChild(copy, _stepLabel->getLocalZOrder() + 1);
    copy->runAction(eng::Sequence::create(eng::Spawn::create(eng::ScaleTo::create(ARRIVAL_SCALE_SECONDS, ARRIVAL_SCALE),
                                                             eng::FadeTo::create(ARRIVAL_FADE_SECONDS, 0)),
                                          eng::RemoveSelf::create()));
}

void GameScene::updateSkillInfo() {
    if (_skillEnergy > _skillPoints) _skillEnergy = _skillPoints;
    const bool charged = _skillEnergy >= _skillPoints;
    if (_skillBar) _skillBar->setPercent(_skillPoints > 0 ? static_cast<float>(_skillEnergy * 100.0 / _skillPoints) : 100);
    if (!charged) {
        setShown(_skillFull, false);
        return;
    }
    if (_skillFull && !_skillFull->isVisible()) playSoundKey("skill_max");
    if (!_gameOver) guideToSkill();
    setShown(_skillFull, true);
}

// Once the attempt is decided (the bonus runs after the targets are met) the player cannot
// use the skill: the hand and the hint wait for a charge in play.
void GameScene::guideToSkill() {
    QvDataManager* data = QvDataManager::getInstance();
    if (!_skillButton) return;
    if (!data->_guideSkill) {
        QvHelper::getInstance()->addGuideHand(worldOf(_skillButton));
        data->_guideSkill = true;
    }
    // Saved at once, so that a kill never brings it back.
    if (!data->_guideSkillHint && SkillHint::show(this, worldOf(_skillButton), data->getCurRole())) {
        data->_guideSkillHint = true;
        data->saveData();
    }
}

// The offer's close gives the level up; an offer that cannot be shown gives it up at once,
// since the level has no moves left to play.
void GameScene::openExtraMovesOffer() {
    QvHelper::getInstance()->removeGuideHand();  // it would point at a slot the offer covers
    GiftLayer* offer = GiftLayer::create(PayType::ADD_STEP, nullptr, [this] { giveUp(); });
    if (!offer) {
        giveUp();
        return;
    }
    PopupStack::open(this, offer, OFFER_Z);
}

bool GameScene::isOutOfMoves() const { return _board && _board->_gameState == OUT_OF_MOVES; }

// Play goes on as after an item use: the board hints again, or reshuffles when no move is
// left, instead of waiting in the out-of-moves state.
void GameScene::addBoughtMoves(int moves) {
    _moves = eng::saturatingAdd(_moves, moves);
    updateStepInfo();
    updateInfo();
    if (_board) _board->resumePlay();
    movesArrived();
    playSoundKey("add_step");
}

void GameScene::fillSkillCharge() {
    _skillEnergy = 100000;
    updateSkillInfo();
}

void GameScene::useOwnedMoves() {
    const eng::Widget* slot = _itemSlots[toId(QvItem::STEP_5) - 1];
    useSlotItem(toId(QvItem::STEP_5), slot ? worldOf(slot) : eng::Vec2::ZERO);
}

bool GameScene::movesSkillReady() const {
    return QvDataManager::getInstance()->getCurRole() == MOVES_ROLE && _skillEnergy >= _skillPoints;
}

// As after an item use, the board leaves its out-of-moves wait and hints again.
void GameScene::useMovesSkill() {
    if (!movesSkillReady()) return;
    useSkill();
    if (_board) _board->resumePlay();
}

// The gold a purchase cost rises over the screen, which has no gold counter of its own.
void GameScene::showItemCounts(QvItem gained, int goldSpent) {
    updateItemInfo();
    if (goldSpent > 0) QvHelper::getInstance()->riseWord("-" + std::to_string(goldSpent) + " GOLD", GOLD_COLOUR);
    const int id = toId(gained);
    if (id < 1 || id > ITEM_SLOTS || !_itemSlots[id - 1]) return;
    eng::Widget* slot = _itemSlots[id - 1];
    slot->setScale(GAIN_SCALE);
    slot->runAction(eng::EaseElasticOut::create(eng::ScaleTo::create(GAIN_SECONDS, 1.0f), GAIN_PERIOD));
    playSoundKey("match_3");
}

void GameScene::playSoundKey(const std::string& key) {
    const auto& sounds = QvDataManager::getInstance()->_soundFiles;
    auto found = sounds.find(key);
    if (found != sounds.end() && !found->second.empty()) playSoundEffect_2(found->second);
}

eng::Vec2 GameScene::worldOf(const eng::Node* node) const {
    const eng::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}
