#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/io/FileReader.h"
#include "engine/io/SettingsStore.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/jni/JniHelper.h"
#include "game/host/HostBridge.h"
#include "game/host/HostCalls.h"
#include "game/playerdata/QvDataManager.h"
#include "tests/game/host/HostCallCases.h"
#include "tests/game/host/LogRecorder.h"
#include "tests/support/jvm/TestJvm.h"

namespace sftest {
namespace {

using Host = TestJvm::Host;

class HostBridgeJvmTest : public testing::Test {
protected:
    void SetUp() override {
        _env = TestJvm::env();
        ASSERT_NE(_env, nullptr);
        TestJvm::useHost(Host::FULL);
        TestJvm::takeRecord(Host::FULL);
        TestJvm::takeRecord(Host::NO_ADS);
        // Several tests expect a failure line for a call that an earlier test may already have
        // failed, such as showBannerStatic, so the remembered failures are cleared first.
        forgetLoggedHostFailures();
        eng::Director::reset();
    }
    void TearDown() override {
        // TearDown runs even when the assertion in SetUp has failed, so it must not touch the host
        // without an environment.
        if (!_env) return;
        TestJvm::useHost(Host::FULL);
        eng::Director::reset();
    }

    JNIEnv* _env = nullptr;
};

TEST_F(HostBridgeJvmTest, LoadingTheLibraryCapturesTheVmAndTheHostsClassLoader) {
    EXPECT_NE(eng::JniHelper::getJavaVM(), nullptr);
    EXPECT_TRUE(_env->IsSameObject(TestJvm::capturedLoader(), TestJvm::loader(Host::FULL)));
}

TEST_F(HostBridgeJvmTest, EveryCallReachesItsJavaMethodWithItsArgumentsAndReturnsItsResult) {
    for (const HostCallCase& c : hostCallCases()) {
        SCOPED_TRACE(c.name);
        LogRecorder log;
        EXPECT_EQ(c.call(), c.result);
        std::vector<std::string> expected;
        // An empty record stands for a call that reaches no host, so the expected list stays empty
        // instead of holding one empty string.
        if (!c.record.empty()) expected.push_back(c.record);
        EXPECT_EQ(TestJvm::takeRecord(), expected);
        EXPECT_EQ(log.take(), std::vector<std::string>());
        EXPECT_FALSE(_env->ExceptionCheck());
    }
}

TEST_F(HostBridgeJvmTest, WithNoneOfTheHostsClassesEveryCallLogsItsFailureAndReturnsItsDefault) {
    TestJvm::useHost(Host::NONE);
    for (const HostCallCase& c : hostCallCases()) {
        SCOPED_TRACE(c.name);
        LogRecorder log;
        EXPECT_EQ(c.call(), c.defaultResult);
        EXPECT_EQ(log.take(), c.failureLog());
        // A Java exception left pending would make most later JNI calls on this thread invalid, so
        // a failed call has to clear it as well as log.
        EXPECT_FALSE(_env->ExceptionCheck());
    }
}

// What entering and leaving a level does with a host built without advertising.
TEST_F(HostBridgeJvmTest, AHostWithoutAdvertisingLogsBothBannerCallsAndTheGameCarriesOn) {
    TestJvm::useHost(Host::NO_ADS);
    LogRecorder log;
    xGetBanner();
    xCloseBanner();
    EXPECT_EQ(log.take(), (std::vector<std::string>{"call_java can not call function:showBannerStatic",
                                                    "call_java can not call function:closeBannerStatic"}));
    EXPECT_FALSE(_env->ExceptionCheck());
    EXPECT_TRUE(xIsNetworkOk());
    // The two banner calls leave nothing in the record, so the call that succeeded after them
    // stands there alone.
    EXPECT_EQ(TestJvm::takeRecord(Host::NO_ADS), std::vector<std::string>{"AppHandler.isNetWorkOK()"});
}

TEST_F(HostBridgeJvmTest, AJavaMethodThatThrowsCountsAsAFailedCall) {
    LogRecorder log;
    call_java("com/brelto/CallProbe", "fail");
    EXPECT_EQ(log.take(), std::vector<std::string>{"call_java can not call function:fail"});
    EXPECT_FALSE(_env->ExceptionCheck());
    // The record shows that the method was entered, so the failure logged above comes from the
    // exception and not from a lookup that found nothing.
    EXPECT_EQ(TestJvm::takeRecord(), std::vector<std::string>{"CallProbe.fail()"});
}

// A thread the VM did not start sees only the system classes through FindClass.
TEST_F(HostBridgeJvmTest, CallsFromANativeThreadFindTheHostsClasses) {
    int gameId = 0;
    // The thread writes gameId by reference; join returns before it is read, so no lock is needed.
    std::thread([&gameId] { gameId = xGetGameId(); }).join();
    EXPECT_EQ(gameId, 10086);
    EXPECT_EQ(TestJvm::takeRecord(), std::vector<std::string>{"AppHandler.getGameId()"});
}

TEST_F(HostBridgeJvmTest, SetUserInfoLogsTheIdAsANumber) {
    // The largest jlong and a negative id show that all 64 bits and the sign survive the way into
    // the text.
    const std::pair<jlong, const char*> cases[] = {
        {12345, "###UserID:12345"},
        {INT64_MAX, "###UserID:9223372036854775807"},
        {-1, "###UserID:-1"},
    };
    for (const auto& [id, line] : cases) {
        LogRecorder log;
        TestJvm::callJniHelper("setUserInfo", "(J)V", id);
        EXPECT_EQ(log.take(), std::vector<std::string>{line});
    }
}

TEST_F(HostBridgeJvmTest, TheOtherCallbacksAreBoundAndDoNothing) {
    LogRecorder log;
    for (const char* callback : {"setEntries", "onNetworkStateChanged", "onLoginCallBack", "onVideoComplete",
                                 "showNotice"}) {
        TestJvm::callJniHelper(callback, "()V");
    }
    // One frame runs before the checks, so anything a callback had put off until the next frame
    // would show as an ending or a log line.
    eng::Director::getInstance()->mainLoop(1.0f / 60);
    EXPECT_FALSE(eng::Director::getInstance()->isEnding());
    EXPECT_EQ(log.take(), std::vector<std::string>());
}

// On a phone the saves live in the app's files folder, which the host hands over before
// the player data is first read; a folder that comes later, or is no absolute path, is
// refused with a line and the saves stay where they are.
TEST_F(HostBridgeJvmTest, TheSavesLiveInTheFilesFolderTheHostHandsOver) {
    char pattern[] = "/tmp/sugarfall-host-files-XXXXXX";
    // mkdtemp replaces the X's in place, which is why pattern is a writable array; from here on it
    // holds the real folder name.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = std::string(pattern) + "/files";
    // The path, the store and the player data are all reset first, because the folder is accepted
    // only until the data folder has been used.
    eng::FileReader::setWritablePath("");
    eng::SettingsStore::reset();
    QvDataManager::resetForTests();
    LogRecorder log;
    TestJvm::callJniHelper("setFilesDir", folder);
    QvDataManager::getInstance()->setCurMaxLevel(4);
    QvDataManager::getInstance()->saveData();
    EXPECT_EQ(eng::SettingsStore::getInstance()->getFilePath(), folder + "/settings.xml");
    std::string saved;
    // mkdtemp made only the parent, so reading this file back also shows that the files folder was
    // created on the way.
    EXPECT_EQ(eng::FileReader::readPath(folder + "/settings.xml", saved), 0);
    EXPECT_NE(saved.find("<int key=\"cur_max_level\" value=\"4\"/>"), std::string::npos);
    log.take();
    TestJvm::callJniHelper("setFilesDir", std::string(pattern) + "/later");
    TestJvm::callJniHelper("setFilesDir", std::string("relative/files"));
    std::vector<std::string> lines = log.take();
    ASSERT_EQ(lines.size(), 2u) << testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("comes after the data folder was first used"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("\"relative/files\" is not an absolute path"), std::string::npos) << lines[1];
    EXPECT_EQ(eng::SettingsStore::getInstance()->getFilePath(), folder + "/settings.xml");
    // Later tests must not go on using a store that points into the folder about to be removed.
    QvDataManager::resetForTests();
    eng::SettingsStore::reset();
    eng::FileReader::setWritablePath("");
    std::filesystem::remove_all(pattern);
}

// Pressing back asks the host, whose answer comes back from a Java thread of its own.
class BackKeyApp : public eng::Application {
public:
    bool applicationDidFinishLaunching() override {
        xPressBack();
        endingBeforeTheFrame = eng::Director::getInstance()->isEnding();
        return true;
    }
    // Starts as true, so the test also fails if launching never ran and nothing was written here.
    bool endingBeforeTheFrame = true;
};

TEST_F(HostBridgeJvmTest, ExitGameFromAJavaThreadEndsTheLoopAtTheNextFrame) {
    eng::HeadlessPlatform platform;
    platform.setMaxFrames(10);
    BackKeyApp app;
    EXPECT_EQ(platform.run(app), 0);
    EXPECT_FALSE(app.endingBeforeTheFrame);
    // The limit of ten frames only stops a run that never ends; a total of one shows that the
    // ending took effect at the first frame.
    EXPECT_EQ(eng::Director::getInstance()->getTotalFrames(), 1u);
    EXPECT_EQ(TestJvm::takeRecord(), std::vector<std::string>{"AppHandler.onPressBack()"});
}

}  // namespace
}  // namespace sftest
