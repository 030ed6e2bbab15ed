// The level map's energy and gold: the counters, the recovery clock and its countdown, the
// buttons that offer the packs, and the rewards flying in to the counters and the bag.

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/WidgetLookup.h"
#include "game/menus/BadgeNumber.h"
#include "game/menus/EnergyRecovery.h"
#include "game/menus/GiftLayer.h"
#include "game/menus/LevelSelectScene.h"
#include "game/playerdata/QvDataManager.h"
#include "game/playerdata/QvHelper.h"

namespace {

// The cap comes from the data manager, so the map and the start popup, which reads the same
// constant, agree on when the store is full.
constexpr int ENERGY_CAP = QvDataManager::ENERGY_CAP;
constexpr float TICK_SECONDS = 1.0f;
constexpr float FLY_OUT_SECONDS = 0.3f;
constexpr float FLY_GROW_SECONDS = 1.0f;
constexpr float FLY_HOME_SECONDS = 0.5f;
constexpr float LAND_SECONDS = 0.3f;
constexpr float ELASTIC_PERIOD = 0.3f;
constexpr float FLY_SPREAD = 100;
// Each picture of a fly-in starts a sixth of a turn round from the one before.
constexpr float FLY_TURN = 3.14f / 3;

int energy() { return QvDataManager::getInstance()->getItemNumber(QvItem::ENERGY); }

}  // namespace

void LevelSelectScene::updateEnergy() {
    if (energy() >= ENERGY_CAP) showCountdownPill(false);
    if (_energyLabel) _energyLabel->setString(BadgeNumber::text(shownNumber(QvItem::ENERGY)));
}

void LevelSelectScene::updateGold() {
    if (_goldLabel) _goldLabel->setString(BadgeNumber::text(shownNumber(QvItem::GOLD)));
}

// The countdown's pill goes with its text: an empty pill under full energy reads as broken.
void LevelSelectScene::showCountdownPill(bool shown) {
    for (const char* name : {"time_bg", "time_text"}) {
        if (eng::Widget* part = eng::findWidget(_rootNode, name)) part->setVisible(shown);
    }
}

int LevelSelectScene::shownNumber(QvItem item) const {
    const auto unlanded = _unlanded.find(item);
    const int owned = QvDataManager::getInstance()->getItemNumber(item);
    return unlanded == _unlanded.end() ? owned : std::max(0, owned - unlanded->second);
}

void LevelSelectScene::setUpCounters() {
    // The label has to be fetched before updateEnergy runs, because a null label is skipped there
    // and the counter would keep the layout's text.
    _energyLabel = eng::WidgetLookup::requireWidgetAs<eng::TextAtlas>(_rootNode, "energy_num", LAYOUT_FILE, "TextAtlas");
    updateEnergy();
    updateEnergyRecover();
    _goldLabel = eng::WidgetLookup::requireWidgetAs<eng::TextAtlas>(_rootNode, "gold_num", LAYOUT_FILE, "TextAtlas");
    updateGold();
}

void LevelSelectScene::updateEnergyRecover() {
    if (energy() >= ENERGY_CAP) {
        showCountdownPill(false);
        return;
    }
    int now = QvHelper::getInstance()->getOnlineSecond();
    if (now == 0) return;
    QvDataManager* data = QvDataManager::getInstance();
    EnergyRecovery::CatchUp due = EnergyRecovery::catchUp(now, data->_energyTimeStart);
    data->addItem(QvItem::ENERGY, due.points, true);
    data->_energyTimeStart = due.timeStart;
    if (energy() < ENERGY_CAP) {
        startCountdown(due.countdown);
    } else {
        showCountdownPill(false);
    }
}

// The text shows the second about to run until the first tick, so it is never stale.
void LevelSelectScene::startCountdown(int countdown) {
    _energyCountdown = countdown;
    showCountdownPill(true);
    showCountdown(countdown + 1);
    if (!isScheduled(ENERGY_TIMER)) schedule([this](float dt) { scheduleEnergy(dt); }, TICK_SECONDS, ENERGY_TIMER);
}

void LevelSelectScene::showCountdown(int seconds) {
    if (auto* time = dynamic_cast<eng::Text*>(eng::findWidget(_rootNode, "time_text")))
        time->setString(EnergyRecovery::countdownText(seconds));
}

