#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "game/board/GiftType.h"
#include "game/board/model/ModelPiece.h"
#include "game/board/model/Removal.h"

namespace eng {
class ActionInterval;
class Sprite;
}  // namespace eng

class BoardHost;

// One candy on the board, centred on its cell in the board's container.
//
// Identity (_id): 1..9 the spawnable colours, 50 the collectable, 100 the colour bomb and
// 0 an "empty cell": a placeholder with no picture that the next fall fills. _type is the
// colour runs are made of (0 never matches); _effect the special kind: 0 plain, 1 column
// clearer, 2 row clearer, 3 area bomb, 4 colour bomb. Pictures are "element/e_<id>_0.png"
// (plain) and "element/e_<id>_1.png" (special); line clearers add pulsing arrows.
//
// Falling is a queue of waypoints (_path) run one 0.1 s step at a time; the point (-1, -1)
// is a wait marker, one step of waiting. A step longer than two cells is a jump through a
// warp gate and shows a copy dropping into the exit. The last waypoint ends with a squash
// and the "candy_fall" sound.
//
// The fields are public: the board's rules read and set them directly.
class EliminateElement : public eng::Node {
public:
    static constexpr int EMPTY_ID = 0;
    static constexpr int COLLECTABLE_ID = 50;
    static constexpr int COLOUR_BOMB_ID = 100;
    static constexpr int PLAIN_Z = 100;
    static constexpr int SPECIAL_Z = 101;

    // Not yet added to any parent.
    static EliminateElement* createElement(int id, int type, int row, int col, int effect, bool canBeCollected,
                                           GiftType gift);
    bool initElement(int id, int type, int row, int col, int effect, bool canBeCollected, GiftType gift);

    // Re-applies the picture rules after a change of id, kind or selection.
    void refreshSp();
    void changeType(int id, int type);
    // A plain node at the piece's position showing the piece's current picture.
    eng::Node* getViewCopy() const;
    bool isEmptyCell() const { return _sprite == nullptr; }
    // An empty cell the fall moves to another cell: what is left of the removed piece's
    // picture goes at once, as its shrinking would end it.
    void moveEmptyCell(int row, int col);

    // The swap: a 0.2 s straight move; returns 0.2.
    float touchMoveTo(int row, int col);
    // Appends the cell's point to the path and runs it from the next frame on.
    void moveTo(int row, int col);
    // Pads the path with wait markers up to n entries.
    void delayMove(int n);
    void doMove();

    // A curved flight of t seconds from `from` to `to` (eased in and out).
    static eng::ActionInterval* createBesi(float t, const eng::Vec2& from, const eng::Vec2& to, float h,
                                           float angleDeg);

    // The piece as the board model holds it.
    ModelPiece pieceModel() const;

    // Takes a piece off the board (EliminateElementRemove.cpp): its bookkeeping by the
    // board model's rule (RemovalRules), its burst, beam or blast and sounds, a flight to
    // the target display when it counts for an "e" target (else it shrinks away), then it
    // is an empty cell in place until the fall replaces it. Returns the seconds the board
    // waits for it: 0.3, or 0 for an empty cell.
    float remove();
    // The same for a piece the model's removal took (its gift's item already drawn).
    float remove(const RemovedPiece& removed);
    void becomeEmptyCell();

    int _id = 0;
    int _type = 0;
    int _effect = 0;
    int _pendingEffect = 0;
    bool _marked = false;
    eng::Sprite* _sprite = nullptr;
    bool _canBeCollected = false;
    int _giftType = GIFT_NONE;
    int _fallStep = 0;
    bool _isSelected = false;
    eng::Node* _effectNode = nullptr;
    std::vector<EliminateElement*> _bombTargets;
    std::deque<eng::Vec2> _path;
    bool _moving = false;
    eng::Sprite* _selectSprite = nullptr;

private:
    void addArrows();
    // The action of one waypoint step, without what follows it.
    eng::ActionInterval* stepAction(const eng::Vec2& point);
    void finishStep();
    void land();
    std::string picturePath() const;
    // Removal (EliminateElementRemove.cpp). countRemoval hands what the removal counts to
    // the board and its host: the combo count, the first "e" target naming the piece's id,
    // skill charge and score, and the gift's item; it returns that target's key, or null.
    const std::string* countRemoval(BoardHost* host, const RemovedPiece& removed);
    void showRemoval(BoardHost* host, const std::string* target);
    void showBurst(BoardHost* host);
    float launchCopy(BoardHost& host, eng::Node& layer);
    void markTargetIcon(const BoardHost& host, eng::Node& layer, const std::string& key, float seconds);
    void shrinkAway();
    // The gift's item for this attempt.
    void grantGift(QvItem item);
};
