// The task popup's two lists: their rows in order, their refresh and the claims.

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "engine/action/Actions.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/WidgetLookup.h"
#include "game/menus/TaskLayer.h"
#include "game/playerdata/PluralText.h"
#include "game/playerdata/QvDataManager.h"
#include "game/playerdata/QvHelper.h"

namespace {

// Centre of the first basic row and the distance down to the next; y grows upwards, so five rows
// stand at 583, 458, 333, 208 and 83.
constexpr float BASIC_X = 242;
constexpr float BASIC_TOP = 583;
constexpr float BASIC_STEP = 125;
constexpr float DAILY_X = 237;
// The first daily row's centre below the top of the list, however many rows it holds.
constexpr float DAILY_TOP_MARGIN = 57;
constexpr float DAILY_STEP = 114;
constexpr int ROW_Z = 10;
constexpr const char* PAID_SOUND = "star";
constexpr float BECKON_SCALE = 1.08f;
constexpr float BECKON_SECONDS = 0.5f;

QvDataManager* data() { return QvDataManager::getInstance(); }

// The layout's own labels are the source of the level ranges and daily targets. A missing parent,
// a missing label or text without a leading number all give 0.
int numberIn(const eng::Node* parent, const std::string& name) {
    auto* label = dynamic_cast<eng::TextAtlas*>(parent ? eng::findChildWidget(parent, name) : nullptr);
    return label ? std::atoi(label->getString().c_str()) : 0;
}

void setText(eng::Node* row, const std::string& name, int done, int target) {
    if (auto* label = dynamic_cast<eng::TextAtlas*>(eng::findWidget(row, name)))
        label->setString(std::to_string(done) + "/" + std::to_string(target));
}

void showChild(eng::Node* row, const std::string& name, bool shown) {
    if (eng::Widget* w = eng::findWidget(row, name)) w->setVisible(shown);
}

// Claimable first, then unfinished, then taken, each in id order.
std::vector<int> inGroups(const std::vector<int>& ids, int kind, const std::function<bool(int)>& done) {
    // One pass for each group keeps the id order inside it. With ids 1 to 4, task 1 taken and task
    // 3 done, the result is 3, 2, 4, 1.
    std::vector<int> order;
    for (int group = 0; group < 3; ++group)
        for (int id : ids) {
            bool taken = data()->haveTaskAwarded(kind, id);
            // Taken is tested before done, since a taken task usually still meets its target and
            // would otherwise return to the claimable group.
            int of = taken ? 2 : done(id) ? 0 : 1;
            if (of == group) order.push_back(id);
        }
    return order;
}

// The row's reward pictures show what the task pays, up to two items.
void showRewards(eng::Widget* panel, const std::map<QvItem, int>& awards) {
    auto award = awards.begin();
    for (int i = 1; i <= 2 && panel; ++i) {
        auto* picture = dynamic_cast<eng::ImageView*>(eng::findChildWidget(panel, "reward_" + std::to_string(i)));
        auto* count = dynamic_cast<eng::TextAtlas*>(eng::findChildWidget(panel, "reward_" + std::to_string(i) + "_num"));
        bool shown = award != awards.end();
        if (picture) picture->setVisible(shown);
        if (count) count->setVisible(shown);
        // A slot without an award is only hidden, and the iterator stays at the end.
        if (!shown) continue;
        if (picture) picture->loadTexture(data()->getItemFileName(award->first));
        if (count) count->setString(std::to_string(award->second));
        ++award;
    }
}

// A claim waiting to be taken breathes, so the eye finds it.
void beckon(eng::Widget* button, bool on) {
    // A refresh may find the button already breathing. The old action has to stop and the scale
    // return to 1 before breathe() measures it, or the resting size would change with each
    // refresh.
    button->stopAllActions();
    button->setScale(1.0f);
    if (on) MyBaseLayer::breathe(button, BECKON_SCALE, BECKON_SECONDS);
}

// A row's progress, its rewards and its claim button, bright once the target is met.
void showRow(eng::Widget* row, int kind, int id, int done, int target, const char* button) {
    bool taken = data()->haveTaskAwarded(kind, id);
    eng::Widget* panel = eng::findChildWidget(row, "panel_reward");
    if (panel) showChild(panel, "rewarded", taken);
    showRewards(panel, data()->getTaskAward(kind, id));
    // 45 of 60 fills the bar to 75; more than the target stays at 100. A target of 0 shows a full
    // bar and avoids the division.
    if (auto* bar = dynamic_cast<eng::LoadingBar*>(eng::findWidget(row, "bar")))
        bar->setPercent(target > 0 ? std::min(100.0f, done * 100.0f / target) : 100.0f);
    setText(row, "percent", done, target);
    if (eng::Widget* get = eng::findWidget(row, button)) {
        // Brightness is more than looks: rewardCallback() turns down a button that is not bright.
        get->setBright(done >= target);
        get->setVisible(!taken);
        beckon(get, done >= target && !taken);
    }
}

// Ids start at 1 and share seven counters in turn: tasks 1 and 8 both use counter 0, and task 7
// uses counter 6.
TaskType counterOf(int id) { return static_cast<TaskType>((id - 1) % 7); }

// Tasks on one counter share their words and differ by target: task 9 is on counter 1 and reads
// "task_daily_1".
std::string taskWordsKey(int id) { return "task_daily_" + std::to_string(static_cast<int>(counterOf(id))); }

// A task on a counter no event raises could never be finished: it is not offered.
bool hiddenDaily(int id) { return !isCountedTask(counterOf(id)); }

}  // namespace

