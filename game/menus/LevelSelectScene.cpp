/*
 * Puts the level map together and keeps it running: open levels, the marker at the player's level,
 * the side panels and the way back from a played level. initWithLevel builds it in a fixed order
 * and starts runReturnSequence after the role unlocks, which times the rewards, the marker's walk
 * and the next level's popup by delays. Buttons and marker carry their level number as a tag, and
 * touchLevelCallback opens the start popup from that tag, for real presses and for the automatic
 * one. The newest map is shared through _selectScene and LevelMapHook until it leaves.
 */
#include "game/menus/LevelSelectScene.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LayoutTimeline.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetLookup.h"
#include "game/menus/LevelStartLayer.h"
#include "game/menus/PopupStack.h"
#include "game/menus/SignInWeek.h"
#include "game/playerdata/QvDataManager.h"
#include "game/playerdata/QvHelper.h"
#include "game/playerdata/SlowDecoration.h"

namespace {

// Leads from a level widget's position to the point that the highlight and the marker are placed
// by.
const eng::Vec2 HIGHLIGHT_OFFSET(25, 19);
// The marker picture's size: what a finger can press when the picture is missing.
const eng::Size MARKER_SIZE(88, 112);
// The marker leans in from beside its level, its tip on the button's shoulder, so it
// hides neither the level's stars nor the next level's lock.
constexpr float MARKER_SIDE = 60;
constexpr float MARKER_RISE = 40;
constexpr float MARKER_LEAN = 30;
constexpr float MARKER_REACH = 110;  // how far beside its level the marker takes room
constexpr float MARKER_BOB = 10;
constexpr float MARKER_BOB_SECONDS = 0.5f;
constexpr float DROP_SECONDS = 1.0f;
// The period of the elastic swing at the end of a start popup's drop.
constexpr float DROP_PERIOD = 0.3f;
constexpr float PANEL_CLOSE_SECONDS = 0.1f;

int lastLevel() { return QvDataManager::LEVEL_COUNT; }

}  // namespace

// The map now in use, or null; set in initWithLevel and cleared by the same map only.
LevelSelectScene* LevelSelectScene::_selectScene = nullptr;

eng::Scene* LevelSelectScene::createScene(int level, const Rewards& rewards, bool advanceMarker, bool openNextLevel,
                                          bool unused) {
    LevelSelectScene* layer = create(level, rewards, advanceMarker, openNextLevel, unused);
    if (!layer) return nullptr;
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(layer);
    return scene;
}

LevelSelectScene* LevelSelectScene::create(int level, const Rewards& rewards, bool advanceMarker, bool openNextLevel,
                                           bool unused) {
    return eng::createWith(&LevelSelectScene::initWithLevel, level, rewards, advanceMarker, openNextLevel, unused);
}

LevelSelectScene::~LevelSelectScene() {
    // The callback captures this map, so it is taken off the scroll view before the map is gone.
    if (_mapScroll) _mapScroll->setMovedCallback(nullptr);
    // A new map may be built before the old one dies. Without the comparison the old map would
    // wipe out the new one's registration.
    if (_selectScene == this) _selectScene = nullptr;
    if (LevelMapHook::getCurrent() == this) LevelMapHook::setCurrent(nullptr);
}

void LevelSelectScene::onExit() {
    Layer::onExit();
    // Cleared on leaving the stage as well as on destruction, since a map can stay in memory after
    // its exit, and one that was never entered gets no exit.
    if (_selectScene == this) _selectScene = nullptr;
    if (LevelMapHook::getCurrent() == this) LevelMapHook::setCurrent(nullptr);
}

