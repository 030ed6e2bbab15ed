/*
 * Shows what sits in one board cell and plays its movements. The fields _id, _effect, _giftType
 * and _isSelected decide the look, which refreshSp() rebuilds from them. Falls go through the
 * queue _path: moveTo() and delayMove() fill it, doMove() plays its front entry, and finishStep()
 * removes that entry and calls doMove() again until the queue is empty. _moving is true while a
 * step plays, so one step runs at a time.
 */
#include "game/board/EliminateElement.h"

#include <cmath>
#include <cstdio>

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/board/BoardCell.h"
#include "game/board/BoardEffects.h"
#include "game/board/BoardPicture.h"
#include "game/board/MapLayer.h"

namespace {

constexpr int EFFECT_NODE_Z = 10;
constexpr int SELECT_Z = 100;
constexpr int COPY_Z = 100;
constexpr float SWAP_SECONDS = 0.2f;

struct Arrow {
    eng::Vec2 position;
    float rotation;
};

// Column clearers point up and down, row clearers left and right.
constexpr Arrow COLUMN_ARROWS[] = {{{0, 22}, 0}, {{0, -22}, 180}};
// Each arrow sits 22 units from the centre, and its rotation turns the one shared picture to point
// outwards.
constexpr Arrow ROW_ARROWS[] = {{{-22, 0}, -90}, {{22, 0}, 90}};

constexpr int GIFT_COLOURS = 9;

// A plain piece of a colour that holds a gift wears its ribbon; specials keep their look
// (the gift is granted all the same).
std::string elementPicture(int id, int special, GiftType gift) {
    // Colour 3 with a gift and no special gives "element/gift_3.png"; the same piece as a special
    // gives "element/e_3_1.png".
    char path[48];
    if (gift != GIFT_NONE && special == 0 && id >= 1 && id <= GIFT_COLOURS) {
        std::snprintf(path, sizeof path, "element/gift_%d.png", id);
    } else {
        std::snprintf(path, sizeof path, "element/e_%d_%d.png", id, special);
    }
    return path;
}

eng::Node* pulsingArrow(const Arrow& arrow) {
    eng::Sprite* sprite = board::picture("effect/arrow.png");
    sprite->setScale(0.8f);
    sprite->setPosition(arrow.position);
    sprite->setRotation(arrow.rotation);
    // The offset is half the arrow's own position, so an arrow at (0, 22) drifts outwards to (0,
    // 33) and back, one second for the round.
    auto* out = eng::Spawn::create(eng::MoveBy::create(0.5f, arrow.position * 0.5f), eng::ScaleBy::create(0.5f, 1.1f));
    sprite->runAction(eng::RepeatForever::create(eng::Sequence::create(out, out->reverse())));
    return sprite;
}

}  // namespace

EliminateElement* EliminateElement::createElement(int id, int type, int row, int col, int effect,
                                                  bool canBeCollected, GiftType gift) {
    return eng::createWith(&EliminateElement::initElement, id, type, row, col, effect, canBeCollected, gift);
}

bool EliminateElement::initElement(int id, int type, int row, int col, int effect, bool canBeCollected,
                                   GiftType gift) {
    if (!Node::init()) return false;
    _effectNode = eng::Node::create();
    addChild(_effectNode, EFFECT_NODE_Z);
    // Hidden from the start: an empty cell never runs the picture rules that would hide it.
    _selectSprite = board::picture("effect/select_element.png");
    _selectSprite->setVisible(false);
    addChild(_selectSprite, SELECT_Z);
    _id = id;
    _type = type;
    _effect = effect;
    _canBeCollected = canBeCollected;
    _giftType = gift;
    // An empty cell gets no picture node, and changeType() does not add one later.
    if (id != EMPTY_ID) {
        _sprite = eng::Sprite::create();
        addChild(_sprite);
    }
    setPosition(board::cellPoint(row, col));
    setLocalZOrder(PLAIN_Z);
    refreshSp();
    return true;
}

// Does nothing for an empty cell, or once moveEmptyCell() has dropped the effect node. Arrows are
// cleared first, so repeated calls don't pile them up. Every effect above 0 shares picture suffix
// 1; only effects 1 and 2 add arrows.
void EliminateElement::refreshSp() {
    if (_id == EMPTY_ID || !_effectNode) return;
    _selectSprite->setVisible(_isSelected);
    _effectNode->removeAllChildren();
    int special = _effect > 0 ? 1 : 0;
    setLocalZOrder(special ? SPECIAL_Z : PLAIN_Z);
    if (_effect == 1 || _effect == 2) addArrows();
    if (_sprite) _sprite->setTexture(elementPicture(_id, special, static_cast<GiftType>(_giftType)));
}

// A copy of the current values: later changes to the piece do not reach a model already handed
// out.
ModelPiece EliminateElement::pieceModel() const {
    ModelPiece model;
    model.id = _id;
    model.colour = _type;
    model.special = _effect;
    model.pendingSpecial = _pendingEffect;
    model.collectable = _canBeCollected;
    model.gift = static_cast<GiftType>(_giftType);
    model.marked = _marked;
    model.empty = isEmptyCell();
    return model;
}

void EliminateElement::addArrows() {
    for (const Arrow& arrow : _effect == 1 ? COLUMN_ARROWS : ROW_ARROWS) _effectNode->addChild(pulsingArrow(arrow));
}

void EliminateElement::changeType(int id, int type) {
    _id = id;
    _type = type;
    refreshSp();
}

