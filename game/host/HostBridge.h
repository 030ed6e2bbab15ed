#pragma once

#include <string>

// Calls from the game into the Java host: static Java methods named by their class path
// ("com/brelto/AppHandler") and method name, each function with its own fixed JNI
// signature. Strings are UTF-8 on this side; ints pass as Java ints.
//
// A call that cannot be made (no Java VM, as on the desktop; the class or method missing
// from the host; or the method threw) is not an error for the game: the function writes
// "<its log name> can not call function:<method>" to the engine log and returns its
// default (false, 0 or ""). The line is written once per function, class and method: the
// desktop has no host at all, and the game calls some methods every frame. Called on the
// main thread; each call returns when Java does.

// Makes the next failure of every call log its line again (tests start from it).
void forgetLoggedHostFailures();

// True when the host took the call (its method ran and returned).
bool call_java(const char* className, const char* method);
bool call_java_return_bool(const char* className, const char* method);
int call_java_return_int(const char* className, const char* method);
std::string call_java_return_str(const char* className, const char* method);
void call_java_param_int(const char* className, const char* method, int value);
// Logs its failure as call_java_interface_with_str.
void call_java_param_str(const char* className, const char* method, const std::string& text);
void call_java_param_int_str(const char* className, const char* method, int value, const std::string& text);
void call_java_param_str_str(const char* className, const char* method, const std::string& first,
                             const std::string& second);
void call_java_param_str_str_str(const char* className, const char* method, const std::string& first,
                                 const std::string& second, const std::string& third);
void call_java_param_str_str_int(const char* className, const char* method, const std::string& first,
                                 const std::string& second, int value);
void call_java_param_str_str_str_int(const char* className, const char* method, const std::string& first,
                                     const std::string& second, const std::string& third, int value);
void call_java_param_str_str_str_int_int(const char* className, const char* method, const std::string& first,
                                         const std::string& second, const std::string& third, int value1,
                                         int value2);
// The same name with three ints; both log their failure under that one name.
void call_java_param_str_str_str_int_int(const char* className, const char* method, const std::string& first,
                                         const std::string& second, const std::string& third, int value1,
                                         int value2, int value3);
std::string call_java_param_int_return_str(const char* className, const char* method, int value);
std::string call_java_param_str_return_str(const char* className, const char* method, const std::string& text);
