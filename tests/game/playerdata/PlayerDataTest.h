#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/SilentAudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/io/FileReader.h"
#include "engine/io/SettingsStore.h"
#include "game/playerdata/LevelMapHook.h"
#include "game/playerdata/QvDataManager.h"
#include "game/playerdata/QvHelper.h"
#include "tests/support/EngineTest.h"

namespace sftest {

// A fresh player-data singleton for every test: the settings file lives in a new
// temporary folder, the data files come from a fixture folder (or res/), sounds go to a
// recording silent backend and log lines are collected.
class PlayerDataTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        char pattern[] = "/tmp/sugarfall-playerdata-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        settingsDir = pattern;
        eng::SettingsStore::reset();
        eng::SettingsStore::getInstance()->setDirectory(settingsDir);
        useData(std::string(SUGARFALL_FIXTURES) + "/data/tables");
        auto player = std::make_unique<eng::SilentAudioPlayer>();
        audio = player.get();
        eng::AudioPlayer::setInstance(std::move(player));
        previousSink = eng::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        QvDataManager::resetForTests();
        QvHelper::resetForTests();
    }

    void TearDown() override {
        LevelMapHook::setCurrent(nullptr);
        QvHelper::resetForTests();
        QvDataManager::resetForTests();
        eng::setLogSink(previousSink);
        eng::AudioPlayer::setInstance(nullptr);
        eng::SettingsStore::reset();
        eng::FileReader::reset();
        std::filesystem::remove_all(settingsDir);
        EngineTest::TearDown();
    }

    // Data files are looked up as "data/....xml" below `folder`.
    static void useData(const std::string& folder) { eng::FileReader::getInstance()->setSearchPaths({folder}); }

    static QvDataManager* data() { return QvDataManager::getInstance(); }
    static eng::SettingsStore* store() { return eng::SettingsStore::getInstance(); }

    // Writes the settings file, forgets everything in memory and builds the singleton
    // again from that file, as the next start of the game would.
    QvDataManager* restart() {
        EXPECT_TRUE(store()->flush());
        eng::SettingsStore::reset();
        store()->setDirectory(settingsDir);
        QvDataManager::resetForTests();
        return data();
    }

    std::string settingsDir;
    eng::SilentAudioPlayer* audio = nullptr;
    std::vector<std::string> logLines;
    eng::LogSink previousSink;
};

}  // namespace sftest
