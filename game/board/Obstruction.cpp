/*
 * Shows one obstruction of the board as a scene node and plays its swap, fall, recolouring and
 * removal. Both ways of creating one end in the same initialiser, which copies the rule flags,
 * picks the picture and places the node on its cell. Falls go through a queue of points: moves and
 * waits are appended to it, and a stepper plays them one at a time, each finished step starting
 * the next. The logical cell changes as soon as a move is requested, so it runs ahead of what is
 * drawn.
 */
#include "game/board/Obstruction.h"

#include <cstdio>
#include <string>

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/board/BoardCell.h"
#include "game/board/BoardHost.h"
#include "game/board/BoardPicture.h"
#include "game/board/EliminateElement.h"
#include "game/board/MapLayer.h"
#include "game/board/model/BoardModel.h"
#include "game/board/model/TurnActions.h"

namespace {

constexpr float SWAP_SECONDS = 0.2f;
constexpr float LANDING_SECONDS = 0.2f;
constexpr float REMOVAL_FRAME_SECONDS = 1.0f / 6;
constexpr float REMOVAL_FADE_SECONDS = 0.5f;

// A pattern with one number ignores b, and text beyond 63 characters is cut off.
std::string numbered(const char* pattern, int a, int b = 0) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

// The removal animation's picture number: the falling gift box shares the crates' burst,
// the colour changer has its own rainbow one.
int removalNumber(int id) {
    if (id == 22) return 1;
    if (id == Obstruction::COLOUR_CHANGER_ID) return 23;
    return id;
}

void scaleIn(eng::Node* node) {
    node->setScale(0);
    node->runAction(eng::EaseElasticOut::create(eng::ScaleTo::create(0.8f, 1.0f), 0.3f));
}

}  // namespace

Obstruction* Obstruction::create(int id, int row, int col, int eliminateType, bool canThrough, bool canMove,
                                 bool canEliminatedByEffect, bool protectElement, int zorder,
                                 SpecialType specialType, bool stopElement, bool canDown) {
    return eng::createWith(&Obstruction::initObstruction, id, row, col, eliminateType, canThrough, canMove,
                           canEliminatedByEffect, protectElement, zorder, specialType, stopElement, canDown);
}

Obstruction* Obstruction::create(const ModelObstruction& model, int row, int col) {
    return eng::createWith(&Obstruction::initFromModel, model, row, col);
}

Obstruction::~Obstruction() = default;

bool Obstruction::initFromModel(const ModelObstruction& model, int row, int col) {
    // The arguments match by position and several neighbours are bools, so two exchanged flags
    // would still compile.
    return initObstruction(model.id, row, col, model.eliminateType, model.canThrough, model.canMove, model.byEffect,
                           model.protectsPiece, model.zorder, model.kind, model.stopsPiece, model.canDown);
}

bool Obstruction::initObstruction(int id, int row, int col, int eliminateType, bool canThrough, bool canMove,
                                  bool canEliminatedByEffect, bool protectElement, int zorder,
                                  SpecialType specialType, bool stopElement, bool canDown) {
    if (!Node::init()) return false;
    _marked = false;
    _moving = false;
    // This reset must stay ahead of the colour changer's branch below, which sets the action
    // again.
    _turnAction = nullptr;
    _onRemoved = nullptr;
    _row = row;
    _col = col;
    _id = id;
    _eliminateType = eliminateType;
    _canThrough = canThrough;
    _canMove = canMove;
    _canEliminatedByEffect = canEliminatedByEffect;
    _protectElement = protectElement;
    _specialType = specialType;
    _stopElement = stopElement;
    _canDown = canDown;
    std::string path = numbered("obstruction/ob_%d.png", id);
    if (id == COLOUR_CHANGER_ID) {
        path = numbered("obstruction/ob_%d_1.png", id);
        _turnAction = [this](int phase) { return changeColour(phase); };
    }
    _sprite = board::picture(path);
    addChild(_sprite);
    setPosition(board::cellPoint(row, col));
    // The z-order is also a rule: MapLayer::canReload keeps a piece out of a reshuffle when an
    // obstruction here is at 101 or above.
    setLocalZOrder(zorder);
    return true;
}