eng::Widget* TaskLayer::basicRow(int id) const {
    return _basicScroll ? eng::findWidget(_basicScroll, "task_" + std::to_string(id)) : nullptr;
}

eng::Widget* TaskLayer::dailyRow(int id) const {
    return _dailyScroll ? eng::findChildWidget(_dailyScroll, "task_" + std::to_string(id)) : nullptr;
}

int TaskLayer::basicTarget(eng::Widget* row) {
    // Three stars for each level, both ends included: levels 1 to 20 need (20 - 1 + 1) * 3 = 60.
    // Unreadable labels give 3 here but no levels in basicStars(), so such a row stays unfinished.
    return (numberIn(row, "end_level") - numberIn(row, "start_level") + 1) * 3;
}

int TaskLayer::basicStars(eng::Widget* row) {
    // The range is cut to levels that exist before their stars are read; the target is not cut
    // with it.
    int from = std::max(1, numberIn(row, "start_level"));
    int to = std::min(QvDataManager::LEVEL_COUNT, numberIn(row, "end_level"));
    int stars = 0;
    for (int level = from; level <= to; ++level) stars += data()->getLevelStar(level);
    return stars;
}

int TaskLayer::dailyTarget(eng::Widget* row) {
    return numberIn(row ? eng::findChildWidget(row, "word") : nullptr, "number");
}

TaskLayer::ListShape TaskLayer::basicShape() { return {_basicScroll, &_basicOrder, BASIC_X, BASIC_TOP, BASIC_STEP}; }

TaskLayer::ListShape TaskLayer::dailyShape() {
    // Measured from the list's present height, so this must be asked after touchUpDailyRows() has
    // shortened the list. An inner height of 900 puts the first row at 843.
    float top = _dailyScroll ? _dailyScroll->getInnerContainerSize().height - DAILY_TOP_MARGIN : 0;
    return {_dailyScroll, &_dailyOrder, DAILY_X, top, DAILY_STEP};
}

// The rows in their display order, top first, each claim button tagged with its task.
void TaskLayer::placeRows(const ListShape& list, const char* button) {
    for (size_t c = 0; c < list.order->size(); ++c) {
        int id = (*list.order)[c];
        // Used without a null check: the order may hold only ids whose row was found in this list.
        eng::Widget* row = eng::findWidget(list.scroll, "task_" + std::to_string(id));
        row->setPosition(list.x, list.top - list.step * c);
        row->setLocalZOrder(ROW_Z);
        if (eng::Widget* get = eng::findWidget(row, button)) {
            // The tag is how rewardCallback() learns which task a button belongs to.
            get->setTag(id);
            get->addTouchEventListener([this](eng::Ref* sender, TouchType type) { rewardCallback(sender, type); });
        }
    }
}

