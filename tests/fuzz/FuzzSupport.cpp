/*
 * Gives the fuzz targets their shared setup: a silenced log, a headless stage and a scratch folder
 * for files. Stage and folder are made on first use and kept for the process, so later inputs
 * reuse them.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/io/FileReader.h"
#include "engine/io/SettingsStore.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/scene/Scene.h"

namespace fuzz {

namespace {

std::string& scratchFolder() {
    static std::string folder = [] {
        // mkdtemp writes the chosen name into this array, so it cannot be a literal. Callers
        // append names directly and rely on the closing slash.
        char pattern[] = "/tmp/sugarfall-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern);
        return made ? std::string(made) + "/" : std::string("/tmp/");
    }();
    return folder;
}

}  // namespace

void quietLog() {
    static bool done = false;
    if (done) return;
    done = true;
    eng::setLogSink([](const std::string&) {});
}

eng::Scene* headlessStage() {
    static eng::Scene* scene = [] {
        quietLog();
        // Static, so that the platform outlives this initializer and is there for every later
        // frame.
        static std::unique_ptr<eng::HeadlessPlatform> platform = std::make_unique<eng::HeadlessPlatform>();
        eng::SettingsStore::getInstance()->setDirectory(scratchFolder() + "settings");
        eng::FileReader::getInstance()->setSearchPaths({scratchFolder(), SUGARFALL_RES});
        eng::Scene* stage = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(stage);
        return stage;
    }();
    return scene;
}

void frame() { eng::Director::getInstance()->mainLoop(1.0f / 60); }

std::string scratchFile(const std::string& name, const std::string& contents) {
    std::string path = scratchFolder() + name;
    // The temporary stream closes at the end of this statement, so the contents are written out
    // before the path is returned.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
    return path;
}

void linkIntoScratch(const std::string& folder, const std::string& name, const std::string& except) {
    std::error_code error;
    const std::filesystem::path into = scratchFolder() + name;
    std::filesystem::create_directories(into, error);
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string file = entry.path().filename().string();
        // With "map_" as prefix, map_1000.tmx gets no link, so writing a scratch file of that name
        // cannot follow one into the source folder. An empty prefix would match every name and
        // link nothing.
        if (file.rfind(except, 0) != 0) std::filesystem::create_symlink(entry.path(), into / file, error);
    }
}

}  // namespace fuzz
