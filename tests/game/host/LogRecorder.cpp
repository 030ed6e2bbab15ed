/*
 * Swaps in a log sink that appends each line to a list under a mutex, and puts the earlier sink
 * back on destruction.
 */
#include "tests/game/host/LogRecorder.h"

namespace sftest {

LogRecorder::LogRecorder() {
    _previous = eng::setLogSink([this](const std::string& line) {
        std::lock_guard<std::mutex> lock(_mutex);
        _lines.push_back(line);
    });
}

LogRecorder::~LogRecorder() { eng::setLogSink(std::move(_previous)); }

std::vector<std::string> LogRecorder::take() {
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<std::string> lines;
    lines.swap(_lines);
    return lines;
}

}  // namespace sftest
