#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/FileReader.h"
#include "engine/render/Image.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "tests/engine/io/IoTestSupport.h"
#include "tests/engine/render/RecordingRenderer.h"
#include "tests/support/EngineTest.h"

namespace sftest {

// Width and height of a drawn (axis-aligned) quad.
inline eng::Size drawnSize(const eng::Quad& quad) {
    return eng::Size(quad.position[1].x - quad.position[0].x, quad.position[2].y - quad.position[0].y);
}

// What one visit of the node draws, in order.
inline std::vector<RecordingRenderer::Call> drawnBy(eng::Node* node) {
    RecordingRenderer renderer;
    node->visit(renderer, eng::AffineTransform::identity());
    return renderer.calls;
}

// The UI suites' base: an empty running scene, the fixture folder tests/fixtures/ui and a
// folder of generated pictures as search paths, an empty layout cache and the log caught.
//
// Pictures (white, fully opaque): "ui/button.png" 40 x 20, "ui/pressed.png" 40 x 20,
// "ui/disabled.png" 40 x 20, "ui/image.png" 30 x 30, "ui/bar.png" 200 x 10 and the digit
// atlas "ui/digits.png" 60 x 40 (cells 10 x 20, six a row, two rows).
class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::FileReader::reset();
        eng::FileReader::getInstance()->setSearchPaths({std::string(SUGARFALL_FIXTURES) + "/ui/", pictures.path(), SUGARFALL_RES});
        for (const auto& [name, w, h] : kPictures) writePicture(name, w, h);
        eng::LayoutReader::purgeCache();
    }
    void TearDown() override {
        EngineTest::TearDown();
        eng::LayoutReader::purgeCache();
        eng::FileReader::reset();
    }

    void writePicture(const std::string& name, int width, int height) {
        eng::Image image = eng::Image::blank(width, height);
        for (size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = 255;
        std::filesystem::create_directories(std::filesystem::path(pictures / name).parent_path());
        image.savePng(pictures / name);
    }

    // Appends "B", "M", "E" or "C" for each touch phase the widget reports.
    static void record(eng::Widget* widget, std::string& phases) {
        widget->addTouchEventListener([&phases](eng::Ref*, eng::Widget::TouchEventType type) {
            static const char* const kLetters[] = {"B", "M", "E", "C"};
            phases += kLetters[static_cast<int>(type)];
        });
    }

    void tap(const eng::Vec2& at) {
        platform.tap(at);
        step();
    }

    struct Picture {
        const char* name;
        int width;
        int height;
    };
    static constexpr Picture kPictures[] = {
        {"ui/button.png", 40, 20}, {"ui/pressed.png", 40, 20}, {"ui/disabled.png", 40, 20},
        {"ui/image.png", 30, 30},  {"ui/bar.png", 200, 10},    {"ui/digits.png", 60, 40},
    };

    TempDir pictures;
    LogCapture logs;
};

}  // namespace sftest
