#pragma once

#include <map>
#include <set>
#include <string>

// Every file the generator makes, by its path below res/, held in memory until it is
// written or compared. Paths are unique: adding one twice is a generator bug and aborts.
class AssetSet {
public:
    void add(const std::string& path, std::string bytes);
    bool has(const std::string& path) const { return _files.count(path) != 0; }
    const std::string& bytes(const std::string& path) const { return _files.at(path); }
    const std::map<std::string, std::string>& files() const { return _files; }

    // Hands a path over to an artist: the generator no longer makes, writes or checks it.
    void markHandmade(const std::string& path);
    bool isHandmade(const std::string& path) const { return _handmade.count(path) != 0; }
    const std::set<std::string>& handmade() const { return _handmade; }
    // Reads the handmade list (one path below res/ a line, # comments) and marks each.
    bool applyHandmadeList(const std::string& listFile);

    // Writes every file below `root`, creating folders; false (with a message) on failure.
    bool writeTo(const std::string& root) const;
    // Reads back below `root` the files `names` lists, into `out`; false if one is missing.
    static bool readFrom(const std::string& root, const AssetSet& names, AssetSet& out);

private:
    std::map<std::string, std::string> _files;
    std::set<std::string> _handmade;
};
