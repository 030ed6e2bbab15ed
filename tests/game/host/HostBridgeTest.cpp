#include <gtest/gtest.h>

#include "game/host/HostBridge.h"
#include "tests/game/host/HostCallCases.h"
#include "tests/game/host/LogRecorder.h"

namespace sftest {
namespace {

// This process never starts a JVM: the desktop's situation.
TEST(HostBridgeTest, WithoutAJvmEveryCallLogsItsFailureLineAndReturnsItsDefault) {
    forgetLoggedHostFailures();
    for (const HostCallCase& c : hostCallCases()) {
        SCOPED_TRACE(c.name);
        LogRecorder log;
        EXPECT_EQ(c.call(), c.defaultResult);
        EXPECT_EQ(log.take(), c.failureLog());
    }
}

// The game calls some host methods every frame: a failing call logs its line the first
// time only, per function and method.
TEST(HostBridgeTest, AFailingCallLogsItsLineOnce) {
    forgetLoggedHostFailures();
    LogRecorder log;
    for (int i = 0; i < 3; ++i) call_java("com/brelto/AppHandler", "showBannerStatic");
    call_java_return_int("com/brelto/AppHandler", "showBannerStatic");
    EXPECT_EQ(log.take(), (std::vector<std::string>{"call_java can not call function:showBannerStatic",
                                                    "call_java_return_int can not call function:showBannerStatic"}));
    call_java("com/brelto/AppHandler", "showBannerStatic");
    EXPECT_TRUE(log.take().empty());
    forgetLoggedHostFailures();
    call_java("com/brelto/AppHandler", "showBannerStatic");
    EXPECT_EQ(log.take().size(), 1u);
}

}  // namespace
}  // namespace sftest
