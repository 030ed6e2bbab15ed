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
#include "tests/support/GameTest.h"

namespace sftest {

// A fresh player-data singleton for every test: the settings file lives in a new
// temporary folder, the data files come from a fixture folder (or res/), sounds go to a
// recording silent backend and log lines are collected.
class PlayerDataTest : public GameTest {
protected:
    std::vector<std::string> searchPaths() const override {
        return {std::string(SUGARFALL_FIXTURES) + "/data/tables"};
    }

    void TearDown() override {
        LevelMapHook::setCurrent(nullptr);
        GameTest::TearDown();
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

};

}  // namespace sftest
