#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sftest {

// "é漢字😀", a NUL and "x": two-, three- and four-byte UTF-8 and an embedded NUL.
extern const std::string WIDE_TEXT;
// WIDE_TEXT as the stand-in host records it (com.brelto.HostRecord).
extern const char* const WIDE_TEXT_RECORDED;

// One host call as the tests see it, for every function of the host bridge: what the
// stand-in host records and what comes back when it is there, and the log line and the
// default when the call cannot be made. Results are text: "true" / "false", decimal ints,
// strings as they are, "" for none.
struct HostCallCase {
    const char* name;
    std::function<std::string()> call;
    std::string record;       // "" when the call reaches no host
    std::string result;
    std::string failureLine;  // "" when the call reaches no host
    std::string defaultResult;

    // The log a failed call leaves: its failure line, if it has one.
    std::vector<std::string> failureLog() const;
};

const std::vector<HostCallCase>& hostCallCases();

}  // namespace sftest
