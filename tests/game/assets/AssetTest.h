#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/FileReader.h"
#include "engine/render/TextureCache.h"
#include "tests/support/EngineTest.h"

namespace sftest {

// The committed assets of res/, found the way the game finds them: the asset root is the
// folder that holds res/, searched first, then "res" (so "res/public/coin.png" and
// "public/coin.png" both resolve), on the headless Director; every log line is collected, since
// a missing or broken asset shows up as one.
class AssetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::FileReader* files = eng::FileReader::getInstance();
        files->setAssetRoot(std::string(SUGARFALL_RES) + "/..");
        files->setSearchPaths({std::string(SUGARFALL_RES) + "/..", "res"});
        previousSink = eng::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override {
        eng::setLogSink(previousSink);
        eng::TextureCache::getInstance()->removeAllTextures();
        eng::FileReader::reset();
        EngineTest::TearDown();
    }

    std::string logText() const {
        std::string all;
        for (const std::string& line : logLines) all += line + "\n";
        return all;
    }

    // The obstruction ids of docs/art.md and their removal animation numbers.
    static const std::vector<int>& obstructionIds() {
        static const std::vector<int> ids = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22};
        return ids;
    }
    static int removalNumber(int id) { return id == 22 ? 1 : id == 12 ? 23 : id; }
    static std::vector<int> pieceIds() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 50, 100}; }

    std::vector<std::string> logLines;
    eng::LogSink previousSink;
};

}  // namespace sftest
