/*
 * Builds the popups' layouts as trees of named elements and stores each finished tree in the asset
 * set as a document. Small builders make a row, a tab or a day cell, fill it with children placed
 * relative to it, and move it into its parent, so a tree is complete before it is written.
 * Positions have y running up and are plain numbers matched to the picture sizes in
 * MapPopupArt.cpp. Task ranges and targets come from the public functions at the end, so the rows
 * show the same numbers other callers get. Texts, pictures and counts put in here are often just
 * starting values.
 */
#include "tools/assetgen/MapPopupLayout.h"

#include <string>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/LayoutKit.h"

namespace {

using K = LayoutKit;

std::string num(int n) { return std::to_string(n); }

// Five basic tasks of twelve levels cover the map's sixty levels exactly, so this number, the loop
// in taskLayout and MapPath::LEVELS belong together.
constexpr int LEVELS_PER_BASIC_TASK = 12;
// Entry task - 1 is the target of that daily task: task 5 asks for 30 and task 12 for 100. The
// length of 14 is repeated in taskLayout's loop and in dailyTarget's range check.
constexpr int DAILY_TARGETS[14] = {3, 1, 5, 1, 30, 5, 1, 8, 5, 10, 5, 100, 10, 5};

// The full-screen root with the card, its title and the close button.
XmlElement cardRoot(const std::string& folder, double cardY, double titleY, const std::string& close, double closeX, double closeY) {
    XmlElement root = K::panel("root", 640, 1136);
    root.add(K::image("card", folder + "/bg.png", 320, cardY));
    root.add(K::image("title", folder + "/title.png", 320, titleY));
    // The button's name is a parameter because the popups differ: the bag calls it "close", the
    // other two "bt_close".
    root.add(K::button(close, "public/multiply3.png", closeX, closeY));
    return root;
}

XmlElement row(const std::string& name, double w, double h, const std::string& picture) {
    XmlElement r = K::panel(name, w, h);
    // The anchor makes a row's position mean its middle; no position is set here or by the
    // callers. The std::move lets the chained result be moved out rather than copied.
    return std::move(r.set("anchor", 0.5, 0.5).set("bgImage", picture));
}

// Up to two reward pictures with their counts; the popup fills them from the task data.
XmlElement rewardPanel(double x, double y) {
    XmlElement panel = K::node("panel_reward", x, y);
    for (int i = 1; i <= 2; ++i) {
        // Slot 1 starts at 0 and slot 2 at 70. Each count is anchored at its left edge, 24 further
        // on, so a longer number grows to the right and does not run back over its picture.
        double left = (i - 1) * 70.0;
        panel.add(std::move(K::image("reward_" + num(i), "public/goldss.png", left, 6).set("scale", 0.5)));
        panel.add(std::move(K::atlas("reward_" + num(i) + "_num", WordArt::kBerryDigits, left + 24, -2, "0")
                                .set("anchor", 0.0, 0.5).set("scale", 0.85).set("z", 1.0)));
    }
    // The stamp lies about midway between the two slots and starts hidden. Its z of 2 puts it
    // above the counts, which have 1.
    panel.add(std::move(K::image("rewarded", "TaskLayer/rewarded.png", 36, 0).set("visible", "false").set("z", 2.0)));
    return panel;
}

XmlElement basicRow(int task) {
    XmlElement r = row("task_" + num(task), 460, 115, "TaskLayer/row.png");
    r.add(K::image("word_levels", "TaskLayer/word_levels.png", 78, 84));
    // Task 2, for example, starts out with 13 here and 24 in "end_level".
    r.add(std::move(K::atlas("start_level", WordArt::kBerryDigits, 166, 84, num(MapPopupLayout::basicFirstLevel(task)))));
    r.add(K::image("word_to", "TaskLayer/word_to.png", 208, 84));
    r.add(std::move(K::atlas("end_level", WordArt::kBerryDigits, 250, 84, num(MapPopupLayout::basicLastLevel(task)))));
    // The meter's parts are grouped under "progress" here, while dailyRow puts "bar" and "percent"
    // directly in the row. The claim button differs as well, "get_reward" here and "get_award"
    // there, so code that looks these up by name cannot treat the two kinds of row alike.
    XmlElement meter = K::node("progress", 150, 38);
    meter.add(K::image("bar_bg", "TaskLayer/bar_bg.png", 0, 0));
    meter.add(K::bar("bar", "TaskLayer/bar.png", 0, 0));
    meter.add(K::atlas("percent", WordArt::kRatioDigits, 0, 1, "0/0"));
    r.add(std::move(meter));
    r.add(rewardPanel(304, 84));
    r.add(std::move(K::button("get_reward", "TaskLayer/get.png", 380, 32).set("disabled", "TaskLayer/get_dim.png")));
    return r;
}

// The row's words ("3 LEVELS WON") are set when the popup opens, from the target that
// "number" holds; the number itself is not shown.
XmlElement dailyRow(int task) {
    XmlElement r = row("task_" + num(task), 460, 104, "TaskLayer/row_daily.png");
    XmlElement word = K::node("word", 146, 72);
    word.add(std::move(K::atlas("number", WordArt::kBerryDigits, 0, 0, num(MapPopupLayout::dailyTarget(task)))
                           .set("visible", "false")));
    word.add(K::text("words", 0, 0, 280, 40, 24, GlyphAtlasArt::BERRY_FONT));
    r.add(std::move(word));
    r.add(K::image("bar_bg", "TaskLayer/bar_bg.png", 150, 30));
    r.add(K::bar("bar", "TaskLayer/bar.png", 150, 30));
    r.add(K::atlas("percent", WordArt::kRatioDigits, 150, 31, "0/0"));
    r.add(rewardPanel(304, 76));
    r.add(std::move(K::button("get_award", "TaskLayer/get.png", 380, 28).set("disabled", "TaskLayer/get_dim.png")));
    return r;
}

XmlElement tab(const std::string& name, double x, const std::string& word, bool selected) {
    XmlElement t = K::button(name, "TaskLayer/tab.png", x, 920);
    // The selected look is a child laid over the plain button, centred at (110, 36) on its 220 x
    // 72, so switching tabs only takes a change of visibility. The word has z 1 to stay readable
    // above it.
    t.add(std::move(K::image("selected", "TaskLayer/tab_selected.png", 110, 36).set("visible", selected ? "true" : "false")));
    t.add(std::move(K::image("word", word, 110, 38).set("z", 1.0)));
    return t;
}

XmlElement basicTop() {
    XmlElement top = K::image("panel_basic_top", "TaskLayer/top_basic.png", 320, 826);
    // x = 300 is the centre of the text painted on this panel, which is 540 wide with its words 30
    // right of the middle.
    top.add(K::image("bar_bg", "TaskLayer/top_bar_bg.png", 300, 34));
    top.add(K::bar("bar", "TaskLayer/top_bar.png", 300, 34));
    top.add(K::atlas("percent", WordArt::kRatioDigits, 300, 35, "0/180"));
    return top;
}

// Its content stays hidden: the point awards pay nothing.
XmlElement dailyTop() {
    XmlElement top = K::image("panel_daily_top", "TaskLayer/top_daily.png", 320, 826);
    top.add(K::image("bar_bg", "TaskLayer/top_bar_bg.png", 300, 34));
    top.add(K::bar("bar", "TaskLayer/top_bar.png", 300, 34));
    for (int i = 1; i <= 3; ++i) {
        // The three awards stand at x = 270, 380 and 490, inside the panel's width of 540.
        XmlElement target = K::node("target_" + num(i), 160 + 110.0 * i, 70);
        target.add(std::move(K::button("award", "TaskLayer/point_award.png", 0, 0).set("scale", 0.7)));
        target.add(std::move(K::image("check", "DailyLayer/check.png", 18, -14).set("scale", 0.5)));
        top.add(std::move(target));
    }
    return top;
}

void taskLayout(AssetSet& assets) {
    XmlElement root = cardRoot("TaskLayer", 560, 1010, "bt_close", 584, 1030);
    root.add(tab("button_basic", 208, "TaskLayer/word_basic.png", true));
    root.add(tab("button_daily", 432, "TaskLayer/word_daily.png", false));
    root.add(basicTop());
    root.add(dailyTop());
    XmlElement basic("ScrollView");
    // The inner size equals the visible size because five rows of 115 take only 575 of the 650, so
    // there is nothing to scroll. This list and the daily one share the same middle, x = 320, and
    // the same height, and neither is hidden here; the same goes for the two top panels, so only
    // one of each pair should be shown at a time.
    basic.set("name", "scroll_basic").set("size", 484.0, 650.0).set("innerSize", 484.0, 650.0).set("position", 78.0, 110.0);
    basic.set("scrollBar", "false");
    for (int task = 1; task <= 5; ++task) basic.add(basicRow(task));
    root.add(std::move(basic));
    XmlElement daily("ScrollView");
    // Fourteen rows of 104 take 1456 of the inner 1598, which leaves about 10 for the gap at each
    // row. Adding a task means raising the inner height too, or the rows no longer fit.
    daily.set("name", "scroll_daily").set("size", 474.0, 650.0).set("innerSize", 474.0, 1598.0).set("position", 83.0, 110.0);
    daily.set("scrollBar", "false").set("bounce", "true");
    for (int task = 1; task <= 14; ++task) daily.add(dailyRow(task));
    root.add(std::move(daily));
    assets.add("TaskLayer/TaskLayer.csb", K::document(root, nullptr));
}

// Day n's reward pictures and counts, as the sign-in pays them.
struct Reward {
    // Points to a string literal and owns nothing.
    const char* picture;
    int count;
};

void addRewards(XmlElement& cell, std::initializer_list<Reward> rewards, double cx, double y, double step) {
    // The first reward is moved left by half the span, so the group is centred on cx. Day 7 has
    // three with a step of 150 round 262, giving 112, 262 and 412. A single reward lands on cx
    // whatever the step, which is why the other days pass 0.
    double x = cx - step * (rewards.size() - 1) / 2.0;
    for (const Reward& r : rewards) {
        // Day 7 gets several children with the same names, so a name alone does not tell its
        // rewards apart there.
        cell.add(std::move(K::image("reward", r.picture, x, y).set("scale", 0.72)));
        cell.add(K::image("times", "DailyLayer/times.png", x + 18, y - 40));
        cell.add(std::move(K::atlas("count", WordArt::kBerryDigits, x + 40, y - 40, num(r.count))));
        x += step;
    }
}

XmlElement dayCell(int day, double x, double y) {
    bool last = day == 7;
    XmlElement cell = K::image("day_" + num(day), last ? "DailyLayer/day_7.png" : "DailyLayer/day.png", x, y);
    // These repeat the sizes of "day_7.png" and "day.png"; the word, frame and tick are placed
    // from them and would drift if only the pictures changed.
    double w = last ? 524 : 164, h = last ? 200 : 184;
    cell.add(K::image("day_word", "DailyLayer/day_word_" + num(day) + ".png", w / 2, h - 30));
    // Days 1 to 6 fill just the first of three entries. The rest are zeroed, with a null picture,
    // and must not be passed on, so only the last day reads entries 1 and 2.
    const Reward rewards[7][3] = {{{"public/item_3.png", 1}}, {{"public/goldss.png", 20}}, {{"public/item_1.png", 1}},
                                  {{"public/item_4.png", 1}}, {{"public/item_6.png", 1}}, {{"public/item_7.png", 1}},
                                  {{"public/item_4.png", 2}, {"public/goldss.png", 20}, {"public/item_6.png", 2}}};
    if (last) addRewards(cell, {rewards[6][0], rewards[6][1], rewards[6][2]}, w / 2, 92, 150);
    if (!last) addRewards(cell, {rewards[day - 1][0]}, w / 2, 86, 0);
    const std::string today = last ? "DailyLayer/today_7.png" : "DailyLayer/today.png";
    // Frame and tick both start hidden. The tick's higher z keeps it on top when a day shows both.
    cell.add(std::move(K::image("today", today, w / 2, h / 2 + 2).set("visible", "false").set("z", 1.0)));
    cell.add(std::move(K::image("check", "DailyLayer/check.png", w - 34, h / 2 - 4).set("scale", 0.8).set("visible", "false").set("z", 2.0)));
    return cell;
}

void dailyLayout(AssetSet& assets) {
    // The card reaches down round the confirm button the game adds at (320, 216).
    XmlElement root = cardRoot("DailyLayer", 580, 976, "bt_close", 584, 1000);
    // Three columns at x = 140, 320 and 500 in two rows, so day 5 lands at (320, 630). The rows
    // are 194 apart for cells 184 tall, a gap of 10, and the wide seventh cell fits below with its
    // top at 524.
    for (int day = 1; day <= 6; ++day) root.add(dayCell(day, 140 + 180.0 * ((day - 1) % 3), day <= 3 ? 824 : 630));
    root.add(dayCell(7, 320, 424));
    assets.add("DailyLayer/DailyLayer.csb", K::document(root, nullptr));
}

void bagLayout(AssetSet& assets) {
    XmlElement root = cardRoot("BagLayer", 580, 946, "close", 566, 968);
    root.add(K::image("empty", "BagLayer/empty.png", 320, 600));
    XmlElement list("ListView");
    // The list stops well above the card's rim, so the row it cuts reads as more below.
    list.set("name", "listview_item").set("size", 480.0, 660.0).set("position", 80.0, 230.0).set("margin", 12.0);
    list.set("scrollBar", "false").set("bounce", "true");
    // The row template. At 110 tall with a margin of 12, the 660 of the list hold five whole rows
    // and 50 units of a sixth. Its picture, count and name are those of item 1 until they are
    // replaced.
    XmlElement sample = K::panel("item_sample", 480, 110);
    sample.set("bgImage", "BagLayer/row.png");
    sample.add(std::move(K::image("img_item", "public/item_1.png", 70, 56).set("scale", 0.8)));
    XmlElement badge = K::image("number_bg", "BagLayer/number_bg.png", 112, 26);
    badge.add(K::atlas("number", WordArt::kSmallDigits, 32, 21, "1"));
    sample.add(std::move(badge));
    sample.add(K::image("item_name", "public/word/item_word_1.png", 300, 56));
    list.add(std::move(sample));
    root.add(std::move(list));
    assets.add("BagLayer/BagLayer.csb", K::document(root, nullptr));
}

void itemInfoLayout(AssetSet& assets) {
    XmlElement root = K::panel("root", 640, 1136);
    root.add(K::image("card", "BagLayer/info_bg.png", 320, 580));
    root.add(K::button("close", "public/multiply3.png", 552, 800));
    root.add(std::move(K::image("img_item", "public/item_1.png", 320, 724).set("scale", 1.2)));
    XmlElement info = K::node("item_bg", 320, 560);
    info.add(K::image("name", "public/word/item_word_1.png", 0, 48));
    info.add(K::image("des", "public/word/des_1.png", 0, -30));
    root.add(std::move(info));
    // "sure" and "use" share one spot and neither is hidden here, so the popup has to show just
    // the one that applies; "use" is added later and would lie on top.
    root.add(K::button("sure", "public/bt_sure.png", 320, 410));
    root.add(K::button("use", "BagLayer/bt_use.png", 320, 410));
    assets.add("BagLayer/BagItemInfoLayer.csb", K::document(root, nullptr));
}

}  // namespace

// There is no range check here or in basicLastLevel: task 6 would give levels 61 to 72, past the
// end of the map, so callers have to stay within 1 to 5.
int MapPopupLayout::basicFirstLevel(int task) { return (task - 1) * LEVELS_PER_BASIC_TASK + 1; }

int MapPopupLayout::basicLastLevel(int task) { return task * LEVELS_PER_BASIC_TASK; }

// A task outside 1 to 14 gets 0 instead of a read past the table. A caller that divides by the
// target has to allow for that.
int MapPopupLayout::dailyTarget(int task) { return task >= 1 && task <= 14 ? DAILY_TARGETS[task - 1] : 0; }

void MapPopupLayout::generate(AssetSet& assets) {
    dailyLayout(assets);
    taskLayout(assets);
    bagLayout(assets);
    itemInfoLayout(assets);
}
