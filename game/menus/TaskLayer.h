#pragma once

#include <vector>

#include "engine/ui/Widget.h"
#include "game/menus/MyBaseLayer.h"

namespace eng {
class ScrollView;
}

// The task popup ("TaskLayer/TaskLayer.csb") in two tabs: the five basic tasks (every
// star of a range of levels, whose ends the rows show) and the daily tasks (a counter of
// the day against the target the row shows). Rows that can be claimed come first, then
// the unfinished ones, then those already taken. Claiming pays the task's rewards with
// the fly-in (daily tasks also 15 daily points); the row folds away and goes to the
// bottom while the rows after it move up; no other claim is taken until they stand.
// Nothing is saved here: the next save point writes it all. Named "TaskLayer".
class TaskLayer : public MyBaseLayer {
public:
    using TouchType = eng::Widget::TouchEventType;
    static constexpr const char* LAYOUT_FILE = "TaskLayer/TaskLayer.csb";
    static constexpr int BASIC_KIND = 1;
    static constexpr int DAILY_KIND = 2;
    static constexpr int DAILY_POINTS_PER_TASK = 15;
    static constexpr float ROW_SECONDS = 1.0f;

    static TaskLayer* create();
    bool init() override;

    void closeCallback(eng::Ref* sender, TouchType type);
    void tabCallback(eng::Ref* sender, TouchType type);
    // The claim buttons of both lists.
    void rewardCallback(eng::Ref* sender, TouchType type);
    void pointAwardCallback(eng::Ref* sender, TouchType type);
    // Whether a claim is taken now: not while rows move.
    bool canClaim() const { return !_rowsMoving; }

    // The stars of a basic task so far and its target.
    static int basicStars(eng::Widget* row);
    static int basicTarget(eng::Widget* row);
    static int dailyTarget(eng::Widget* row);

    eng::Widget* _basicSelected = nullptr;
    eng::Widget* _dailySelected = nullptr;
    eng::Widget* _basicTop = nullptr;
    eng::Widget* _dailyTop = nullptr;
    eng::ScrollView* _basicScroll = nullptr;
    eng::ScrollView* _dailyScroll = nullptr;
    std::vector<int> _basicOrder;
    std::vector<int> _dailyOrder;
    int _dailyPointMax = 210;

private:
    struct ListShape {
        eng::ScrollView* scroll;
        std::vector<int>* order;
        float x, top, step;
    };
    void showTab(bool basic);
    void placeRows(const ListShape& list, const char* button);
    void buildBasicList();
    void buildDailyList();
    void touchUpDailyRows();
    void refreshBasicRow(int id);
    void refreshDailyRow(int id);
    void refreshBasicTop();
    void refreshDailyTop();
    void claim(int kind, int id);
    void foldAway(const ListShape& list, int id);
    ListShape basicShape();
    ListShape dailyShape();
    eng::Widget* basicRow(int id) const;
    eng::Widget* dailyRow(int id) const;

    bool _rowsMoving = false;
};
