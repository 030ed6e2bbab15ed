/*
 * Holds generated files as path and byte pairs in a sorted map, writes them below a root folder
 * and reads a matching set back. Generation fills the set through add; then markHandmade, directly
 * or through a list file, takes paths out again. Marking erases just what is already there, so it
 * has to come after the adds.
 */
#include "tools/assetgen/AssetSet.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

void AssetSet::add(const std::string& path, std::string bytes) {
    if (!_files.emplace(path, std::move(bytes)).second) {
        std::fprintf(stderr, "assetgen: %s is made twice\n", path.c_str());
        std::abort();
    }
}

bool AssetSet::writeTo(const std::string& root) const {
    namespace fs = std::filesystem;
    for (const auto& [path, bytes] : _files) {
        fs::path target = fs::path(root) / path;
        std::error_code error;
        // The error is not read here: without its folder the stream below fails to open, and the
        // check on out reports that.
        fs::create_directories(target.parent_path(), error);
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", target.c_str());
            return false;
        }
    }
    return true;
}

// add aborts on a repeated path, so out must not yet hold a path that names lists.
bool AssetSet::readFrom(const std::string& root, const AssetSet& names, AssetSet& out) {
    for (const auto& [path, bytes] : names.files()) {
        std::ifstream in(std::filesystem::path(root) / path, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "assetgen: cannot read back %s\n", path.c_str());
            return false;
        }
        out.add(path, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    return true;
}

void AssetSet::markHandmade(const std::string& path) {
    _files.erase(path);
    _handmade.insert(path);
}

bool AssetSet::applyHandmadeList(const std::string& listFile) {
    std::ifstream in(listFile);
    if (!in) {
        std::fprintf(stderr, "assetgen: cannot read the handmade list %s\n", listFile.c_str());
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        // Trailing blanks and the \r of Windows line ends are cut, leading blanks stay part of the
        // path, and # counts only in the first column.
        size_t end = line.find_last_not_of(" \t\r");
        if (line.empty() || line[0] == '#' || end == std::string::npos) continue;
        markHandmade(line.substr(0, end + 1));
    }
    return true;
}
