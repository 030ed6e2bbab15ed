/*
 * Sets up a level's board layer and answers questions about its cells and obstruction stacks.
 * Creation builds the clipped container and the touch listener before the level is read; clearMap
 * undoes the contents but keeps those nodes. Rules about marks are asked of a board model built
 * from the nodes, and the answer is carried back to the nodes by cell. doSpecialFunc lets the
 * obstructions act in a given phase and reports how long to wait.
 */
#include "game/board/MapLayer.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/scene/ClippingNode.h"
#include "game/board/EliminateElement.h"
#include "game/board/Obstruction.h"
#include "game/board/WarpGate.h"
#include "game/board/model/BoardModel.h"
#include "game/board/model/BoardReader.h"
#include "game/board/model/MatchRules.h"

MapLayer* MapLayer::create(int level, BoardHost* host) { return eng::createWith(&MapLayer::initWithLevel, level, host); }

bool MapLayer::initWithLevel(int level, BoardHost* host) {
    if (!Layer::init()) return false;
    _level = level;
    _host = host;
    setName("MapLayer");
    _container = eng::Node::create();
    _clipper = eng::ClippingNode::create();
    _clipper->setAlphaThreshold(1.0f);
    _clipper->addChild(_container);
    addChild(_clipper);
    auto* listener = eng::EventListenerTouch::create();
    listener->onTouchBegan = [this](eng::Touch* touch) { return touchBegan(touch); };
    listener->onTouchMoved = [this](eng::Touch* touch) { touchMoved(touch); };
    listener->onTouchEnded = [this](eng::Touch* touch) { touchEnded(touch); };
    // A touch the platform takes away must not leave the board held.
    listener->onTouchCancelled = [this](eng::Touch* touch) { touchEnded(touch); };
    // Touches stay available to other listeners, since the board does not consume the ones it
    // takes.
    listener->setSwallowTouches(false);
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    restartAfkTimer();
    readMap();
    prepareGuide();
    return true;
}

// The search starts at the parent, so a board passed in does not find itself, and a node that is
// not yet added, or was already removed, gives null.
MapLayer* MapLayer::boardOf(const eng::Node* node) {
    for (eng::Node* up = node ? node->getParent() : nullptr; up; up = up->getParent()) {
        if (auto* board = dynamic_cast<MapLayer*>(up)) return board;
    }
    return nullptr;
}

BoardHost* MapLayer::hostOf(const eng::Node* node) {
    MapLayer* board = boardOf(node);
    return board ? board->_host : nullptr;
}

// The grids do not own their nodes, so each pointer is dropped together with the removal from the
// parent, which may free the node.
void MapLayer::clearMap() {
    for (auto& row : _elements) {
        for (EliminateElement*& piece : row) {
            if (piece) piece->removeFromParent();
            piece = nullptr;
        }
    }
    for (auto& row : _obstructions) {
        for (auto& stack : row) {
            for (Obstruction* obstruction : stack) obstruction->removeFromParent();
            stack.clear();
        }
    }
    // Nothing may keep pointing at the pieces just removed.
    _hintElements.clear();
    _guideElements.clear();
    _guideFrom = _guideTo = _selected = nullptr;
    _pendingRefills = 0;
    _refillPasses = 0;
}

int MapLayer::getRowByY(float y) { return BoardReader::rowOfY(y); }

int MapLayer::getColByX(float x) { return BoardReader::colOfX(x); }

// The first and last column (or row) that holds any piece object; 0 and 10 when none does.
void MapLayer::scanUsedLines(bool byColumn, int& first, int& last) const {
    first = last = -1;
    for (int line = 0; line < board::GRID; ++line) {
        bool used = false;
        // A cell counts as used when it has a piece object, even an empty cell with id 0. Unused
        // lines between the first and last do not matter.
        for (int i = 0; i < board::GRID && !used; ++i) used = byColumn ? _elements[i][line] : _elements[line][i];
        if (!used) continue;
        if (first < 0) first = line;
        last = line;
    }
    if (first < 0) {
        first = 0;
        last = board::GRID - 1;
    }
}

float MapLayer::getMapMidX() const {
    int first = 0, last = 0;
    scanUsedLines(true, first, last);
    // Cell centres lie 64 apart, starting at 0. Columns 2 to 8 give 640 >> 1 = 320, the centre of
    // column 5; columns 2 to 7 give 576 >> 1 = 288, halfway between columns 4 and 5.
    return static_cast<float>(((first + last) * 64) >> 1);
}

float MapLayer::getMapMidY() const {
    int first = 0, last = 0;
    scanUsedLines(false, first, last);
    return static_cast<float>(((first + last) * 64) >> 1);
}

