/*
 * Lets script on the web page observe the running game and find where to tap, through exported C
 * functions that answer in JSON text. One reports the whole state, two give points as fractions of
 * the canvas, and one pauses the scene's nodes. They look up the running scene or game afresh on
 * each call and answer null, false or empty values while there is none. They share one answer
 * string, so a caller must copy the text before calling again. Touch, sound and background
 * readings need the platform installed first; until then they are 0 or false.
 */
#include "game/WebTestHook.h"

#include <emscripten.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/io/SettingsStore.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/web/WebStorage.h"
#include "engine/scene/Scene.h"
#include "game/board/BoardEffects.h"
#include "game/board/EliminateElement.h"
#include "game/board/MapLayer.h"
#include "game/board/MoveSearch.h"
#include "game/menus/MyBaseLayer.h"
#include "game/play/GameScene.h"
#include "game/play/TurnReplay.h"

namespace {

// Null until install() runs, so each use checks it. Only the pointer is kept: the platform must
// outlive the calls made here.
eng::SdlPlatform* hooked = nullptr;
// Static storage keeps the returned c_str() valid after the function returns, until the next
// exported call overwrites it.
std::string answer;

std::string quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// A design point as fractions of the canvas from its top left.
std::string point(const eng::Vec2& design) {
    const eng::Size size = eng::Director::getInstance()->getOpenGLView()->getDesignResolutionSize();
    std::ostringstream out;
    // Design y grows upwards and canvas y downwards, hence the 1 - y. In a 640 x 960 design, (160,
    // 720) gives [0.25,0.25].
    out << "[" << design.x / size.width << "," << 1 - design.y / size.height << "]";
    return out.str();
}

void collectPopups(const eng::Node* node, std::string& out) {
    for (const eng::Node* child : node->getChildren()) {
        // The comma goes before every name but the first. The search also goes on inside a match,
        // so a popup nested in another is listed right after it.
        if (dynamic_cast<const MyBaseLayer*>(child)) out += (out.empty() ? "" : ",") + quote(child->getName());
        collectPopups(child, out);
    }
}

std::string screenName(const eng::Node* stage) {
    for (const eng::Node* child : stage->getChildren()) {
        // Only direct children of the scene count; popups and unnamed nodes are passed over, and
        // the first one left names the screen.
        if (!dynamic_cast<const MyBaseLayer*>(child) && !child->getName().empty()) return child->getName();
    }
    return "";
}

std::string boardState(const GameScene* game) {
    // The same keys appear with or without a board, and no braces, since the caller splices this
    // into its own object.
    if (!game || !game->_board) return "\"movesLeft\":null,\"gameState\":null,\"busy\":false";
    return "\"movesLeft\":" + std::to_string(game->getMovesLeft()) + ",\"gameState\":" +
           std::to_string(game->_board->_gameState) + ",\"busy\":" + (game->_board->isTurnOver() ? "false" : "true");
}

// Front-most first, children before their node, hidden nodes passed by.
eng::Node* findVisible(eng::Node* root, const std::string& name) {
    const std::vector<eng::Node*>& children = root->getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // Skipping here drops the whole subtree, so a visible child of a hidden node is not found
        // either.
        if (!(*child)->isVisible()) continue;
        if (eng::Node* found = findVisible(*child, name)) return found;
        if ((*child)->getName() == name) return *child;
    }
    return nullptr;
}

// The frames run and drawn, and whether the game is in the background or held for another tab.
std::string pageState() {
    eng::Director* director = eng::Director::getInstance();
    const bool background = hooked && hooked->isInBackground();
    const eng::FrameCost& cost = director->getLastFrameCost();
    // A frame cost with no window pixels reports 0 instead of dividing by zero.
    const double share = cost.windowPixels > 0 ? cost.pixelsRedrawn / cost.windowPixels : 0;
    return ",\"frames\":" + std::to_string(director->getTotalFrames()) + ",\"redrawn\":" + std::to_string(share) +
           ",\"drawn\":" + std::to_string(director->getDrawnFrames()) + ",\"background\":" +
           (background ? "true" : "false") + ",\"held\":" + (eng::WebStorage::isHeldElsewhere() ? "true" : "false");
}

