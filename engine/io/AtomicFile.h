#pragma once

#include <functional>
#include <string>

namespace eng {

// Replaces a file as a whole or not at all: the data goes to a new temporary file in the
// same folder, is flushed to the disk, and is renamed over the target; the folder is then
// synced so the rename itself survives a power cut. On any failure the temporary file is
// removed and the old file is left as it was.
class AtomicFile {
public:
    enum class Step { CREATE, WRITE, SYNC, RENAME };
    // Called before each step; returning true makes that step fail as if the system had
    // refused it (tests run as root, where permissions stop nothing).
    using FaultHook = std::function<bool(Step)>;

    // False with `problem` set ("rename failed: ...") when the file could not be replaced.
    static bool write(const std::string& path, const std::string& data, std::string& problem,
                      const FaultHook& hook = {});
    // Removes temporary files that a crash between create and rename left next to `path`.
    static void removeLeftovers(const std::string& path);
};

}  // namespace eng
