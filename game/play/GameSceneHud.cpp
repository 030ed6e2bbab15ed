// The play screen around the board: built from its layout, and the counters' refreshes.

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LayoutTimeline.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/WidgetLookup.h"
#include "game/board/MapLayer.h"
#include "game/menus/BadgeNumber.h"
#include "game/play/GameScene.h"
#include "game/play/GuideLayer.h"
#include "game/playerdata/QvDataManager.h"
#include "game/playerdata/QvItem.h"
#include "game/playerdata/RoleSkill.h"
#include "game/playerdata/SlowDecoration.h"

namespace {

constexpr const char* BOTTLE_MOUTH_PICTURE = "res/GameLayer/glass_bottle_mouth.png";
constexpr const char* HELP_PICTURE = "res/GameLayer/helpButton.png";
constexpr eng::Vec2 HELP_RAISED_POINT(487, 1112);
// The board's middle sits this high on the screen, centred across "panel_map".
constexpr float BOARD_MIDDLE_Y = 553;

struct Spot {
    float x;
    float y;
};

// Target icon places within their parent, by the number of targets (row n - 1 for n).
constexpr Spot TARGET_SPOTS[GameScene::TARGET_ICONS][GameScene::TARGET_ICONS] = {
    {{87, 99}},
    {{121, 99}, {45, 99}},
    {{121, 75}, {45, 75}, {84, 135}},
    {{121, 63}, {48, 63}, {48, 123}, {121, 123}},
    {{121, 52}, {48, 52}, {48, 142}, {121, 142}, {84, 96}},
    {{121, 52}, {48, 52}, {30, 120}, {89, 158}, {143, 119}, {87, 99}},
};

std::string numbered(const char* format, int number) {
    char name[48];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

// Lookups below `root` that log a widget the layout lacks (nothing when there is no
// layout at all: the reader has said so).
eng::Widget* need(const eng::Node* root, const std::string& name) {
    return root ? eng::requireWidget(root, name, GameScene::LAYOUT_FILE) : nullptr;
}

template <typename T>
T* needAs(const eng::Node* root, const std::string& name, const char* kind) {
    return root ? eng::WidgetLookup::requireWidgetAs<T>(root, name, GameScene::LAYOUT_FILE, kind) : nullptr;
}

eng::Widget* needChild(const eng::Node* parent, const std::string& name) {
    if (!parent) return nullptr;
    eng::Widget* child = eng::findChildWidget(parent, name);
    if (!child) {
        eng::log("layout \"%s\": widget \"%s\" has no direct child widget \"%s\"", GameScene::LAYOUT_FILE,
                 parent->getName().c_str(), name.c_str());
    }
    return child;
}

// The picture of a target key: pieces "e<id>", obstructions "o<id>".
std::string targetPicture(const std::string& key) {
    int id = std::atoi(key.c_str() + 1);
    return numbered(key[0] == 'e' ? "element/e_%d_0.png" : "obstruction/ob_%d.png", id);
}

void setShown(eng::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

void GameScene::loadLayout() {
    _root = eng::LayoutReader::createNode(LAYOUT_FILE);
    if (!_root) return;
    addChild(_root);
    eng::LayoutTimeline* timeline = eng::LayoutReader::createTimeline(LAYOUT_FILE);
    if (!timeline) return;
    SlowDecoration::run(_root, timeline);
    timeline->gotoFrameAndPlay(0, true);
}

// Without the layout's panel the board goes straight onto the scene, centred the same way.
void GameScene::placeBoard() {
    _board = MapLayer::create(_curLevel, this);
    if (!_board) return;
    eng::Widget* panel = need(_root, "panel_map");
    float width = eng::Director::getInstance()->getVisibleSize().width;
    if (panel) {
        panel->setLocalZOrder(1);
        panel->addChild(_board);
        width = panel->getContentSize().width;
    } else {
        addChild(_board, 1);
    }
    _board->setPosition(width * 0.5f - _board->getMapMidX(), BOARD_MIDDLE_Y - _board->getMapMidY());
}

// A missing picture is logged by the sprite; an empty one stands in so that the items
// can still hide and show it.
void GameScene::addBottleMouth() {
    _bottleMouth = eng::Sprite::create(BOTTLE_MOUTH_PICTURE);
    if (!_bottleMouth) _bottleMouth = eng::Sprite::create();
    _bottleMouth->setScale(1.2f);
    _bottleMouth->setPosition(533, 1017);
    addChild(_bottleMouth, 13);
}

void GameScene::addHelpButton() {
    _helpButton = eng::Button::create(HELP_PICTURE);
    _helpButton->setName("bt_help");
    _helpButton->setPosition(580, 885);
    _helpButton->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
    _helpButton->setScale(1.5f);
    _helpButton->addTouchEventListener([this](eng::Ref* sender, eng::Widget::TouchEventType type) {
        helpCallBack(sender, type);
    });
    eng::Widget* bg = need(_root, "bg");
    eng::Node* parent = bg ? static_cast<eng::Node*>(bg) : this;
    parent->addChild(_helpButton, 0);
    keepHelpBesideBoard();
    auto* swing = eng::Sequence::create(eng::RotateTo::create(1.0f, 10), eng::RotateTo::create(1.0f, 0),
                                        eng::RotateTo::create(1.0f, -10), eng::RotateTo::create(1.0f, 0));
    SlowDecoration::run(_helpButton, eng::RepeatForever::create(swing));
}

// The bubble hangs under the jar, beside a board of up to 7 columns; a wider board would
// cover it, so it then hangs from the top band, between the moves and the pause button.
void GameScene::keepHelpBesideBoard() {
    if (!_board || !_helpButton->getParent()) return;
    eng::Node* parent = _helpButton->getParent();
    const eng::Rect box = _helpButton->getBoundingBox();
    const eng::Vec2 low = parent->convertToWorldSpace(box.origin);
    const eng::Rect bubble(low.x, low.y, box.size.width, box.size.height);
    if (!_board->coversWorldRect(bubble)) return;
    _helpButton->setPosition(parent->convertToNodeSpace(HELP_RAISED_POINT));
}

void GameScene::setUpTopCounters() {
    if (auto* level = needAs<eng::TextAtlas>(_root, "level", "TextAtlas")) level->setString(std::to_string(_curLevel));
    if (eng::Widget* pause = need(_root, "pause")) {
        pause->addTouchEventListener(
            [this](eng::Ref* sender, eng::Widget::TouchEventType type) { pauseCallback(sender, type); });
    }
}

void GameScene::setUpItemSlots() {
    for (int n = 1; n <= ITEM_SLOTS; ++n) {
        eng::Widget* slot = need(_root, numbered("item_%d", n));
        _itemSlots[n - 1] = slot;
        if (!slot) continue;
        if (eng::Widget* button = need(slot, "item_bt")) {
            button->setTag(n);
            button->addTouchEventListener(
                [this](eng::Ref* sender, eng::Widget::TouchEventType type) { itemCallback(sender, type); });
        }
        _itemAdds[n - 1] = need(slot, "add");
        _itemNumbers[n - 1] = needAs<eng::TextAtlas>(slot, "number", "TextAtlas");
        showItemCount(n);
        startSlotAnimations(slot, n);
    }
}

// A pulse now and then, and a bob in opposite phase to the neighbouring slots.
void GameScene::startSlotAnimations(eng::Widget* slot, int slotNumber) {
    float rest = 3.0f + static_cast<float>(lrand48() % 50) / 10.0f;
    auto* pulse = eng::Sequence::create(eng::DelayTime::create(rest),
                                        eng::CallFunc::create([slot] { slot->setScale(0.9f); }),
                                        eng::EaseElasticOut::create(eng::ScaleTo::create(1.5f, 1.0f), 0.3f));
    SlowDecoration::run(slot, eng::RepeatForever::create(pulse));

    const bool odd = slotNumber % 2 == 1;
    slot->setPositionY(slot->getPositionY() + (odd ? 20.0f : -20.0f));
    const float sign = odd ? -1.0f : 1.0f;
    float up = 2.0f + static_cast<float>(lrand48() % 10) / 10.0f;
    float down = 2.0f + static_cast<float>(lrand48() % 10) / 10.0f;
    auto* bob = eng::Sequence::create(eng::MoveBy::create(up, eng::Vec2(0, 40 * sign)),
                                      eng::MoveBy::create(down, eng::Vec2(0, -40 * sign)));
    SlowDecoration::runMove(slot, eng::RepeatForever::create(bob));
}

// The item panel darkens everything but the board's cells. The board's stencil is drawn
// with the clipping node's own transform, so the clipping node sits where the board's
// cells start and the panel is shifted back by as much to stay where the layout put it.
void GameScene::wrapItemPanel() {
    _itemPanel = need(_root, "panel_item_effect");
    if (!_itemPanel) return;
    _itemPanel->setVisible(false);
    if (!_board) return;
    eng::ClippingNode* clip = eng::ClippingNode::create(_board->_stencil);
    clip->setAlphaThreshold(1.0f);
    clip->setInverted(true);
    eng::Node* parent = _itemPanel->getParent();
    eng::Vec2 cells = parent->convertToNodeSpace(_board->_clipper->convertToWorldSpace(eng::Vec2(0, 0)));
    clip->setPosition(cells);
    parent->addChild(clip, _itemPanel->getLocalZOrder());
    _itemPanel->retain();
    _itemPanel->removeFromParentAndCleanup(false);
    clip->addChild(_itemPanel);
    _itemPanel->release();
    _itemPanel->setPosition(_itemPanel->getPosition() - cells);
}

void GameScene::setUpSkillAndHead() {
    _skillButton = need(_root, "bt_cover");
    if (_skillButton) {
        _skillButton->addTouchEventListener(
            [this](eng::Ref* sender, eng::Widget::TouchEventType type) { skillCallback(sender, type); });
    }
    _skillBar = needAs<eng::LoadingBar>(_root, "skill_bar", "LoadingBar");
    _skillFull = needChild(need(_root, "ex_skill"), "full_effect");
    updateSkillInfo();
    QvDataManager* data = QvDataManager::getInstance();
    if (auto* head = needAs<eng::ImageView>(_root, "head", "ImageView")) {
        head->loadTexture(data->getRoleFileName(data->getCurRole()));
    }
    if (eng::Widget* frame = need(_root, "ex_skill")) frame->setScale(0.8f);
    // The button wears the playing character's skill, as the offer and the hint show it.
    if (auto* face = dynamic_cast<eng::Button*>(_skillButton)) face->loadTextureNormal(RoleSkill::picture(data->getCurRole()));
}

// A level with a lesson opens with it; the character starts when it closes. The other
// levels start the character at once.
void GameScene::startGuideOrCharacter() {
    const bool guided = GuideLayer::hasGuide(_curLevel);
    _helpButton->setVisible(guided);
    _helpButton->setTouchEnabled(guided);
    if (guided) {
        openGuidePopup();
    } else {
        initgirlAction();
    }
}

void GameScene::setUpCounters() {
    _stepLabel = needAs<eng::TextAtlas>(_root, "step_left", "TextAtlas");
    if (_stepLabel) _stepLabel->setString(std::to_string(_moves));
    setUpStarBar();
    _scoreLabel = needAs<eng::TextAtlas>(_root, "score", "TextAtlas");
    if (_scoreLabel) _scoreLabel->setString("0");
    setUpTargetIcons();
    placeTargetIcons();
}

void GameScene::setUpStarBar() {
    _starBar = needAs<eng::LoadingBar>(_root, "bar", "LoadingBar");
    if (!_starBar) return;
    _starBar->setPercent(0);
    for (int i = 0; i < STAR_COUNT; ++i) {
        eng::Widget* holder = need(_starBar, numbered("star%d_bg", i + 1));
        _starNodes[i] = StarNodes{needChild(holder, "star"), needChild(holder, "star_effect")};
        setShown(_starNodes[i].star, false);
        setShown(_starNodes[i].glow, false);
    }
    _barTail = needChild(_starBar, "bar_tail");
}

// Keys in text order take the icons one by one ("e10" before "e2"); targets beyond the
// sixth have no icon.
void GameScene::setUpTargetIcons() {
    _targetIcons.clear();
    std::array<eng::Widget*, TARGET_ICONS> icons{};
    for (int k = 0; k < TARGET_ICONS; ++k) {
        icons[k] = need(_root, numbered("target_%d", k + 1));
        setShown(icons[k], false);
    }
    size_t k = 0;
    for (const auto& [key, required] : _targets) {
        if (k == icons.size()) break;
        eng::Widget* icon = icons[k++];
        if (!icon) continue;
        _targetIcons[key] = icon;
        if (auto* number = dynamic_cast<eng::TextAtlas*>(needChild(icon, "number"))) {
            number->setString(std::to_string(required));
        }
        setShown(needChild(icon, "finish"), false);
        icon->setVisible(true);
        if (auto* picture = dynamic_cast<eng::ImageView*>(icon)) picture->loadTexture(targetPicture(key));
    }
}

void GameScene::placeTargetIcons() {
    const size_t count = _targets.size();
    if (count < 1 || count > TARGET_ICONS) return;
    for (size_t k = 0; k < count; ++k) {
        const Spot& spot = TARGET_SPOTS[count - 1][k];
        if (eng::Widget* icon = eng::findWidget(_root, numbered("target_%d", static_cast<int>(k) + 1))) {
            icon->setPosition(spot.x, spot.y);
        }
    }
}

// The counter stays up at 0 (under the end popups, the offer and during the bonus); a
// bonus run that overspends never shows a negative count.
void GameScene::updateStepInfo() {
    if (!_stepLabel) return;
    _stepLabel->setVisible(true);
    _stepLabel->setString(std::to_string(std::max(getMovesLeft(), 0)));
}

void GameScene::updateScoreInfo() {
    if (_scoreLabel) _scoreLabel->setString(std::to_string(_score));
}

// Collecting every target fills the bar to 40 %; each bonus hit then adds 150 / _moves
// percent, so it reaches 100 % exactly when the three-star share of the moves is spent.
// A level without targets or moves leaves the bar where it is rather than divide by 0.
void GameScene::updateStarBarInfo(int remaining, int bonus) {
    if (!_starBar) return;
    double percent = _starBar->getPercent();
    if (!_gameOver) {
        const long long met = static_cast<long long>(_targetTotal) - remaining;
        if (_targetTotal > 0) percent = static_cast<float>(met * 40 / _targetTotal);
    } else if (_moves > 0) {
        percent += (bonus * 60) / (_moves * 0.4);
    }
    percent = std::min(percent, 100.0);
    _starBar->setPercent(static_cast<float>(percent));
    const int lit = percent >= 100 ? 3 : percent >= 70 ? 2 : percent >= 40 ? 1 : 0;
    for (int i = 0; i < lit; ++i) {
        setShown(_starNodes[i].star, true);
        setShown(_starNodes[i].glow, true);
    }
    if (_barTail) {
        _barTail->setPositionX(static_cast<float>(percent * _starBar->getContentSize().width / 100));
    }
}

void GameScene::updateItemInfo() {
    for (int n = 1; n <= ITEM_SLOTS; ++n) showItemCount(n);
}

void GameScene::showItemCount(int slotNumber) {
    const int count = QvDataManager::getInstance()->getItemNumber(static_cast<QvItem>(slotNumber));
    setShown(_itemAdds[slotNumber - 1], count < 1);
    eng::TextAtlas* number = _itemNumbers[slotNumber - 1];
    if (!number) return;
    number->setVisible(count >= 1);
    if (count >= 1) number->setString(BadgeNumber::text(count, BadgeNumber::BADGE_CHARS));
}

void GameScene::updateTargetInfo() { refreshTargets(true); }

void GameScene::updateTargetInfoText() { refreshTargets(false); }

void GameScene::refreshTargets(bool noteProgress) {
    bool progress = false;
    for (const auto& [key, required] : _targets) {
        auto found = _targetIcons.find(key);
        if (found == _targetIcons.end()) continue;
        const int remaining = getRemainingCount(key);
        auto* number = dynamic_cast<eng::TextAtlas*>(eng::findChildWidget(found->second, "number"));
        eng::Widget* finish = eng::findChildWidget(found->second, "finish");
        if (remaining == 0) {
            if (finish && !finish->isVisible()) progress = true;
            setShown(number, false);
            setShown(finish, true);
        } else if (number) {
            const std::string text = std::to_string(remaining);
            if (number->getString() != text) progress = true;
            number->setString(text);
        }
    }
    if (noteProgress && progress) girlControl(7, 0);
}
