// A piece leaving the board: its burst, beam or blast, the flight to the target display,
// the counters of the board's host, the gift, and the empty cell it leaves in its place.
#include <cstdio>
#include <string>

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/board/BoardEffects.h"
#include "game/board/BoardHost.h"
#include "game/board/BoardPicture.h"
#include "game/board/EliminateElement.h"
#include "game/board/MapLayer.h"
#include "game/board/model/AttemptCounters.h"
#include "game/board/model/RemovalRules.h"
#include "game/playerdata/QvDataManager.h"

namespace {

constexpr float REMOVE_SECONDS = 0.3f;
constexpr int BURST_Z = 9000;
constexpr int BEAM_Z = 9999;
constexpr int COPY_Z = 12;
constexpr int GIFT_Z = 9999;
constexpr float BURST_EXTRA_SECONDS = 2.0f;
constexpr float BEAM_SECONDS = 0.5f;
// Where a target piece's flight bends and ends, in world space.
const eng::Vec2 FLIGHT_BEND(350, 992);
const eng::Vec2 FLIGHT_END(528, 988);
constexpr float FLIGHT_SPEED = 500;
constexpr float FLIGHT_LAST_LEG = 0.3f;

const char* const BURSTS[] = {"effect/Red.plist",   "effect/Yellow.plist", "effect/Purple.plist",
                              "effect/Blue.plist",  "effect/Green.plist",  "effect/Orange.plist"};

std::string burstFile(int id) {
    if (id >= 1 && id <= 6) return BURSTS[id - 1];
    return "effect/single_explode.plist";
}

std::string plainPicture(int id) {
    char path[48];
    std::snprintf(path, sizeof path, "element/e_%d_0.png", id);
    return path;
}

// A line clearer's beam: across the board's width, or along its height when turned.
void beam(eng::Node* parent, const eng::Vec2& at, bool upright) {
    eng::Sprite* sprite = board::picture("effect/4line_effect.png");
    sprite->setPosition(at);
    if (upright) sprite->setRotation(90);
    sprite->setScaleX(0);
    parent->addChild(sprite, BEAM_Z);
    float width = sprite->getContentSize().width;
    float length = upright ? 1212.0f : 1280.0f;
    float scaleX = width > 0 ? length / width : 0;
    auto* grow = eng::Spawn::create(eng::FadeTo::create(BEAM_SECONDS, 100), eng::ScaleTo::create(BEAM_SECONDS, scaleX, 1.0f));
    sprite->runAction(eng::Sequence::create(grow, eng::RemoveSelf::create()));
}

}  // namespace

// The host holds the attempt's counters: the model's counts of this piece are not kept.
float EliminateElement::remove() {
    if (isEmptyCell()) return 0;
    ModelPiece piece = pieceModel();
    AttemptCounters counters;
    return remove(RemovalRules::removePiece(piece, counters));
}

float EliminateElement::remove(const RemovedPiece& removed) {
    BoardHost* host = MapLayer::hostOf(this);
    const std::string* target = countRemoval(host, removed);
    showRemoval(host, target);
    becomeEmptyCell();
    return REMOVE_SECONDS;
}

const std::string* EliminateElement::countRemoval(BoardHost* host, const RemovedPiece& removed) {
    if (MapLayer* board = MapLayer::boardOf(this)) board->_comboCount += RemovalRules::PIECE_COMBO;
    const std::string* target = host ? host->collectPiece(removed.id) : nullptr;
    if (host) {
        host->addSkillEnergy(RemovalRules::PIECE_SKILL_CHARGE);
        host->addScore(RemovalRules::PIECE_SCORE);
    }
    if (removed.grantsGift()) grantGift(removed.giftItem);
    return target;
}

void EliminateElement::showRemoval(BoardHost* host, const std::string* target) {
    showBurst(host);
    eng::Node* layer = host ? host->getEffectLayer() : nullptr;
    if (layer && target) {
        float seconds = launchCopy(*host, *layer);
        markTargetIcon(*host, *layer, *target, seconds);
    } else {
        shrinkAway();
    }
    if (host) host->updateSkillInfo();
}

