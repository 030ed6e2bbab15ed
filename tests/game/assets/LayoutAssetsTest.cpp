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
#include "tests/game/assets/AssetTest.h"

namespace {

using eng::Widget;
using eng::WidgetLookup;

enum class Kind { ANY, PANEL, BUTTON, IMAGE, TEXT, ATLAS, BAR };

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
    return false;
}

// A widget a screen looks up: under `parent` ("" for the layout's root), either anywhere
// below it or, when `direct`, among its direct children.
struct Wanted {
    std::string parent;
    bool direct;
    std::string name;
    Kind kind;
};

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
    for (int n = 1; n <= 4; ++n) {
        std::string slot = "item_" + std::to_string(n);
        w.push_back({"", false, slot, Kind::PANEL});
        w.push_back({slot, false, "item_bt", Kind::BUTTON});
        w.push_back({slot, false, "add", Kind::IMAGE});
        w.push_back({slot, false, "number", Kind::ATLAS});
    }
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

class LayoutAssetsTest : public sftest::AssetTest {
protected:
    void expectWidgets(const std::string& file, const std::vector<Wanted>& wanted) {
        Widget* root = eng::LayoutReader::createNode(file);
        ASSERT_NE(root, nullptr) << file << "\n" << logText();
        for (const Wanted& w : wanted) {
            const eng::Node* parent = w.parent.empty() ? root : WidgetLookup::findWidget(root, w.parent);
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

TEST_F(LayoutAssetsTest, GiftPacksHaveTheirButtons) {
    for (const char* file : {"GiftLayer/GiftLayerGold.csb", "GiftLayer/GiftLayerEnergy.csb", "GiftLayer/GiftSkill.csb",
                             "GiftLayer/UnlockHeroWang.csb", "GiftLayer/UnlockHeroYang.csb", "GiftLayer/AddStep.csb"}) {
        expectWidgets(file, {{"", false, "bt_close", Kind::BUTTON}, {"", false, "bt_confirm", Kind::BUTTON}});
        eng::LayoutTimeline* timeline = eng::LayoutReader::createTimeline(file);
        ASSERT_NE(timeline, nullptr) << file;
        EXPECT_GT(timeline->getDuration(), 0.0f) << file;
    }
    EXPECT_TRUE(logLines.empty()) << logText();
}

// Every offer's price label reads as a whole number of gold (the shop sells by it).
TEST_F(LayoutAssetsTest, ShopHasElevenOffersEachWithAPriceLabel) {
    std::vector<Wanted> wanted = {{"", false, "shop_ScrollView", Kind::ANY}, {"", false, "bt_close", Kind::BUTTON}};
    for (int n = 1; n <= 11; ++n) {
        const std::string offer = "img_prop_bg_" + std::to_string(n);
        wanted.push_back({"shop_ScrollView", false, offer, Kind::ANY});
        wanted.push_back({offer, false, "bt_price", Kind::BUTTON});
    }
    expectWidgets("ShopLayer/ShopLayer.csb", wanted);
    Widget* root = eng::LayoutReader::createNode("ShopLayer/ShopLayer.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(WidgetLookup::findWidget(root, "img_prop_bg_12"), nullptr) << "the shop sells eleven offers";
    for (int n = 1; n <= 11; ++n) {
        Widget* offer = WidgetLookup::findWidget(root, "img_prop_bg_" + std::to_string(n));
        auto* price = dynamic_cast<eng::TextAtlas*>(WidgetLookup::findWidget(WidgetLookup::findWidget(offer, "bt_price"), "atla_price"));
        ASSERT_NE(price, nullptr) << n;
        const std::string& text = price->getString();
        EXPECT_FALSE(text.empty()) << n;
        EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << n << ": " << text;
    }
    EXPECT_TRUE(logLines.empty()) << logText();
}

// The play screen loops its timeline from frame 0; every track finds its widget.
TEST_F(LayoutAssetsTest, PlayScreenTimelineLoopsOverItsOwnWidgets) {
    Widget* root = eng::LayoutReader::createNode("GameLayer/GameLayer.csb");
    eng::LayoutTimeline* timeline = eng::LayoutReader::createTimeline("GameLayer/GameLayer.csb");
    ASSERT_NE(root, nullptr);
    ASSERT_NE(timeline, nullptr);
    EXPECT_GT(timeline->getDuration(), 0.0f);
    scene->addChild(root);
    root->runAction(timeline);
    timeline->gotoFrameAndPlay(0, true);
    for (int frame = 0; frame < 600; ++frame) step();
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_TRUE(logLines.empty()) << logText();
}
