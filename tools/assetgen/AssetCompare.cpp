/*
 * Compares the generator's in-memory files with a committed folder, then looks for files there
 * that the generator did not make. Each made file is tried byte for byte first, and only on a
 * difference decoded and compared with a tolerance chosen by its extension. Findings gather in one
 * Result, as counts for matches and as text lines for problems.
 */
#include "tools/assetgen/AssetCompare.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/PngImage.h"
#include "tools/assetgen/VorbisEncoder.h"

namespace {

namespace fs = std::filesystem;

bool endsWith(const std::string& s, const std::string& tail) {
    // The size test comes first because the subtraction would wrap round for a string shorter than
    // the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool readFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool samePicture(const std::string& a, const std::string& b) {
    PngImage x(a), y(b);
    // Equal sizes are settled before the loops, since both pictures are then read at the same
    // coordinates.
    if (!x.ok() || !y.ok() || x.width() != y.width() || x.height() != y.height()) return false;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col)
            for (int c = 0; c < 4; ++c)
                if (std::abs(x.pixel(col, row)[c] - y.pixel(col, row)[c]) > 2) return false;
    return true;
}

bool sameSound(const std::string& a, const std::string& b) {
    std::vector<float> x, y;
    int rateX = 0, rateY = 0;
    if (!VorbisEncoder::decode(a, x, rateX) || !VorbisEncoder::decode(b, y, rateY)) return false;
    if (rateX != rateY || x.size() != y.size() || x.empty()) return false;
    double signal = 0, noise = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        signal += static_cast<double>(x[i]) * x[i];
        noise += static_cast<double>(x[i] - y[i]) * (x[i] - y[i]);
    }
    // 15 dB is a power ratio of 10^1.5, about 31.6. With a signal energy of 100, a noise of 3
    // passes (95) and one of 4 fails (126). Two silent sounds of equal length match, as 0 <= 0.
    return noise * std::pow(10.0, 1.5) <= signal;
}

bool equivalent(const std::string& path, const std::string& a, const std::string& b) {
    if (endsWith(path, ".png")) return samePicture(a, b);
    if (endsWith(path, ".ogg")) return sameSound(a, b);
    // Other kinds have no tolerance, so for them a single differing byte is a problem.
    return false;
}

bool generatedKind(const std::string& path) {
    for (const char* ext : {".png", ".ogg", ".plist", ".csb", ".ExportJson"})
        if (endsWith(path, ext)) return true;
    return false;
}

// Looks only at the folders that hold made files, without descending into subfolders.
void reportStrays(const AssetSet& made, const fs::path& root, AssetCompare::Result& result) {
    std::set<std::string> folders;
    for (const auto& [path, bytes] : made.files()) folders.insert(fs::path(path).parent_path().string());
    for (const std::string& folder : folders) {
        std::error_code error;
        // A folder that cannot be opened sets `error` and yields no entries instead of throwing.
        for (const fs::directory_entry& entry : fs::directory_iterator(root / folder, error)) {
            std::string path = (fs::path(folder) / entry.path().filename()).string();
            if (entry.is_regular_file() && generatedKind(path) && !made.has(path) && !made.isHandmade(path))
                result.problems.push_back(path + ": not made by the generator");
        }
    }
}

}  // namespace

// Every made file ends up in exactly one place: `identical`, `equivalent` or a line in `problems`.
AssetCompare::Result AssetCompare::compare(const AssetSet& made, const std::string& committedRoot) {
    Result result;
    for (const auto& [path, bytes] : made.files()) {
        std::string committed;
        if (!readFile(fs::path(committedRoot) / path, committed)) result.problems.push_back(path + ": missing");
        else if (committed == bytes) ++result.identical;
        else if (equivalent(path, bytes, committed)) ++result.equivalent;
        else result.problems.push_back(path + ": differs from what the generator makes");
    }
    reportStrays(made, committedRoot, result);
    return result;
}
