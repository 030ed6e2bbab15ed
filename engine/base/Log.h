#pragma once

#include <functional>
#include <string>

namespace eng {

// printf-style log lines. Each call is one line on stderr (a newline is added), unless a
// sink is installed: then the sink receives the formatted line without the newline.
// Only literal formats belong here; text from outside goes in through "%s".
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

using LogSink = std::function<void(const std::string& line)>;
// Installs a sink and returns the previous one; an empty sink restores stderr.
LogSink setLogSink(LogSink sink);

}  // namespace eng
