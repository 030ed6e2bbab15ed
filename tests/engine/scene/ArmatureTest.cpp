/*
 * Plays movements of an armature loaded from the hero fixture and checks the events it sends, the
 * poses of its bones and the errors logged for bad input. SetUp loads the fixture into the shared
 * ArmatureDataManager, puts the armature in the scene and installs a callback that notes events
 * together with the step counter. Tests start a movement, call run() and compare the notes with
 * step numbers worked out from the movement's length. Those numbers hold only when steps go
 * through run(), since it alone advances the counter.
 */
#include "engine/scene/Armature.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ArmatureDataManager.h"
#include "tests/engine/io/IoTestSupport.h"
#include "tests/support/EngineTest.h"

using eng::Armature;
using eng::ArmatureDataManager;
using eng::MovementEventType;

namespace {

const std::string kHero = std::string(SUGARFALL_FIXTURES) + "/armature/hero/hero.ExportJson";
constexpr int kAppear = 0;  // 12 frames at 24 a second: 30 steps of 1/60 s
constexpr int kIdle = 1;    // 6 frames, looping: a round every 15 steps
constexpr int kWave = 2;    // 12 frames

struct Event {
    MovementEventType type;
    std::string movement;
    int step;
    // Type, movement and step must all match, so comparing whole lists with EXPECT_EQ catches a
    // stray, missing or late event.
    bool operator==(const Event& other) const = default;
};

class ArmatureTest : public sftest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The manager is a singleton and outlives a single test, so data from an earlier one is
        // dropped first. Loading has to come before create(), which finds the armature by its
        // name.
        ArmatureDataManager::getInstance()->removeAll();
        // A failed ASSERT ends SetUp, and GoogleTest then skips the test body, so the tests can
        // use hero without a null check.
        ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo(kHero));
        hero = Armature::create("hero");
        ASSERT_NE(hero, nullptr);
        scene->addChild(hero);
        hero->getAnimation()->setMovementEventCallFunc(recorder());
    }
    void TearDown() override {
        // Runs even when SetUp gave up half way. The armature data goes first, while the engine
        // fixture is still up.
        ArmatureDataManager::getInstance()->removeAll();
        EngineTest::TearDown();
    }
    eng::ArmatureAnimation::MovementEventCallback recorder() {
        // Reads steps at the moment of the call, so the number noted is the step in which the
        // event was sent.
        return [this](Armature* armature, MovementEventType type, const std::string& movement) {
            EXPECT_EQ(armature, hero);
            events.push_back({type, movement, steps});
        };
    }
    void run(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted before stepping, so events of the first step carry 1. A START expected at 1
            // thus also shows that it is sent during the step after playWithIndex(), not inside
            // that call.
            ++steps;
            step();
        }
    }

    Armature* hero = nullptr;
    std::vector<Event> events;
    int steps = 0;
};

}  // namespace

TEST_F(ArmatureTest, MovementPlayedOnceCompletesOnceOnItsLastFrame) {
    hero->getAnimation()->playWithIndex(kAppear);
    // Twice the 30 steps the movement needs, so a second COMPLETE would show up in the list.
    run(60);
    std::vector<Event> expected = {{MovementEventType::START, "appear", 1}, {MovementEventType::COMPLETE, "appear", 30}};
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(hero->getAnimation()->isComplete());
    EXPECT_FALSE(hero->getAnimation()->isPlaying());
    // It holds its last pose: the root grown to full size.
    EXPECT_FLOAT_EQ(hero->getBonePose("root")->scaleX, 1);
}

// One pose every third frame, by all the time since the last: the same movement, ending
// within a step of when it would have, and the armature changes on those frames only.
TEST_F(ArmatureTest, FramesPerStepPosesEveryNthFrameByTheTimeSince) {
    hero->setFramesPerStep(3);
    hero->getAnimation()->playWithIndex(kAppear);
    std::vector<int> posed;
    float scale = hero->getBonePose("root")->scaleX;
    // Six steps more than the movement's 30, to leave room for a completion that comes late.
    for (int i = 0; i < 36; ++i) {
        run(1);
        // A pose is noticed by the root's scale changing, which works because the root grows
        // during this movement.
        if (hero->getBonePose("root")->scaleX != scale) posed.push_back(steps);
        scale = hero->getBonePose("root")->scaleX;
    }
    // About 30 / 3 = 10 changes are expected. The lower bound matters because the loop below
    // checks nothing when fewer than two were seen.
    ASSERT_GE(posed.size(), 8u);
    for (size_t i = 1; i < posed.size(); ++i) EXPECT_EQ(posed[i] - posed[i - 1], 3) << "pose " << i;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].type, MovementEventType::COMPLETE);
    // Posing every third step can put the end off by at most two steps, hence 30 to 32.
    EXPECT_GE(events[1].step, 30);
    EXPECT_LE(events[1].step, 32);
    EXPECT_FLOAT_EQ(scale, 1);
}

