#include <gtest/gtest.h>

#include "tests/game/host/HostCallCases.h"
#include "tests/game/host/LogRecorder.h"

namespace sftest {
namespace {

// This process never starts a JVM: the desktop's situation.
TEST(HostBridgeTest, WithoutAJvmEveryCallLogsItsFailureLineAndReturnsItsDefault) {
    for (const HostCallCase& c : hostCallCases()) {
        SCOPED_TRACE(c.name);
        LogRecorder log;
        EXPECT_EQ(c.call(), c.defaultResult);
        EXPECT_EQ(log.take(), c.failureLog());
    }
}

}  // namespace
}  // namespace sftest
