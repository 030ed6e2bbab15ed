#pragma once

#include <string>

#include "engine/base/Log.h"

// Watches the engine log during a monkey run. The log has no levels, so every line is a
// break unless it is one of the known benign lines, all listed in MonkeyLog.cpp. Lines still
// reach standard error when `echo` is set.
class MonkeyLog {
public:
    explicit MonkeyLog(bool echo);
    ~MonkeyLog();
    MonkeyLog(const MonkeyLog&) = delete;
    MonkeyLog& operator=(const MonkeyLog&) = delete;

    // The first unexpected line since the last call ("" for none).
    std::string takeUnexpected();
    static bool isBenign(const std::string& line);

private:
    void receive(const std::string& line);

    bool _echo;
    std::string _unexpected;
    eng::LogSink _previous;
};