TEST_F(ArmatureTest, LoopingMovementSendsLoopCompleteEachRoundAndNeverComplete) {
    hero->getAnimation()->playWithIndex(kIdle);
    run(60);
    // A round is 6 frames, 0.25 s or 15 steps, so 60 steps hold four. START comes once, not with
    // each round.
    std::vector<Event> expected = {{MovementEventType::START, "idle", 1},
                                   {MovementEventType::LOOP_COMPLETE, "idle", 15},
                                   {MovementEventType::LOOP_COMPLETE, "idle", 30},
                                   {MovementEventType::LOOP_COMPLETE, "idle", 45},
                                   {MovementEventType::LOOP_COMPLETE, "idle", 60}};
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(hero->getAnimation()->isPlaying());
}

TEST_F(ArmatureTest, LoopArgumentOverridesTheData) {
    // The third argument decides about looping: 0 plays idle once although its data loops, so 20
    // steps bring a START and a COMPLETE but no second round.
    hero->getAnimation()->playWithIndex(kIdle, -1, 0);
    run(20);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1], (Event{MovementEventType::COMPLETE, "idle", 15}));
    events.clear();
    // The other way round, 1 makes a movement loop that otherwise plays once. The counter runs on
    // from 20, so these events fall in steps 21 to 50 and only the type is compared.
    hero->getAnimation()->playWithIndex(kAppear, -1, 1);
    run(30);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].type, MovementEventType::LOOP_COMPLETE);
}

TEST_F(ArmatureTest, HandlerChainsMovementsAndMayRemoveTheArmature) {
    // The character's pattern: on every completion play the next queued movement and
    // install the handler again; the last one takes the armature off the stage.
    std::vector<int> queue = {kWave};
    // Declared before it is assigned because the lambda uses handler in its own body; the capture
    // by reference finds the finished function once it is called.
    std::function<void(Armature*, MovementEventType, const std::string&)> handler;
    handler = [&](Armature* armature, MovementEventType type, const std::string& movement) {
        events.push_back({type, movement, steps});
        // Acting on START as well would replace appear with the queued movement as soon as it
        // began.
        if (type != MovementEventType::COMPLETE) return;
        if (queue.empty()) {
            // The armature leaves the scene from inside its own callback, so the handler returns
            // at once and does not touch it again.
            armature->removeFromParent();
            return;
        }
        // Started from the COMPLETE at step 30, wave sends its START in step 31 and, after its own
        // 30 steps, its COMPLETE in step 60.
        armature->getAnimation()->playWithIndex(queue.front());
        queue.erase(queue.begin());
        armature->getAnimation()->setMovementEventCallFunc(handler);
    };
    hero->getAnimation()->setMovementEventCallFunc(handler);
    hero->getAnimation()->playWithIndex(kAppear);
    // The 20 steps after the removal would reveal events from an armature that went on playing.
    run(80);
    std::vector<Event> expected = {{MovementEventType::START, "appear", 1},
                                   {MovementEventType::COMPLETE, "appear", 30},
                                   {MovementEventType::START, "wave", 31},
                                   {MovementEventType::COMPLETE, "wave", 60}};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ArmatureTest, KeyframesPoseBonesFromTheirRestPose) {
    // Before anything plays, the rest pose; three bones with pictures are three quads.
    EXPECT_FLOAT_EQ(hero->getBonePose("arm")->rotation, 10);
    EXPECT_EQ(hero->getBonePose("arm")->picture, 0);
    step();
    EXPECT_EQ(eng::Director::getInstance()->getRenderer().lastQuadCount(), 2u);  // root has no picture

    hero->getAnimation()->playWithIndex(kWave, 0);
    run(15);  // frame 6 of 12
    const eng::BonePose* arm = hero->getBonePose("arm");
    EXPECT_NEAR(arm->rotation, 10, 1e-3);  // halfway from 10 - 40 to 10 + 40
    EXPECT_FLOAT_EQ(arm->x, 10);
    EXPECT_EQ(arm->picture, 1);  // held from the first key
    run(15);
    // The pointer was not fetched again after the second run: it shows the live pose, which the
    // animation updates in place.
    EXPECT_NEAR(arm->rotation, 50, 1e-3);
    EXPECT_EQ(arm->picture, 0);  // the last key names none: the rest picture
    // The arm hangs from the body: its origin in the armature's space.
    EXPECT_NEAR(hero->getBonePosition("arm").x, 10, 1e-3);
    EXPECT_NEAR(hero->getBonePosition("arm").y, 24, 1e-3);
}