bool MapLayer::coversWorldRect(const eng::Rect& rect) const {
    constexpr float HALF = 32;
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            if (!_elements[row][col]) continue;
            // The square comes from the grid position, not from the piece's node, so a piece in
            // the middle of a fall does not change the answer.
            const eng::Vec2 low = convertToWorldSpace(eng::Vec2(col * 64 - HALF, row * 64 - HALF));
            if (eng::Rect(low.x, low.y, 2 * HALF, 2 * HALF).intersectsRect(rect)) return true;
        }
    }
    return false;
}

// Each flag is a separate hold on the board, so one that stays set is enough to refuse touches.
bool MapLayer::canTouchMap() const {
    return !_touching && !_swapping && !_settling && !_eliminating && !_effectRunning;
}

namespace {

// Writes each line of a dump to the log.
std::string logLines(const std::string& text) {
    for (size_t start = 0, end; start < text.size(); start = end + 1) {
        end = text.find('\n', start);
        // Without this the last line's end would be npos, and end + 1 would wrap to 0 and start
        // the dump again for ever. A text ending in a newline adds no blank line.
        if (end == std::string::npos) end = text.size();
        eng::log("%s", text.substr(start, end - start).c_str());
    }
    return text;
}

}  // namespace

std::string MapLayer::printElement() const { return logLines(readModel().pieceLines()); }

std::string MapLayer::printObs() const { return logLines(readModel().topLines()); }

// Cells off the grid give null like bare ones, so callers may ask about neighbours without
// checking the edges.
Obstruction* MapLayer::getTopObstruction(int row, int col) const {
    if (!board::inGrid(row, col) || _obstructions[row][col].empty()) return nullptr;
    return _obstructions[row][col].back();
}

// Only sets the marks; the obstructions stay in their stacks until a later removal takes them.
void MapLayer::removeObsWhenElementEliminated(int row, int col) {
    for (Obstruction* top : topsMarkedByRemoval(row, col)) top->_marked = true;
}

// As the board model's rule (MatchRules::markTopsByRemoval) marks them.
std::vector<Obstruction*> MapLayer::topsMarkedByRemoval(int row, int col) const {
    BoardModel model = readModel();
    // The model copies the marks already on the nodes. Clearing them leaves just those this
    // removal causes; otherwise a top marked earlier in the wave would be reported too. The nodes
    // themselves are untouched.
    model.clearMarks();
    MatchRules::markTopsByRemoval(model, row, col);
    std::vector<Obstruction*> tops;
    // Looks at the cell and its eight neighbours; at corner (0, 0) only four of the nine are on
    // the grid. A top in the model means the node stack is not empty, so back() is valid.
    for (int r = row - 1; r <= row + 1; ++r) {
        for (int c = col - 1; c <= col + 1; ++c) {
            const ModelObstruction* top = board::inGrid(r, c) ? model.at(r, c).top() : nullptr;
            if (top && top->marked) tops.push_back(_obstructions[r][c].back());
        }
    }
    return tops;
}

WarpGate* MapLayer::findWarpGate(int row, int col, int gateType) const {
    if (!board::inGrid(row, col)) return nullptr;
    for (Obstruction* obstruction : _obstructions[row][col]) {
        auto* gate = dynamic_cast<WarpGate*>(obstruction);
        // Both the class and the special type must fit, as well as the gate type; the lowest match
        // in the stack is returned.
        if (gate && gate->_specialType == WARP_GATE && gate->_gateType == gateType) return gate;
    }
    return nullptr;
}

Obstruction* MapLayer::findStick(int row, int col, SpecialType type) const {
    if (!board::inGrid(row, col)) return nullptr;
    for (Obstruction* obstruction : _obstructions[row][col]) {
        if (obstruction->_specialType == type) return obstruction;
    }
    return nullptr;
}

// The actions are gathered first: a monster that jumps changes the stacks being walked.
float MapLayer::doSpecialFunc(int phase) {
    std::vector<Obstruction*> acting;
    for (const auto& row : _obstructions) {
        for (const auto& stack : row) {
            for (Obstruction* obstruction : stack) {
                // Obstructions without an action are skipped, because calling an empty
                // std::function throws.
                if (obstruction->_turnAction) acting.push_back(obstruction);
            }
        }
    }
    float longest = 0;
    for (Obstruction* obstruction : acting) {
        // The extra reference keeps the obstruction alive until its action returns, even if that
        // action takes it off the board.
        obstruction->retain();
        // The actions' animations overlap, so the wait is the longest and not the sum: two
        // monsters jumping in phase 2 give 0.5 s, not 1. Each action sees the board as the ones
        // before it left it.
        longest = std::max(longest, obstruction->_turnAction(phase));
        obstruction->release();
    }
    return longest;
}
