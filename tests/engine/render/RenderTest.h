#pragma once

#include <memory>
#include <string>

#include "engine/core/Director.h"
#include "engine/io/FileReader.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/render/RecordingRenderer.h"
#include "tests/support/EngineTest.h"

namespace sftest {

// An engine test whose frames go to a RecordingRenderer and whose pictures come from the
// showcase fixtures; the texture cache and search paths are emptied afterwards.
class RenderTest : public EngineTest {
protected:
    static std::string fixture(const std::string& name) { return std::string(SUGARFALL_FIXTURES) + "/render/" + name; }

    void SetUp() override {
        EngineTest::SetUp();
        eng::FileReader::getInstance()->setSearchPaths({fixture("showcase"), SUGARFALL_RES});
        auto owned = std::make_unique<RecordingRenderer>();
        renderer = owned.get();
        eng::Director::getInstance()->setRenderer(std::move(owned));
    }
    void TearDown() override {
        eng::Director::getInstance()->setRenderer(nullptr);
        eng::TextureCache::getInstance()->removeAllTextures();
        eng::FileReader::reset();
        EngineTest::TearDown();
    }

    RecordingRenderer* renderer = nullptr;
};

}  // namespace sftest