TEST_F(ArmatureTest, BadFilesAndNamesLogOneLineAndGiveNothing) {
    struct Case {
        const char* name;
        std::string content;  // empty: the file is not written
        const char* problem;
    };
    // Wraps one movement in an armature that is otherwise valid, so the mistake in the body is
    // what gets reported. Its bones have no pictures, which leaves -1 as the one index allowed and
    // explains the range "from -1 to -1" below.
    auto one = [](const std::string& body) {
        return R"({"armatures": [{"name": "x", "bones": [{"name": "root"}, {"name": "b", "parent": "root"}],)"
               R"( "movements": [)" + body + "]}]}";
    };
    // Each problem is looked for as part of the logged line. Columns count from 1: in the comma
    // case the closing brace, met where a key should be, is the 18th character. Keys count from 0,
    // and equal frames do not rise, so 2 followed by 2 is refused at key 1.
    const Case cases[] = {
        {"absent.ExportJson", "", "missing"},
        {"comma.ExportJson", R"({"armatures": [],})", "not valid JSON (line 1, column 18: expected a key in quotes)"},
        {"separator.ExportJson", R"({"armatures": [] "version": 1})", "expected ',' or '}'"},
        {"escape.ExportJson", R"({"armatures": "\q"})", "bad escape"},
        {"surrogate.ExportJson", R"({"armatures": "\ud800"})", "lone surrogate"},
        {"deep.ExportJson", std::string(200, '[') + std::string(200, ']'), "nesting too deep"},
        {"empty.ExportJson", R"({"armatures": []})", "no 'armatures' list"},
        {"version.ExportJson", R"({"version": 2, "armatures": []})", "'version'"},
        {"parent.ExportJson", R"({"armatures": [{"name": "x", "bones": [{"name": "a", "parent": "b"}, {"name": "b"}]}]})",
         "armature 'x', bone 'a': parent 'b' is not a bone listed before it"},
        {"twice.ExportJson", R"({"armatures": [{"name": "x", "bones": [{"name": "a"}, {"name": "a"}]}]})",
         "bone 'a': the name is used twice"},
        {"duration.ExportJson", one(R"({"name": "m"})"), "movement 'm': no 'duration'"},
        {"frame.ExportJson", one(R"({"name": "m", "duration": 4, "tracks": {"b": [{"frame": 5}]}})"),
         "movement 'm', bone 'b', key 0: 'frame' must be a whole number from 0 to 4"},
        {"order.ExportJson", one(R"({"name": "m", "duration": 4, "tracks": {"b": [{"frame": 2}, {"frame": 2}]}})"),
         "key 1: frames must rise"},
        {"bone.ExportJson", one(R"({"name": "m", "duration": 4, "tracks": {"c": []}})"), "unknown bone 'c'"},
        {"picture.ExportJson", one(R"({"name": "m", "duration": 4, "tracks": {"b": [{"frame": 0, "picture": 0}]}})"),
         "'picture' must be a whole number from -1 to -1"},
        {"kind.ExportJson", one(R"({"name": "m", "duration": 4, "loop": "yes"})"), "'loop' is not true or false"},
    };
    sftest::TempDir dir;
    for (const Case& c : cases) {
        if (!c.content.empty()) dir.write(c.name, c.content);
        // A new capture for each case keeps the count of one line to this load alone.
        sftest::LogCapture log;
        EXPECT_FALSE(ArmatureDataManager::getInstance()->addArmatureFileInfo(dir / c.name)) << c.name;
        ASSERT_EQ(log.lines.size(), 1u) << c.name;
        EXPECT_NE(log.lines[0].find(c.name), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(c.problem), std::string::npos) << log.lines[0];
    }
    // Gathers the messages of all the calls below. The total of three is exact, so an extra line
    // fails the test just as a missing one does.
    sftest::LogCapture log;
    EXPECT_FALSE(ArmatureDataManager::getInstance()->addArmatureFileInfo(
        std::string(SUGARFALL_FIXTURES) + "/armature/broken.ExportJson"));
    EXPECT_EQ(ArmatureDataManager::getInstance()->getArmatureData("cut"), nullptr);
    EXPECT_EQ(Armature::create("x"), nullptr);  // nothing of the bad files was kept
    // The hero has no movement 9, and nothing was played earlier in this test, so the current
    // index is -1.
    hero->getAnimation()->playWithIndex(9);
    EXPECT_EQ(hero->getAnimation()->getCurrentMovementIndex(), -1);
    EXPECT_EQ(log.lines.size(), 3u);
}