void EliminateElement::showBurst(BoardHost* host) {
    eng::Node* parent = getParent();
    if (!parent) return;
    board::burst(burstFile(_id), parent, getPosition(), BURST_Z, BURST_EXTRA_SECONDS);
    board::playSound(host, "match_3");
    if (_effect == 1 || _effect == 2) {
        beam(parent, getPosition(), _effect == 1);
        board::playSound(host, "match_x_explosion");
    } else if (_effect == 3) {
        board::burst("effect/4around_effect.plist", parent, getPosition(), BEAM_Z);
        board::playSound(host, "match_t_explosion");
    }
}

// The copy turns once while it flies to the bend, then goes on to the display; it returns
// the time of the first leg.
float EliminateElement::launchCopy(BoardHost& host, eng::Node& layer) {
    eng::Node* copy = getViewCopy();
    const eng::Vec2 from = layer.convertToNodeSpace(board::worldPoint(this));
    const eng::Vec2 bend = layer.convertToNodeSpace(FLIGHT_BEND);
    copy->setPosition(from);
    layer.addChild(copy, COPY_Z);
    setVisible(false);
    float seconds = from.distance(bend) / FLIGHT_SPEED;
    auto* turn = eng::Spawn::create(eng::RotateBy::create(seconds, 360), createBesi(seconds, from, bend, 100, 45));
    auto* arrived = eng::CallFunc::create([&host] { host.updateTargetInfoText(); });
    copy->runAction(eng::Sequence::create({turn, eng::MoveTo::create(FLIGHT_LAST_LEG, layer.convertToNodeSpace(FLIGHT_END)),
                                           arrived, eng::RemoveSelf::create()}));
    return seconds;
}

// The target's icon gets a picture of the piece below it, which comes to the front and
// swells away as the copy arrives.
void EliminateElement::markTargetIcon(const BoardHost& host, eng::Node& layer, const std::string& key, float seconds) {
    eng::Node* icon = host.getTargetIcon(key);
    if (!icon) return;
    const int z = icon->getLocalZOrder();
    eng::Sprite* picture = board::picture(plainPicture(_id));
    picture->setPosition(layer.convertToNodeSpace(board::worldPoint(icon)));
    layer.addChild(picture, z - 1);
    auto* front = eng::CallFunc::create([picture, z] { picture->setLocalZOrder(z + 1); });
    auto* swell = eng::Spawn::create(eng::ScaleTo::create(0.5f, 5.0f), eng::FadeOut::create(0.3f));
    picture->runAction(eng::Sequence::create(
        {eng::DelayTime::create(seconds + 0.1f + FLIGHT_LAST_LEG), front, swell, eng::RemoveSelf::create()}));
}

// The picture stays a child while it shrinks; then the empty cell keeps no children.
void EliminateElement::shrinkAway() {
    runAction(eng::Sequence::create(eng::ScaleTo::create(REMOVE_SECONDS, 0), eng::CallFunc::create([this] {
                                        removeAllChildren();
                                        _selectSprite = nullptr;
                                    })));
}

// The picture and the arrows stay children while they shrink or hide; the piece no longer
// points at them.
void EliminateElement::becomeEmptyCell() {
    _sprite = nullptr;
    _effectNode = nullptr;
    _id = EMPTY_ID;
    _type = 0;
    _effect = 0;
    _pendingEffect = 0;
    _marked = false;
}

// One random item for this attempt, shown where the piece was and flown to its slot.
void EliminateElement::grantGift(QvItem item) {
    QvDataManager* data = QvDataManager::getInstance();
    data->_levelItems[item] += 1;
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    if (!running) return;
    eng::Sprite* picture = board::picture(data->getItemFileName(item));
    picture->setPosition(running->convertToNodeSpace(board::worldPoint(this)));
    picture->setScale(0);
    running->addChild(picture, GIFT_Z);
    BoardHost* host = MapLayer::hostOf(this);
    eng::Vec2 slot = host ? host->getItemPos(item) : picture->getPosition();
    auto* appear = eng::EaseElasticOut::create(eng::ScaleTo::create(0.5f, 1.0f), 0.3f);
    auto* fly = eng::Spawn::create(eng::MoveTo::create(0.5f, slot), eng::ScaleTo::create(0.5f, 0));
    auto* counted = eng::CallFunc::create([host] {
        if (host) host->updateItemInfo();
    });
    picture->runAction(eng::Sequence::create({appear, fly, counted, eng::RemoveSelf::create()}));
}
