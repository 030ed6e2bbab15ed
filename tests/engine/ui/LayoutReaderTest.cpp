/*
 * Checks the reader that turns layout files into widget trees and timelines. Tests load fixture
 * files through the search paths set up by the base fixture, then look widgets up by name and
 * compare their settings, or compare the captured log with the lines expected. Parsed files stay
 * in a static cache, which the base fixture empties before and after a test, so loading and
 * logging start afresh. The last tests run a timeline and check that a removed screen releases
 * what it held.
 */
#include "engine/ui/LayoutReader.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutTimeline.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/WidgetLookup.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using eng::LayoutReader;
using eng::Widget;

const char* const kSample = "Sample/Sample.csb";

class LayoutReaderTest : public sftest::UiTest {
protected:
    // Searches the tree in root, so a test has to set root first. The dynamic_cast gives null for
    // a widget of another kind, so a wrong kind in the file cannot pass as the right one.
    template <typename T>
    T* find(const char* name) {
        return dynamic_cast<T*>(eng::findWidget(root, name));
    }
    Widget* root = nullptr;
};

}  // namespace

TEST_F(LayoutReaderTest, BuildsEveryKindWithItsSettings) {
    root = LayoutReader::createNode(kSample);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "root");
    EXPECT_EQ(root->getContentSize(), eng::Size(640, 1136));
    EXPECT_EQ(static_cast<eng::Layout*>(root)->getBackgroundColor(), eng::Color4B(0, 0, 40, 255));

    auto* pause = find<eng::Button>("pause");
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->getTag(), 12);
    EXPECT_EQ(pause->getLocalZOrder(), 3);
    EXPECT_EQ(pause->getPosition(), eng::Vec2(580, 1080));
    EXPECT_EQ(pause->getContentSize(), eng::Size(40, 20));  // the normal picture's
    EXPECT_EQ(pause->getDisabledPicture(), "ui/disabled.png");
    EXPECT_EQ(pause->getTitleText(), "II");
    EXPECT_TRUE(pause->isTouchEnabled());
    auto* wide = find<eng::Button>("wide");
    // Here the size differs from the 40 x 20 of the generated button pictures, while pause above
    // takes its picture's.
    EXPECT_EQ(wide->getContentSize(), eng::Size(80, 30));
    EXPECT_FALSE(wide->isBright());

    auto* head = find<eng::ImageView>("head");
    EXPECT_EQ(head->getContentSize(), eng::Size(30, 30));
    EXPECT_EQ(head->getAnchorPoint(), eng::Vec2(0, 1));
    EXPECT_FLOAT_EQ(head->getRotation(), 15);
    EXPECT_EQ(head->getOpacity(), 128);
    EXPECT_EQ(head->getColor(), eng::Color3B(255, 0, 0));
    EXPECT_TRUE(head->isTouchEnabled());
    EXPECT_FALSE(find<eng::ImageView>("full_effect")->isTouchEnabled());
    EXPECT_FALSE(find<Widget>("full_effect")->isVisible());
    EXPECT_FLOAT_EQ(find<Widget>("ex_skill")->getScaleY(), 0.8f);

    auto* des = find<eng::Text>("des");
    EXPECT_EQ(des->getString(), "Bomb");
    EXPECT_FLOAT_EQ(des->getFontSize(), 30);
    EXPECT_EQ(des->getTextColor(), eng::Color4B(255, 255, 0, 255));
    EXPECT_EQ(des->getOutlineWidth(), 2);
    EXPECT_EQ(des->getTextHorizontalAlignment(), eng::TextHAlignment::LEFT);

    auto* score = find<eng::TextAtlas>("score");
    EXPECT_EQ(score->getString(), "1250");
    // Four characters in cells of 10 x 20 make 40 x 20.
    EXPECT_EQ(score->getContentSize(), eng::Size(40, 20));
    EXPECT_EQ(score->getStartChar(), '0');

    auto* bar = find<eng::LoadingBar>("bar");
    EXPECT_FLOAT_EQ(bar->getPercent(), 40);
    EXPECT_EQ(bar->getDirection(), eng::LoadingBar::Direction::RIGHT);
    EXPECT_FLOAT_EQ(bar->getScaleY(), 2);

    auto* scroll = find<eng::ScrollView>("scrollbg");
    EXPECT_EQ(scroll->getInnerContainerSize(), eng::Size(640, 3000));
    EXPECT_FALSE(scroll->isScrollBarEnabled());
    EXPECT_TRUE(scroll->isBounceEnabled());
    EXPECT_NE(eng::findChildWidget(scroll, "bg"), nullptr);
    EXPECT_EQ(eng::findWidget(scroll, "level_1")->getPosition(), eng::Vec2(100, 200));

    auto* list = find<eng::ListView>("listview_item");
    ASSERT_EQ(list->getItems().size(), 1u);
    EXPECT_EQ(list->getItem(0)->getName(), "item_sample");
    EXPECT_FLOAT_EQ(list->getItemsMargin(), 8);
    EXPECT_EQ(list->getGravity(), eng::ListView::Gravity::LEFT);
    // The message is evaluated just on failure, when there is a line to show; front() on an empty
    // list would be undefined.
    EXPECT_TRUE(logs.lines.empty()) << logs.lines.front();
}

