/*
 * Loads the layout files of three popups, a calendar, a task list and a bag with its item details,
 * and checks that the widgets expected in them exist by name. Each test loads a root, stops if it
 * is null, then looks widgets up either directly under a parent or anywhere below it. The task
 * test also compares numbers in the rows with the attributes of two XML tables, so layout and data
 * cannot drift apart unnoticed. Each test ends by requiring an empty log, which covers everything
 * loaded before that point.
 */
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstdlib>
#include <map>
#include <string>
#include <utility>

#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/WidgetLookup.h"
#include "engine/ui/ScrollView.h"
#include "tests/game/assets/AssetTest.h"

namespace {

using eng::Widget;
using eng::WidgetLookup;

class MapPopupAssetsTest : public sftest::AssetTest {
protected:
    // A failed load is recorded here but does not stop the test, since a fatal assertion cannot be
    // used in a function that returns a value. Callers therefore assert on the result before using
    // it.
    Widget* load(const std::string& file) {
        Widget* root = eng::LayoutReader::createNode(file);
        EXPECT_NE(root, nullptr) << file << "\n" << logText();
        return root;
    }

    // The records of a task table, each as its attributes.
    static std::multimap<int, std::map<std::string, std::string>> tasks(const std::string& file) {
        tinyxml2::XMLDocument doc;
        EXPECT_EQ(doc.LoadFile((std::string(SUGARFALL_RES) + "/" + file).c_str()), tinyxml2::XML_SUCCESS) << file;
        // A multimap keeps records that share an id, so each of them is compared with the row of
        // that id, and its ordering by id makes the last entry the one with the highest id.
        std::multimap<int, std::map<std::string, std::string>> records;
        const tinyxml2::XMLElement* root = doc.FirstChildElement();
        // A file that failed to parse has no root, so the loop is skipped and the result is empty.
        for (auto* e = root ? root->FirstChildElement() : nullptr; e; e = e->NextSiblingElement()) {
            std::map<std::string, std::string> attributes;
            for (auto* a = e->FirstAttribute(); a; a = a->Next()) attributes[a->Name()] = a->Value();
            records.emplace(e->IntAttribute("id"), attributes);
        }
        return records;
    }

    static std::string number(const eng::Node* parent, const std::string& name) {
        auto* label = dynamic_cast<eng::TextAtlas*>(parent ? WidgetLookup::findChildWidget(parent, name) : nullptr);
        return label ? label->getString() : "<none>";
    }

