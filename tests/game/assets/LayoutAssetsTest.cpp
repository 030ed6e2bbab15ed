/*
 * Builds the committed layout files and checks that the widgets the screens look up are there by
 * name, kind and nesting, and that timelines load and keep looping. The expectations are tables of
 * rows, written out for fixed widgets and generated by loops for numbered ones, which
 * expectWidgets resolves one by one against a freshly built root; expectLoops plays a timeline on
 * the headless scene instead. Every test ends by requiring an empty log, because loading problems
 * are reported there rather than through a return value. Log lines gather over the whole test, so
 * that one check covers all layouts loaded before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LayoutTimeline.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/WidgetLookup.h"
#include "game/play/GuideLesson.h"
#include "tests/game/assets/AssetTest.h"

namespace {

using eng::Widget;
using eng::WidgetLookup;

// ANY asks only that the widget exists, for rows where its class does not matter.
enum class Kind { ANY, PANEL, BUTTON, IMAGE, TEXT, ATLAS, BAR };

// The casts accept derived classes too, so a kind means "can be used as this class", not "is
// exactly this class".
bool isKind(Widget* w, Kind kind) {
    switch (kind) {
        case Kind::ANY: return true;
        case Kind::PANEL: return dynamic_cast<eng::Layout*>(w) != nullptr;
        case Kind::BUTTON: return dynamic_cast<eng::Button*>(w) != nullptr;
        case Kind::IMAGE: return dynamic_cast<eng::ImageView*>(w) != nullptr;
        case Kind::TEXT: return dynamic_cast<eng::Text*>(w) != nullptr;
        case Kind::ATLAS: return dynamic_cast<eng::TextAtlas*>(w) != nullptr;
        case Kind::BAR: return dynamic_cast<eng::LoadingBar*>(w) != nullptr;
    }
    // Reached only by a value that is none of the enumerators, since every case above returns.
    return false;
}

// A widget a screen looks up: under `parent` ("" for the layout's root), either anywhere
// below it or, when `direct`, among its direct children.
struct Wanted {
    // May also be a path such as "level_7/bt_level_able", which names a parent whose own name
    // occurs many times in the layout.
    std::string parent;
    // A direct row also fails when the widget has moved one level deeper, which a search anywhere
    // below the parent would still accept.
    bool direct;
    std::string name;
    Kind kind;
};

// Names such as "number" and "star" recur in several holders, so their rows name the holder as
// parent; a search from the root could be satisfied by another holder's widget.
std::vector<Wanted> playScreen() {
    std::vector<Wanted> w = {
        {"", false, "panel_map", Kind::PANEL},   {"", false, "bg", Kind::PANEL},
        {"", false, "level", Kind::ATLAS},       {"", false, "pause", Kind::BUTTON},
        {"", false, "panel_item_effect", Kind::PANEL}, {"panel_item_effect", false, "img_item", Kind::IMAGE},
        {"panel_item_effect", false, "des", Kind::TEXT}, {"", false, "bt_cover", Kind::BUTTON},
        {"", false, "skill_bar", Kind::BAR},     {"", false, "ex_skill", Kind::ANY},
        {"ex_skill", true, "full_effect", Kind::ANY}, {"", false, "head", Kind::IMAGE},
        {"", false, "step_left", Kind::ATLAS},   {"", false, "bar", Kind::BAR},
        {"bar", true, "bar_tail", Kind::ANY},    {"", false, "score", Kind::ATLAS},
    };
    // Four item slots, item_1 to item_4, with four rows each: the slot itself and the three
    // widgets looked up inside it.
    for (int n = 1; n <= 4; ++n) {
        std::string slot = "item_" + std::to_string(n);
        w.push_back({"", false, slot, Kind::PANEL});
        w.push_back({slot, false, "item_bt", Kind::BUTTON});
        w.push_back({slot, false, "add", Kind::IMAGE});
        w.push_back({slot, false, "number", Kind::ATLAS});
    }
    // The holders star1_bg to star3_bg may sit at any depth below the score bar, but the star and
    // its effect must be direct children of their holder.
    for (int n = 1; n <= 3; ++n) {
        std::string holder = "star" + std::to_string(n) + "_bg";
        w.push_back({"bar", false, holder, Kind::ANY});
        w.push_back({holder, true, "star", Kind::ANY});
        w.push_back({holder, true, "star_effect", Kind::ANY});
    }
    for (int n = 1; n <= 6; ++n) {
        std::string icon = "target_" + std::to_string(n);
        w.push_back({"", false, icon, Kind::IMAGE});
        w.push_back({icon, true, "number", Kind::ATLAS});
        w.push_back({icon, true, "finish", Kind::ANY});
    }
    return w;
}

// Some parents, such as "bt_music" and "trun_table", have no row of their own; they are still
// checked, because a parent that cannot be found fails the row that names it.
std::vector<Wanted> levelMap() {
    std::vector<Wanted> w = {
        {"", false, "scrollbg", Kind::ANY},        {"scrollbg", true, "bg", Kind::ANY},
        {"bg", true, "part_active_level", Kind::ANY}, {"", false, "head_tip", Kind::ANY},
        {"head_tip", true, "head", Kind::IMAGE},   {"", false, "energy_num", Kind::ATLAS},
        {"", false, "time_text", Kind::TEXT},      {"", false, "bt_energy_bg", Kind::BUTTON},
        {"", false, "gold_num", Kind::ATLAS},      {"", false, "bt_gold_bg", Kind::BUTTON},
        {"", false, "img_bag_bg", Kind::ANY},      {"", false, "task", Kind::BUTTON},
        {"task", true, "img_task_word", Kind::IMAGE}, {"", false, "daily", Kind::BUTTON},
        {"daily", true, "img_sign_word", Kind::IMAGE}, {"", false, "bt_bag", Kind::BUTTON},
        {"", false, "bt_shop", Kind::BUTTON},      {"", false, "bt_set", Kind::BUTTON},
        {"", false, "set_bg", Kind::ANY},          {"bt_music", true, "forbidden", Kind::ANY},
        {"bt_sound", true, "forbidden", Kind::ANY}, {"", false, "bt_exit", Kind::BUTTON},
        {"", false, "bt_role_select", Kind::BUTTON}, {"", false, "img_intr_bg", Kind::ANY},
        {"", false, "role_bg", Kind::ANY},         {"", false, "chest", Kind::BUTTON},
        {"", false, "img_bottom", Kind::ANY},      {"", false, "gift1", Kind::ANY},
        {"", false, "gift2", Kind::ANY},           {"trun_table", true, "button", Kind::ANY},
        {"", false, "head_unlock_2", Kind::ANY},   {"", false, "head_unlock_3", Kind::ANY},
    };
    // Six rows for each of the 60 levels, 360 in all: the level node, its enabled button, its
    // disabled picture and three stars.
    for (int n = 1; n <= 60; ++n) {
        std::string level = "level_" + std::to_string(n);
        w.push_back({"scrollbg", false, level, Kind::ANY});
        w.push_back({level, true, "bt_level_able", Kind::BUTTON});
        w.push_back({level, true, "img_level_dis", Kind::IMAGE});
        // The parent has to be a path: "bt_level_able" exists under every level, so the bare name
        // would not tell whose stars are meant.
        for (int s = 1; s <= 3; ++s) w.push_back({level + "/bt_level_able", true, "img_star_" + std::to_string(s), Kind::IMAGE});
    }
    for (int n = 1; n <= 3; ++n) {
        std::string card = "panel_role_" + std::to_string(n);
        w.push_back({"img_intr_bg", false, card, Kind::ANY});
        for (const char* part : {"bt_fight", "bt_unlock"}) w.push_back({card, true, part, Kind::BUTTON});
        for (const char* part : {"lock", "img_role_bg", "have_fight"}) w.push_back({card, true, part, Kind::ANY});
        // A path again, as all three cards hold an "img_role_bg"; "panel_role_2/img_role_bg" pins
        // the word to the second card.
        w.push_back({card + "/img_role_bg", true, "img_role_word", Kind::ANY});
    }
    return w;
}

// An empty parent combined with direct means a child of the root itself, as for the title and the
// two panels.
std::vector<Wanted> levelStart() {
    std::vector<Wanted> w = {
        {"", false, "start", Kind::BUTTON},     {"", false, "close", Kind::BUTTON},
        {"", true, "title", Kind::ANY},         {"title", true, "level_number", Kind::ATLAS},
        {"", true, "panel_stars", Kind::ANY},   {"", true, "panel_target", Kind::ANY},
    };
    for (int n = 1; n <= 3; ++n) {
        std::string holder = "star" + std::to_string(n) + "_bg";
        w.push_back({"panel_stars", true, holder, Kind::ANY});
        w.push_back({holder, true, "star", Kind::ANY});
    }
    for (int n = 1; n <= 6; ++n) {
        std::string target = "target_" + std::to_string(n);
        w.push_back({"panel_target", true, target, Kind::IMAGE});
        w.push_back({target, true, "number", Kind::ATLAS});
    }
    // The check mark and the price lie two levels below the slot, so their rows reach them through
    // "item_1/check_circle" and "item_1/price_bg".
    for (int n = 1; n <= 4; ++n) {
        std::string slot = "item_" + std::to_string(n);
        w.push_back({"", false, slot, Kind::ANY});
        w.push_back({slot, false, "bubble", Kind::BUTTON});
        w.push_back({slot, true, "check_circle", Kind::ANY});
        w.push_back({slot + "/check_circle", true, "check", Kind::ANY});
        w.push_back({slot, true, "price_bg", Kind::ANY});
        w.push_back({slot + "/price_bg", true, "price", Kind::ATLAS});
    }
    return w;
}

class LayoutAssetsTest : public sftest::AssetTest {
protected:
    // "a/b": b somewhere below a somewhere below the root.
    static const eng::Node* find(const eng::Node* root, const std::string& path) {
        // Only the first slash splits the path and the rest is left to the recursion:
        // "level_7/bt_level_able" finds "level_7" below the root, then "bt_level_able" below that
        // node. A step that is not found ends the search with null.
        size_t slash = path.find('/');
        if (slash == std::string::npos) return WidgetLookup::findWidget(root, path);
        const eng::Node* first = WidgetLookup::findWidget(root, path.substr(0, slash));
        return first ? find(first, path.substr(slash + 1)) : nullptr;
    }

    // The layout's timeline, run on its root from frame 0 in a loop, still plays after `frames`.
    void expectLoops(const std::string& file, int frames) {
        Widget* root = eng::LayoutReader::createNode(file);
        eng::LayoutTimeline* timeline = eng::LayoutReader::createTimeline(file);
        // A fatal assertion leaves only this helper, not the calling test, so a loop over several
        // layouts goes on to the next file.
        ASSERT_NE(root, nullptr) << file;
        ASSERT_NE(timeline, nullptr) << file;
        EXPECT_GT(timeline->getDuration(), 0.0f) << file;
        // The root has to be on the scene for step() to advance its actions. It is not taken off
        // again here, so layouts from earlier calls are stepped along with later ones.
        scene->addChild(root);
        root->runAction(timeline);
        timeline->gotoFrameAndPlay(0, true);
        for (int frame = 0; frame < frames; ++frame) step();
        // This shows looping only if the timeline is shorter than the steps taken; a longer one
        // would still be in its first pass. Raise `frames` when a timeline grows.
        EXPECT_TRUE(timeline->isPlaying()) << file;
    }

    // Each parent is resolved from the root anew, so rows do not depend on one another. Listing a
    // parent before its children merely makes the failure message point at the outermost missing
    // widget.
    void expectWidgets(const std::string& file, const std::vector<Wanted>& wanted) {
        Widget* root = eng::LayoutReader::createNode(file);
        ASSERT_NE(root, nullptr) << file << "\n" << logText();
        for (const Wanted& w : wanted) {
            const eng::Node* parent = w.parent.empty() ? root : find(root, w.parent);
            // A missing parent or widget stops the remaining rows of this layout, whereas a wrong
            // kind below is recorded and the walk goes on.
            ASSERT_NE(parent, nullptr) << file << ": " << w.parent;
            Widget* found = w.direct ? WidgetLookup::findChildWidget(parent, w.name) : WidgetLookup::findWidget(parent, w.name);
            ASSERT_NE(found, nullptr) << file << ": " << w.parent << " / " << w.name;
            EXPECT_TRUE(isKind(found, w.kind)) << file << ": " << w.name;
        }
    }
};

}  // namespace

TEST_F(LayoutAssetsTest, PlayScreenHasEveryWidgetByNameKindAndNesting) {
    expectWidgets("GameLayer/GameLayer.csb", playScreen());
    EXPECT_TRUE(logLines.empty()) << logText();
}

TEST_F(LayoutAssetsTest, MessagePopupsHaveTheirWidgets) {
    expectWidgets("TipLayer/TipLayer.csb",
                  {{"", false, "text", Kind::TEXT}, {"", false, "sure", Kind::BUTTON}, {"", false, "close", Kind::BUTTON}});
    expectWidgets("TipLayer/TipBuyLayer.csb",
                  {{"", false, "sure", Kind::BUTTON}, {"", false, "close", Kind::BUTTON}, {"", false, "word", Kind::ANY},
                   {"", false, "buy_success", Kind::ANY}, {"word", false, "gold_num", Kind::ATLAS},
                   {"word", false, "item_num", Kind::ATLAS}, {"word", false, "img_item", Kind::IMAGE}});
    EXPECT_TRUE(logLines.empty()) << logText();
}

TEST_F(LayoutAssetsTest, LevelMapAndStartPopupHaveTheirWidgets) {
    expectWidgets("LevelSelect/LevelSelectLayer.csb", levelMap());
    expectWidgets("LevelStartLayer/LevelStartLayer.csb", levelStart());
    EXPECT_TRUE(logLines.empty()) << logText();
}

// The win and loss tables are built here as only this test uses them.
TEST_F(LayoutAssetsTest, EndOfLevelAndPausePopupsHaveTheirWidgets) {
    std::vector<Wanted> win = {{"", false, "next", Kind::BUTTON},   {"", false, "again", Kind::BUTTON},
                               {"", false, "home", Kind::BUTTON},   {"", true, "panel_stars", Kind::ANY},
                               {"", false, "score", Kind::ATLAS}};
    for (int n = 1; n <= 3; ++n) {
        const std::string slot = "item_" + std::to_string(n), holder = "star" + std::to_string(n) + "_bg";
        win.push_back({"", false, slot, Kind::ANY});
        win.push_back({slot, true, "item", Kind::IMAGE});
        win.push_back({slot, false, "number", Kind::ATLAS});
        win.push_back({"panel_stars", true, holder, Kind::ANY});
        win.push_back({holder, true, "star", Kind::ANY});
    }
    expectWidgets("GameWinLayer/GameWinLayer.csb", win);
    std::vector<Wanted> loss = {{"", false, "again", Kind::BUTTON}, {"", false, "close", Kind::BUTTON},
                                {"", true, "panel_target", Kind::ANY}};
    // A loss slot wraps its picture in a child named "target" and holds both result marks, "true"
    // and "false"; in the level start popup the target_N widget is the picture itself.
    for (int n = 1; n <= 6; ++n) {
        const std::string slot = "target_" + std::to_string(n);
        loss.push_back({"panel_target", true, slot, Kind::ANY});
        loss.push_back({slot, true, "target", Kind::IMAGE});
        loss.push_back({slot, true, "true", Kind::ANY});
        loss.push_back({slot, true, "false", Kind::ANY});
    }
    expectWidgets("GameLossLayer/GameLossLayer.csb", loss);
    expectWidgets("PauseLayer/PauseLayer.csb",
                  {{"", false, "resume", Kind::BUTTON}, {"", false, "exit", Kind::BUTTON}, {"", false, "help", Kind::BUTTON},
                   {"", false, "music", Kind::BUTTON}, {"", false, "sound", Kind::BUTTON},
                   {"music", true, "forbidden", Kind::ANY}, {"sound", true, "forbidden", Kind::ANY}});
    EXPECT_TRUE(logLines.empty()) << logText();
}

// Every lesson of the table loads and loops; every track finds its widget.
TEST_F(LayoutAssetsTest, LessonsLoop) {
    // At 60 frames a second, 240 steps play about four seconds of each lesson.
    for (const GuideLesson& lesson : GUIDE_LESSONS) expectLoops(lesson.layout, 240);
    EXPECT_TRUE(logLines.empty()) << logText();
}

TEST_F(LayoutAssetsTest, GiftPacksHaveTheirButtons) {
    // The six packs share the same two button names, so one pair of rows serves them all.
    for (const char* file : {"GiftLayer/GiftLayerGold.csb", "GiftLayer/GiftLayerEnergy.csb", "GiftLayer/GiftSkill.csb",
                             "GiftLayer/UnlockHeroWang.csb", "GiftLayer/UnlockHeroYang.csb", "GiftLayer/AddStep.csb"}) {
        expectWidgets(file, {{"", false, "bt_close", Kind::BUTTON}, {"", false, "bt_confirm", Kind::BUTTON}});
        // The timeline is only loaded and its length checked; it is not run on a widget tree here.
        eng::LayoutTimeline* timeline = eng::LayoutReader::createTimeline(file);
        ASSERT_NE(timeline, nullptr) << file;
        EXPECT_GT(timeline->getDuration(), 0.0f) << file;
    }
    EXPECT_TRUE(logLines.empty()) << logText();
}

// Every offer's price label reads as a whole number of gold (the shop sells by it).
TEST_F(LayoutAssetsTest, ShopHasElevenOffersEachWithAPriceLabel) {
    std::vector<Wanted> wanted = {{"", false, "shop_ScrollView", Kind::ANY}, {"", false, "bt_close", Kind::BUTTON}};
    // The bound is the number of offers and belongs together with the two other elevens and the
    // check for number 12 below; change them together when an offer is added.
    for (int n = 1; n <= 11; ++n) {
        const std::string offer = "img_prop_bg_" + std::to_string(n);
        wanted.push_back({"shop_ScrollView", false, offer, Kind::ANY});
        wanted.push_back({offer, false, "bt_price", Kind::BUTTON});
    }
    expectWidgets("ShopLayer/ShopLayer.csb", wanted);
    // Built a second time because expectWidgets keeps its root to itself.
    Widget* root = eng::LayoutReader::createNode("ShopLayer/ShopLayer.csb");
    ASSERT_NE(root, nullptr);
    // The loops would not notice an extra offer, so the first number past the end is checked to be
    // absent.
    EXPECT_EQ(WidgetLookup::findWidget(root, "img_prop_bg_12"), nullptr) << "the shop sells eleven offers";
    for (int n = 1; n <= 11; ++n) {
        Widget* offer = WidgetLookup::findWidget(root, "img_prop_bg_" + std::to_string(n));
        // The search goes through the offer's own button, since the same label name recurs in
        // every offer.
        auto* price = dynamic_cast<eng::TextAtlas*>(WidgetLookup::findWidget(WidgetLookup::findWidget(offer, "bt_price"), "atla_price"));
        ASSERT_NE(price, nullptr) << n;
        const std::string& text = price->getString();
        // Needed beside the digit check, which an empty text would pass: with no characters there
        // is none that is not a digit.
        EXPECT_FALSE(text.empty()) << n;
        // "120" passes; "1,200", "-5" or "12 G" fail, as each holds a character other than a
        // digit.
        EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << n << ": " << text;
    }
    EXPECT_TRUE(logLines.empty()) << logText();
}

// The play screen and the level map loop their timelines from frame 0; every track finds
// its widget.
TEST_F(LayoutAssetsTest, TimelinesLoopOverTheirOwnWidgets) {
    // 600 steps are about ten seconds, longer than the lessons get.
    expectLoops("GameLayer/GameLayer.csb", 600);
    expectLoops("LevelSelect/LevelSelectLayer.csb", 600);
    EXPECT_TRUE(logLines.empty()) << logText();
}