void EliminateElement::moveEmptyCell(int row, int col) {
    if (getChildrenCount() > 0 || _moving) {
        // Stopping the actions also cancels the callback that would run finishStep(), so the queue
        // and _moving are reset by hand; left true, _moving would block every later doMove().
        stopAllActions();
        removeAllChildren();
        _selectSprite = nullptr;
        _effectNode = nullptr;
        _path.clear();
        _moving = false;
    }
    setPosition(board::cellPoint(row, col));
}

std::string EliminateElement::picturePath() const { return elementPicture(_id, _effect < 1 ? 0 : 1, static_cast<GiftType>(_giftType)); }

// Copies the picture only, without arrows, selection frame or running actions.
eng::Node* EliminateElement::getViewCopy() const {
    eng::Node* copy = eng::Node::create();
    copy->setPosition(getPosition());
    copy->addChild(board::picture(picturePath()));
    return copy;
}

// A swap bypasses _path, so it causes no landing squash or sound; the returned seconds tell the
// caller how long it lasts.
float EliminateElement::touchMoveTo(int row, int col) {
    runAction(eng::MoveTo::create(SWAP_SECONDS, board::cellPoint(row, col)));
    return SWAP_SECONDS;
}

void EliminateElement::moveTo(int row, int col) {
    _path.push_back(board::cellPoint(row, col));
    // The zero delay puts off the start, so waypoints queued in the same go are all in _path
    // before doMove() looks at its size to find the last one. Each call schedules its own
    // doMove(); the surplus ones return at once because a step is running or the queue is empty.
    runAction(eng::Sequence::create(eng::DelayTime::create(0), eng::CallFunc::create([this] { doMove(); })));
}

// Pads the queue up to n entries in total rather than adding n: with 2 waypoints queued, n = 5
// adds 3 waits and n = 1 adds none. It starts nothing itself.
void EliminateElement::delayMove(int n) {
    while (static_cast<int>(_path.size()) < n) _path.push_back(board::WAIT_MARKER);
}

// Wait markers only wait: they never count as a jump, whatever the distance to (-1, -1).
void EliminateElement::doMove() {
    if (_moving || _path.empty()) return;
    _moving = true;
    const eng::Vec2 point = _path.front();
    const bool wait = board::isWaitMarker(point);
    if (!wait) setVisible(true);
    // The limit is 128 units, two cells: a diagonal step of about 90 slides normally, while a jump
    // of three rows, 192 units, is played as a warp.
    if (wait || getPosition().distance(point) <= 2 * board::CELL_SIZE) {
        runAction(eng::Sequence::create(stepAction(point), eng::CallFunc::create([this] { finishStep(); })));
        return;
    }
    // Through a warp gate: a copy drops into the exit from one cell above while the piece
    // sinks into the entrance, then the piece is put on the exit. A piece removed on its
    // way has no picture left to copy.
    const bool last = _path.size() == 1;
    // Read now, while this waypoint is still in the queue; finishStep() removes it later.
    eng::Node* parent = getParent();
    if (parent && !isEmptyCell()) {
        eng::Node* copy = getViewCopy();
        parent->addChild(copy, COPY_Z);
        copy->setPosition(point.x, point.y + board::CELL_SIZE);
        copy->runAction(eng::Sequence::create(eng::MoveTo::create(board::FALL_STEP, point), eng::RemoveSelf::create()));
    }
    auto* sink = eng::MoveTo::create(board::FALL_STEP, getPosition() - eng::Vec2(0, board::CELL_SIZE));
    runAction(eng::Sequence::create(sink, eng::CallFunc::create([this, point, last] {
        setPosition(point);
        if (last) land();
        finishStep();
    })));
}

// Only the last waypoint gets the landing, so a piece falling three cells takes 0.3 seconds and
// squashes once, at the bottom. A wait never lands, even as the last entry.
eng::ActionInterval* EliminateElement::stepAction(const eng::Vec2& point) {
    if (board::isWaitMarker(point)) return eng::DelayTime::create(board::FALL_STEP);
    eng::ActionInterval* move = eng::MoveTo::create(board::FALL_STEP, point);
    if (_path.size() != 1) return move;
    return eng::Sequence::create(move, eng::CallFunc::create([this] { land(); }));
}

void EliminateElement::finishStep() {
    _path.pop_front();
    _moving = false;
    doMove();
}

void EliminateElement::land() {
    if (!_sprite) return;
    _sprite->setScaleX(1.2f);
    _sprite->setScaleY(0.5f);
    // Runs on the picture, not on the piece, so the long wobble doesn't hold up the piece's own
    // next step.
    _sprite->runAction(eng::EaseElasticOut::create(eng::ScaleTo::create(1.8f, 1.0f), 0.3f));
    board::playSound(MapLayer::hostOf(this), "candy_fall");
}

eng::ActionInterval* EliminateElement::createBesi(float t, const eng::Vec2& from, const eng::Vec2& to, float h,
                                                  float angleDeg) {
    float dx = to.x - from.x;
    // The control points lie at a quarter and half of the horizontal way, shifted left by h: from
    // x = 100 to x = 300 with h = 20 they are at x = 130 and x = 180.
    float c = static_cast<float>(std::cos(angleDeg * 3.14159 / 180));
    float g1 = from.x + 0.25f * dx;
    float g2 = from.x + 0.5f * dx;
    eng::BezierConfig config;
    config.controlPoint1 = eng::Vec2(g1 - h, from.y + c * g1);
    config.controlPoint2 = eng::Vec2(g2 - h, from.y + c * g2);
    config.endPosition = to;
    return eng::EaseInOut::create(eng::BezierTo::create(t, config), 0.9f);
}
