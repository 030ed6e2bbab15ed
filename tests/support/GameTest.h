#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SilentAudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/io/FileReader.h"
#include "engine/io/SettingsStore.h"
#include "game/host/HostBridge.h"
#include "game/playerdata/QvDataManager.h"
#include "game/playerdata/QvHelper.h"
#include "tests/support/EngineTest.h"

namespace sftest {

// The game's services made fresh for every test: saved settings in a new temporary
// folder, assets found only through `searchPaths()`, sounds going to a recording silent
// backend, log lines collected, and new player-data and helper singletons.
class GameTest : public EngineTest {
protected:
    // The file reader's search paths for this test, first to last.
    virtual std::vector<std::string> searchPaths() const = 0;

    void SetUp() override {
        EngineTest::SetUp();
        char pattern[] = "/tmp/sugarfall-game-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        settingsDir = pattern;
        eng::SettingsStore::reset();
        eng::SettingsStore::getInstance()->setDirectory(settingsDir);
        eng::FileReader::getInstance()->setSearchPaths(searchPaths());
        auto player = std::make_unique<eng::SilentAudioPlayer>();
        audio = player.get();
        eng::AudioPlayer::setInstance(std::move(player));
        previousSink = eng::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        QvDataManager::resetForTests();
        QvHelper::resetForTests();
        forgetLoggedHostFailures();
    }

    void TearDown() override {
        EngineTest::TearDown();
        QvHelper::resetForTests();
        QvDataManager::resetForTests();
        eng::setLogSink(previousSink);
        eng::AudioPlayer::setInstance(nullptr);
        eng::SettingsStore::reset();
        eng::FileReader::reset();
        std::filesystem::remove_all(settingsDir);
    }

    std::string settingsDir;
    eng::SilentAudioPlayer* audio = nullptr;
    std::vector<std::string> logLines;
    eng::LogSink previousSink;
};

}  // namespace sftest
