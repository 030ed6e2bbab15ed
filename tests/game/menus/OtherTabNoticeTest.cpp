#include "game/menus/OtherTabNotice.h"

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "tests/game/board/BoardTest.h"

namespace sftest {
namespace {

using OtherTabNoticeTest = BoardTest;

// The card over everything, in the game's letters, and still there long after a passing
// notice would have faded: the tab stays held until the page loads again.
TEST_F(OtherTabNoticeTest, HeldOverEverythingInTheGamesLetters) {
    const eng::Node* card = OtherTabNotice::show();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getParent(), scene);
    EXPECT_EQ(card->getLocalZOrder(), 10000);
    ASSERT_EQ(card->getChildren().size(), 1u);
    const auto* text = dynamic_cast<const eng::Label*>(card->getChildren().front());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "Sugarfall is open in another tab \xE2\x80\x94 close it to play here");
    EXPECT_FALSE(text->getGlyphs().empty());
    for (int frame = 0; frame < 10 * 60; ++frame) step();
    EXPECT_EQ(scene->getChildByName(OtherTabNotice::NAME), card);
    EXPECT_EQ(card->getOpacity(), 255);
}

}  // namespace
}  // namespace sftest
