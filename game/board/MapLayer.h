#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/io/TmxProperties.h"
#include "engine/scene/Layer.h"
#include "game/board/BoardCell.h"
#include "game/board/model/FallPlan.h"
#include "game/board/SpecialType.h"
#include "game/board/model/BoardReader.h"
#include "game/board/model/ModelObstruction.h"
#include "game/playerdata/QvItem.h"

namespace eng {
class ClippingNode;
class Touch;
}  // namespace eng

class BoardHost;
class BoardModel;
struct Removal;
struct WaveMarks;
class EliminateElement;
class Obstruction;
class WarpGate;

// The board of one level: an 11 x 11 grid of cells (row 0 at the bottom, column 0 at the
// left), the pieces in them and the obstruction stacks on them, read from the level file
// "map/map_<level>.tmx" (docs/levels.md) when the board is created.
//
// _elements holds a piece object for every cell that belongs to the level (null: no cell
// there); a piece with id 0 is an empty cell waiting for the next fall. _obstructions
// holds each cell's stack, bottom first; the last entry is the cell's top obstruction.
// Both hold non-owning pointers to children of _container, which sits in _clipper and
// shows only where _stencil has a cell picture.
//
// A level file that cannot be used (missing, unreadable, no "element" group, no move
// budget "count", no readable target) gives an empty board that plays nothing, with one log
// line naming the file and the problem; objects off the grid or on a cell their group
// already uses are left out, and piece properties outside their kinds read safely
// (LevelPiece), with a log line each. Nothing here ever touches saved progress.
//
// A turn starts with a swap (touches or a drag) or with recursionEliminate(-1, ...) from
// an item, a skill or the bonus run: a wave is marked and removed, the pieces fall, the
// obstructions act, and the board looks again until it is quiet; then its host's
// updateInfo() gives its verdict and the board reshuffles, runs the bonus, or waits with
// the idle hint. Every step after the first waits through delayFunc(); while one is
// pending, or a phase flag is set, the board takes no touch. Random numbers come only from
// lrand48, in the order the rules draw them, so a seed replays a game exactly.
//
// The fields are public: its host and the board's rules read and set them directly.
class MapLayer : public eng::Layer {
public:
    // No fall runs more passes than this; a ring of warp gates could otherwise go round
    // for ever.
    static constexpr int MAX_FALL_PASSES = FallPlan::MAX_PASSES;
    // A level's move budget ("count") is refused above this: real levels give under 50.
    static constexpr int MAX_MOVES = BoardReader::MAX_MOVES;
    // The idle-hint timer: one pending one-shot under this key.
    static constexpr const char* AFK_TIMER = "afkCallback";
    static constexpr float AFK_SECONDS = 3.0f;

    // The board of `level`, reporting to `host` (none: no screen around it).
    static MapLayer* create(int level, BoardHost* host = nullptr);
    bool initWithLevel(int level, BoardHost* host);
    // The board a piece or obstruction belongs to (the nearest MapLayer above it), or null.
    static MapLayer* boardOf(const eng::Node* node);
    // The host of that board, or null.
    static BoardHost* hostOf(const eng::Node* node);
    BoardHost* getHost() const { return _host; }

    // Level file.
    void readMap();
    void clearMap();
    bool isLevelLoaded() const { return _levelLoaded; }

    // Coordinates: level-file object points to cells (truncated towards zero, the product
    // in single and the sum in double precision), and the middle of the used cells.
    static int getRowByY(float y);
    static int getColByX(float x);
    float getMapMidX() const;
    float getMapMidY() const;
    // Does a cell of the board lie under this rectangle of the screen (world space)?
    bool coversWorldRect(const eng::Rect& rect) const;

    bool canTouchMap() const;
    // False once the attempt is decided: the board then takes no swap.
    bool swapsAllowed() const;
    // Diagnostic dumps, row 10 first, also written to the log.
    std::string printElement() const;
    std::string printObs() const;