void TaskLayer::buildBasicList() {
    std::vector<int> ids;
    for (int id = 1; id <= QvDataManager::BASIC_TASK_COUNT; ++id)
        if (basicRow(id)) ids.push_back(id);
    _basicOrder = inGroups(ids, BASIC_KIND, [this](int id) { return basicStars(basicRow(id)) >= basicTarget(basicRow(id)); });
    placeRows(basicShape(), "get_reward");
    for (int id : _basicOrder) refreshBasicRow(id);
    refreshBasicTop();
}

void TaskLayer::refreshBasicRow(int id) {
    eng::Widget* row = basicRow(id);
    if (row) showRow(row, BASIC_KIND, id, basicStars(row), basicTarget(row), "get_reward");
}

// Each row says its target in words ("3 LEVELS WON"); the list is a row shorter for each
// task that is never shown.
void TaskLayer::touchUpDailyRows() {
    for (int id = 1; id <= QvDataManager::DAILY_TASK_COUNT; ++id) {
        // This needs the rows still in the list, so it runs before buildDailyList() removes the
        // hidden ones.
        eng::Widget* word = dailyRow(id) ? eng::findChildWidget(dailyRow(id), "word") : nullptr;
        if (auto* words = dynamic_cast<eng::Text*>(word ? eng::findChildWidget(word, "words") : nullptr))
            words->setString(PluralText::format(data()->_texts[taskWordsKey(id)], dailyTarget(dailyRow(id))));
    }
    int hidden = 0;
    for (int id = 1; id <= QvDataManager::DAILY_TASK_COUNT; ++id) hidden += hiddenDaily(id);
    eng::Size inner = _dailyScroll->getInnerContainerSize();
    // Two hidden tasks take 228 off the height. The cut is made from the current size, so a second
    // run on the same layout would shorten the list again.
    _dailyScroll->setInnerContainerSize(eng::Size(inner.width, inner.height - DAILY_STEP * hidden));
    _dailyScroll->jumpToTop();
}

void TaskLayer::buildDailyList() {
    _dailyPointMax = 210;
    // touchUpDailyRows() uses the scroll view unchecked, so a layout without one stops here.
    if (!_dailyScroll) return;
    touchUpDailyRows();
    std::vector<int> ids;
    for (int id = 1; id <= QvDataManager::DAILY_TASK_COUNT; ++id) {
        eng::Widget* row = dailyRow(id);
        // Once removed the row may be gone, so the next line tests the pointer but does not look
        // into it.
        if (row && hiddenDaily(id)) row->removeFromParent();
        if (row && !hiddenDaily(id)) ids.push_back(id);
    }
    _dailyOrder = inGroups(ids, DAILY_KIND, [this](int id) {
        return data()->getDailyTaskCount(counterOf(id)) >= dailyTarget(dailyRow(id));
    });
    placeRows(dailyShape(), "get_award");
    for (int id : _dailyOrder) refreshDailyRow(id);
    for (int i = 1; i <= QvDataManager::DAILY_POINT_AWARD_COUNT && _dailyTop; ++i) {
        eng::Widget* target = eng::findWidget(_dailyTop, "target_" + std::to_string(i));
        if (eng::Widget* award = target ? eng::findChildWidget(target, "award") : nullptr) {
            award->setTag(i);
            award->addTouchEventListener([this](eng::Ref* sender, TouchType type) { pointAwardCallback(sender, type); });
        }
    }
    refreshDailyTop();
    refreshBasicTop();
}

void TaskLayer::refreshDailyRow(int id) {
    eng::Widget* row = dailyRow(id);
    if (!row) return;
    int target = dailyTarget(row);
    // The count is capped for display: 8 against a target of 5 reads "5/5".
    showRow(row, DAILY_KIND, id, std::min(data()->getDailyTaskCount(counterOf(id)), target), target, "get_award");
}

