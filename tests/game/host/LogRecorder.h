#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace sftest {

// Collects the engine log's lines, from any thread, while it lives; then the sink before it
// is back.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    // The lines since the last take, oldest first.
    std::vector<std::string> take();

private:
    std::mutex _mutex;
    std::vector<std::string> _lines;
    eng::LogSink _previous;
};

}  // namespace sftest