// In the order the map is put together: the return sequence waits for the characters'
// unlock flights, and the sign-in popup comes last, over everything.
bool LevelSelectScene::initWithLevel(int level, const Rewards& rewards, bool advanceMarker, bool openNextLevel, bool) {
    if (!Layer::init()) return false;
    setName("ItemInfoLayer");
    _selectScene = this;
    LevelMapHook::setCurrent(this);
    _soundPresses = 0;
    loadLayout();
    if (!_rootNode) return false;
    // The level is brought into range first, so 0 or a number past the end still gives the marker
    // and the scroll a level to go to.
    int focus = std::clamp(level, 1, lastLevel());
    setUpLevels();
    placeMarker(focus);
    showRoleMarks();
    _unlanded = rewards;
    setUpCounters();
    scrollToLevel(focus);
    _backgrounds.update();
    setUpMenuButtons();
    float delay = unlockRolesByProgress();
    // The rewards arrive by reference but are copied into the action, which runs after this call
    // and its caller's list may be over.
    runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::CallFunc::create([=, this] {
        runReturnSequence(focus, rewards, advanceMarker, openNextLevel);
    })));
    registerBackKey();
    openSignInOfTheDay(advanceMarker);
    return true;
}

eng::Widget* LevelSelectScene::widget(const std::string& name) const {
    return eng::requireWidget(_rootNode, name, LAYOUT_FILE);
}

void LevelSelectScene::loadLayout() {
    _rootNode = eng::LayoutReader::createNode(LAYOUT_FILE);
    if (!_rootNode) return;
    addChild(_rootNode);
    eng::LayoutTimeline* timeline = eng::LayoutReader::createTimeline(LAYOUT_FILE);
    if (timeline) {
        SlowDecoration::run(_rootNode, timeline);
        timeline->gotoFrameAndPlay(0, true);
    }
    // Without the scroll view _mapScroll stays null. The level, marker and scroll steps test for
    // that and do nothing, so the menus still come up.
    _mapScroll = eng::WidgetLookup::requireWidgetAs<eng::ScrollView>(_rootNode, "scrollbg", LAYOUT_FILE, "ScrollView");
    if (!_mapScroll) return;
    _mapScroll->setScrollBarEnabled(false);
    _backgrounds.attach(_mapScroll);
    _mapScroll->setMovedCallback([this] { _backgrounds.update(); });
    _mapScroll->addTouchEventListener([this](eng::Ref* sender, TouchType type) { clickMap(sender, type); });
}

// Levels 1 to the highest passed + 1 are open; the list ends at the first level missing.
void LevelSelectScene::setUpLevels() {
    if (!_mapScroll) return;
    QvDataManager* data = QvDataManager::getInstance();
    for (int n = 1;; ++n) {
        eng::Widget* level = eng::findWidget(_mapScroll, "level_" + std::to_string(n));
        if (!level) break;
        auto* button = dynamic_cast<eng::Button*>(eng::findChildWidget(level, "bt_level_able"));
        eng::Widget* locked = eng::findChildWidget(level, "img_level_dis");
        // An incomplete level is skipped and the walk goes on; only a missing level widget ends
        // it.
        if (!button || !locked) continue;
        // touchLevelCallback reads the level from this tag.
        button->setTag(n);
        button->addTouchEventListener([this](eng::Ref* sender, TouchType type) { touchLevelCallback(sender, type); });
        // Levels drawn beyond the last playable one have no stars to look up.
        int stars = n <= lastLevel() ? data->getLevelStar(n) : 0;
        for (int i = 1; i <= 3; ++i)
            if (eng::Widget* star = eng::findChildWidget(button, "img_star_" + std::to_string(i))) star->setVisible(i <= stars);
        // With 4 as the highest passed, levels 1 to 5 are open; with 0, only level 1.
        bool open = n <= data->getCurMaxLevel() + 1;
        locked->setVisible(!open);
        button->setVisible(open);
    }
}

