/*
 * Writes data to a uniquely named temporary file, then syncs, closes and renames it, and drops the
 * file if a step fails. The steps that can be made to fail go through runStep(), which asks the
 * hook first and turns errno into the caller's message. removeLeftovers() recognises the names
 * write() makes, so both depend on the same mark and a suffix of six characters.
 */
#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace eng {

namespace {
constexpr const char* TEMP_MARK = ".tmp-";

const char* stepName(AtomicFile::Step step) {
    switch (step) {
        case AtomicFile::Step::CREATE: return "creating the temporary file";
        case AtomicFile::Step::WRITE: return "writing";
        case AtomicFile::Step::SYNC: return "syncing";
        case AtomicFile::Step::RENAME: return "renaming";
    }
    return "writing";
}

std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    // "/a/b" gives "/a". A slash at index 0 needs its own case, since substr(0, 0) would be empty.
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t count = ::write(fd, data.data() + done, data.size() - done);
        // A signal came before any byte was taken, so the same range is tried again.
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        // write() may take fewer bytes than asked; the next round starts at the first one left.
        done += static_cast<size_t>(count);
    }
    return true;
}

// A rename is durable only once its folder is synced. Some file systems cannot sync a
// folder; the file itself is complete by then, so that is not reported.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Runs one step: the hook may fail it first; errno tells why a real step failed.
template <typename Action>
bool runStep(AtomicFile::Step step, const AtomicFile::FaultHook& hook, std::string& problem, Action action) {
    bool ok;
    if (hook && hook(step)) {
        // Gives the forced failure an errno, so its message has the form of a real one.
        errno = EIO;
        ok = false;
    } else {
        ok = action();
    }
    if (!ok) problem = std::string(stepName(step)) + " failed: " + std::strerror(errno);
    return ok;
}
}  // namespace

bool AtomicFile::write(const std::string& path, const std::string& data, std::string& problem,
                       const FaultHook& hook) {
    std::string pattern = path + TEMP_MARK + "XXXXXX";
    // mkostemp() replaces the six X in place, so it needs a writable, null-terminated buffer,
    // which afterwards holds the real name.
    std::vector<char> temp(pattern.begin(), pattern.end());
    temp.push_back('\0');
    int fd = -1;
    auto create = [&] { return (fd = ::mkostemp(temp.data(), O_CLOEXEC)) >= 0; };
    if (!runStep(Step::CREATE, hook, problem, create)) return false;
    bool ok = runStep(Step::WRITE, hook, problem, [&] { return writeAll(fd, data); }) &&
              runStep(Step::SYNC, hook, problem, [&] { return ::fsync(fd) == 0; });
    // Closed after a failed step too, but its own error is reported only when nothing failed
    // earlier, which keeps the first problem.
    if (::close(fd) != 0 && ok) {
        problem = std::string("closing failed: ") + std::strerror(errno);
        ok = false;
    }
    auto rename = [&] { return std::rename(temp.data(), path.c_str()) == 0; };
    ok = ok && runStep(Step::RENAME, hook, problem, rename);
    if (!ok) {
        ::unlink(temp.data());
        return false;
    }
    syncFolder(folderOf(path));
    return true;
}

void AtomicFile::removeLeftovers(const std::string& path) {
    std::filesystem::path target(path);
    std::string prefix = target.filename().string() + TEMP_MARK;
    std::error_code error;
    std::filesystem::directory_iterator it(target.parent_path(), error), end;
    for (; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        // For "save" the prefix "save.tmp-" has 9 characters, so a name must have exactly 15 to be
        // removed.
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0) {
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
    }
}

}  // namespace eng
