/*
 * Drives a level through the Director by queued touches and reports the position that results.
 * start() or adopt() settles what is played; swap() and tap() then turn cells into world points,
 * queue touches there and call settle(), which runs frames until the turn is over. snapshot() and
 * boardHash() run no frames themselves, so they describe whatever the last frame left.
 */
#include "game/play/TurnReplay.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/InputEvent.h"
#include "engine/scene/Scene.h"
#include "game/board/BoardCell.h"
#include "game/board/MapLayer.h"
#include "game/play/GameScene.h"

namespace {

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
            continue;
        }
        out += c;
    }
    return out + "\"";
}

// A size above 1 means an entry already follows the brace, so a comma is due: {"e1":5,"o2":3}.
std::string counts(const std::map<std::string, int>& table) {
    std::string out = "{";
    for (const auto& [key, count] : table) out += (out.size() > 1 ? "," : "") + quoted(key) + ":" + std::to_string(count);
    return out + "}";
}

// The dump's lines as a JSON array; the board's dumps also go to the log, which is kept
// quiet here so that a tool's output holds only its own lines.
std::string lines(const std::string& dump) {
    std::string out = "[";
    std::istringstream in(dump);
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        out += (first ? "" : ",") + quoted(line);
        first = false;
    }
    return out + "]";
}

template <typename F>
std::string quietly(F dump) {
    eng::LogSink previous = eng::setLogSink([](const std::string&) {});
    std::string text = dump();
    eng::setLogSink(previous);
    return text;
}

void touch(eng::InputEvent::Type type, const eng::Vec2& at) {
    eng::InputEvent event;
    event.type = type;
    event.location = at;
    eng::Director::getInstance()->queueInput(event);
}

}  // namespace

bool TurnReplay::start(int level, long seed, bool keepGuide) {
    eng::Scene* stage = GameScene::createScene(level);
    if (!stage) return false;
    // Draws from here on follow the seed; those made while createScene ran came before it.
    srand48(seed);
    _scene = GameScene::getRunningGameScene();
    // board() prefers an adopted board, so one left from an earlier adopt() would hide the new
    // scene's board.
    _board = nullptr;
    eng::Director* director = eng::Director::getInstance();
    if (director->getRunningScene()) {
        director->replaceScene(stage);
    } else {
        director->runWithScene(stage);
    }
    // A board that does not settle in time also gives false, and the guide then stays up.
    if (!_scene || !settle()) return false;
    if (!keepGuide) dismissGuide();
    return true;
}

// A player taps the tutorial away before the first move; the replay does the same, so
// that its swaps reach the board.
void TurnReplay::dismissGuide() {
    if (eng::Node* guide = _scene->getChildByName("GuideLayer")) guide->removeFromParent();
}

MapLayer* TurnReplay::board() const {
    // The scene's board is looked up on each call and not kept, so a board the scene swaps in is
    // picked up.
    if (_board) return _board;
    return _scene ? _scene->_board : nullptr;
}

void TurnReplay::frame() { eng::Director::getInstance()->mainLoop(FRAME_SECONDS); }

bool TurnReplay::settle() {
    MapLayer* playing = board();
    if (!playing) return false;
    // One frame runs before the first check: the touches are only queued so far, and the board
    // would still look idle from the turn before.
    frame();
    for (float t = 0; !playing->isTurnOver(); t += FRAME_SECONDS) {
        // The limit counts game time, about 36,000 frames, however fast they run.
        if (t > MAX_SETTLE_SECONDS) return false;
        frame();
    }
    return true;
}

eng::Vec2 TurnReplay::cellCentre(int row, int col) const {
    MapLayer* playing = board();
    const eng::Vec2 point = board::cellPoint(row, col);
    return playing ? playing->_container->convertToWorldSpace(point) : point;
}

bool TurnReplay::swap(const Swap& swap) {
    const eng::Vec2 from = cellCentre(swap.r1, swap.c1);
    const eng::Vec2 to = cellCentre(swap.r2, swap.c2);
    touch(eng::InputEvent::Type::TOUCH_BEGAN, from);
    touch(eng::InputEvent::Type::TOUCH_MOVED, to);
    touch(eng::InputEvent::Type::TOUCH_ENDED, to);
    // True means that the board came to rest, not that it accepted the swap.
    return settle();
}

bool TurnReplay::tap(int row, int col) {
    const eng::Vec2 at = cellCentre(row, col);
    touch(eng::InputEvent::Type::TOUCH_BEGAN, at);
    touch(eng::InputEvent::Type::TOUCH_ENDED, at);
    return settle();
}

std::string TurnReplay::snapshot(const std::string& event, const Swap* swap, bool settled) const {
    const MapLayer* playing = board();
    if (!_scene || !playing) return "{\"event\":" + quoted(event) + ",\"error\":\"no play scene\"}";
    std::string out = "{\"event\":" + quoted(event);
    if (swap) {
        char cells[64];
        std::snprintf(cells, sizeof cells, ",\"swap\":[%d,%d,%d,%d]", swap->r1, swap->c1, swap->r2, swap->c2);
        out += cells;
    }
    // The value goes in as it is, so it must already be JSON; texts need quoted() first.
    auto field = [&out](const char* key, const std::string& value) { out += ",\"" + std::string(key) + "\":" + value; };
    auto number = [&field](const char* key, int value) { field(key, std::to_string(value)); };
    number("level", _scene->_curLevel);
    number("moves", _scene->_moves);
    number("movesUsed", _scene->_movesUsed);
    number("movesLeft", _scene->getMovesLeft());
    number("score", _scene->_score);
    number("skillEnergy", _scene->_skillEnergy);
    field("targets", counts(_scene->_targets));
    field("eliminated", counts(_scene->_eliminated));
    number("gameState", playing->_gameState);
    number("stars", _scene->_stars);
    field("gameOver", _scene->_gameOver ? "true" : "false");
    field("settled", settled ? "true" : "false");
    field("board", lines(quietly([playing] { return playing->printElement(); })));
    field("obs", lines(quietly([playing] { return playing->printObs(); })));
    return out + "}";
}

unsigned long long TurnReplay::boardHash() const {
    const MapLayer* playing = board();
    if (!playing) return 0;
    std::string text = quietly([playing] { return playing->printElement() + playing->printObs(); });
    unsigned long long hash = 14695981039346656037ull;
    // The multiplication wraps at 64 bits by design, and reading the bytes as unsigned keeps high
    // ones from being sign-extended.
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}