void LevelSelectScene::placeMarker(int focus) {
    eng::Widget* level = _mapScroll ? eng::findWidget(_mapScroll, "level_" + std::to_string(focus)) : nullptr;
    if (!level) return;
    eng::Vec2 spot = level->getPosition();
    eng::Widget* background = eng::findChildWidget(_mapScroll, "bg");
    if (eng::Widget* highlight = background ? eng::findChildWidget(background, "part_active_level") : nullptr)
        highlight->setPosition(spot + HIGHLIGHT_OFFSET);
    eng::Widget* marker = widget("head_tip");
    if (!marker) return;
    QvDataManager* data = QvDataManager::getInstance();
    if (auto* head = dynamic_cast<eng::ImageView*>(eng::findChildWidget(marker, "head")))
        head->loadTexture(data->getRoleFileName(data->getCurRole()));
    // Zero seconds places the marker at once. The bobbing below is relative and goes up and down
    // by the same amount, so it needs the right place first and returns to it.
    setMarkerAt(marker, focus, 0);
    auto* bob = eng::Sequence::create(eng::MoveBy::create(MARKER_BOB_SECONDS, eng::Vec2(0, MARKER_BOB)),
                                      eng::MoveBy::create(MARKER_BOB_SECONDS, eng::Vec2(0, -MARKER_BOB)));
    SlowDecoration::runMove(marker, eng::RepeatForever::create(bob));
    // The marker covers part of the map beside its level, so it acts as a second button for that
    // level and needs the same tag.
    marker->setTag(focus);
    if (marker->getContentSize().width <= 0 || marker->getContentSize().height <= 0) marker->setContentSize(MARKER_SIZE);
    marker->setTouchEnabled(true);
    marker->addTouchEventListener([this](eng::Ref* sender, TouchType type) { touchLevelCallback(sender, type); });
}

// The side away from the levels before and after it, unless that runs off the map.
float LevelSelectScene::markerSide(int focus) const {
    // lean adds up how far the neighbours lie to the right; a positive sum sends the marker left.
    // At x 300 with neighbours at 200 and 250 the sum is -150, so it stands on the right. On a map
    // 640 wide a level at x 560 would reach 670, so there the side flips. The first and last
    // levels have one neighbour to count.
    const float x = levelCentre(focus).x;
    float lean = 0;
    for (int other : {focus - 1, focus + 1}) {
        if (other >= 1 && other <= lastLevel()) lean += levelCentre(other).x - x;
    }
    float side = lean > 0 ? -1.0f : 1.0f;
    const float width = _mapScroll ? _mapScroll->getInnerContainerSize().width : 0;
    if (x + side * MARKER_REACH < 0 || x + side * MARKER_REACH > width) side = -side;
    return side;
}

// A missing level gives the zero point, so callers that must not move there look for the level
// themselves first.
eng::Vec2 LevelSelectScene::levelCentre(int n) const {
    eng::Widget* level = _mapScroll ? eng::findWidget(_mapScroll, "level_" + std::to_string(n)) : nullptr;
    return level ? level->getPosition() + HIGHLIGHT_OFFSET : eng::Vec2::ZERO;
}

// For a centre at (300, 500) and the right side the marker goes to (360, 540) and leans by 30; the
// left side mirrors x and lean. The lean changes at once even when the move takes time.
void LevelSelectScene::setMarkerAt(eng::Widget* marker, int focus, float seconds) {
    const float side = markerSide(focus);
    const eng::Vec2 spot = levelCentre(focus) + eng::Vec2(side * MARKER_SIDE, MARKER_RISE);
    marker->setRotation(side * MARKER_LEAN);
    if (seconds > 0) {
        marker->runAction(eng::MoveTo::create(seconds, spot));
    } else {
        marker->setPosition(spot);
    }
}

void LevelSelectScene::showRoleMarks() {
    QvDataManager* data = QvDataManager::getInstance();
    // Role 1 has no lock mark, so the walk starts at 2; the array counts from 0.
    for (int role = 2; role <= QvDataManager::ROLE_COUNT; ++role)
        if (eng::Widget* mark = widget("head_unlock_" + std::to_string(role))) mark->setVisible(!data->_roleUnlocked[role - 1]);
}

// A map no taller than its view has nowhere to scroll: it shows its top.
float LevelSelectScene::scrollPercentFor(float innerHeight, float viewHeight, float y) {
    if (innerHeight <= viewHeight) return 0;
    // Puts y in the middle of the view. Heights count up from the bottom and percent down from the
    // top: with a map of 3000, a view of 1000 and y 2000 it is (3000 - 500 - 2000) / 2000, or 25
    // percent. A level at y 200 gives 1.15 and is held at 100, so the map does not scroll past its
    // end.
    float p = (innerHeight - viewHeight * 0.5f - y) / (innerHeight - viewHeight);
    return std::clamp(p, 0.0f, 1.0f) * 100;
}