TEST_F(LayoutReaderTest, BadFilesGiveNullAndOneLineNamingFileAndProblem) {
    // The problem is matched as a prefix, after the layout's name, so trailing detail such as the
    // line number of malformed XML stays unchecked.
    struct Case {
        const char* path;
        const char* problem;
    };
    const Case cases[] = {
        {"Broken/Truncated.csb", "malformed XML at line"},
        {"Broken/UnknownKind.csb", "line 3: unknown widget kind \"Buton\""},
        {"Broken/BadValue.csb", "line 3: position \"12,left\" is not valid"},
        {"Broken/UnknownAttribute.csb", "line 3: TextAtlas has no attribute \"size\""},
        {"Broken/WrongRoot.csb", "the root element is not <UiLayout>"},
        {"Broken/KeyPastEnd.csb", "line 6: <Key> needs a frame within 0..30"},
        {"Broken/Missing.csb", "file not found"},
    };
    for (const Case& c : cases) {
        logs.lines.clear();
        // Both requests fail whichever part is wrong: a key past the timeline's end also costs the
        // node tree.
        EXPECT_EQ(LayoutReader::createNode(c.path), nullptr) << c.path;
        EXPECT_EQ(LayoutReader::createTimeline(c.path), nullptr) << c.path;
        // Stops here on a wrong count, since the code below reads the first line.
        ASSERT_EQ(logs.lines.size(), 2u) << c.path;  // one per request: failures are not cached
        std::string expected = std::string("layout \"") + c.path + "\": " + c.problem;
        EXPECT_EQ(logs.lines[0].substr(0, expected.size()), expected);
    }
}

// A number with no float value (nan, inf, beyond float range) is read as 0, one line each
// naming the file, the line and the attribute; the layout still builds.
TEST_F(LayoutReaderTest, NumbersWithNoFloatValueAreReadAsZeroWithALineEach) {
    Widget* root = LayoutReader::createNode("Findings/NonFinite.csb");
    ASSERT_NE(root, nullptr);
    const std::vector<std::string> expected = {
        "layout \"Findings/NonFinite.csb\": line 5: position \"nan,5\" is no finite number, read as 0",
        "layout \"Findings/NonFinite.csb\": line 6: position \"7,-inf\" is no finite number, read as 0",
        "layout \"Findings/NonFinite.csb\": line 7: rotation \"1e39\" is no finite number, read as 0",
        "layout \"Findings/NonFinite.csb\": line 7: scale \"NAN\" is no finite number, read as 0",
    };
    EXPECT_EQ(logs.lines, expected);
    // The fallback works per number: "nan,5" keeps its 5 and "7,-inf" its 7.
    EXPECT_EQ(eng::findWidget(root, "nan")->getPosition(), eng::Vec2(0, 5));
    EXPECT_EQ(eng::findWidget(root, "inf")->getPosition(), eng::Vec2(7, 0));
    EXPECT_FLOAT_EQ(eng::findWidget(root, "inf")->getRotation(), 15);
    EXPECT_FLOAT_EQ(eng::findWidget(root, "huge")->getRotation(), 0);
    EXPECT_FLOAT_EQ(eng::findWidget(root, "huge")->getScaleX(), 0);
    EXPECT_FLOAT_EQ(eng::findWidget(root, "fine")->getPositionX(), 1e-3f);
    logs.lines.clear();
    EXPECT_NE(LayoutReader::createNode("Findings/NonFinite.csb"), nullptr);
    EXPECT_TRUE(logs.lines.empty());  // read once, logged once
}

// A text box beyond any picture builds, draws nothing and says so.
TEST_F(LayoutReaderTest, ATextBoxBeyondAnyPictureIsNotDrawn) {
    Widget* root = LayoutReader::createNode("Findings/HugeText.csb");
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    // Drops whatever loading logged, so the count below covers drawing alone.
    logs.lines.clear();
    EXPECT_TRUE(sftest::drawnBy(root).empty());
    step();
    // The direct visit and the frame after it give one line between them, not one apiece.
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_EQ(logs.lines[0], "text \"hello\": a picture of 440 x 1.2e+34 is beyond 4096 x 4096; it is not drawn");
}

