/*
 * Runs the JNI helpers against a real JVM in the test process. The fixture supplies the
 * environment and a frame for local references, and after each test it checks that no Java
 * exception was left pending. The tests cover text conversion, the results and failures of static
 * calls, and the attaching and detaching of native threads.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/jni/JavaCall.h"
#include "engine/platform/jni/JniHelper.h"
#include "tests/support/jvm/TestJvm.h"

namespace sftest {
namespace {

using namespace std::string_literals;
using eng::JavaCall;
using eng::JavaValue;
using eng::JniHelper;

class JniHelperJvmTest : public testing::Test {
protected:
    void SetUp() override {
        _env = TestJvm::env();
        ASSERT_NE(_env, nullptr);
        // Local references made by a test are released together by PopLocalFrame. This thread does
        // not return to Java between tests, so without the frame they would pile up.
        _env->PushLocalFrame(16);
    }
    void TearDown() override {
        // TearDown runs even when the assertion in SetUp failed, and then there is no environment
        // and no frame to pop.
        if (!_env) return;
        EXPECT_FALSE(_env->ExceptionCheck());
        _env->PopLocalFrame(nullptr);
    }

    // Copies the raw UTF-16 units without going through the helper under test. The region copy
    // adds no terminator, so the string is sized first.
    std::u16string unitsOf(jstring text) {
        std::u16string units(static_cast<size_t>(_env->GetStringLength(text)), u'\0');
        _env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
        return units;
    }
    jstring javaString(const std::u16string& units) {
        return _env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    }

    JNIEnv* _env = nullptr;
};

// The VM's own UTF shortcuts use modified UTF-8: six bytes for a character outside the
// Basic Multilingual Plane and two for NUL. Read back unit by unit, neither shows here.
TEST_F(JniHelperJvmTest, StringsCrossAsRealUtf8BothWays) {
    const std::string utf8 = "é漢字😀\0x"s;
    const std::u16string utf16 = u"é漢字😀\0x"s;
    EXPECT_EQ(unitsOf(JniHelper::toJava(_env, utf8)), utf16);
    EXPECT_EQ(JniHelper::toUtf8(_env, javaString(utf16)), utf8);
    // A lone surrogate has no UTF-8 form and comes out as U+FFFD, EF BF BD in bytes.
    EXPECT_EQ(JniHelper::toUtf8(_env, javaString(u"\xD800!")), "\xEF\xBF\xBD!");
    EXPECT_EQ(JniHelper::toUtf8(_env, nullptr), "");
}

// Folds all fields into one text, so a case also checks that the fields its return type does not
// use keep their defaults.
std::string describe(const std::optional<JavaValue>& value) {
    if (!value) return "failed";
    return (value->boolean ? "true " : "false ") + std::to_string(value->integer) + " \"" + value->string + "\"";
}

TEST_F(JniHelperJvmTest, CallsReturnTheirResultsAndFailuresLeaveNoExceptionPending) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        std::optional<JavaValue> (*call)();
        std::string expected;
    };
    const Case cases[] = {
        {"int result", [] { return JavaCall::callStatic("java/lang/Integer", "parseInt", "(Ljava/lang/String;)I", {"42"}); },
         "false 42 \"\""},
        {"bool result",
         [] { return JavaCall::callStatic("java/lang/Boolean", "parseBoolean", "(Ljava/lang/String;)Z", {"TRUE"}); },
         "true 0 \"\""},
        {"string result", [] { return JavaCall::callStatic("java/lang/String", "valueOf", "(I)Ljava/lang/String;", {-5}); },
         "false 0 \"-5\""},
        {"null string",
         [] {
             // System.getProperty returns null for an unknown name. That is a call that worked, so
             // it yields an empty string and not "failed".
             return JavaCall::callStatic("java/lang/System", "getProperty", "(Ljava/lang/String;)Ljava/lang/String;",
                                         {"sugarfall.no.such.property"});
         },
         "false 0 \"\""},
        {"missing class", [] { return JavaCall::callStatic("java/lang/NoSuchClass", "run", "()V"); }, "failed"},
        {"wrong signature", [] { return JavaCall::callStatic("java/lang/Integer", "parseInt", "(I)I", {1}); }, "failed"},
        {"method threw",
         [] { return JavaCall::callStatic("java/lang/Integer", "parseInt", "(Ljava/lang/String;)I", {"x"}); },
         "failed"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describe(c.call()), c.expected) << c.name;
        // Checked per case because most JNI functions must not be called while an exception is
        // pending; one left behind would upset the next case.
        EXPECT_FALSE(_env->ExceptionCheck()) << c.name;
    }
    EXPECT_EQ(JniHelper::findClass(_env, "java/lang/NoSuchClass"), nullptr);
    EXPECT_FALSE(_env->ExceptionCheck());
}

// Thread.activeCount() counts attached native threads, so it shows the attach and the detach.
TEST_F(JniHelperJvmTest, ANativeThreadIsAttachedForItsCallsAndDetachedWhenItEnds) {
    int before = TestJvm::liveThreads();
    std::optional<JavaValue> during;
    bool sameEnv = false;
    std::thread([&] {
        during = JavaCall::callStatic("java/lang/Thread", "activeCount", "()I");
        // Two requests on one thread must give the same environment, so the second one finds the
        // thread already attached.
        sameEnv = JniHelper::getEnv() == JniHelper::getEnv();
    }).join();
    // The thread has been joined, so its writes to these locals can be read without a lock.
    ASSERT_TRUE(during);
    EXPECT_EQ(during->integer, before + 1);
    EXPECT_TRUE(sameEnv);
    // join() returns after the thread has ended, so a detach done at thread exit is already
    // complete.
    EXPECT_EQ(TestJvm::liveThreads(), before);
}

}  // namespace
}  // namespace sftest