void LevelSelectScene::scrollToLevel(int focus) {
    eng::Widget* level = _mapScroll ? eng::findWidget(_mapScroll, "level_" + std::to_string(focus)) : nullptr;
    if (!level) return;
    // The map starts at its bottom and travels to the level after SCROLL_DELAY.
    _mapScroll->jumpToBottom();
    float percent = scrollPercentFor(_mapScroll->getInnerContainerSize().height, _mapScroll->getContentSize().height,
                                     level->getPositionY());
    eng::ScrollView* scroll = _mapScroll;
    runAction(eng::Sequence::create(eng::DelayTime::create(SCROLL_DELAY), eng::CallFunc::create([scroll, percent] {
        scroll->scrollToPercentVertical(percent, SCROLL_SECONDS, true);
    })));
}

void LevelSelectScene::runReturnSequence(int level, const Rewards& rewards, bool advance, bool openNextLevel) {
    float wait = 0;
    QvDataManager* data = QvDataManager::getInstance();
    // The last fly-in's value is the wait for the steps below; with no rewards it stays 0 and the
    // landing is done at once.
    for (const auto& [item, count] : rewards) wait = data->flyInPaidReward(item, count);
    if (wait == 0) landAllRewards();
    // After the last level there is no next one, so the marker and the popup stay with it.
    int next = std::min(level + 1, lastLevel());
    float marker = 0;
    if (advance) {
        runAction(eng::Sequence::create(eng::DelayTime::create(wait), eng::CallFunc::create([this, next] { advanceMarker(next); })));
        marker = MARKER_SECONDS;
    }
    if (!openNextLevel) return;
    // The popup waits for the rewards and, if the marker walks, for MARKER_SECONDS more. Without a
    // walk it opens right after the rewards.
    runAction(eng::Sequence::create(eng::DelayTime::create(wait + marker), eng::CallFunc::create([this, next] {
        eng::Widget* level = _mapScroll ? eng::findWidget(_mapScroll, "level_" + std::to_string(next)) : nullptr;
        // Acts as a released press on the level's button, so the popup opens by the same path and
        // under the same checks as a tap. Without that button nothing opens.
        if (eng::Widget* button = level ? eng::findChildWidget(level, "bt_level_able") : nullptr)
            touchLevelCallback(button, TouchType::ENDED);
    })));
}

void LevelSelectScene::advanceMarker(int next) {
    eng::Widget* level = _mapScroll ? eng::findWidget(_mapScroll, "level_" + std::to_string(next)) : nullptr;
    if (!level) return;
    eng::Vec2 spot = level->getPosition();
    if (eng::Widget* marker = widget("head_tip")) {
        setMarkerAt(marker, next, MARKER_SECONDS);
        // The tag changes when the walk starts, so a press on the moving marker already means the
        // new level.
        marker->setTag(next);
    }
    eng::Widget* background = eng::findChildWidget(_mapScroll, "bg");
    // The highlight takes the same time as the marker, so both arrive together.
    if (eng::Widget* highlight = background ? eng::findChildWidget(background, "part_active_level") : nullptr)
        highlight->runAction(eng::MoveTo::create(MARKER_SECONDS, spot + HIGHLIGHT_OFFSET));
}

// Once a run, on the first map of a day not signed yet; never on the way back from a won
// level, and not at all when the device gives no date.
void LevelSelectScene::openSignInOfTheDay(bool advanceMarker) {
    QvDataManager* data = QvDataManager::getInstance();
    // Set further down only when the popup is really asked for: a map without a date, or on a
    // signed day, leaves it false and the next map looks again.
    if (advanceMarker || data->_dailyShownThisRun) return;
    std::optional<CalendarDate> today = CalendarDate::read(QvHelper::getInstance()->getOnlineDate());
    if (!today || SignInWeek::signedBy(*today)) return;
    data->_dailyShownThisRun = true;
    // Passes a finished touch, because the popup is opened by the handler of the menu's own
    // button.
    dailyCallback(nullptr, TouchType::ENDED);
}

