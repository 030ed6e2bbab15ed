/*
 * Closes the books on a lost attempt, then shows which targets were met and offers a replay or the
 * level map. initLoss() clears the level's items and saves before it loads the layout, so both are
 * done even if the popup cannot be built. showTargets() fills the slots in map order and
 * placeTargets() then spaces them by key count. Each button goes dim on its first accepted
 * release, and that dimness blocks a second one.
 */
#include "game/play/GameLossLayer.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "game/host/HostCalls.h"
#include "game/play/GameScene.h"
#include "game/play/PopupLookup.h"
#include "game/playerdata/QvDataManager.h"
#include "game/playerdata/QvHelper.h"
#include "game/playerdata/ScreenFlow.h"

namespace {

constexpr float BIG_SLOT_SCALE = 1.3f;

// By key count 1 to 5; the slots keep y 0 within their panel.
constexpr GameLossLayer::Placing PLACINGS[GameLossLayer::TARGET_SLOTS - 1] = {
    {{205}, BIG_SLOT_SCALE},
    {{141, 265}, BIG_SLOT_SCALE},
    {{126, 209, 296}, 0},
    {{74, 169, 264, 359}, 0},
    {{44, 129, 215, 300, 386}, 0},
};

// Accepts null, so the result of a failed lookup can be passed straight in.
void setShown(eng::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

GameLossLayer* GameLossLayer::create(const std::map<std::string, int>& remaining, int level) {
    return eng::createWith(&GameLossLayer::initLoss, remaining, level);
}

const GameLossLayer::Placing* GameLossLayer::placingFor(int keys) {
    if (keys < 1 || keys >= TARGET_SLOTS) return nullptr;
    // Three keys read PLACINGS[2]: x 126, 209 and 296, with scale 0.
    return &PLACINGS[keys - 1];
}

bool GameLossLayer::initLoss(const std::map<std::string, int>& remaining, int level) {
    if (!MyBaseLayer::init()) return false;
    setName("GameLossLayer");
    xGetInsert(1);
    _lossLevel = level;
    // Cleared ahead of saveData(), so the save runs on data that has already lost the items.
    QvDataManager::getInstance()->clearLevelItems();
    QvHelper::getInstance()->removeGuideHand();
    QvDataManager::getInstance()->saveData();
    _rootNode = eng::LayoutReader::createNode(LAYOUT_FILE);
    if (!_rootNode) return false;
    addChild(_rootNode);
    PopupLookup lookup(LAYOUT_FILE);
    _againButton = lookup.need(_rootNode, "again");
    if (_againButton) _againButton->addTouchEventListener([this](eng::Ref* s, auto t) { againCallback(s, t); });
    _closeButton = lookup.need(_rootNode, "close");
    if (_closeButton) _closeButton->addTouchEventListener([this](eng::Ref* s, auto t) { closeCallback(s, t); });
    showTargets(lookup, remaining);
    return true;
}

// The layout has TARGET_SLOTS places; further keys are left out.
void GameLossLayer::showTargets(const PopupLookup& lookup, const std::map<std::string, int>& remaining) {
    eng::Widget* panel = lookup.needChild(_rootNode, "panel_target");
    int slot = 1;
    for (const auto& [key, left] : remaining) {
        if (slot > TARGET_SLOTS) break;
        // The slot number advances even when the widget is missing, so the second key stays with
        // target_2, as placeTargets() expects.
        eng::Widget* place = lookup.needChild(panel, PopupLookup::numbered("target_%d", slot++));
        if (!place) continue;
        place->setVisible(true);
        if (auto* picture = dynamic_cast<eng::ImageView*>(lookup.needChild(place, "target"))) {
            picture->loadTexture(PopupLookup::targetPicture(key));
        }
        // Both marks are set each time, so exactly one shows whatever the layout's defaults are.
        setShown(lookup.needChild(place, "true"), left == 0);
        setShown(lookup.needChild(place, "false"), left != 0);
    }
    // Continues where the loop stopped: two keys leave slot at 3, so places 3 to 6 are hidden;
    // with six or more keys it is already 7 and nothing is hidden.
    for (; slot <= TARGET_SLOTS; ++slot) setShown(lookup.needChild(panel, PopupLookup::numbered("target_%d", slot)), false);
    placeTargets(panel, static_cast<int>(remaining.size()));
}

void GameLossLayer::placeTargets(eng::Widget* panel, int keys) {
    const Placing* placing = placingFor(keys);
    if (!panel || !placing) return;
    for (int i = 0; i < keys; ++i) {
        eng::Widget* place = eng::findChildWidget(panel, PopupLookup::numbered("target_%d", i + 1));
        if (!place) continue;
        place->setPosition(placing->x[i], 0);
        // Two keys are enlarged to 1.3; from three on the table holds 0, which must not be applied
        // or the slots would shrink to nothing.
        if (placing->scale > 0) place->setScale(placing->scale);
    }
}

// The replay takes this popup down with the rest of the screen; it is kept alive until
// the handler is done and not touched after.
void GameLossLayer::againCallback(eng::Ref*, eng::Widget::TouchEventType type) {
    // Brightness serves as the awake flag: it is cleared before the restart, so a repeated release
    // returns here.
    if (!eng::Widget::released(type) || !_againButton || !_againButton->isBright()) return;
    QvHelper::getInstance()->playButtonSound();
    _againButton->setTouchEnabled(false);
    _againButton->setBright(false);
    retain();
    if (GameScene* game = GameScene::getRunningGameScene()) game->restart();
    release();
}

void GameLossLayer::closeCallback(eng::Ref*, eng::Widget::TouchEventType type) {
    if (!eng::Widget::released(type) || !_closeButton || !_closeButton->isBright()) return;
    QvHelper::getInstance()->playButtonSound();
    _closeButton->setTouchEnabled(false);
    _closeButton->setBright(false);
    openLevelMap(_lossLevel);
}

// Sends a made-up ENDED through the button's own handler, so the back key gets the same sound and
// the same once-only guard; the sender is ignored.
void GameLossLayer::close() { closeCallback(_closeButton, eng::Widget::TouchEventType::ENDED); }
