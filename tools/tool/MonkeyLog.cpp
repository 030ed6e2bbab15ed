#include "tools/tool/MonkeyLog.h"

#include <cstdio>

namespace {

// Lines a healthy run prints. The desktop has no Java host: each host call logs its failure
// and returns its default. A headless run has no sound device and plays silent.
const char* const BENIGN_PREFIXES[] = {
    "call_java can not call function:",
    "audio: ",
};

}  // namespace

MonkeyLog::MonkeyLog(bool echo) : _echo(echo) {
    _previous = eng::setLogSink([this](const std::string& line) { receive(line); });
}

MonkeyLog::~MonkeyLog() { eng::setLogSink(std::move(_previous)); }

bool MonkeyLog::isBenign(const std::string& line) {
    for (const char* prefix : BENIGN_PREFIXES) {
        if (line.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

void MonkeyLog::receive(const std::string& line) {
    if (_echo) std::fprintf(stderr, "%s\n", line.c_str());
    if (_unexpected.empty() && !isBenign(line)) _unexpected = line;
}

std::string MonkeyLog::takeUnexpected() {
    std::string line = std::move(_unexpected);
    _unexpected.clear();
    return line;
}