void LevelSelectScene::touchLevelCallback(eng::Ref* sender, TouchType type) {
    // The panels close as soon as the finger comes down; the level opens only on release.
    if (type == TouchType::BEGAN) closeSetAndRole();
    // One start popup at a time: a second one, opened while the first is paid and on its way
    // into the level, would sell boosters that nothing then pays for or gives back.
    if (!eng::Widget::released(type) || !sender || isStartPopupOpen()) return;
    QvHelper::getInstance()->playButtonSound();
    LevelStartLayer* popup = LevelStartLayer::create(static_cast<eng::Node*>(sender)->getTag());
    if (!popup) return;
    if (popup->_rootNode) {
        // The popup's content starts above its place and swings down to (0, 0), while the layer
        // itself does not move.
        popup->_rootNode->setPosition(0, 1136);
        popup->_rootNode->runAction(
            eng::EaseElasticOut::create(eng::MoveTo::create(DROP_SECONDS, eng::Vec2(0, 0)), DROP_PERIOD));
    }
    popup->setSwallowLayer(true, false, nullptr);
    PopupStack::open(this, popup);
}

// One level at a time: a tap while the marker walks on to the next level would otherwise
// put a second start popup over the one the walk opens.
bool LevelSelectScene::isStartPopupOpen() const {
    for (MyBaseLayer* popup : PopupStack(this).popups())
        if (dynamic_cast<LevelStartLayer*>(popup)) return true;
    return false;
}

void LevelSelectScene::clickMap(eng::Ref*, TouchType type) {
    if (type == TouchType::BEGAN) closeSetAndRole();
}

// Closes one panel per call, settings before roles, and tells whether there was one to close.
bool LevelSelectScene::closeSetAndRole() {
    if (_settingsOpen && _settingsPanel) {
        // An opening still under way would go on scaling against the closing. The flag is cleared
        // at once, not when the animation ends, so a second call does not close the same panel
        // again.
        _settingsPanel->stopAllActions();
        _settingsPanel->runAction(eng::ScaleTo::create(PANEL_CLOSE_SECONDS, 1.0f, 0.0f));
        _settingsOpen = false;
        return true;
    }
    if (_rolePanelOpen && _rolePanel) {
        closeRolePanel();
        return true;
    }
    return false;
}

void LevelSelectScene::closeRolePanel() {
    if (!_rolePanel) return;
    _rolePanel->stopAllActions();
    // Shrinks in both directions, where the settings panel folds only in height.
    _rolePanel->runAction(eng::ScaleTo::create(PANEL_CLOSE_SECONDS, 0.0f));
    _rolePanelOpen = false;
}

// A switch, not a counter: repeated calls with true keep one blocker, and a single false removes
// it.
void LevelSelectScene::forbiddenTouch(bool on) {
    if (!on) {
        if (_touchBlocker) _touchBlocker->removeFromParent();
        _touchBlocker = nullptr;
        return;
    }
    if (_touchBlocker) return;
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    // Fully transparent and as large as the visible area, so the map looks unchanged while it is
    // blocked.
    _touchBlocker = eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), visible.width, visible.height);
    addChild(_touchBlocker, TOP_Z);
    auto* listener = eng::EventListenerTouch::create();
    listener->setSwallowTouches(true);
    // Claiming the touch is what lets the listener swallow it; with false it would pass to the map
    // below.
    listener->onTouchBegan = [](eng::Touch*) { return true; };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, _touchBlocker);
}

void LevelSelectScene::playSoundEffect(const std::string& key) { QvHelper::getInstance()->playSoundEffect_1(key); }

eng::Vec2 LevelSelectScene::worldPositionOf(const std::string& name) const {
    eng::Widget* node = eng::findWidget(_rootNode, name);
    if (!node || !node->getParent()) return eng::Vec2(0, 0);
    // A node's position is given in its parent's space, so the parent converts it. A missing node
    // gives (0, 0), which a caller cannot tell from a real corner position.
    return node->getParent()->convertToWorldSpace(node->getPosition());
}
