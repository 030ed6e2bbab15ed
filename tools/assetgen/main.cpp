// sugarfall-assetgen: makes the game's pictures, sounds, particle files, layouts and the
// character from code (docs/art.md).
//   sugarfall-assetgen --out DIR       write every asset below DIR (normally res/)
//   sugarfall-assetgen --verify DIR    generate into a temporary folder and compare with DIR
//   sugarfall-assetgen --sheet FILE    write a contact sheet of pieces, obstructions, effects
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <string>

#include "tools/assetgen/AssetCompare.h"
#include "tools/assetgen/AssetGenerator.h"
#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/ContactSheet.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: sugarfall-assetgen (--out DIR | --verify DIR | --sheet FILE.png)\n");
    return 2;
}

int writeSheet(const std::string& file) {
    AssetSet assets;
    if (!AssetGenerator::generate(assets) || !ContactSheet::write(assets, file)) return 1;
    std::printf("assetgen: contact sheet in %s\n", file.c_str());
    return 0;
}

int writeAll(const std::string& dir) {
    AssetSet assets;
    if (!AssetGenerator::generate(assets) || !assets.writeTo(dir)) return 1;
    std::printf("assetgen: wrote %zu files below %s\n", assets.files().size(), dir.c_str());
    return 0;
}

// Generates into a fresh temporary folder, reads every file back and compares it with the
// committed one, so that what is checked is exactly what --out would write.
int verify(const std::string& dir) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "sugarfall-assetgen-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "assetgen: cannot make a temporary folder\n");
        return 1;
    }
    AssetSet made;
    bool ok = AssetGenerator::generate(made) && made.writeTo(pattern);
    AssetSet written;
    ok = ok && AssetSet::readFrom(pattern, made, written);
    for (const std::string& path : made.handmade()) written.markHandmade(path);
    std::error_code error;
    fs::remove_all(pattern, error);
    if (!ok) return 1;
    AssetCompare::Result result = AssetCompare::compare(written, dir);
    for (const std::string& problem : result.problems) std::printf("assetgen: %s\n", problem.c_str());
    std::printf("assetgen: %zu files, %d identical, %d equivalent, %zu problems\n", written.files().size(),
                result.identical, result.equivalent, result.problems.size());
    if (!result.problems.empty()) std::printf("assetgen: run sugarfall-assetgen --out res to bring res/ up to date\n");
    return result.problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return usage();
    std::string mode = argv[1], target = argv[2];
    if (mode == "--out") return writeAll(target);
    if (mode == "--sheet") return writeSheet(target);
    if (mode == "--verify") return verify(target);
    return usage();
}