// The burst needs the parent, so it is made before the node is detached. The board's stack entry
// is not touched here; MapLayer::removeTop pops it and holds a reference meanwhile.
void Obstruction::remove() {
    if (_onRemoved) _onRemoved();
    if (BoardHost* host = MapLayer::hostOf(this)) host->countTask(TaskType::OBSTRUCTION_REMOVED);
    showRemoval();
    removeFromParent();  // may free this object: nothing may follow
}

void Obstruction::showRemoval() {
    eng::Node* parent = getParent();
    if (!parent) return;
    int n = removalNumber(_id);
    eng::Sprite* burst = board::picture(numbered("effect/remove_ani_%d_%d.png", n, 1));
    burst->setPosition(getPosition());
    // The burst hangs on the parent, not on this node, so it plays on after the obstruction has
    // gone.
    parent->addChild(burst, getLocalZOrder() + 1);
    std::vector<std::string> frames;
    for (int frame = 1; frame <= 3; ++frame) frames.push_back(numbered("effect/remove_ani_%d_%d.png", n, frame));
    eng::FiniteTimeAction* play = eng::FrameAnimation::create(frames, REMOVAL_FRAME_SECONDS);
    if (!play) play = eng::DelayTime::create(3 * REMOVAL_FRAME_SECONDS);
    auto* fade = eng::FadeTo::create(REMOVAL_FADE_SECONDS, 0);
    burst->runAction(eng::Sequence::create(eng::Spawn::create(play, fade), eng::RemoveSelf::create()));
}

// Phase 2 only: the new colour is the board model's (TurnActions::recolour).
float Obstruction::changeColour(int phase) {
    if (phase != 2) return 0;
    MapLayer* board = MapLayer::boardOf(this);
    if (!board) return 0;
    // The model is a local copy, so the colour it yields has to be carried over to the piece node
    // by hand.
    BoardModel model = board->readModel();
    int colour = 0;
    if (!TurnActions::recolour(model, {_row, _col}, board->spawnWeights(), colour)) return 0;
    EliminateElement* piece = board->_elements[_row][_col];
    piece->changeType(colour, colour);
    scaleIn(piece);
    _sprite->setTexture(numbered("obstruction/ob_%d_1.png", COLOUR_CHANGER_ID));
    scaleIn(this);
    return 0;
}

float Obstruction::touchMoveTo(int row, int col) {
    _row = row;
    _col = col;
    runAction(eng::MoveTo::create(SWAP_SECONDS, board::cellPoint(row, col)));
    return SWAP_SECONDS;
}

void Obstruction::moveTo(int row, int col) {
    _row = row;
    _col = col;
    _path.push_back(board::cellPoint(row, col));
    // Two calls in a row queue two points and two delayed starts; the second start finds a step
    // running and returns, and the chain plays both points.
    runAction(eng::Sequence::create(eng::DelayTime::create(board::FALL_STEP),
                                    eng::CallFunc::create([this] { doMove(); })));
}

// Here n is the total queue length to reach, not the number of waits to add: with one entry and n
// = 3 two waits are appended, with n = 1 none.
void Obstruction::delayMove(int n) {
    while (static_cast<int>(_path.size()) < n) _path.push_back(board::WAIT_MARKER);
}

void Obstruction::doMove() {
    if (_moving || _path.empty()) return;
    _moving = true;
    const eng::Vec2 point = _path.front();
    eng::FiniteTimeAction* step = nullptr;
    if (board::isWaitMarker(point)) {
        step = eng::DelayTime::create(board::FALL_STEP);
    } else {
        // A waiting step leaves visibility alone, so a hidden obstruction appears only with its
        // first real move.
        setVisible(true);
        // The point being played is still in the queue, so a size of 1 means the last one: of
        // three points, two take a plain fall step and the third bounces.
        step = _path.size() == 1 ? static_cast<eng::FiniteTimeAction*>(eng::EaseBounceOut::create(
                                       eng::MoveTo::create(LANDING_SECONDS, point)))
                                 : eng::MoveTo::create(board::FALL_STEP, point);
    }
    runAction(eng::Sequence::create(step, eng::CallFunc::create([this] {
        // Both the pop and the cleared flag must precede the next call, which would otherwise
        // replay this point or return at once and stall the fall.
        _path.pop_front();
        _moving = false;
        doMove();
    })));
}
