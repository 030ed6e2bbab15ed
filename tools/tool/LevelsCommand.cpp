#include "tools/tool/LevelsCommand.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Director.h"
#include "engine/io/FileReader.h"
#include "engine/io/SettingsStore.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/scene/Scene.h"
#include "game/board/levelcheck/LevelChecker.h"

namespace fs = std::filesystem;

namespace {

int usage() {
    std::fprintf(stderr, "usage: sugarfall-tool levels [DIR]\n");
    return 2;
}

// The level number of "map_<n>.tmx" (n a decimal number from 1, no leading zero), else 0.
int levelNumber(const std::string& name) {
    const std::string prefix = "map_", suffix = ".tmx";
    if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return 0;
    }
    std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (digits.size() > 6 || digits[0] == '0' || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::atoi(digits.c_str());
}

// The level files of the folder by number; other .tmx files are listed in `strays`.
std::map<int, std::string> levelFiles(const fs::path& dir, std::vector<std::string>& strays) {
    std::map<int, std::string> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, error)) {
        std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".tmx") continue;
        if (int number = levelNumber(name)) files[number] = name;
        else strays.push_back(name);
    }
    return files;
}

// The board reads "map/map_<n>.tmx" through the search paths. A DIR named "map" is found
// through its parent; any other DIR through a scratch folder whose "map" links to it. The
// game's res/ comes after it, for pictures and data tables. The player data the board asks
// for targets reads its settings from the scratch folder, so the player's own are never
// touched.
class Scratch {
public:
    explicit Scratch(const fs::path& dir) {
        char pattern[] = "/tmp/sugarfall-levels-XXXXXX";
        if (!mkdtemp(pattern)) return;
        _path = pattern;
        std::error_code error;
        fs::path absolute = fs::absolute(dir, error).lexically_normal();
        if (absolute.filename().empty()) absolute = absolute.parent_path();
        fs::path root = absolute.parent_path();
        if (absolute.filename() != "map") {
            root = _path;
            fs::create_directory_symlink(absolute, _path / "map", error);
            if (error) return;
        }
        _mapFolder = (root / "map").string() + "/";
        eng::SettingsStore::getInstance()->setDirectory((_path / "settings").string());
        eng::FileReader* reader = eng::FileReader::getInstance();
        reader->setSearchPaths({root.string(), reader->getAssetRoot() + "res"});
        _ready = true;
    }
    ~Scratch() {
        eng::SettingsStore::reset();
        eng::FileReader::reset();
        std::error_code error;
        if (!_path.empty()) fs::remove_all(_path, error);  // removes a link, not what it leads to
    }
    bool ready() const { return _ready; }
    // Where the map reader finds the level files, as it names them in its log lines.
    const std::string& mapFolder() const { return _mapFolder; }

private:
    fs::path _path;
    std::string _mapFolder;
    bool _ready = false;
};

// The reader's lines name the files by the folder it found them in; they are shown as DIR.
std::string withFolder(std::string text, const std::string& scratch, const std::string& shown) {
    for (size_t at = text.find(scratch); at != std::string::npos; at = text.find(scratch, at + shown.size())) {
        text.replace(at, scratch.size(), shown);
    }
    return text;
}

int checkFolder(const std::string& shown, const Scratch& scratch, const std::map<int, std::string>& files,
                eng::HeadlessPlatform& platform) {
    int problems = 0;
    std::string folder = (fs::path(shown) / "").string();
    for (const auto& [number, name] : files) {
        std::string file = (fs::path(shown) / name).string();
        for (LevelProblem problem : LevelChecker::check(number)) {
            problem.text = withFolder(problem.text, scratch.mapFolder(), folder);
            std::printf("%s\n", problem.describe(file).c_str());
            ++problems;
        }
        platform.step();  // lets the checked board go
    }
    return problems;
}

}  // namespace

int runLevelsCommand(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) return usage();
    std::string shown = argc == 2 ? argv[1] : eng::FileReader::getInstance()->getAssetRoot() + "res/map";
    std::error_code error;
    if (!fs::is_directory(shown, error)) {
        std::printf("%s: not a folder\nlevels: 0 files checked, 1 problem\n", shown.c_str());
        return 1;
    }
    std::vector<std::string> strays;
    std::map<int, std::string> files = levelFiles(shown, strays);
    int problems = 0;
    for (const std::string& name : strays) {
        std::printf("%s: not a level file name (map_<n>.tmx with n from 1); the game never reads it\n",
                    (fs::path(shown) / name).string().c_str());
        ++problems;
    }
    if (files.empty()) {
        std::printf("%s: holds no level file map_<n>.tmx\n", shown.c_str());
        ++problems;
    }
    eng::HeadlessPlatform platform;
    eng::Director::reset();
    eng::Director::getInstance()->runWithScene(eng::Scene::create());
    {
        Scratch scratch(shown);
        if (!scratch.ready()) {
            std::fprintf(stderr, "levels: cannot make a scratch folder in /tmp\n");
            eng::Director::reset();
            return 1;
        }
        problems += checkFolder(shown, scratch, files, platform);
        eng::Director::reset();
    }
    std::printf("levels: %zu files checked, %d problem%s\n", files.size(), problems, problems == 1 ? "" : "s");
    return problems == 0 ? 0 : 1;
}
