/*
 * Runs the task popup with its two tabs, basic and daily, each made of a selected mark, a top
 * panel and a scroll list. init() finds the widgets, shows the basic tab and builds both lists;
 * after that, tabCallback() switches what is visible through showTab(). The two refresh methods
 * copy progress from QvDataManager into the top panels. A widget missing from the layout leaves
 * its pointer null, which the methods here test before use.
 */
#include "game/menus/TaskLayer.h"

#include <string>

#include "engine/action/Actions.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/WidgetLookup.h"
#include "game/playerdata/QvDataManager.h"
#include "game/playerdata/QvHelper.h"

namespace {

constexpr float FADE_IN_SECONDS = 0.5f;
constexpr int ALL_STARS = QvDataManager::LEVEL_COUNT * 3;
// Entry i - 1 belongs to "target_i": with 120 points the first two awards are reached and the
// third is not.
constexpr int POINT_THRESHOLDS[QvDataManager::DAILY_POINT_AWARD_COUNT] = {20, 100, 200};
constexpr float WIGGLE_ANGLE = 45;
constexpr float WIGGLE_SECONDS = 0.5f;
constexpr float WIGGLE_PERIOD = 0.3f;

QvDataManager* data() { return QvDataManager::getInstance(); }

// Skips nulls, so a tab with a missing widget still switches its other parts.
void showAll(bool shown, std::initializer_list<eng::Widget*> widgets) {
    for (eng::Widget* w : widgets)
        if (w) w->setVisible(shown);
}

void wiggle(eng::Widget* award) {
    award->setRotation(WIGGLE_ANGLE);
    auto* settle = eng::EaseElasticOut::create(eng::RotateTo::create(WIGGLE_SECONDS, 0), WIGGLE_PERIOD);
    // Each round takes one second: a jump to 45 degrees, half a second springing back to 0, half a
    // second of rest. The jump has to be inside the loop, since every round ends at 0 and RotateTo
    // would then have nothing to turn.
    award->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::CallFunc::create([award] { award->setRotation(WIGGLE_ANGLE); }), settle,
                              eng::DelayTime::create(WIGGLE_SECONDS))));
}

}  // namespace

TaskLayer* TaskLayer::create() { return eng::createWith(&TaskLayer::init); }

bool TaskLayer::init() {
    if (!MyBaseLayer::init()) return false;
    setName("TaskLayer");
    if (!loadLayout(LAYOUT_FILE)) return false;
    if (eng::Widget* closeButton = eng::requireWidget(_rootNode, "bt_close", LAYOUT_FILE))
        closeButton->addTouchEventListener([this](eng::Ref* sender, TouchType type) { closeCallback(sender, type); });
    for (const char* name : {"button_basic", "button_daily"}) {
        // The "selected" mark is looked up under its own tab, as both tabs use the same name for
        // it.
        eng::Widget* tab = eng::requireWidget(_rootNode, name, LAYOUT_FILE);
        if (!tab) continue;
        tab->addTouchEventListener([this](eng::Ref* sender, TouchType type) { tabCallback(sender, type); });
        (tab->getName() == "button_basic" ? _basicSelected : _dailySelected) = eng::findChildWidget(tab, "selected");
    }
    _basicTop = eng::requireWidget(_rootNode, "panel_basic_top", LAYOUT_FILE);
    _dailyTop = eng::requireWidget(_rootNode, "panel_daily_top", LAYOUT_FILE);
    _basicScroll = eng::WidgetLookup::requireWidgetAs<eng::ScrollView>(_rootNode, "scroll_basic", LAYOUT_FILE, "ScrollView");
    _dailyScroll = eng::WidgetLookup::requireWidgetAs<eng::ScrollView>(_rootNode, "scroll_daily", LAYOUT_FILE, "ScrollView");
    showAll(true, {_basicSelected, _basicTop, _basicScroll});
    showAll(false, {_dailySelected, _dailyTop, _dailyScroll});
    buildBasicList();
    buildDailyList();
    return true;
}

