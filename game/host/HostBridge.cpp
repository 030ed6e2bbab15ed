/*
 * Carries calls from the game to static Java methods and turns a failed call into a plain default
 * value. Each public function supplies its JNI signature and arguments to callLogged, which makes
 * the call and reports a failure. An empty optional means the call failed, and the wrappers map it
 * to false, 0 or an empty string, or drop it. The failures already reported are kept in one set
 * for the whole process, guarded by a mutex, until forgetLoggedHostFailures empties it.
 */
#include "game/host/HostBridge.h"

#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/jni/JavaCall.h"

namespace {
// Held for both the insert and the clear of loggedFailures; any new use of the set needs it too.
std::mutex failuresMutex;
// Keys join the log name, class and method, as in "call_java com/brelto/PlatformSDK.login", so the
// set grows by one entry for each distinct failing call, not for each attempt.
std::set<std::string> loggedFailures;

// True the first time this function fails to call this method of this class.
bool firstFailure(const char* logName, const char* className, const char* method) {
    std::lock_guard<std::mutex> lock(failuresMutex);
    // insert reports true in `second` only when the key was new, so the test and the record are
    // one step under the lock.
    return loggedFailures.insert(std::string(logName) + " " + className + "." + method).second;
}

// `logName` and `method` are the game's own constants; text from the host never reaches
// the log's format.
std::optional<eng::JavaValue> callLogged(const char* logName, const char* className, const char* method,
                                         const char* signature, std::initializer_list<eng::JavaArg> args = {}) {
    // The signature must match the Java method exactly, return type included, because JNI looks a
    // method up by name and signature together.
    std::optional<eng::JavaValue> value = eng::JavaCall::callStatic(className, method, signature, args);
    // The value is tested first, so a call that succeeds neither builds a key nor takes the lock.
    // The lock is released again before the line is logged.
    if (!value && firstFailure(logName, className, method)) eng::log("%s can not call function:%s", logName, method);
    return value;
}

// A failed call and a Java method that returned an empty string look the same to the caller.
std::string stringOf(const std::optional<eng::JavaValue>& value) { return value ? value->string : std::string(); }
}  // namespace

void forgetLoggedHostFailures() {
    std::lock_guard<std::mutex> lock(failuresMutex);
    loggedFailures.clear();
}

bool call_java(const char* className, const char* method) {
    // "()V" returns nothing, so the answer is only whether callLogged got a value at all, not what
    // it holds.
    return callLogged("call_java", className, method, "()V").has_value();
}

bool call_java_return_bool(const char* className, const char* method) {
    std::optional<eng::JavaValue> value = callLogged("call_java_return_bool", className, method, "()Z");
    // False covers both a host that answered false and a call that failed; a caller cannot tell
    // them apart here.
    return value && value->boolean;
}

int call_java_return_int(const char* className, const char* method) {
    std::optional<eng::JavaValue> value = callLogged("call_java_return_int", className, method, "()I");
    // A host that returns 0 gives the same result as a failed call.
    return value ? value->integer : 0;
}

std::string call_java_return_str(const char* className, const char* method) {
    return stringOf(callLogged("call_java_return_str", className, method, "()Ljava/lang/String;"));
}

void call_java_param_int(const char* className, const char* method, int value) {
    // The result is dropped, as in the other void calls with parameters: the caller does not learn
    // of a failure, which shows only in the log.
    callLogged("call_java_param_int", className, method, "(I)V", {value});
}

void call_java_param_str(const char* className, const char* method, const std::string& text) {
    // The log name is also part of the failure key, so changing it changes both the logged line
    // and what counts as already reported.
    callLogged("call_java_interface_with_str", className, method, "(Ljava/lang/String;)V", {text});
}

void call_java_param_int_str(const char* className, const char* method, int value, const std::string& text) {
    callLogged("call_java_param_int_str", className, method, "(ILjava/lang/String;)V", {value, text});
}

void call_java_param_str_str(const char* className, const char* method, const std::string& first,
                             const std::string& second) {
    callLogged("call_java_param_str_str", className, method, "(Ljava/lang/String;Ljava/lang/String;)V",
               {first, second});
}

void call_java_param_str_str_str(const char* className, const char* method, const std::string& first,
                                 const std::string& second, const std::string& third) {
    callLogged("call_java_param_str_str_str", className, method,
               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", {first, second, third});
}

void call_java_param_str_str_int(const char* className, const char* method, const std::string& first,
                                 const std::string& second, int value) {
    // Two strings and then the int, the reverse of the order call_java_param_int_str uses.
    callLogged("call_java_param_str_str_int", className, method, "(Ljava/lang/String;Ljava/lang/String;I)V",
               {first, second, value});
}

void call_java_param_str_str_str_int(const char* className, const char* method, const std::string& first,
                                     const std::string& second, const std::string& third, int value) {
    callLogged("call_java_param_str_str_str_int", className, method,
               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", {first, second, third, value});
}

void call_java_param_str_str_str_int_int(const char* className, const char* method, const std::string& first,
                                         const std::string& second, const std::string& third, int value1,
                                         int value2) {
    callLogged("call_java_param_str_str_str_int_int", className, method,
               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;II)V",
               {first, second, third, value1, value2});
}

void call_java_param_str_str_str_int_int(const char* className, const char* method, const std::string& first,
                                         const std::string& second, const std::string& third, int value1,
                                         int value2, int value3) {
    // "III" makes this a different Java method from the two-int form even under the same name. As
    // the log name is shared, a failure of either form for one class and method uses up the single
    // log line of both.
    callLogged("call_java_param_str_str_str_int_int", className, method,
               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;III)V",
               {first, second, third, value1, value2, value3});
}

std::string call_java_param_int_return_str(const char* className, const char* method, int value) {
    // The last part of the signature is the return type, so this takes an int and expects a string
    // back.
    return stringOf(
        callLogged("call_java_param_int_return_str", className, method, "(I)Ljava/lang/String;", {value}));
}

std::string call_java_param_str_return_str(const char* className, const char* method, const std::string& text) {
    return stringOf(callLogged("call_java_param_str_return_str", className, method,
                               "(Ljava/lang/String;)Ljava/lang/String;", {text}));
}
