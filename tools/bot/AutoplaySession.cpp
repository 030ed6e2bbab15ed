/*
 * Sets up the headless engine for a bot run, with a temporary settings folder, and finds the level
 * files to play. The constructor changes engine-wide state (settings directory, search path, log
 * sink); the destructor resets the director and the settings store, puts the old sink back and
 * deletes the folder. findLevel() is to be called before a level is played, since it registers the
 * path of a file from a custom folder.
 */
#include "tools/bot/AutoplaySession.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Director.h"
#include "engine/io/FileReader.h"
#include "engine/io/SettingsStore.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "game/board/MapLayer.h"
#include "game/playerdata/LevelFile.h"

AutoplaySession::AutoplaySession() : _platform(std::make_unique<eng::HeadlessPlatform>()) {
    char pattern[] = "/tmp/sugarfall-autoplay-XXXXXX";
    // mkdtemp() replaces the X's in place; on failure _settings stays empty, and the destructor
    // then deletes nothing.
    if (mkdtemp(pattern)) _settings = pattern;
    // Without a folder of its own the session must not fall back to the player's.
    if (ready()) eng::SettingsStore::getInstance()->setDirectory(_settings);
    eng::FileReader::getInstance()->addSearchPath("res");
    _previousSink = eng::setLogSink([this](const std::string& line) {
        // insert() reports whether the line is new, so a message repeated over many attempts is
        // printed once per session.
        if (_logged.insert(line).second) std::fprintf(stderr, "%s\n", line.c_str());
    });
}

AutoplaySession::~AutoplaySession() {
    eng::Director::reset();
    eng::SettingsStore::reset();
    // The session's sink captures `this`, so it must be gone before the object is.
    eng::setLogSink(_previousSink);
    if (!_settings.empty()) {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_settings, ignored);
    }
}

bool AutoplaySession::findLevel(int level, std::string& problem) const {
    const std::string file = levelFile(level, _levelDir, problem);
    if (file.empty()) return false;
    if (!_levelDir.empty()) LevelFile::setPath(level, file);
    return true;
}

std::string AutoplaySession::levelFile(int level, const std::string& levelDir, std::string& problem) {
    if (levelDir.empty()) {
        eng::FileReader* reader = eng::FileReader::getInstance();
        reader->addSearchPath("res");
        if (reader->isFileExist(LevelFile::path(level))) return LevelFile::path(level);
        problem = "no level file " + LevelFile::path(level) + " in the game's search paths";
        return "";
    }
    std::error_code error;
    // Level 12 in "levels" becomes the absolute path of levels/map_12.tmx, which no longer depends
    // on the working directory.
    const std::filesystem::path file = std::filesystem::absolute(
        std::filesystem::path(levelDir) / ("map_" + std::to_string(level) + ".tmx"), error);
    if (error || !std::filesystem::is_regular_file(file, error)) {
        problem = "no level file " + file.string();
        return "";
    }
    return file.string();
}