    // With direct set, a name must be found by findChildWidget, otherwise findWidget does the
    // search. A null parent fails the check, so lookups can be passed in unchecked; that assertion
    // only leaves this helper, and the calling test carries on.
    static void expectUnder(const eng::Node* parent, std::initializer_list<const char*> names, bool direct) {
        ASSERT_NE(parent, nullptr);
        for (const char* name : names) {
            Widget* w = direct ? WidgetLookup::findChildWidget(parent, name) : WidgetLookup::findWidget(parent, name);
            EXPECT_NE(w, nullptr) << parent->getName() << " / " << name;
        }
    }
};

TEST_F(MapPopupAssetsTest, CalendarHasSevenDaysEachWithATick) {
    Widget* root = load("DailyLayer/DailyLayer.csb");
    ASSERT_NE(root, nullptr);
    expectUnder(root, {"bt_close"}, false);
    for (int day = 1; day <= 7; ++day)
        expectUnder(WidgetLookup::findWidget(root, "day_" + std::to_string(day)), {"check"}, true);
    // Together with the loop above this pins the count: days 1 to 7 exist and an eighth does not.
    EXPECT_EQ(WidgetLookup::findWidget(root, "day_8"), nullptr);
    for (const char* picture : {"public/button_yellow.png", "public/button_yellow_down.png", "public/word/reward_all.png"})
        EXPECT_NE(eng::ImageView::create(picture), nullptr) << picture;
    EXPECT_TRUE(logLines.empty()) << logText();
}

// The rows carry what the tasks count: the level ranges and the daily targets of the task data.
TEST_F(MapPopupAssetsTest, TaskRowsShowTheRangesAndTargetsOfTheTaskData) {
    Widget* root = load("TaskLayer/TaskLayer.csb");
    ASSERT_NE(root, nullptr);
    expectUnder(root, {"bt_close", "button_basic", "button_daily", "panel_basic_top", "panel_daily_top"}, false);
    expectUnder(WidgetLookup::findWidget(root, "button_basic"), {"selected"}, true);
    expectUnder(WidgetLookup::findWidget(root, "button_daily"), {"selected"}, true);
    expectUnder(WidgetLookup::findWidget(root, "panel_basic_top"), {"bar", "percent"}, false);
    Widget* dailyTop = WidgetLookup::findWidget(root, "panel_daily_top");
    expectUnder(dailyTop, {"bar"}, false);
    for (int i = 1; i <= 3; ++i) expectUnder(WidgetLookup::findWidget(dailyTop, "target_" + std::to_string(i)), {"award", "check"}, true);
    auto* basic = dynamic_cast<eng::ScrollView*>(WidgetLookup::findWidget(root, "scroll_basic"));
    auto* daily = dynamic_cast<eng::ScrollView*>(WidgetLookup::findWidget(root, "scroll_daily"));
    ASSERT_NE(basic, nullptr);
    ASSERT_NE(daily, nullptr);
    // Driven by the data: a record with id 3 needs a row named "task_3" whose two level labels
    // equal its "first" and "last" attributes as text. A missing row ends the test, while a
    // missing attribute makes at() throw.
    for (const auto& [id, record] : tasks("data/task_basic.xml")) {
        Widget* row = WidgetLookup::findWidget(basic, "task_" + std::to_string(id));
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(number(row, "start_level"), record.at("first")) << id;
        EXPECT_EQ(number(row, "end_level"), record.at("last")) << id;
        expectUnder(row, {"panel_reward"}, true);
        expectUnder(row, {"bar", "percent", "get_reward", "rewarded"}, false);
    }
    for (const auto& [id, record] : tasks("data/task_daily.xml")) {
        Widget* row = WidgetLookup::findChildWidget(daily, "task_" + std::to_string(id));
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(number(WidgetLookup::findChildWidget(row, "word"), "number"), record.at("target")) << id;
        expectUnder(row, {"word", "panel_reward", "percent", "get_award"}, true);
        expectUnder(WidgetLookup::findChildWidget(row, "panel_reward"), {"rewarded"}, true);
    }
    // The loops above only visit ids that are in the tables, so the highest ids are pinned
    // separately: 5 for the basic tasks and 14 for the daily ones.
    EXPECT_EQ(tasks("data/task_basic.xml").rbegin()->first, 5);
    EXPECT_EQ(tasks("data/task_daily.xml").rbegin()->first, 14);
    EXPECT_TRUE(logLines.empty()) << logText();
}

TEST_F(MapPopupAssetsTest, BagAndItemInfoHaveTheirWidgetsAndEveryItemItsWords) {
    Widget* bag = load("BagLayer/BagLayer.csb");
    ASSERT_NE(bag, nullptr);
    expectUnder(bag, {"close"}, false);
    auto* list = dynamic_cast<eng::ListView*>(WidgetLookup::findWidget(bag, "listview_item"));
    ASSERT_NE(list, nullptr);
    // The first list entry must be the sample row, identified by its name.
    Widget* sample = list->getItem(0);
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->getName(), "item_sample");
    expectUnder(sample, {"img_item", "number_bg", "item_name"}, true);
    expectUnder(WidgetLookup::findChildWidget(sample, "number_bg"), {"number"}, true);
    Widget* info = load("BagLayer/BagItemInfoLayer.csb");
    ASSERT_NE(info, nullptr);
    expectUnder(info, {"close", "sure", "use", "img_item", "item_bg"}, false);
    expectUnder(WidgetLookup::findWidget(info, "item_bg"), {"name", "des"}, true);
    // Two pictures per item: id 3, for example, needs "public/word/item_word_3.png" and
    // "public/word/des_3.png".
    for (int id = 1; id <= 7; ++id)
        for (const std::string& picture : {"public/word/item_word_" + std::to_string(id) + ".png",
                                           "public/word/des_" + std::to_string(id) + ".png"})
            EXPECT_NE(eng::ImageView::create(picture), nullptr) << picture;
    EXPECT_TRUE(logLines.empty()) << logText();
}

}  // namespace
