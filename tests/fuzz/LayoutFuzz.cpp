// A layout file parsed and built into widgets, with its timeline played on them.
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LayoutTimeline.h"
#include "engine/ui/Widget.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Scene* stage = fuzz::headlessStage();
    const std::string path = fuzz::scratchFile("fuzz.csb", fuzz::text(data, size));
    // Every input is written to the same path, so a layout cached from the input before would
    // otherwise be built again.
    eng::LayoutReader::purgeCache();
    eng::Widget* root = eng::LayoutReader::createNode(path);
    if (!root) return 0;
    stage->addChild(root);
    if (eng::LayoutTimeline* timeline = eng::LayoutReader::createTimeline(path)) {
        root->runAction(timeline);
        timeline->gotoFrameAndPlay(0, true);
    }
    fuzz::frame();
    fuzz::frame();
    // The stage outlives this input; the root is taken off and a last frame run so that nothing
    // carries over to the next.
    root->removeFromParent();
    fuzz::frame();
    return 0;
}