void TaskLayer::closeCallback(eng::Ref*, TouchType type) {
    if (eng::Widget::released(type)) closeWithSound();
}

void TaskLayer::tabCallback(eng::Ref* sender, TouchType type) {
    auto* tab = dynamic_cast<eng::Widget*>(sender);
    bool basic = tab && tab->getName() == "button_basic";
    eng::Widget* selected = basic ? _basicSelected : _dailySelected;
    // A tab that already shows its mark ignores the tap, so neither the sound nor the fade is
    // repeated.
    if (!tab || (selected && selected->isVisible()) || !eng::Widget::released(type)) return;
    QvHelper::getInstance()->playButtonSound();
    showTab(basic);
}

void TaskLayer::showTab(bool basic) {
    showAll(basic, {_basicSelected, _basicTop, _basicScroll});
    showAll(!basic, {_dailySelected, _dailyTop, _dailyScroll});
    eng::Widget* top = basic ? _basicTop : _dailyTop;
    if (!top) return;
    // Made clear first, so the fade starts from nothing even when an earlier one left the panel
    // opaque.
    top->setOpacity(0);
    top->runAction(eng::FadeTo::create(FADE_IN_SECONDS, 255));
}

void TaskLayer::refreshBasicTop() {
    if (!_basicTop) return;
    int stars = 0;
    for (int level = 1; level <= QvDataManager::LEVEL_COUNT; ++level) stars += data()->getLevelStar(level);
    // The float factor keeps this from being an integer division: 30 stars out of a total of 120
    // would give 25.
    if (auto* bar = dynamic_cast<eng::LoadingBar*>(eng::findWidget(_basicTop, "bar"))) bar->setPercent(stars * 100.0f / ALL_STARS);
    if (auto* percent = dynamic_cast<eng::TextAtlas*>(eng::findWidget(_basicTop, "percent")))
        percent->setString(std::to_string(stars) + "/" + std::to_string(ALL_STARS));
}

// The point awards pay nothing and the panel keeps its content hidden; only its own
// picture shows.
void TaskLayer::refreshDailyTop() {
    if (!_dailyTop) return;
    if (auto* bar = dynamic_cast<eng::LoadingBar*>(eng::findWidget(_dailyTop, "bar")))
        bar->setPercent(data()->_dailyTaskPoint * 100.0f / _dailyPointMax);
    for (eng::Node* child : _dailyTop->getChildren()) child->setVisible(false);
    for (int i = 1; i <= QvDataManager::DAILY_POINT_AWARD_COUNT; ++i) {
        eng::Widget* target = eng::findWidget(_dailyTop, "target_" + std::to_string(i));
        eng::Widget* award = target ? eng::findChildWidget(target, "award") : nullptr;
        eng::Widget* check = target ? eng::findChildWidget(target, "check") : nullptr;
        if (!award) continue;
        award->setRotation(0);
        // This method runs again after an award is taken. Without the stop, endless wiggles would
        // pile up and a taken award would go on moving.
        award->stopAllActions();
        bool taken = data()->_dailyPointAwarded[i - 1];
        if (check) check->setVisible(taken);
        bool ready = !taken && data()->_dailyTaskPoint >= POINT_THRESHOLDS[i - 1];
        // Bright stands for ready to take; pointAwardCallback() reads it back as its condition.
        award->setBright(ready);
        if (ready) wiggle(award);
        award->setVisible(false);
    }
}

void TaskLayer::pointAwardCallback(eng::Ref* sender, TouchType type) {
    auto* award = dynamic_cast<eng::Widget*>(sender);
    if (!award || !award->isBright() || !eng::Widget::released(type)) return;
    // The tag is the award's number counted from 1, one more than its index in _dailyPointAwarded.
    int i = award->getTag();
    if (i < 1 || i > QvDataManager::DAILY_POINT_AWARD_COUNT) return;
    data()->_dailyPointAwarded[i - 1] = true;
    QvHelper::getInstance()->playButtonSound();
    // Takes the brightness off the award just taken, so another tap on it fails the isBright()
    // test above.
    refreshDailyTop();
}
