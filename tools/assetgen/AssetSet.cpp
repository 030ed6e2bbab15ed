#include "tools/assetgen/AssetSet.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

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
