/*
 * Checks the failure paths of static Java calls when no JVM exists: a well-formed call just
 * returns nothing, while arguments or types that do not suit the signature also raise an assert.
 */
#include "engine/platform/jni/JavaCall.h"

#include <gtest/gtest.h>

#include "engine/base/Assert.h"

namespace {

// engine_tests never start a JVM: the desktop's situation.
TEST(JavaCallTest, WithoutAJvmEveryCallFails) {
    EXPECT_FALSE(eng::JavaCall::callStatic("java/lang/System", "gc", "()V"));
    EXPECT_FALSE(eng::JavaCall::callStatic("java/lang/Integer", "parseInt", "(Ljava/lang/String;)I", {"1"}));
}

TEST(JavaCallTest, ArgumentsThatDoNotFitTheSignatureAreAProgrammingError) {
    std::vector<std::string> asserts;
    // The handler writes to a local vector, so the previous one has to be put back before this
    // test returns.
    eng::AssertHandler previous =
        eng::setAssertHandler([&asserts](const char*, int, const std::string& message) { asserts.push_back(message); });
    EXPECT_FALSE(eng::JavaCall::callStatic("a/B", "m", "(I)V", {"text"}));
    EXPECT_FALSE(eng::JavaCall::callStatic("a/B", "m", "(ILjava/lang/String;)V", {1}));
    EXPECT_FALSE(eng::JavaCall::callStatic("a/B", "m", "(J)V", {1}));
    EXPECT_FALSE(eng::JavaCall::callStatic("a/B", "m", "()D"));
    eng::setAssertHandler(previous);
    // One assert per call above, which shows that signatures are checked even without a JVM.
    EXPECT_EQ(asserts.size(), 4u);
}

}  // namespace
