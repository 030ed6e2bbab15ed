/*
 * Plays the heroine's movements 0 to 8 one after another on the headless stage and counts the
 * completion and loop events each one raises. The armature data lives in a shared manager, so it
 * is emptied before and after the test, and the file is really loaded here.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Armature.h"
#include "engine/scene/ArmatureAnimation.h"
#include "engine/scene/ArmatureDataManager.h"
#include "tests/game/assets/AssetTest.h"

namespace {

class CharacterAssetsTest : public sftest::AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        eng::ArmatureDataManager::getInstance()->removeAll();
    }
    void TearDown() override {
        eng::ArmatureDataManager::getInstance()->removeAll();
        AssetTest::TearDown();
    }
};

}  // namespace

// The heroine's reactions start when a movement completes, so every movement 0 to 8 must
// play once and complete, each in about one to two seconds, with all her pictures there.
TEST_F(CharacterAssetsTest, GirlHasNineMovementsThatEachCompleteOnce) {
    ASSERT_TRUE(eng::ArmatureDataManager::getInstance()->addArmatureFileInfo("girl/girl.ExportJson")) << logText();
    eng::Armature* girl = eng::Armature::create("girl");
    ASSERT_NE(girl, nullptr);
    scene->addChild(girl);
    ASSERT_GE(girl->getAnimation()->getMovementCount(), 9u);
    int completions = 0, loops = 0;
    // Each comparison adds 0 or 1, so other event types leave both counters alone.
    girl->getAnimation()->setMovementEventCallFunc([&](eng::Armature*, eng::MovementEventType type, const std::string&) {
        completions += type == eng::MovementEventType::COMPLETE;
        loops += type == eng::MovementEventType::LOOP_COMPLETE;
    });
    for (int index = 0; index <= 8; ++index) {
        // Only completions start again for each movement; loops add up over all nine and are
        // checked once at the end.
        completions = 0;
        girl->getAnimation()->playWithIndex(index);
        int frames = 0;
        // The limit of 300 frames ends the wait for a movement that never completes, which then
        // fails with a count of 0.
        while (completions == 0 && frames < 300) {
            step();
            ++frames;
        }
        EXPECT_EQ(completions, 1) << "movement " << index;
        // At 60 frames a second, 55 to 125 frames is about 0.9 to 2.1 seconds.
        EXPECT_GE(frames, 55) << "movement " << index;
        EXPECT_LE(frames, 125) << "movement " << index;
    }
    EXPECT_EQ(loops, 0);
    EXPECT_TRUE(logLines.empty()) << logText();
}