    // Obstructions.
    Obstruction* getTopObstruction(int row, int col) const;
    void removeObsWhenElementEliminated(int row, int col);
    // The tops that removing the piece at (row, col) marks.
    std::vector<Obstruction*> topsMarkedByRemoval(int row, int col) const;
    WarpGate* findWarpGate(int row, int col, int gateType) const;
    Obstruction* findStick(int row, int col, SpecialType type) const;
    float doSpecialFunc(int phase);

    // Falling and refill (MapLayerFall.cpp): the fall is planned on plain cells
    // (FallPlan, where each cell's fill, downOnce, lives) and then applied to the nodes.
    void down();
    int getMaxElementStep() const { return _maxElementStep; }
    int getRdElementIDCanCreate();
    // The level's spawn weights "e_1" .. "e_9" in percent (missing ones 0), colour 1 first.
    std::array<int, FallPlan::SPAWN_COLOURS> spawnWeights() const;

    // Matching (MapLayerMatch.cpp). Swap cells are the cell the swap started from and
    // the one it went to, after the exchange; -1 for all four when no swap made the wave.
    // Marks the wave: runs, the specials they leave, the swapped pair's combination and
    // the specials caught in it. 1 when anything is to be removed (a piece or the top of a
    // stack) or was spared by protection; else 0, and nothing is left marked.
    int eliminate(int r1, int c1, int r2, int c2);
    // The nodes as a board model, marks and all (MapLayerModel.cpp).
    BoardModel readModel() const;

    // The turn (MapLayerTurn.cpp): one wave now, the rest of the chain through delayed
    // calls on the board, up to the verdict of its host on the quiet board.
    // A basket (Collector) that collects counts in _pendingRefills until its refill fall;
    // the last of them carries the turn on from that fall.
    float doEliminate();
    int recursionEliminate(int r1, int c1, int r2, int c2);
    void delayFunc(float t, std::function<void()> f);
    void refillAfterCollect();
    // No step of a turn is waiting and nothing holds the board.
    bool isTurnOver() const;

    // Effects of the turn and of the bonus run (MapLayerEffect.cpp).
    float superEffect();
    float showComboWord();
    bool gameWinLeftEffect();
    float leftStepEffect(int movesLeft);

    // Swapping (MapLayerSwap.cpp): result codes of canMoveElement.
    static constexpr int MOVE_BLOCKED = 0;
    static constexpr int MOVE_OK = 1;
    static constexpr int MOVE_NOT_NEIGHBOURS = 2;
    static constexpr int MOVE_TARGET_BLOCKED = 3;
    static constexpr int MOVE_WALL = 4;
    int canMoveElement(int r1, int c1, int r2, int c2) const;
    void moveElemet(int r1, int c1, int r2, int c2);
    float exchange(int r1, int c1, int r2, int c2);

    // Touches (MapLayerTouch.cpp).
    bool touchBegan(eng::Touch* touch);
    void touchMoved(eng::Touch* touch);
    void touchEnded(eng::Touch* touch);
    // kind 1: a touch begins on the cell; 2: a touch moves onto it.
    void touchElement(int kind, int row, int col);
    void settouhing();

    // Items and skills in play (MapLayerItems.cpp). An item is spent through the host when
    // it is armed; the talisman, the bomb and the shovel then wait for a touched cell,
    // STEP_5 acts at once (the host grants the moves in onUsed). Nothing is used while an
    // item or a skill is armed. Using an item ends an out-of-moves wait: play goes on.
    static constexpr int SKILL_CROSS = 2;
    void useItem(QvItem item, std::function<void()> onUsed, std::function<void()> onFailed);
    bool isArmed() const { return _selectedItem != -1 || _selectedSkill != -1; }
    // Play goes on (the board's state back to playing): the idle hint again, or a
    // reshuffle when no move is left.
    void resumePlay();
    // Apply an armed item or skill to a cell. A touch off the board, on a cell without a
    // piece or (talisman) on a piece without a colour applies nothing and stays armed.
    void itemTouch(int item, int row, int col);
    void skillTouch(int skill, int row, int col);
    // What an item or the cross skill marks around (row, col); false when it applies to
    // nothing there. The marked pieces and obstructions go with the next removal.
    bool markByItem(int item, int row, int col);
    void markCross(int row, int col);

