/*
 * Formats printf-style lines at their full length and passes them to the installed sink or stderr,
 * with one mutex guarding both the sink and the output.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace eng {

namespace {
std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}
LogSink& sink() {
    static LogSink current;
    return current;
}

std::string format(const char* fmt, va_list args) {
    va_list copy;
    // Measuring consumes a va_list, so it works on a copy and leaves args for the real write.
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (length < 0) return fmt;
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), fmt, args);
    return std::string(buffer.data(), static_cast<size_t>(length));
}
}  // namespace

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string line = format(fmt, args);
    va_end(args);
    // The sink runs with this non-recursive mutex held, so it must not call log() or setLogSink().
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (sink()) {
        sink()(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

LogSink setLogSink(LogSink next) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    LogSink previous = std::move(sink());
    sink() = std::move(next);
    return previous;
}

}  // namespace eng