TEST_F(LayoutReaderTest, ParsedFilesAreCachedAndEveryCreateIsANewTree) {
    EXPECT_FALSE(LayoutReader::isCached(kSample));
    LayoutReader::createNode(kSample);  // load and discard
    EXPECT_TRUE(LayoutReader::isCached(kSample));
    // The absolute path finds the entry loaded by the relative one, so the cache goes by the
    // resolved file, not by the name as given.
    EXPECT_TRUE(LayoutReader::isCached(std::string(SUGARFALL_FIXTURES) + "/ui/" + kSample));

    Widget* first = LayoutReader::createNode(kSample);
    Widget* second = LayoutReader::createNode(kSample);
    // Hiding the button in one tree leaves the other's visible: trees built from one cached file
    // share no widgets.
    eng::findWidget(first, "pause")->setVisible(false);
    EXPECT_TRUE(eng::findWidget(second, "pause")->isVisible());

    LayoutReader::purgeCache();
    EXPECT_FALSE(LayoutReader::isCached(kSample));
}

TEST_F(LayoutReaderTest, AWidgetTheLayoutLacksIsAnErrorNamingFileAndWidget) {
    root = LayoutReader::createNode(kSample);
    EXPECT_NE(eng::requireWidget(root, "pause", kSample), nullptr);
    EXPECT_EQ(eng::requireWidget(root, "item_bt", kSample), nullptr);
    // The widget "score" exists but is a TextAtlas, so this gives the wrong-kind error rather than
    // the missing one. The last argument supplies the kind's name for the message.
    EXPECT_EQ(eng::WidgetLookup::requireWidgetAs<eng::LoadingBar>(root, "score", kSample, "LoadingBar"), nullptr);
    // The outer parentheses keep the preprocessor from splitting the initialiser at its commas.
    EXPECT_EQ(logs.lines, (std::vector<std::string>{
                              "layout \"Sample/Sample.csb\" has no widget \"item_bt\"",
                              "layout \"Sample/Sample.csb\": widget \"score\" is not a LoadingBar",
                          }));
}

TEST_F(LayoutReaderTest, TheFilesTimelineLoopsOnTheRoot) {
    root = LayoutReader::createNode(kSample);
    scene->addChild(root);
    eng::LayoutTimeline* timeline = LayoutReader::createTimeline(kSample);
    ASSERT_NE(timeline, nullptr);
    EXPECT_FLOAT_EQ(timeline->getDuration(), 60);
    root->runAction(timeline);
    timeline->gotoFrameAndPlay(0, true);
    Widget* skill = eng::findWidget(root, "ex_skill");
    Widget* effect = eng::findWidget(root, "full_effect");
    Widget* head = eng::findWidget(root, "head");
    // Nothing has stepped yet: starting the timeline applies frame 0 at once, replacing the
    // opacity of 128 that the file gives head.
    EXPECT_EQ(head->getOpacity(), 0);

    for (int i = 0; i < 30; ++i) step();  // frame 30
    EXPECT_FLOAT_EQ(skill->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(skill->getScaleY(), 1.2f);
    EXPECT_TRUE(effect->isVisible());
    // Head fades in over 60 frames: 255 * 30 / 60 = 127.5, with a tolerance of 1 for rounding.
    EXPECT_NEAR(head->getOpacity(), 128, 1);

    for (int i = 0; i < 40; ++i) step();  // frame 70: the second pass's frame 10
    EXPECT_FALSE(effect->isVisible());
    // 70 - 60 = 10, so the opacity has dropped back to about 42.5. A looping timeline doesn't
    // finish, hence the one action still running.
    EXPECT_NEAR(head->getOpacity(), 255 * 10 / 60.0, 1);
    EXPECT_EQ(root->getNumberOfRunningActions(), 1u);
}

TEST_F(LayoutReaderTest, AScreenIsFreedWithEverythingItHeld) {
    // Textures loaded by the first build stay alive in their cache and would count as leaks, so
    // they have to be there before the starting count. The step frees the discarded tree.
    LayoutReader::createNode(kSample);  // warms the picture cache
    step();
    long before = eng::Ref::liveCount();

    root = LayoutReader::createNode(kSample);
    scene->addChild(root);
    eng::LayoutTimeline* timeline = LayoutReader::createTimeline(kSample);
    root->runAction(timeline);
    timeline->gotoFrameAndPlay(0, true);
    auto* list = find<eng::ListView>("listview_item");
    list->pushBackCustomItem(list->getItem(0)->clone());
    // Removes the item through the node, not the list; the list has to notice, leaving the clone
    // as its one item.
    list->getItem(0)->removeFromParent();  // behind the list's back
    EXPECT_EQ(list->getItems().size(), 1u);
    find<eng::ScrollView>("scrollbg")->scrollToPercentVertical(50, 1, true);
    platform.tap(find<Widget>("pause")->convertToWorldSpaceAR(eng::Vec2::ZERO));
    // Five frames end well before the one-second scroll does, and the timeline loops, so the
    // screen is removed with work still under way.
    for (int i = 0; i < 5; ++i) step();

    root->removeFromParent();
    step();
    EXPECT_EQ(eng::Ref::liveCount(), before);
}