// Both lists' claim buttons: "get_reward" in a basic row, "get_award" in a daily one.
void TaskLayer::rewardCallback(eng::Ref* sender, TouchType type) {
    auto* button = dynamic_cast<eng::Widget*>(sender);
    // A claim needs a finished touch on a bright button while the rows stand still; other touch
    // events are ignored.
    if (!button || !button->isBright() || !eng::Widget::released(type) || !canClaim()) return;
    int kind = button->getName() == "get_reward" ? BASIC_KIND : DAILY_KIND;
    if (!data()->haveTaskAwarded(kind, button->getTag())) claim(kind, button->getTag());
}

void TaskLayer::claim(int kind, int id) {
    QvHelper::getInstance()->playButtonSound();
    QvHelper::getInstance()->playSoundEffect_1(PAID_SOUND);
    for (const auto& [item, count] : data()->getTaskAward(kind, id)) data()->addItem(item, count, true);
    // Marked before the refresh, which reads this flag to hide the button and show the row as
    // rewarded.
    data()->setTaskAwarded(kind, id, true);
    if (kind == DAILY_KIND) data()->_dailyTaskPoint += DAILY_POINTS_PER_TASK;
    if (kind == BASIC_KIND) {
        refreshBasicRow(id);
        foldAway(basicShape(), id);
        return;
    }
    refreshDailyRow(id);
    foldAway(dailyShape(), id);
    // Comes after the points were added, so the top can show the new total.
    refreshDailyTop();
}

// The claimed row folds up into its top edge, then waits at the list's bottom slot;
// the rows after it drop into place with a bounce. Claims wait until all stand still.
void TaskLayer::foldAway(const ListShape& list, int id) {
    std::vector<int>& order = *list.order;
    auto at = std::find(order.begin(), order.end(), id);
    if (at == order.end()) return;
    eng::Widget* row = eng::findWidget(list.scroll, "task_" + std::to_string(id));
    // The last slot, where the claimed row ends up: with five basic rows, 583 - 125 * 4 = 83.
    float bottom = list.top - list.step * (order.size() - 1);
    eng::Vec2 home(list.x, bottom);
    row->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
    // Moving the anchor from the centre to the top edge would shift the row down by half its
    // height; raising it by as much keeps it in place while it folds. The position is read as it
    // stands, which is why no claim may start while rows are moving.
    row->setPositionY(row->getPositionY() + row->getContentSize().height / 2);
    // Below the other rows, so those moving up pass over the folding one.
    row->setLocalZOrder(0);
    row->runAction(eng::Sequence::create(eng::ScaleTo::create(ROW_SECONDS, 1.0f, 0.0f), eng::CallFunc::create([row, home] {
        // The centre anchor must be back before `home` is set, since slots are given as row
        // centres.
        row->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        row->setLocalZOrder(ROW_Z);
        row->setPosition(home);
        row->setScale(1.0f);
    })));
    // Each later row moves up one step: after a claim at 458, those at 333, 208 and 83 go to 458,
    // 333 and 208, which frees 83 for the claimed one. This loop needs `at`, so it runs before
    // erase() makes the iterator invalid.
    for (auto later = at + 1; later != order.end(); ++later)
        if (eng::Widget* next = eng::findWidget(list.scroll, "task_" + std::to_string(*later)))
            next->runAction(eng::EaseBounceOut::create(eng::MoveBy::create(ROW_SECONDS, eng::Vec2(0, list.step))));
    order.erase(at);
    // The order takes its final form at once, ahead of the rows on screen, so the next claim finds
    // the right neighbours.
    order.push_back(id);
    _rowsMoving = true;
    // The same length as the row moves, run on the popup itself, so claims open again when the
    // rows reach their slots.
    runAction(eng::Sequence::create(eng::DelayTime::create(ROW_SECONDS), eng::CallFunc::create([this] { _rowsMoving = false; })));
}
