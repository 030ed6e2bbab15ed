#pragma once

#include <functional>
#include <string>

namespace eng {

// Programming errors trip ENG_ASSERT. The default handler logs and aborts; tests may
// install their own (for example one that throws or records) and restore it after.
using AssertHandler = std::function<void(const char* file, int line, const std::string& message)>;

AssertHandler setAssertHandler(AssertHandler handler);
void assertFailed(const char* file, int line, const std::string& message);

}  // namespace eng

#define ENG_ASSERT(condition, message)                                  \
    do {                                                                \
        if (!(condition)) ::eng::assertFailed(__FILE__, __LINE__, message); \
    } while (0)
