#pragma once

#include <string>

namespace eng {

// The player's data folder in a browser page: the page's persistent storage (IndexedDB)
// mounted on it. open() mounts it and starts reading in what an earlier visit kept;
// isLoaded() is true once that is done (or failed: then the folder starts empty, one log
// line, and the game still plays). persist() copies the folder out after a file in it was
// written; the copy is one storage transaction, so a closed tab or a full quota leaves the
// last copy that was kept whole. Copies asked for while one runs become one more after it;
// a failed copy logs one line for a run of failures and is tried again every
// RETRY_SECONDS (tick() drives that) until one succeeds, which logs one line too.
// Only one tab of the game keeps the data (storage.js): in any later tab the folder is read
// in as usual but never copied out (isHeldElsewhere(), one log line), and the page loads
// again once the first tab is gone.
class WebStorage {
public:
    static constexpr double RETRY_SECONDS = 2.0;

    static void open(const std::string& folder);
    static bool isLoaded();
    static void persist();
    static bool isHeldElsewhere();
    // Once a frame, with the page's clock in seconds.
    static void tick(double nowSeconds);
    // A failed copy waits for its retry (the frames must go on for tick()).
    static bool isRetrying();
};

}  // namespace eng
