#include "game/menus/SaveFailureNotice.h"

#include "engine/io/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "tests/game/board/BoardTest.h"

namespace sftest {
namespace {

class SaveFailureNoticeTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        SaveFailureNotice::install();
        eng::SettingsStore::getInstance()->setWriteHook([this](eng::AtomicFile::Step) { return storageFull; });
    }

    // Saves a change, then runs `seconds` of frames (the store retries a failed save every
    // second); counts the notices that come onto the scene meanwhile.
    int noticesWhileSaving(float seconds) {
        eng::SettingsStore::getInstance()->setIntegerForKey("cur_max_level", ++saves);
        int appeared = 0;
        const eng::Node* last = scene->getChildByName(SaveFailureNotice::NAME);
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            step();
            const eng::Node* notice = scene->getChildByName(SaveFailureNotice::NAME);
            appeared += notice && notice != last;
            last = notice;
        }
        return appeared;
    }

    bool storageFull = false;
    int saves = 0;
};

TEST_F(SaveFailureNoticeTest, ShownOnceForARunOfFailedSavesAndAgainOnlyAfterOneWorked) {
    storageFull = true;
    EXPECT_EQ(noticesWhileSaving(0.1f), 1);
    const eng::Node* notice = scene->getChildByName(SaveFailureNotice::NAME);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getLocalZOrder(), 10000);  // over every popup, as the no-gold notice
    ASSERT_EQ(notice->getChildren().size(), 1u);
    const auto* text = dynamic_cast<const eng::Label*>(notice->getChildren().front());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "progress can't be saved \xE2\x80\x94 free some space");
    EXPECT_FALSE(text->getGlyphs().empty());  // in the game's letters

    EXPECT_EQ(noticesWhileSaving(10), 0);  // retried every second, still failing: not again
    EXPECT_EQ(scene->getChildByName(SaveFailureNotice::NAME), nullptr);  // it faded and went
    storageFull = false;
    EXPECT_EQ(noticesWhileSaving(2), 0);  // the changes are saved at the next try
    EXPECT_FALSE(eng::SettingsStore::getInstance()->isDirty());
    EXPECT_EQ(noticesWhileSaving(2), 0);
    storageFull = true;
    EXPECT_EQ(noticesWhileSaving(2), 1);  // a new run of failures
}

}  // namespace
}  // namespace sftest