// Reaches only the nodes present at the time of the call; nodes added later are not paused by it.
void pauseTree(eng::Node* node) {
    node->pause();
    for (eng::Node* child : node->getChildren()) pauseTree(child);
}

}  // namespace

void WebTestHook::install(eng::SdlPlatform& platform) { hooked = &platform; }

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* sugarfall_web_state() {
    eng::Node* stage = eng::Director::getInstance()->getRunningScene();
    const GameScene* game = GameScene::getRunningGameScene();
    std::string popups;
    if (stage) collectPopups(stage, popups);
    answer = "{\"screen\":" + quote(stage ? screenName(stage) : "") + ",\"popups\":[" + popups + "]";
    answer += ",\"level\":" + (game ? std::to_string(game->_curLevel) : std::string("null"));
    // Before the game runs, the saved data may still be on its way in from the browser's
    // storage: a read now would load an empty store, which the game would then save.
    const int maxLevel = stage ? eng::SettingsStore::getInstance()->getIntegerForKey("cur_max_level") : -1;
    answer += ",\"maxLevel\":" + (stage ? std::to_string(maxLevel) : std::string("null"));
    answer += "," + boardState(game);
    answer += ",\"touches\":" + std::to_string(hooked ? hooked->getInput().getTouchesBegun() : 0);
    const bool sound = hooked && hooked->isAudioOpen();
    answer += std::string(",\"sound\":") + (sound ? "true" : "false");
    // The player is asked only once audio is open, so music is never reported without sound.
    const bool music = sound && eng::AudioPlayer::getInstance()->isBackgroundMusicPlaying();
    answer += std::string(",\"music\":") + (music ? "true" : "false");
    answer += pageState() + "}";
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* sugarfall_web_move() {
    GameScene* game = GameScene::getRunningGameScene();
    MapLayer* board = game ? game->_board : nullptr;
    answer = "null";
    if (!board) return answer.c_str();
    // A move the board is already guiding the player to wins over a searched one.
    if (board->_guideFrom && board->_guideTo) {
        answer = "{\"from\":" + point(board::worldPoint(board->_guideFrom)) +
                 ",\"to\":" + point(board::worldPoint(board->_guideTo)) + "}";
        return answer.c_str();
    }
    MoveSearch search(*board);
    MoveSearch::Move move;
    if (!search.findMove(move)) return answer.c_str();
    // The search yields rows and columns; the replay helper, given the game first, turns them into
    // points.
    TurnReplay cells;
    cells.adopt(game);
    answer = "{\"from\":" + point(cells.cellCentre(move.from.row, move.from.col)) +
             ",\"to\":" + point(cells.cellCentre(move.to.row, move.to.col)) + "}";
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* sugarfall_web_node(const char* path) {
    eng::Node* node = eng::Director::getInstance()->getRunningScene();
    std::istringstream names(path);
    for (std::string name; node && std::getline(names, name, '/');) {
        // Each name is looked up at any depth below the node found before it. Empty names are
        // skipped, so "a//b" equals "a/b".
        if (!name.empty()) node = findVisible(node, name);
    }
    answer = "null";
    // A missing step leaves node null, and a path without names leaves it at the scene itself;
    // both answer null.
    if (!node || node == eng::Director::getInstance()->getRunningScene()) return answer.c_str();
    const eng::Size size = node->getContentSize();
    answer = "{\"at\":" + point(node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2))) + "}";
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* sugarfall_web_still() {
    eng::Node* stage = eng::Director::getInstance()->getRunningScene();
    if (stage) pauseTree(stage);
    answer = stage ? "true" : "false";
    return answer.c_str();
}
}
