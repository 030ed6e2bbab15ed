/*
 * Routes failed assertions to a replaceable handler, or logs them and aborts when none is
 * installed.
 */
#include "engine/base/Assert.h"

#include <cstdlib>

#include "engine/base/Log.h"

namespace eng {

namespace {
AssertHandler& handler() {
    static AssertHandler current;
    return current;
}
}  // namespace

AssertHandler setAssertHandler(AssertHandler next) {
    AssertHandler previous = std::move(handler());
    handler() = std::move(next);
    return previous;
}

void assertFailed(const char* file, int line, const std::string& message) {
    if (handler()) {
        // A handler that returns lets execution continue past the failed check, with the condition
        // still false.
        handler()(file, line, message);
        return;
    }
    log("assertion failed at %s:%d: %s", file, line, message.c_str());
    std::abort();
}

}  // namespace eng
