/*
 * Turns asset names into paths and reads whole files into memory, and separately picks the folder
 * for the user's own data. The read methods go through fullPathForFilename() to findFile(), which
 * walks the search paths and remembers hits, and then hand the path to readPath(). The asset root,
 * search paths and cache live in one lazily built instance without a lock. The data folder's state
 * sits outside that instance behind a mutex, so reset() leaves it alone.
 */
#include "engine/io/FileReader.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <system_error>

#include "engine/base/Log.h"

namespace eng {

namespace {
std::unique_ptr<FileReader>& instance() {
    static std::unique_ptr<FileReader> reader;
    return reader;
}

// The platform's folder for the app's own files, from any thread; whether it was asked for.
struct FilesFolder {
    std::mutex lock;
    std::string path;
    // Set by getWritablePath(); from then on setWritablePath() refuses a different non-empty
    // folder.
    bool used = false;
};

FilesFolder& filesFolder() {
    static FilesFolder folder;
    return folder;
}

std::string withSlash(std::string dir) {
    // An empty string becomes "/", which getWritablePath() relies on to tell that no folder was
    // given.
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

bool isAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

std::string workingDirectory() {
    std::error_code error;
    std::string cwd = std::filesystem::current_path(error).string();
    return error ? std::string("/") : cwd;
}

bool isDirectory(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// The folder that holds "res": the working directory when it does, else the nearest of
// the executable's folder and its parents that does (a build tree inside the checkout),
// else the working directory.
std::string defaultAssetRoot() {
    std::string cwd = workingDirectory();
    if (isDirectory(cwd + "/res")) return cwd;
    std::error_code error;
    std::filesystem::path dir = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    // For an executable in /a/build/bin this tries /a/build/bin, /a/build, then /a, five folders
    // at most. A failed symlink read skips the loop.
    for (int up = 0; !error && up < 5 && !dir.empty(); ++up, dir = dir.parent_path()) {
        if (isDirectory((dir / "res").string())) return dir.string();
        // The parent of the root is the root itself, so going on would only test it again.
        if (dir == dir.root_path()) break;
    }
    return cwd;
}

bool isRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The user's home: $HOME, else the password database, else the working directory.
std::string homeDirectory() {
    const char* home = std::getenv("HOME");
    // A relative $HOME is passed over, because the data folder must not depend on the working
    // directory.
    if (home && isAbsolute(home)) return home;
    const passwd* entry = getpwuid(getuid());
    if (entry && entry->pw_dir && isAbsolute(entry->pw_dir)) return entry->pw_dir;
    return workingDirectory();
}
}  // namespace

int FileReader::readPath(const std::string& path, std::string& out, size_t maxBytes) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return errno;
    // Cleared so that an errno left from earlier is not reported as this read's failure; a stream
    // error that sets none becomes EIO.
    errno = 0;
    std::string data;
    char buffer[65536];
    size_t count;
    // The limit is checked between chunks, so up to one buffer beyond it may be read: with
    // maxBytes 10, a 100-byte file is read whole and then refused with EFBIG.
    while (data.size() <= maxBytes && (count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        data.append(buffer, count);
    }
    int error = std::ferror(file) ? (errno ? errno : EIO) : 0;
    if (error == 0 && data.size() > maxBytes) error = EFBIG;
    std::fclose(file);
    // The caller's string changes only on success.
    if (error == 0) out = std::move(data);
    return error;
}

FileReader* FileReader::getInstance() {
    if (!instance()) instance().reset(new FileReader());
    return instance().get();
}

// Pointers from getInstance() dangle after this; the next call builds a new reader and looks for
// the asset root again.
void FileReader::reset() { instance().reset(); }

FileReader::FileReader() : _assetRoot(withSlash(defaultAssetRoot())), _searchPaths{""} {}

void FileReader::setAssetRoot(const std::string& dir) {
    // A relative folder is fixed against the working directory now, so a later change of directory
    // does not move the root.
    _assetRoot = withSlash(isAbsolute(dir) ? dir : withSlash(workingDirectory()) + dir);
    _fullPathCache.clear();
}

std::string FileReader::resolveDir(const std::string& path) const {
    return isAbsolute(path) ? withSlash(path) : withSlash(_assetRoot + path);
}

void FileReader::addSearchPath(const std::string& path, bool front) {
    std::string resolved = resolveDir(path);
    for (const std::string& existing : _searchPaths) {
        // Compared after resolving, so "res" and "res/" count as one folder. A duplicate keeps its
        // old place, even when front is asked for.
        if (resolveDir(existing) == resolved) return;
    }
    _searchPaths.insert(front ? _searchPaths.begin() : _searchPaths.end(), path);
    _fullPathCache.clear();
}

void FileReader::setSearchPaths(const std::vector<std::string>& paths) {
    // An empty list leaves no search path at all, and then only absolute names resolve.
    _searchPaths.clear();
    _fullPathCache.clear();
    for (const std::string& path : paths) addSearchPath(path);
}

std::vector<std::string> FileReader::getSearchPaths() const {
    std::vector<std::string> resolved;
    for (const std::string& path : _searchPaths) resolved.push_back(resolveDir(path));
    return resolved;
}

std::string FileReader::findFile(const std::string& name) const {
    if (name.empty()) return "";
    if (isAbsolute(name)) return isRegularFile(name) ? name : "";
    auto cached = _fullPathCache.find(name);
    // A hit is returned without looking at the disk. Misses are not stored, so a file created
    // later is still found.
    if (cached != _fullPathCache.end()) return cached->second;
    for (const std::string& path : _searchPaths) {
        std::string candidate = resolveDir(path) + name;
        if (isRegularFile(candidate)) {
            _fullPathCache.emplace(name, candidate);
            return candidate;
        }
    }
    return "";
}

std::string FileReader::fullPathForFilename(const std::string& name) const {
    std::string path = findFile(name);
    if (path.empty()) log("missing asset: \"%s\"", name.c_str());
    return path;
}

bool FileReader::isFileExist(const std::string& name) const { return !findFile(name).empty(); }

bool FileReader::readFile(const std::string& name, std::string& out) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) return false;
    int error = readPath(path, out);
    if (error == 0) return true;
    log("cannot read asset \"%s\" (%s): %s", name.c_str(), path.c_str(), std::strerror(error));
    // Forgets the path that failed, so the next lookup searches the folders afresh.
    _fullPathCache.erase(name);
    return false;
}

std::string FileReader::getStringFromFile(const std::string& name) const {
    std::string text;
    readFile(name, text);
    return text;
}

std::vector<unsigned char> FileReader::getDataFromFile(const std::string& name) const {
    std::string text;
    if (!readFile(name, text)) return {};
    return std::vector<unsigned char>(text.begin(), text.end());
}

bool FileReader::setWritablePath(const std::string& folder) {
    FilesFolder& files = filesFolder();
    std::lock_guard<std::mutex> guard(files.lock);
    if (!folder.empty() && !isAbsolute(folder)) {
        log("the files folder \"%s\" is not an absolute path; the data folder stays as it is", folder.c_str());
        return false;
    }
    // Compared with slashes added, so "/data/app" and "/data/app/" are the same folder and giving
    // it again is accepted.
    if (!folder.empty() && files.used && withSlash(folder) != withSlash(files.path)) {
        log("the files folder \"%s\" comes after the data folder was first used; it stays as it is",
            folder.c_str());
        return false;
    }
    files.path = folder;
    files.used = false;
    return true;
}

std::string FileReader::getWritablePath() const {
    std::string dir;
    {
        FilesFolder& files = filesFolder();
        std::lock_guard<std::mutex> guard(files.lock);
        // Marked under the same lock that reads the path, so another thread cannot change the
        // folder between the two.
        files.used = true;
        dir = withSlash(files.path);
    }
    if (dir == "/") {
        const char* dataHome = std::getenv("XDG_DATA_HOME");
        std::string base = dataHome && isAbsolute(dataHome) ? withSlash(dataHome)
                                                            : withSlash(homeDirectory()) + ".local/share/";
        dir = base + "sugarfall/";
    }
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // The path is returned even when creation fails; the caller then meets the error on its own
    // file access.
    if (error) log("cannot create the data folder \"%s\": %s", dir.c_str(), error.message().c_str());
    return dir;
}

}  // namespace eng
