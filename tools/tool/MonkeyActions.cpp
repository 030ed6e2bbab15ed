#include "tools/tool/MonkeyActions.h"

#include <cstdio>

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "game/board/MapLayer.h"
#include "game/play/GameScene.h"
#include "game/play/TurnReplay.h"
#include "tools/tool/DriveGame.h"
#include "tools/tool/DriveNodes.h"
#include "tools/tool/DrivePath.h"

namespace {

constexpr float SCREEN_WIDTH = 640;
constexpr float SCREEN_HEIGHT = 1136;
constexpr int BOARD_CELLS = 9;

void collect(eng::Node* node, std::vector<eng::Node*>& found) {
    if (!node->isVisible()) return;
    auto* widget = dynamic_cast<eng::Widget*>(node);
    if (widget && widget->isTouchEnabled()) found.push_back(node);
    for (eng::Node* child : node->getChildren()) collect(child, found);
}

// Coordinates printed so that the script reads back the very float tapped.
std::string point(const char* command, float x, float y) {
    char text[96];
    std::snprintf(text, sizeof text, "%s %.9g %.9g", command, x, y);
    return text;
}

bool onScreen(const eng::Vec2& at) { return at.x >= 0 && at.x <= SCREEN_WIDTH && at.y >= 0 && at.y <= SCREEN_HEIGHT; }

eng::Vec2 centreOf(const eng::Node* node) {
    const eng::Size& size = node->getContentSize();
    return node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
}

}  // namespace

std::vector<eng::Node*> MonkeyActions::touchableWidgets() {
    std::vector<eng::Node*> found;
    if (eng::Node* stage = eng::Director::getInstance()->getRunningScene()) collect(stage, found);
    return found;
}

MonkeyStep MonkeyActions::make(MonkeyStep::Kind kind, std::vector<std::string> lines) {
    MonkeyStep step;
    step.kind = kind;
    step.lines = std::move(lines);
    step.lines.push_back(STEP_WAIT);
    return step;
}

// The board of an undecided attempt with nothing over it, armed with an item or the skill
// (which then takes the board's touches) or not.
bool MonkeyActions::boardIsPlayable(bool armed) {
    const GameScene* game = GameScene::getRunningGameScene();
    return game && game->_board && game->_board->_gameState == 0 && game->_board->isArmed() == armed &&
           DriveNodes::popupNames().empty() && !eng::Director::getInstance()->isInTransition();
}

// A game that ended itself (its quit question answered yes) takes nothing more: the player
// launches it again.
MonkeyStep MonkeyActions::next(bool killDue) {
    if (DriveGame::hasEnded()) return make(MonkeyStep::Kind::RESTART, {"restart"});
    if (killDue) return kill();
    const int roll = _random.below(1000);
    if (roll < 550 && boardIsPlayable(false)) return boardMove();
    if (roll < 550 && boardIsPlayable(true)) return applyOnCell();
    if (roll < 820 || roll >= 1000) return tapWidget();
    if (roll < 870) return tapPoint();
    if (roll < 910) return make(MonkeyStep::Kind::BACK, {"key back"});
    if (roll < 930) return background();
    if (roll < 970) return clockMove();
    if (roll < 985) return make(MonkeyStep::Kind::RESTART, {"restart"});
    return kill();
}

MonkeyStep MonkeyActions::tapWidget() {
    std::vector<eng::Node*> widgets = DrivePath::reachable(touchableWidgets());
    std::vector<eng::Node*> tappable;
    for (eng::Node* widget : widgets) {
        if (onScreen(centreOf(widget))) tappable.push_back(widget);
    }
    if (tappable.empty()) return tapPoint();
    eng::Node* chosen = tappable[static_cast<size_t>(_random.below(static_cast<int>(tappable.size())))];
    const eng::Vec2 at = centreOf(chosen);
    return make(MonkeyStep::Kind::TAP, {point("tap", at.x, at.y) + "  # " + DrivePath::fullPath(chosen)});
}

MonkeyStep MonkeyActions::tapPoint() {
    const float x = static_cast<float>(_random.below(static_cast<int>(SCREEN_WIDTH) + 1));
    const float y = static_cast<float>(_random.below(static_cast<int>(SCREEN_HEIGHT) + 1));
    return make(MonkeyStep::Kind::TAP_POINT, {point("tap", x, y)});
}

// Mostly the bot's move; now and then a swap of two neighbours drawn at random, which the
// game may refuse.
MonkeyStep MonkeyActions::boardMove() {
    if (_random.below(5) > 0) return make(MonkeyStep::Kind::BOT, {"bot 1"});
    const int row = _random.below(BOARD_CELLS);
    const int column = _random.below(BOARD_CELLS - 1);
    const bool across = _random.below(2) == 0;
    char text[64];
    if (across) std::snprintf(text, sizeof text, "swap %d %d %d %d", row, column, row, column + 1);
    else std::snprintf(text, sizeof text, "swap %d %d %d %d", column, row, column + 1, row);
    return make(MonkeyStep::Kind::SWAP, {text});
}

// An armed item or skill goes where a finger lands on the board; the other taps may cancel it.
MonkeyStep MonkeyActions::applyOnCell() {
    TurnReplay cells;
    cells.adopt(GameScene::getRunningGameScene());
    const int row = _random.below(BOARD_CELLS);
    const int column = _random.below(BOARD_CELLS);
    const eng::Vec2 at = cells.cellCentre(row, column);
    const std::string cell = "  # cell " + std::to_string(row) + " " + std::to_string(column);
    return make(MonkeyStep::Kind::TAP, {point("tap", at.x, at.y) + cell});
}

MonkeyStep MonkeyActions::background() {
    char away[32];
    std::snprintf(away, sizeof away, "wait %d", 1 + _random.below(600));
    return make(MonkeyStep::Kind::BACKGROUND, {"background", away, "foreground"});
}

// Minutes, hours or days: energy refills, a new day, a sign-in week broken.
MonkeyStep MonkeyActions::clockMove() {
    static const int UNITS[] = {60, 3600, 86400};
    const int unit = UNITS[_random.below(3)];
    char text[32];
    std::snprintf(text, sizeof text, "clock +%d", unit * (1 + _random.below(unit == 86400 ? 3 : 30)));
    return make(MonkeyStep::Kind::CLOCK, {text});
}

// At a random moment: up to a second after the last step, animations half way.
MonkeyStep MonkeyActions::kill() {
    char text[32];
    std::snprintf(text, sizeof text, "wait %.3f", between(0, 1));
    return make(MonkeyStep::Kind::KILL, {text, "kill"});
}
