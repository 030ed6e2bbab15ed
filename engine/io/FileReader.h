#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace eng {

// Finds and reads the game's files. A relative name is tried against each search path in
// order and the first candidate that is a regular file wins; an absolute name is used as
// it is. Search paths that are relative are taken relative to the asset root, which is
// the working directory unless set; initially the asset root is the only search path.
// A name that resolves nowhere is a missing asset: the lookups that need the file log one
// line naming it, isFileExist() stays quiet.
//
// Resolved paths are cached until the root or the search paths change. NOTE: a file
// removed after it was found still resolves until then. Main thread only; nothing is locked.
class FileReader {
public:
    static FileReader* getInstance();
    // Back to the working directory as asset root and search path, with an empty cache.
    static void reset();

    void setAssetRoot(const std::string& dir);
    // Absolute, with a trailing slash.
    const std::string& getAssetRoot() const { return _assetRoot; }

    // Duplicates (same resolved folder) are ignored.
    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(const std::vector<std::string>& paths);
    // The resolved folders in search order: absolute, each with a trailing slash.
    std::vector<std::string> getSearchPaths() const;

    // "" (and one log line) when the name resolves nowhere.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // Empty when missing or unreadable; use readFile() to tell that from an empty file.
    std::string getStringFromFile(const std::string& name) const;
    std::vector<unsigned char> getDataFromFile(const std::string& name) const;
    // False (and one log line) when the file is missing or cannot be read.
    bool readFile(const std::string& name, std::string& out) const;

    // The user's data folder, created if needed, with a trailing slash: the platform's
    // files folder when one was given, else $XDG_DATA_HOME/sugarfall/ when that is set and
    // absolute, else ~/.local/share/sugarfall/.
    std::string getWritablePath() const;
    // The platform's folder for the app's own files (on a phone, the host's, handed over
    // before the saves are first read). Any thread may call it. Refused, with one log
    // line, when it is not absolute, or when another folder was in use already (the saves
    // of this run stay where they were read); "" goes back to the desktop's folder.
    static bool setWritablePath(const std::string& folder);

    // Reads the file at exactly `path`, quietly: 0 when read, else the errno of the failure;
    // EFBIG (nothing kept) when it holds more than `maxBytes`, which stops reading there.
    static int readPath(const std::string& path, std::string& out, size_t maxBytes = SIZE_MAX);

private:
    FileReader();
    std::string resolveDir(const std::string& path) const;
    std::string findFile(const std::string& name) const;

    std::string _assetRoot;
    // As given by the caller; resolved against the asset root when used.
    std::vector<std::string> _searchPaths;
    mutable std::map<std::string, std::string> _fullPathCache;
};

}  // namespace eng