void LevelSelectScene::scheduleEnergy(float) {
    showCountdown(_energyCountdown);
    if (_energyCountdown > 0) {
        --_energyCountdown;
        return;
    }
    // The timer must stop before updateEnergyRecover runs: startCountdown leaves a scheduled timer
    // alone, so the next interval gets its own fresh first tick this way.
    unschedule(ENERGY_TIMER);
    QvDataManager* data = QvDataManager::getInstance();
    data->addItem(QvItem::ENERGY, 1, true);
    int now = QvHelper::getInstance()->getOnlineSecond();
    // The point for this interval was added by hand just above, so the start moves to now.
    // Otherwise catchUp would measure from the old start and could count the same interval again.
    if (now != 0) data->_energyTimeStart = now;
    updateEnergyRecover();
}

void LevelSelectScene::energyCallback(eng::Ref*, TouchType type) {
    // The side panels close on the first touch, even if the finger then slides away; the pack
    // opens only on release.
    if (type == TouchType::BEGAN) closeSetAndRole();
    if (!eng::Widget::released(type)) return;
    QvHelper::getInstance()->playButtonSound();
    GiftLayer::openOn(PayType::ENERGY, this, POPUP_Z);
}

void LevelSelectScene::goldCallback(eng::Ref*, TouchType type) {
    if (type == TouchType::BEGAN) closeSetAndRole();
    if (!eng::Widget::released(type)) return;
    QvHelper::getInstance()->playButtonSound();
    GiftLayer::openOn(PayType::GOLD, this, POPUP_Z);
}

eng::Node* LevelSelectScene::getEnergyNode() const { return eng::findWidget(_rootNode, "bt_energy_bg"); }
eng::Node* LevelSelectScene::getGoldNode() const { return eng::findWidget(_rootNode, "bt_gold_bg"); }
eng::Node* LevelSelectScene::getBagNode() const { return eng::findWidget(_rootNode, "img_bag_bg"); }

void LevelSelectScene::flyInRewards(const Rewards& rewards) {
    int index = 0;
    // The running index sets the direction: entry 0 spreads straight right by 100, entry 1 at
    // about 60 degrees, roughly (50, 87).
    for (const auto& entry : rewards) flyIn(entry.first, index++);
}

// One picture per item kind grows out of the middle of the screen, spreads a little and
// flies home to its counter or to the bag, which bounces as it lands.
void LevelSelectScene::flyIn(QvItem item, int index) {
    eng::Node* target = item == QvItem::ENERGY ? getEnergyNode() : (item == QvItem::GOLD ? getGoldNode() : getBagNode());
    eng::Node* scene = getParent() ? getParent() : this;
    eng::Sprite* picture = eng::Sprite::create(QvDataManager::getInstance()->getItemFileName(item));
    if (!target || !scene || !picture) {
        _unlanded.erase(item);
        updateLevelSelectScene(item);
        return;
    }
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    picture->setPosition(visible.width / 2, visible.height / 2);
    picture->setScale(0);
    scene->addChild(picture, TOP_Z);
    forbiddenTouch(true);
    float angle = index * FLY_TURN;
    eng::Vec2 spread(FLY_SPREAD * std::cos(angle), FLY_SPREAD * std::sin(angle));
    eng::Vec2 home = target->getParent() ? target->getParent()->convertToWorldSpace(target->getPosition()) : target->getPosition();
    auto* grow = eng::Spawn::create(eng::MoveBy::create(FLY_OUT_SECONDS, spread),
                                    eng::EaseElasticOut::create(eng::ScaleTo::create(FLY_GROW_SECONDS, 1.0f), ELASTIC_PERIOD));
    // The target belongs to this layer, which outlives the flight: a scene change stops it.
    auto* land = eng::CallFunc::create([this, item, target] { landReward(item, target); });
    picture->runAction(eng::Sequence::create(grow, eng::MoveTo::create(FLY_HOME_SECONDS, home), land, eng::RemoveSelf::create()));
}

void LevelSelectScene::landReward(QvItem item, eng::Node* target) {
    target->setScale(0.5f);
    target->runAction(eng::EaseElasticOut::create(eng::ScaleTo::create(LAND_SECONDS, 1.0f), ELASTIC_PERIOD));
    playSoundEffect("match_3");
    _unlanded.erase(item);
    updateLevelSelectScene(item);
    forbiddenTouch(false);
}

// No fly-in could be queued: the counters show the whole stock at once.
void LevelSelectScene::landAllRewards() {
    _unlanded.clear();
    updateGold();
    updateEnergy();
}