    // Hints and the tutorial move (MapLayerHint.cpp).
    bool haveEliminateStep();
    bool quickJudgeCanEliminateByMove(int r1, int c1, int r2, int c2);
    void afkCallback(float dt);
    void restartAfkTimer();
    void guideTip();
    void cancelGuideTip();

    // Reshuffle (MapLayerShuffle.cpp). A reshuffle redraws the colours of the plain
    // pieces up to MAX_SHUFFLE_TRIES times until a move exists; a board where none of
    // those arrangements gives a move keeps the last one (logged) and stays playable.
    static constexpr int MAX_SHUFFLE_TRIES = 1000;
    bool canReload(int row, int col) const;
    float reloadElement(bool notify);
    // True when the arrangement it left has a move.
    bool reshuffle(float scaleSeconds);

    int _level = 0;
    std::array<std::array<EliminateElement*, board::GRID>, board::GRID> _elements{};
    std::array<std::array<std::vector<Obstruction*>, board::GRID>, board::GRID> _obstructions;
    eng::Node* _container = nullptr;
    eng::ClippingNode* _clipper = nullptr;
    eng::Node* _stencil = nullptr;
    eng::TmxProperties _levelProps;
    int _maxElementStep = 0;
    bool _spawnCollectable = false;
    int _pendingRefills = 0;
    int _gameState = 0;
    bool _effectRunning = false;
    bool _eliminating = false;
    bool _settling = false;
    bool _swapping = false;
    bool _touching = false;
    bool _swapStarted = false;
    bool _somethingFell = false;
    bool _guideShown = false;
    int _selectedItem = -1;
    int _selectedSkill = -1;
    int _comboCount = 0;
    std::vector<EliminateElement*> _hintElements;
    std::vector<EliminateElement*> _guideElements;
    EliminateElement* _guideFrom = nullptr;
    EliminateElement* _guideTo = nullptr;
    int _touchRow = -1;
    int _touchCol = -1;
    eng::Vec2 _touchStartPos;
    EliminateElement* _selected = nullptr;

private:
    // Reading (MapLayerRead.cpp): the level file into a board model, the nodes from it.
    void showModel(const BoardModel& model);
    Obstruction* createObstruction(const ModelObstruction& obstruction, board::Cell cell);
    void installRemovalHook(Obstruction* obstruction, int id);
    void addStencilCell(const eng::Vec2& position);
    void refuseLevel(const char* problem);
    void prepareGuide();
    void scanUsedLines(bool byColumn, int& first, int& last) const;

    // Falling (MapLayerFall.cpp): the plan's steps applied to the nodes.
    void applyFall();
    void dropPiece(const FallPlan::Step& step);
    void spawnPiece(const FallPlan::Step& step);
    void dropObstruction(const FallPlan::Step& step);

    // A wave's marks from the board model put back on the nodes (MapLayerModel.cpp).
    void applyMarks(const BoardModel& model, const WaveMarks& marks);
    // Whether the wave just marked removes or changes anything: a piece to remove, a top to
    // remove or a special made. Set by eliminate().
    bool _waveChanges = false;

    // The turn's steps after the first (MapLayerTurn.cpp).
    bool nextWave();
    void afterEffects();
    void afterRemoval();
    void fallAndSettle(int passes = 0);
    void afterFall();
    void afterPhaseOne();
    void afterPhaseTwo();
    void endTurnPlaying();
    void endTurnWon();
    float showRemoval(const Removal& removal);
    void removeTop(int row, int col);
    void clearMarks();
    void forgetRemovedPointers();

    // The bonus run (MapLayerEffect.cpp).
    void sendBonusHit(BoardHost* host, EliminateElement* piece, float wait);

    // Items (MapLayerItems.cpp).
    void itemGranted(QvItem item, const std::function<void()>& onUsed);
    bool canTakeTarget(int row, int col);
    void finishArmed();

    // Hints (MapLayerHint.cpp).
    void stopHint();
    static void pulse(EliminateElement* piece);
    static void stopPulse(EliminateElement* piece);

    BoardHost* _host = nullptr;
    bool _levelLoaded = false;
    FallPlan _fallPlan;
    int _refillPasses = 0;
};
